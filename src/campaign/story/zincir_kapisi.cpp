#include "campaign/story/zincir_kapisi.h"

#include "campaign/story/door_and_key_system.h"
#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_rehberi.h"
#include "campaign/story/zincir_sesleri.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "player/camera_shake.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"

namespace {

constexpr float VarisPayi = 0.005f;
constexpr float YakinUyari = 5;
constexpr float YakinAralik = 2.5f;
constexpr float UzakAralik = 6;
constexpr float KirilmaSessizligi = 6;
constexpr float EtkilesimSessizligi = 1.5f;
constexpr float KilitKutlesi = 12;

constexpr std::string_view yonler[] = {"KUZEY", "KUZEYDOGU", "DOGU", "GUNEYDOGU",
                                       "GUNEY", "GUNEYBATI", "BATI", "KUZEYBATI"};

/// A lock that comes without a collider gets a box round its own model, so that it lands on its
/// face and not on an unseen metre-wide cube.
void KilideUydur(BoxCollider& kutu, const Object& kilit)
{
    const Ref<MeshRenderer> model = kilit.get<MeshRenderer>();
    if (!model || !model->mesh)
        return;
    const Bounds sinir = model->mesh->bounds();
    kutu.setCenter(sinir.center);
    kutu.setSize(max(sinir.size(), Vec3(0.05f)));
}

/// The lock falls from the gate and lies where it lands. Settled, it is as solid as the ground to
/// what rolls against it, but no wall to the player: it lands in the gateway, which is the way back
/// out, and a foot must not catch on it there.
void Firlat(Ref<Object> kilit, const Ref<Object>& oyuncu)
{
    kilit->setParent({}, Keep::WorldPose);
    const Ref<RigidBody> govde = kilit->getOrAdd<RigidBody>();
    govde->isKinematic = false;
    govde->mass = KilitKutlesi;
    Random& r = rng();
    govde->velocity = {r.range(-1.2f, 1.2f), 0.6f, r.range(-2.2f, -0.8f)};
    govde->angularVelocity = {r.range(-6.0f, 6.0f), r.range(-6.0f, 6.0f), r.range(-6.0f, 6.0f)};
    if (!kilit->get<Collider>())
        kilit->add<BoxCollider>([&](BoxCollider& kutu) { KilideUydur(kutu, *kilit); });
    const Ref<Collider> ayak = oyuncu ? oyuncu->get<CharacterController>() : nullptr;
    if (ayak)
        physics::ignoreCollision(*kilit->get<Collider>(), *ayak);
}

}  // namespace

std::string_view ZincirKapisi::YonAdi(float dx, float /*dy*/, float dz)
{
    float aci = std::atan2(dx, dz) / degToRad;
    if (aci < 0)
        aci += 360;
    return yonler[roundToInt(aci / 45) % 8];
}

void ZincirKapisi::onStart()
{
    hedefY = kapaliY;
    object()->setLocalPosition(withY(object()->localPosition(), kapaliY));
    oyuncu = findByTag("Player");
    if (zincirButonu) {
        if (const Ref<Button> buton = zincirButonu->get<Button>()) {
            buton->clicked.clear();
            buton->clicked.subscribe(this, &ZincirKapisi::ButonaBasildi);
        }
        ButonuGoster(false);
    }
    if (!grindKlip)
        grindKlip = ZincirSesleri::SentezGrind();
    if (!kilitKlip)
        kilitKlip = ZincirSesleri::SentezKilit();
    if (const Ref<DoorAndKeySystem> kapi = get<DoorAndKeySystem>())
        kapi->setEnabled(false);
    if (KontrolNoktasiOtesinde())
        AcikBasla();
    if (rehber)
        rehber->HedefiYenile();
}

bool ZincirKapisi::KontrolNoktasiOtesinde() const
{
    const std::optional<Vec3> konum = KontrolNoktasi::Al(scenes::currentName());
    return konum && muhurluAlan && muhurluAlan->contains(*konum);
}

/// The level starts again beyond the gate: the chains were broken on the way there, so the gate
/// stands as the player left it, open, with its locks gone and the way through free, and every
/// post stands broken, dark and without its chain.
void ZincirKapisi::AcikBasla()
{
    for (const Ref<ZincirDiregi>& direk : direkler) {
        if (direk)
            direk->KirikBasla();
    }
    kirilanSayisi = ToplamDirek();
    hedefY = Yukseklik(kirilanSayisi);
    object()->setLocalPosition(withY(object()->localPosition(), hedefY));
    for (const Ref<Object>& kilit : kilitler) {
        if (kilit)
            kilit->setActive(false);
    }
    if (const Ref<NavObstacle> engel = get<NavObstacle>())
        engel->setEnabled(false);
}

void ZincirKapisi::onUpdate()
{
    Yuksel();
    if (TamamenAcik()) {
        ButonuGoster(false);
        return;
    }
    aktifDirek = VurulabilirEnYakin();
    ButonuGoster(static_cast<bool>(aktifDirek));

    if (!oyuncu || clocks::now() <= uyariBitis)
        return;
    const float uzaklik = distance(oyuncu->position(), position());
    if (uzaklik >= uyariMesafesi)
        return;
    uyariBitis = clocks::now() + (uzaklik < YakinUyari ? YakinAralik : UzakAralik);
    Uyar();
}

