/*
 * Runs a one-way lift whose flags take it from locked to idle, moving and finally spent upstairs.
 * Fitting both parts unlocks it; each update then compares the player's position with the cabin's
 * zone and offers or withdraws the button when he crosses its edge. A press starts a coroutine
 * that chains door closing, ascent and door opening, and the moving flag covers that whole chain.
 * Every door pose derives from the leaves' placed positions, which are captured once, before
 * anything moves them.
 */
#include "campaign/chapter1_2/elevator.h"

#include "enemies/enemy_ai.h"
#include "enemies/sedye_zombi.h"
#include "feedback/sound/audio_manager.h"
#include "hud/hud_stil.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

// World height used to pick the upper floor's enemies when no root object is given. It must lie
// between the two cabin heights, by default 0.2 and 4.7, and does not follow them when they
// change.
constexpr float KatSiniri = 3;
constexpr float GovdeOrtasi = 0.9f;  ///< Above the feet: where the player's body is tested.
constexpr float AnahtarMesajSuresi = 2.5f;
constexpr float AcildiMesajSuresi = 2.2f;
constexpr float KilitSesi = 0.8f;
constexpr float SarsintiAraligi = 0.12f;
constexpr Color MesajRengi{1, 0.78f, 0.28f, 1};
constexpr Color ButonRengi{0.15f, 0.16f, 0.2f, 0.92f};
constexpr Color ButonYaziRengi{1, 0.72f, 0.25f, 1};
/// How far inside the cabin's zone the carried player is held, for the body's own width.
constexpr float KabinIcPayi = 0.35f;

void Tikla(float ses)
{
    if (AudioManager::Instance())
        AudioManager::PlaySound(AudioManager::Instance()->uiClick, ses);
}

}  // namespace

float Elevator::KabinYuksekligi(float t) const
{
    return smoothLerp(altKatY, ustKatY, t / hareketSuresi);
}

void Elevator::onCreate()
{
    KapiKonumlari();
    if (kapiKonumHazir) {
        // The placed pose has already been stored as the closed one, so the leaves can be moved
        // here without losing it.
        solKapi->setLocalPosition(kilitli ? solKapali : solAcik);
        sagKapi->setLocalPosition(kilitli ? sagKapali : sagAcik);
    }
}

void Elevator::onStart()
{
    OyuncuyuBul();
    if (ustKatZombiKok) {
        ustZombiler = ustKatZombiKok->getAllInChildren<EnemyAI>(Search::IncludeInactive);
    } else {
        for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>()) {
            if (dusman->position().y > KatSiniri)
                ustZombiler.push_back(dusman);
        }
    }
    // UstteBasla has to come after this point: it wakes the list built here, and this call would
    // put the enemies back to sleep.
    UstKatZombiUyut(true);
    canvas = findObject("Canvas");
}

void Elevator::OyuncuyuBul()
{
    player = findByTag("Player");
    playerCC = player ? player->get<CharacterController>() : Ref<CharacterController>();
}

void Elevator::KapiKonumlari()
{
    // The ready flag lets several callers ask for this. A second capture after the doors had moved
    // would take an open leaf for a closed one. With the default 1.3, a left leaf closed at x =
    // -0.5 opens at -1.8.
    if (solKapi && sagKapi && !kapiKonumHazir) {
        solKapali = solKapi->localPosition();
        sagKapali = sagKapi->localPosition();
        solAcik = solKapali + axis::left * kapiAcilma;
        sagAcik = sagKapali + axis::right * kapiAcilma;
        kapiKonumHazir = true;
    }
}

void Elevator::UstKatZombiUyut(bool uyut)
{
    for (const Ref<EnemyAI>& zombi : ustZombiler) {
        // Enemies that also carry a SedyeZombi are passed over, both when putting to sleep and
        // when waking. For the others the agent is a component of its own, so it is halted along
        // with the AI, but only while it is enabled and on the mesh.
        if (!zombi || zombi->get<SedyeZombi>())
            continue;
        zombi->setEnabled(!uyut);
        if (const Ref<NavAgent> ajan = zombi->get<NavAgent>();
            ajan && ajan->isEnabled() && ajan->isOnMesh())
            ajan->isStopped = uyut;
    }
}

void Elevator::UstteBasla()
{
    // Sets the end state directly, with no message, sound or coroutine. It is ustKatta that keeps
    // the button away afterwards, because CalisabilirMi refuses a lift that is already up.
    anahtarVar = sigortaVar = true;
    anahtarCepte = sigortaCepte = false;
    kilitli = false;
    ustKatta = true;
    hareketediyor = false;
    if (kabin)
        kabin->setPosition(withY(kabin->position(), ustKatY));
    KapiKonumlari();
    if (kapiKonumHazir) {
        solKapi->setLocalPosition(solAcik);
        sagKapi->setLocalPosition(sagAcik);
    }
    UstKatZombiUyut(false);
}

