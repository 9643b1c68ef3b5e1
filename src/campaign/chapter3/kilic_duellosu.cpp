/*
 * Turns button presses into sword strikes, blocks, dodges and counter-strikes against one samurai,
 * between DuelloBaslat and DuelloBitir. Those two swap the gun and ordinary HUD for the katana and
 * duel panel, and back again. A strike request is started, buffered or turned into a
 * counter-strike, then plays out as a sequence that swings, turns the player, tests for a hit and
 * recovers. `saldiriMesgul` is what keeps requests from overlapping a running strike, and stamina
 * is paid before a strike or dodge begins.
 */
#include "campaign/chapter3/kilic_duellosu.h"

#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/ronin_faz_gorsel.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/builder.h"
#include "platform/ui/pointer.h"
#include "player/camera_shake.h"
#include "player/virtual_joystick.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace duello {

namespace {

constexpr int komboSonu = 3;

}  // namespace

// Chooses a strike and advances the caller's combo counter in place. From zero, two light strikes
// are plain and the third is the finisher: with light damage 10 and a multiplier of 2 they deal
// 10, 10 and 20. A heavy strike puts the counter back to zero.
Vurus SaldiriSec(bool agir, int& komboIndex, float hafifHasar, float agirHasar, float finisCarpan)
{
    if (agir) {
        komboIndex = 0;
        return {.hasar = agirHasar, .sure = 0.55f, .agir = true, .finis = false, .pencere = 0.18f};
    }
    komboIndex = std::min(komboIndex + 1, komboSonu);
    if (komboIndex == komboSonu)
        return {.hasar = hafifHasar * finisCarpan,
                .sure = 0.44f,
                .agir = false,
                .finis = true,
                .pencere = 0.16f};
    return {.hasar = hafifHasar, .sure = 0.26f, .agir = false, .finis = false, .pencere = 0.13f};
}

bool Menzilde(float mesafe, float aci, float menzil, float vurusAcisi)
{
    return mesafe <= menzil && aci <= vurusAcisi;
}

// Stamina holds still while blocking or striking; otherwise it grows by `hiz` per second up to
// `enCok`.
float StaminaYenile(float stamina, float saniye, float hiz, float enCok, bool blok, bool mesgul)
{
    if (blok || mesgul)
        return stamina;
    return std::min(enCok, stamina + hiz * saniye);
}

}  // namespace duello

using namespace duello;

namespace {

constexpr float hitStopOlcek = 0.05f;
constexpr float joystickEsigi = 0.2f;
constexpr float hareketHafizasi = 0.5f;
// Extra metres of reach that a counter-strike has over an ordinary one.
constexpr float ripostePayi = 1.5f;
constexpr float dusus = 2;  ///< Metres a second downward during a dodge, to keep to the ground.

}  // namespace

void KilicDuellosu::onCreate()
{
    sfx = object()->add<AudioSource>();
    sfx->spatialBlend = 0;
    sfx->playOnEnable = false;
    sfx->priority = 64;
    Instance = this;
    if (!cc)
        cc = get<CharacterController>();
    if (!weaponSystem)
        weaponSystem = getInChildren<WeaponSystem>(Search::IncludeInactive);
    if (katanaRoot) {
        katanaBasPoz = katanaRoot->localPosition();
        katanaBasRot = katanaRoot->localRotation();
        katanaRoot->setActive(false);
    }
    if (duelloPanel)
        duelloPanel->setActive(false);
    if (const Ref<Camera> kamera = Camera::main())
        cam = kamera->object();
}

void KilicDuellosu::onDestroy()
{
    // Another instance may have taken over by now, and its registration must survive this one's
    // end.
    if (Instance == this)
        Instance = {};
}

Ref<Camera> KilicDuellosu::AnaKamera() const
{
    // The cached object can outlive its camera component, so the main camera serves as the
    // fallback.
    if (cam)
        if (const Ref<Camera> kamera = cam->get<Camera>())
            return kamera;
    return Camera::main();
}

void KilicDuellosu::DuelloBaslat(Ref<RoninBoss> hedefBoss)
{
    ArayuzuGizle();
    if (aktif)
        return;
    boss = hedefBoss;
    aktif = true;
    stamina = staminaMax;
    komboIndex = 0;
    if (weaponSystem) {
        weaponSystem->StopFiring();
        weaponSystem->setEnabled(false);
    }
    if (weaponHolder)
        weaponHolder->setActive(false);
    if (katanaRoot) {
        katanaRoot->setActive(true);
        KilicCek();
    }
    if (duelloPanel) {
        duelloPanel->setActive(true);
        ButonlariBagla();
    }
}