void ZincirKapisi::Yuksel()
{
    const Vec3 yerel = object()->localPosition();
    if (std::abs(yerel.y - hedefY) > VarisPayi)
        object()->setLocalPosition(
            withY(yerel, moveTowards(yerel.y, hedefY, acilmaHizi * clocks::delta())));
}

void ZincirKapisi::ButonuGoster(bool gorunur)
{
    if (zincirButonu && gorunur != std::exchange(butonGorunur, gorunur))
        zincirButonu->setActive(gorunur);
}

void ZincirKapisi::ButonuGizle()
{
    ButonuGoster(false);
}

Ref<ZincirDiregi> ZincirKapisi::VurulabilirEnYakin() const
{
    if (!oyuncu)
        return {};
    return EnYakinKirilmamisDirek(direkler, oyuncu->position(),
                                  [](ZincirDiregi& direk) { return direk.VurulabilirMi(); });
}

Ref<ZincirDiregi> ZincirKapisi::EnYakinKirilmamis(Vec3 nokta) const
{
    return EnYakinKirilmamisDirek(direkler, nokta);
}

void ZincirKapisi::Uyar() const
{
    if (!UIManager::Instance)
        return;
    std::string metin =
        fmt::format("{}   {} / {}", Dil::T(kilitliMetni), kirilanSayisi, ToplamDirek());
    if (const Ref<ZincirDiregi> direk = oyuncu ? EnYakinKirilmamis(oyuncu->position()) : nullptr) {
        const Vec3 fark = flat(direk->position() - oyuncu->position());
        metin += "\n" + Dil::T("{0} YONUNDE - {1} m", Dil::T(YonAdi(fark.x, 0, fark.z)),
                               roundToInt(length(fark)));
    }
    UIManager::Instance->ShowMessage(metin);
}

void ZincirKapisi::ButonaBasildi()
{
    if (aktifDirek)
        aktifDirek->BaltayiSavur();
}

float ZincirKapisi::Yukseklik(int kirilan) const
{
    // A scene with no curve rises evenly.
    const float oran =
        acilmaEgrisi.empty()
            ? static_cast<float>(kirilan) / std::max(1, ToplamDirek())
            : clamp01(acilmaEgrisi[std::clamp(kirilan - 1, 0, countOf(acilmaEgrisi) - 1)]);
    return kapaliY + (tamAcikY - kapaliY) * oran;
}

void ZincirKapisi::ZincirKirildi(Ref<ZincirDiregi> direk)
{
    // Word of a break that reaches a gate already open, as one that began open: its locks are
    // gone and it is up.
    const bool acikti = TamamenAcik();
    kirilanSayisi = std::min(kirilanSayisi + 1, ToplamDirek());
    hedefY = Yukseklik(kirilanSayisi);
    if (!acikti)
        start(KilidiDusur(direk ? direk->sira : kirilanSayisi));

    std::string metin =
        fmt::format("{}{} / {}", Dil::T("ZİNCİR KOPTU   "), kirilanSayisi, ToplamDirek());
    if (direk && !direk->kirilmaMesaji.empty())
        metin += "  -  " + Dil::T(direk->kirilmaMesaji);
    UIManager::Announce(metin);
    uyariBitis = clocks::now() + KirilmaSessizligi;
    if (rehber)
        rehber->HedefiYenile();
    if (TamamenAcik() && !acikti)
        start(TamAcilis());
}

Sequence ZincirKapisi::KilidiDusur(int sira)
{
    co_await realSeconds(0.25f);
    if (kilitler.empty())
        co_return;
    const Ref<Object> kilit = kilitler[std::clamp(sira - 1, 0, countOf(kilitler) - 1)];
    if (!kilit)
        co_return;
    Firlat(kilit, oyuncu);
    audio::playAt(kilitKlip, kilit->position(), 0.9f);
    audio::playAt(grindKlip, position(), 0.7f);
    CameraShake::Request(0.25f, 0.09f);
    co_await seconds(kilitDusmeSuresi);
    if (kilit)
        kilit->get<RigidBody>()->isKinematic = true;
}

Sequence ZincirKapisi::TamAcilis()
{
    co_await realSeconds(0.4f);
    audio::playAt(grindKlip, position(), 1);
    CameraShake::Request(0.8f, 0.2f);
    UIManager::Announce(Dil::T("MÜHÜR KIRILDI - ARENA AÇIK"));
    if (rehber)
        rehber->KapiyiGoster();
    if (const Ref<NavObstacle> engel = get<NavObstacle>())
        engel->setEnabled(false);
}

void ZincirKapisi::Interact(Ref<Object> /*interactor*/)
{
    if (TamamenAcik())
        return;
    Uyar();
    uyariBitis = clocks::now() + EtkilesimSessizligi;
    audio::playAt(kilitKlip, position(), 0.45f);
    CameraShake::Request(0.12f, 0.035f);
}