bool Elevator::IcerdeMi() const
{
    if (!player || !tetikBolge)
        return false;
    const Bounds alan = tetikBolge->bounds();
    // Either point is enough: with the feet at 0.2 the tests are at 1.1 and 0.2, so a zone that
    // begins a little above the floor still catches him.
    return alan.contains(player->position() + axis::up * GovdeOrtasi) ||
           alan.contains(player->position());
}

bool Elevator::CalisabilirMi() const
{
    return !kilitli && !hareketediyor && !ustKatta;
}

void Elevator::onUpdate()
{
    if (!player)
        OyuncuyuBul();
    VarligiIzle();
    KilitMetni();
    // A negative time means that no timed message is showing. Resetting it hands the line back to
    // KilitMetni, which writes nothing while it is zero or more.
    if (mesajGizleZamani > 0 && clocks::now() >= mesajGizleZamani) {
        mesajGizleZamani = -1;
        MesajAyarla("");
    }
}

void Elevator::VarligiIzle()
{
    const bool icerde = IcerdeMi();
    // Acts on a change only. Someone who enters while the lift is locked or moving gets no button
    // here, so KilidiAc and AsansorAkisi must offer it themselves when that state ends.
    if (icerde == oyuncuIcerde)
        return;
    oyuncuIcerde = icerde;
    if (icerde && CalisabilirMi())
        ButonGoster(true);
    else if (!icerde)
        ButonGoster(false);
}

void Elevator::KilitMetni()
{
    // Timed messages have precedence over the lock hint. Once unlocked this no longer touches the
    // line, so the opening message relies on its own timer to disappear.
    if (!kilitli || !player || mesajGizleZamani >= 0)
        return;
    const Vec3 kapi = solKapi ? solKapi->position() : position();
    MesajAyarla(distance(player->position(), kapi) < uyariMesafesi ? kilitliMetni : "");
}

void Elevator::SureliMesaj(std::string_view metin, float sure)
{
    MesajAyarla(metin);
    mesajGizleZamani = clocks::now() + sure;
}

void Elevator::MesajAyarla(std::string_view metin)
{
    if (!canvas)
        return;
    const std::string yazi = Dil::T(metin);
    if (yazi.empty()) {
        if (mesajYazi)
            mesajYazi->object()->setActive(false);
        return;
    }
    // Built at the first text that needs it, then only switched on and off.
    if (!mesajYazi) {
        mesajYazi = ui::label(canvas, "AsansorMesaj")
                        .pin({0.5f, 0})
                        .at(0, 150)
                        .size(560, 60)
                        .font(ZivoFont::Hud(ZivoFont::Baslik()), 26)
                        .bold()
                        .color(MesajRengi)
                        .shadow();
    }
    mesajYazi->text = yazi;
    mesajYazi->object()->setActive(true);
}

void Elevator::ButonGoster(bool goster)
{
    if (!canvas)
        return;
    if (!goster) {
        // The reference is cleared with the button, since a later request to show it returns early
        // while one is still held.
        destroy(butonUI);
        butonUI = {};
        return;
    }
    if (butonUI)
        return;
    const auto buton = ui::button(canvas, "AsansorButon", ButonRengi)
                           .at(0, -40)
                           .size(360, 70)
                           .onClick(object(), [this] { AsansoruCalistir(); });
    butonUI = buton.object();
    ui::image(buton, "Cerceve", HudStil::Cerceve(true)).sliced(1.42f).stretch().untouchable();
    ui::label(buton, "Yazi", Dil::T("YUKARI ÇIK"))
        .stretch()
        .font(ZivoFont::Hud(ZivoFont::Baslik()), 20)
        .color(ButonYaziRengi);
}

void Elevator::ParcaTak(bool anahtar)
{
    if (anahtar) {
        anahtarVar = true;
    } else {
        sigortaVar = true;
        // The parts may come in either order. Fuse first: the key is missing, so its message shows
        // and the method returns; the key then finds sigortaVar set and unlocks. Key first: the
        // fuse's message shows, and the fuse later passes this test and unlocks.
        if (!anahtarVar) {
            SureliMesaj(Dil::T("KABİN ANAHTARI") + Dil::T(" HÂLÂ GEREKLİ"), AnahtarMesajSuresi);
            return;
        }
    }
    if (sigortaVar)
        KilidiAc();
    else
        SureliMesaj(Dil::T("GÜÇ SİGORTASI") + Dil::T(" HÂLÂ GEREKLİ"), AnahtarMesajSuresi);
}