void KilicDuellosu::DuelloBitir()
{
    ArayuzuGoster();
    if (!aktif)
        return;
    aktif = false;
    blokAktif = false;
    IzAc(false);
    KamTiltSifirla();
    // A negative value means that no base field of view was saved, so there is nothing to restore.
    if (bazFovKayit >= 0)
        if (const Ref<Camera> kamera = AnaKamera())
            kamera->fieldOfView = bazFovKayit;
    if (katanaRoot)
        katanaRoot->setActive(false);
    if (duelloPanel)
        duelloPanel->setActive(false);
    if (weaponSystem)
        weaponSystem->setEnabled(true);
    if (weaponHolder)
        weaponHolder->setActive(true);
}

void KilicDuellosu::ArayuzuGizle()
{
    gizlenenUi.clear();
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    for (const char* ad : gizlenecekler) {
        const Ref<Object> parca = canvas->findChild(ad);
        // Only parts that were showing are remembered, so anything already hidden beforehand is
        // not switched on by ArayuzuGoster.
        if (parca && parca->isActiveSelf()) {
            parca->setActive(false);
            gizlenenUi.push_back(parca);
        }
    }
}

void KilicDuellosu::ArayuzuGoster()
{
    for (const Ref<Object>& parca : gizlenenUi) {
        if (parca)
            parca->setActive(true);
    }
    gizlenenUi.clear();
}

void KilicDuellosu::ButonlariBagla()
{
    struct Bag {
        const char* ad;
        void (KilicDuellosu::*islem)();
    };
    static constexpr Bag baglar[] = {{"BtnSaldir", &KilicDuellosu::SaldirHafif},
                                     {"BtnAgir", &KilicDuellosu::SaldirAgir},
                                     {"BtnKacin", &KilicDuellosu::Kacin}};
    for (const Bag& bag : baglar) {
        const Ref<Object> cocuk = duelloPanel->findChild(bag.ad);
        const Ref<Button> buton = cocuk ? cocuk->get<Button>() : Ref<Button>();
        if (!buton)
            continue;
        // The binding runs at the start of every duel. Without clearing, handlers would pile up
        // and one press in the second duel would strike twice.
        buton->clicked.clear();
        buton->clicked.subscribe(this, bag.islem);
    }
    if (const Ref<Object> blok = duelloPanel->findChild("BtnBlok")) {
        const Ref<PointerRelay> tetik = blok->getOrAdd<PointerRelay>();
        tetik->pressed.clear();
        tetik->released.clear();
        const Ref<KilicDuellosu> ben = this;
        // Blocking is a hold, so it needs both press and release, which a plain click does not
        // report.
        tetik->pressed.subscribe(this, [ben](const PointerEvent&) { ben->BlokDegistir(true); });
        tetik->released.subscribe(this, [ben](const PointerEvent&) { ben->BlokDegistir(false); });
    }
}

void KilicDuellosu::SaldiriIste(bool agir)
{
    if (!aktif || blokAktif)
        return;
    // One slot holds the early press, and a newer press replaces it. SaldirAkis plays it on
    // finishing if it is still recent enough.
    if (saldiriMesgul) {
        bufferZaman = clocks::now();
        bufferAgir = agir;
        return;
    }
    // While the counter-strike is ready, either attack button triggers it, at no stamina cost.
    if (clocks::now() < riposteBitis) {
        start(RiposteAkis());
        return;
    }
    SaldiriBasla(agir);
}

void KilicDuellosu::SaldiriBasla(bool agir)
{
    const float bedel = agir ? staminaAgir : staminaHafif;
    if (stamina < bedel)
        return;
    stamina -= bedel;
    // Measured from the start of one strike to the start of the next, so `komboPencere` must also
    // cover the strike's own length. The reset has to come before SaldiriSec, which counts this
    // strike.
    if (clocks::now() - sonKomboZaman > komboPencere)
        komboIndex = 0;
    const Vurus vurus = SaldiriSec(agir, komboIndex, hafifHasar, agirHasar, finisCarpan);
    sonKomboZaman = clocks::now();
    start(SaldirAkis(vurus));
}