void Elevator::KilidiAc()
{
    if (!kilitli)
        return;
    kilitli = false;
    Tikla(KilitSesi);
    SureliMesaj(acildiMetni, AcildiMesajSuresi);
    // KapiHareket moves nothing without captured poses, so leaves assigned after creation are
    // captured here first.
    KapiKonumlari();
    start(KapiHareket(true));
    // A player who fitted the last part from inside the cabin never enters it: offer him the
    // button now.
    if (oyuncuIcerde && CalisabilirMi())
        ButonGoster(true);
}

void Elevator::AsansoruCalistir()
{
    if (CalisabilirMi() && IcerdeMi())
        start(AsansorAkisi());
}

Sequence Elevator::KapiHareket(bool ac)
{
    if (!solKapi || !sagKapi || !kapiKonumHazir) {
        co_await nextFrame();
        co_return;
    }
    const Ref<Object> sol = solKapi;
    const Ref<Object> sag = sagKapi;
    // Each leaf starts from where it stands, not from the opposite end, so a move that begins half
    // way does not jump. It still takes the full kapiSuresi.
    const Vec3 solBas = sol->localPosition();
    const Vec3 sagBas = sag->localPosition();
    const Vec3 solHedef = ac ? solAcik : solKapali;
    const Vec3 sagHedef = ac ? sagAcik : sagKapali;
    float saat = 0;
    while (saat < kapiSuresi) {
        saat += clocks::delta();
        const float v = clamp01(saat / kapiSuresi);
        if (sol)
            sol->setLocalPosition(lerp(solBas, solHedef, v));
        if (sag)
            sag->setLocalPosition(lerp(sagBas, sagHedef, v));
        co_await nextFrame();
    }
    // Lands the leaves exactly on target, and is the only placement when kapiSuresi is zero and
    // the loop never runs.
    if (sol)
        sol->setLocalPosition(solHedef);
    if (sag)
        sag->setLocalPosition(sagHedef);
}

Sequence Elevator::AsansorAkisi()
{
    // Set before the first wait, so that CalisabilirMi turns down another press during the door
    // moves as well as the ride.
    hareketediyor = true;
    ButonGoster(false);
    co_await KapiHareket(false);
    // He may have stepped out while the doors were closing: open them again and wait for him.
    if (!IcerdeMi()) {
        co_await KapiHareket(true);
        hareketediyor = false;
        // Updated by hand because VarligiIzle may have seen him return while the lift was moving,
        // when it offers no button, and would notice no further change.
        oyuncuIcerde = IcerdeMi();
        if (oyuncuIcerde)
            ButonGoster(true);
        co_return;
    }
    // Without this option the ride leaves them asleep, and waking them is up to another caller of
    // UstKatZombiUyut.
    if (toplucaUyandir)
        UstKatZombiUyut(false);
    CameraShake::Request(0.35f, 0.13f);
    co_await Yuksel();
    CameraShake::Request(0.3f, 0.15f);
    co_await KapiHareket(true);
    ustKatta = true;
    hareketediyor = false;
}

Sequence Elevator::Yuksel()
{
    float t = 0;
    float sarsinti = 0;
    while (t < hareketSuresi && kabin) {
        t += clocks::delta();
        sarsinti += clocks::delta();
        if (sarsinti >= SarsintiAraligi) {
            sarsinti = 0;
            CameraShake::Request(0.14f, std::abs(std::sin(9 * t)) * 0.03f + 0.04f);
        }
        const Vec3 yer = kabin->position();
        const float y = KabinYuksekligi(t);
        kabin->setPosition(withY(yer, y));
        // The player gets the height the cabin really gained this frame, so the two rise together
        // even with uneven frame times.
        OyuncuyuTasi(y - yer.y);
        co_await nextFrame();
    }
}

/// The player was in the cabin when its doors shut, so he rides it whatever shoves him meanwhile:
/// he is held within the cabin as it rises, and never left on the floor below.
void Elevator::OyuncuyuTasi(float yukselis)
{
    if (!player)
        return;
    Vec3 yer = player->position() + axis::up * yukselis;
    if (tetikBolge) {
        const Bounds alan = tetikBolge->bounds();
        // Extents are half sizes: a half width of 1.5 lets him stand up to 1.15 from the centre.
        // The floor of zero pins him to the centre in a very narrow zone, where std::clamp would
        // otherwise get its limits in the wrong order.
        const Vec3 pay = glm::max(alan.extents - Vec3(KabinIcPayi), Vec3(0));
        yer.x = std::clamp(yer.x, alan.center.x - pay.x, alan.center.x + pay.x);
        yer.z = std::clamp(yer.z, alan.center.z - pay.z, alan.center.z + pay.z);
    }
    // Remembered so that a controller which was already off stays off after the move.
    const bool kapsulAcik = playerCC && playerCC->isEnabled();
    if (kapsulAcik)
        playerCC->setEnabled(false);
    player->setPosition(yer);
    if (kapsulAcik)
        playerCC->setEnabled(true);
}