// The strike is taken by value because the sequence outlives the local variable in SaldiriBasla. A
// light strike of 0.26 s waits about 0.083 s, tests for up to 0.13 s and recovers for 0.104 s, so
// a miss takes roughly 0.32 s and an early hit less.
Sequence KilicDuellosu::SaldirAkis(Vurus vurus)
{
    saldiriMesgul = true;
    yonIsaret = -yonIsaret;
    const bool agirGorunum = vurus.agir || vurus.finis;
    SavurmaGorsel(vurus.sure, agirGorunum, yonIsaret);
    start(YumusakKilit(vurus.sure * 0.55f));
    co_await seconds(vurus.sure * 0.32f);
    // The first frame of the window tests at once, and each later one until the strike lands.
    const float bas = clocks::now();
    bool indi = false;
    while (!indi) {
        indi = VurusDene(vurus.hasar, agirGorunum);
        if (indi || clocks::now() - bas >= vurus.pencere)
            break;
        co_await nextFrame();
    }
    co_await seconds(std::max(0.04f, vurus.sure * 0.4f));
    // Lowered before a buffered strike starts, since that strike raises the flag again for itself.
    saldiriMesgul = false;
    if (clocks::now() - bufferZaman <= girdiBuffer) {
        // Spent before use, so one press cannot be replayed by the following strike.
        bufferZaman = -99;
        SaldiriBasla(bufferAgir);
    }
}

// Returns true once the samurai is within reach and angle, which ends the strike's hit window and
// limits it to one hit.
bool KilicDuellosu::VurusDene(float hasar, bool agir)
{
    // A fallen samurai is no target: no hit-stop or clash on his body.
    if (!boss || !cam || boss->Oldu())
        return false;
    const Vec3 yon = flat(boss->position() - position());
    const Vec3 bakis = flat(cam->forward());
    // With no horizontal distance there is no angle to measure, so he counts as straight ahead.
    const float aci = length(yon) * length(bakis) > 0 ? angleBetween(bakis, yon) : 0;
    if (!Menzilde(length(yon), aci, menzil, vurusAcisi))
        return false;
    // Read before the hit is delivered, because the hit itself may change his state and the
    // feedback depends on how he was caught.
    const RoninBoss::Durum onceki = boss->durum();
    boss->OyuncuVurdu(hasar, agir);
    BossaFlas();
    if (onceki == RoninBoss::Durum::Acik || onceki == RoninBoss::Durum::Stagger) {
        CameraShake::Request(0.18f, 0.55f);
        start(HitStop(0.13f));
        Cal(sesVurus, 1, 0.75f, 0.85f);
    } else {
        Cal(sesVurus, 1, agir ? 0.85f : 1.0f, agir ? 0.95f : 1.15f);
        CameraShake::Request(0.1f, agir ? 0.35f : 0.2f);
        start(HitStop(agir ? 0.09f : 0.05f));
    }
    return true;
}

void KilicDuellosu::BossaFlas() const
{
    if (!boss)
        return;
    if (const Ref<RoninFazGorsel> gorsel = boss->get<RoninFazGorsel>())
        gorsel->VurusFlash();
}

// Waits in real time, because at a scale of 0.05 a game-time wait of 0.13 s would last 2.6 s.
Sequence KilicDuellosu::HitStop(float sure)
{
    // Time is already slowed by something else; going on would end that slowdown early by writing
    // 1 at the end.
    if (clocks::scale() < 0.9f)
        co_return;
    ZamanYonetici::AraDegerYaz(hitStopOlcek);
    co_await realSeconds(sure);
    ZamanYonetici::AraDegerYaz(1);
}

void KilicDuellosu::RiposteAc()
{
    riposteBitis = clocks::now() + ripostePencere;
    UIManager::Announce(Dil::T("KARŞI VURUŞ!"));
}

Sequence KilicDuellosu::RiposteAkis()
{
    saldiriMesgul = true;
    // Closed at once, so each opened window gives a single counter-strike.
    riposteBitis = -99;
    komboIndex = 0;
    yonIsaret = -yonIsaret;
    SavurmaGorsel(0.5f, true, yonIsaret);
    start(YumusakKilit(0.35f));
    co_await seconds(0.16f);
    // Only distance counts here, not the angle: with a `menzil` of 3 he is hit from up to 4.5
    // metres.
    if (boss && cam && flatDistance(boss->position(), position()) <= menzil + ripostePayi) {
        boss->RiposteVuruldu(riposteHasar);
        BossaFlas();
        Cal(sesPerfectParry, 1, 0.9f, 1);
        CameraShake::Request(0.3f, 0.75f);
        // Awaited rather than started alongside, so the recovery below begins after the freeze.
        co_await HitStop(0.18f);
    }
    co_await seconds(0.3f);
    saldiriMesgul = false;
}

// Turns the player gradually towards the samurai for `sure` seconds. The reference is checked
// again each frame, as he may disappear while the sequence is suspended.
Sequence KilicDuellosu::YumusakKilit(float sure)
{
    if (!boss)
        co_return;
    const float bas = clocks::now();
    while (clocks::now() - bas < sure && boss) {
        const Vec3 yon = flat(boss->position() - position());
        const float d = length(yon);
        // Very close up the direction swings wildly with small movements, and beyond `kilitMenzil`
        // the player keeps his own aim.
        if (d > 0.2f && d < kilitMenzil)
            object()->setRotation(slerp(rotation(), lookRotation(yon), kilitHiz * clocks::delta()));
        co_await nextFrame();
    }
}

// Outside a duel even a press only lowers the block, so a late pointer event cannot leave it
// raised.
void KilicDuellosu::BlokDegistir(bool b)
{
    if (!aktif) {
        blokAktif = false;
        return;
    }
    blokAktif = b;
    if (b) {
        sonBlokAcilis = clocks::now();
        Cal(sesBlok, 0.4f, 0.95f, 1.05f);
    }
    BlokGorsel(b);
}

void KilicDuellosu::Kacin()
{
    // A running strike is not among the conditions, so the player can dodge out of one.
    if (!aktif || kacinmaAktif || clocks::now() - sonDash < dashBekleme || stamina < staminaDash)
        return;
    stamina -= staminaDash;
    start(DashAkis());
}

// Maps the stick onto the camera's ground plane, up being away from the viewer. The result has
// unit length, so a half-tilted stick does not shorten a dodge.
Vec3 KilicDuellosu::GorusYonu(Vec2 joystick) const
{
    const Ref<Object> bakis = cam ? cam : object();
    const Vec3 ileri = normalized(flat(bakis->forward()));
    const Vec3 sag = normalized(flat(bakis->right()));
    return normalized(ileri * joystick.y + sag * joystick.x);
}

Sequence KilicDuellosu::DashAkis()
{
    kacinmaAktif = true;
    sonDash = clocks::now();
    Cal(sesDash, 0.8f, 0.95f, 1.1f);
    Vec3 yon{0};
    // The direction comes from the stick if it is tilted, else from movement within the last half
    // second, else straight back from the view.
    const Ref<VirtualJoystick> stick = VirtualJoystick::Instance;
    if (stick && length(stick->InputDirection()) > joystickEsigi)
        yon = GorusYonu(stick->InputDirection());
    else if (clocks::now() - sonHareketZaman < hareketHafizasi && length(sonHareketYon) > 0)
        yon = sonHareketYon;
    else
        yon = -normalized(flat((cam ? cam : object())->forward()));
    // Constant speed: 4 metres in 0.25 s gives 16 metres a second. The callback ignores the
    // tween's progress and moves by frame time, through the controller so that collisions apply.
    const float hiz = dashMesafe / dashSure;
    co_await tween(dashSure, [this, yon, hiz](float) {
        if (cc && cc->isEnabled())
            cc->move((yon * hiz + axis::down * dusus) * clocks::delta());
    });
    // A short tail during which another dodge is still refused.
    co_await seconds(0.08f);
    kacinmaAktif = false;
}

void KilicDuellosu::onUpdate()
{
    const Ref<VirtualJoystick> stick = VirtualJoystick::Instance;
    // Recorded outside duels too, so the first dodge of a duel can already use recent movement.
    if (stick && length(stick->InputDirection()) > joystickEsigi) {
        sonHareketYon = GorusYonu(stick->InputDirection());
        sonHareketZaman = clocks::now();
    }
    if (!aktif)
        stamina = staminaMax;
    else
        stamina = StaminaYenile(stamina, clocks::delta(), staminaYenilenme, staminaMax, blokAktif,
                                saldiriMesgul);
}

// Each play draws a random pitch from the range, so repeated strikes vary in sound.
void KilicDuellosu::Cal(const Shared<AudioClip>& clip, float volume, float pitchMin, float pitchMax)
{
    if (!clip || !sfx)
        return;
    sfx->pitch = rng().range(pitchMin, pitchMax);
    sfx->playOneShot(clip, volume);
}
