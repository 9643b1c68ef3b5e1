/*
 * Runs the chain hook from the button press to the hook's return. Tetikle checks the press and
 * starts Firlat, a sequence spread over frames that picks a target, flies the hook, deals the
 * damage and then either holds the enemy or hands over to Cek. GeriCek brings the hook back, and
 * Temizle ends the throw by clearing `mesgul`, without which no further throw can begin. While
 * `saplanan` is set, onLateUpdate pins the hook to that object, so it has to be cleared before the
 * hook may move by itself. The button only reads this state, once per frame, in DugmeTazele.
 */
#include "player/zincir_kanca.h"

#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_kaynak.h"
#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "enemies/tank_zombi.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/procedural_sfx.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/boss_roles.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/zincir_kanca_ikon.h"
#include "shell/dil.h"
#include "shell/progress_manager.h"
#include "shell/zivo_font.h"

namespace {

constexpr int sahneninLevel = 6;
constexpr float enKisaBekleme = 0.2f;
constexpr float enYakinHedef = 0.6f;
constexpr float yakinAciMesafesi = 3;
constexpr float aciGecisi = 5;  ///< Metres over which the cone narrows to its far angle.
constexpr float mesafePuani = 0.35f;
constexpr float ustNisanPayi = 0.3f;
constexpr float varisMesafesi = 0.05f;
// Seconds. With the default reach and speed a full throw takes about 17 / 55 = 0.31 s, which
// leaves time to chase a target that moves away.
constexpr float enUzunUcus = 0.75f;
constexpr float dusenIleri = 1.5f;  ///< A hook that loses its target flies this far on.
constexpr float agirTutma = 0.2f;
constexpr float isirmaBeklemesi = 0.07f;
constexpr float yuksekHedef = 1.5f;  ///< An enemy this far above the player is lifted over.
constexpr float kalkmaPayi = 0.4f;
constexpr float cekmeKuresi = 0.3f;
constexpr float duvarPayi = 0.55f;
// Also the distance under which Cek takes the landing point to be inside the player and chooses
// another.
constexpr float enYakinBirakma = 0.95f;
constexpr float engelPayi = 0.25f;
// At or below this time scale the game counts as paused and a press does nothing.
constexpr float duraklamaOlcegi = 0.001f;

constexpr float genisOrani = 1.4f;  ///< Wider than this, a button is a labelled bar.
constexpr float cerceveIci = 0.8f;  ///< The share of a bar's height inside its frame.

constexpr Color dugmeZemin{0.03f, 0.1f, 0.13f, 0.8f};
constexpr Color halkaRengi{0.35f, 0.95f, 1, 0.9f};
constexpr Color dolguRengi{0, 0, 0, 0.62f};
constexpr Color etiketRengi{0.55f, 1, 1, 0.9f};

/// The enemy that a collider belongs to, if any.
Ref<EnemyAI> dusmanOf(const Ref<Collider>& carpisma)
{
    return carpisma ? carpisma->object()->getInParents<EnemyAI>() : Ref<EnemyAI>{};
}

// Looks at health alone, so an enemy whose brain is off still counts as living. One without a
// HealthSystem does not.
bool canli(const Ref<EnemyAI>& dusman)
{
    if (!dusman)
        return false;
    const Ref<HealthSystem> can = dusman->get<HealthSystem>();
    return can && !can->IsDead();
}

/// The outermost canvas above an object, or its own.
Ref<Canvas> kokKanvas(const Ref<Object>& nesne)
{
    Ref<Canvas> kok = nesne ? nesne->getInParents<Canvas>() : Ref<Canvas>{};
    // Canvases can be nested, so the climb goes on until a canvas has no parent or no other canvas
    // above it.
    while (kok && kok->object()->parent()) {
        const Ref<Canvas> ust = kok->object()->parent()->getInParents<Canvas>();
        if (!ust)
            break;
        kok = ust;
    }
    return kok;
}

float rastgele(float alt, float ust)
{
    return rng().range(alt, ust);
}

// Eases in and out between 0 and 1: 0.25 gives 0.156, 0.5 gives 0.5. Input outside the range is
// clamped.
float yumusak(float s)
{
    const float t = clamp01(s);
    return clamp01(3 * t * t - 2 * t * t * t);
}

}  // namespace

/// Passes a press of the button on to the hook.
class ZincirKancaDugmesi : public Component, public PressHandler {
public:
    Ref<ZincirKanca> kanca;

    void onPress(const PointerEvent& /*event*/) override
    {
        if (kanca)
            kanca->Tetikle();
    }
};

bool ZincirKanca::Acik()
{
    return prefs::getInt(ANAHTAR) == 1;
}

void ZincirKanca::Acik(bool acik)
{
    prefs::setInt(ANAHTAR, acik ? 1 : 0);
    prefs::save();
}

void ZincirKanca::Kur()
{
    scenes::followLoads(Yuklendi);
}

void ZincirKanca::Yuklendi(const std::string& sahne)
{
    if (ProgressManager::SahnedenLevel(sahne) != sahneninLevel)
        return;
    // getOrAdd keeps a player who already carries the hook from getting a second one.
    if (const Ref<Object> oyuncu = findByTag("Player"))
        oyuncu->getOrAdd<ZincirKanca>();
}

// The floor holds however small the multiplier: 5 s at 0.5 gives 2.5 s, while 5 s at 0.01 gives
// 0.2 s and not 0.05 s.
float ZincirKanca::BeklemeSuresi(float bekleme, float carpan)
{
    return std::max(enKisaBekleme, bekleme * carpan);
}

// With the default angles of 30 and 14 degrees the limit is 30 up to 3 m, 22 at 5.5 m and 14 from
// 8 m on.
float ZincirKanca::NisanLimiti(float mesafe, float yakin, float uzak)
{
    return yakin + clamp01((mesafe - yakinAciMesafesi) / aciGecisi) * (uzak - yakin);
}

bool ZincirKanca::GecerliHedef(const Ref<EnemyAI>& dusman)
{
    if (!dusman || !dusman->object()->isActive())
        return false;
    const Ref<HealthSystem> can = dusman->get<HealthSystem>();
    if (!can || can->IsDead() || can->isPlayer)
        return false;
    if (dusman->isEnabled())
        return true;
    // A rewind switches the brain off, yet the chain is what breaks it.
    const Ref<IZincirHedefi> hedef = dusman->get<IZincirHedefi>();
    return hedef && hedef->ZincireAcik();
}

// One of these marks is enough. The test reads maxHealth, so wounding a heavy enemy does not make
// it light, and it is strict: at the default threshold 160 is still light and 161 is heavy.
bool ZincirKanca::Agir(const EnemyAI& dusman, int canEsigi)
{
    const Ref<HealthSystem> can = dusman.get<HealthSystem>();
    return (can && can->maxHealth > canEsigi) || dusman.enableEnrage ||
           dusman.get<ICampaignBoss>() || dusman.object()->getByTypeName("Rumetadra") ||
           dusman.get<TankZombi>();
}

bool ZincirKanca::Hazir() const
{
    return Acik() && !kilit && !mesgul && clocks::now() >= hazirZamani;
}

Ref<UiRect> ZincirKanca::ButonRect() const
{
    return dugme;
}

// Stores the wish and applies it at once. True does not force the button into view, as DugmeTazele
// has further conditions.
void ZincirKanca::UIGoster(bool goster)
{
    dugmeGorunur = goster;
    DugmeTazele();
}

void ZincirKanca::Tanit(float saniye)
{
    nabizBitis = clocks::realNow() + saniye;
}

float ZincirKanca::BeklemeOrani() const
{
    // Keeps the division below away from zero. With 2 s left of a 5 s cooldown the result is 0.4.
    if (sonBekleme <= 0.01f)
        return 0;
    return std::max(hazirZamani - clocks::now(), 0.0f) / sonBekleme;
}

void ZincirKanca::onCreate()
{
    instance = this;
    // Tries the controller's camera, then any camera among the children, then the player itself.
    // `kamera` is therefore set in each case, and the aiming code uses it without a check.
    const Ref<PlayerController> oyuncu = get<PlayerController>();
    if (oyuncu && oyuncu->playerCamera)
        kamera = oyuncu->playerCamera->object();
    else if (const Ref<Camera> cocuk = getInChildren<Camera>(Search::IncludeInactive))
        kamera = cocuk->object();
    else
        kamera = object();
    // As a child of the camera, the hand point turns with the view, so the chain starts from the
    // same place on the screen.
    el = Object::create("ZincirEl", kamera);
    el->setLocalPosition(elKayma);
    can = get<HealthSystem>();
    infaz = get<FinisherSystem>();
    // Enemies are left out, so one enemy does not shield another from the aim or stop a pull. The
    // player's own layer is left out because the rays start within him.
    engelMaskesi = layers::allBut(object()->layer(), layers::ignoreRays, layers::ui, layers::enemy);
    kaynak = object()->add<AudioSource>();
    kaynak->playOnEnable = false;
    kaynak->spatialBlend = 0;
    kaynak->priority = 60;
}

void ZincirKanca::onStart()
{
    kancaUcu = ZincirKaynak::KancaUret("ZincirKanca_Uc");
    const Ref<Object> cizim = Object::create("ZincirCizim");
    cizici = cizim->add<ZincirCizici>();
    cizici->gorunur = false;
    DugmeKur();
    DugmeTazele();
}

void ZincirKanca::DugmeKur()
{
    // Prefers the canvas of the fire button and falls back on an object called "Canvas", both
    // found even while inactive. With neither, `dugme` stays empty and DugmeTazele does nothing.
    Ref<Canvas> kanvas;
    if (const Ref<Object> ates = findObject("FireButton", Search::IncludeInactive))
        kanvas = kokKanvas(ates);
    if (!kanvas) {
        if (const Ref<Object> genel = findObject("Canvas", Search::IncludeInactive))
            kanvas = kokKanvas(genel);
    }
    if (!kanvas)
        return;
    const auto buton = ui::image(kanvas->object(), "ZincirButonu", ZincirIkon::Daire())
                           .color(dugmeZemin)
                           .anchor(ui::bottomRight)
                           .pivot(ui::center)
                           .at(-330, 105)
                           .size(92, 92)
                           .touchable();
    const Ref<Object> kok = kanvas->object();
    // Places the button right after the finisher button in the sibling order. When there is no
    // such child, it stays where it was added.
    for (int i = 0; i < kok->childCount(); ++i) {
        if (kok->child(i)->name == "FinisherButton") {
            buton.object()->setSiblingIndex(i + 1);
            break;
        }
    }
    halkaResmi =
        ui::image(buton, "Halka", ZincirIkon::Halka()).color(halkaRengi).size(92, 92).untouchable();
    ikonResmi = ui::image(buton, "Ikon", ZincirIkon::Kanca()).size(64, 64).untouchable();
    dolguResmi = ui::image(buton, "Dolgu", ZincirIkon::Daire())
                     .color(dolguRengi)
                     .size(88, 88)
                     .filled(0, Image::Mode::FillAnticlockwise)
                     .untouchable();
    etiket = ui::label(buton, "Etiket", Dil::T("ZİNCİR"))
                 .font(ZivoFont::Baslik(), 12)
                 .align(ui::center)
                 .noWrap()
                 .color(etiketRengi)
                 .at(0, -58)
                 .size(160, 22)
                 .untouchable();
    buton.object()->add<ZincirKancaDugmesi>()->kanca = this;
    dugme = buton.rect();
    // Records the size that the parts were built for, so DugmeSigdir leaves them alone until
    // something resizes the button.
    sigdirilanBoy = dugme->size();
}

void ZincirKanca::DugmeSigdir()
{
    const Vec2 boy = dugme->size();
    if (boy == sigdirilanBoy)
        return;
    sigdirilanBoy = boy;
    // The HUD's style may make it a wide labelled button: the round parts then keep to a square
    // at its left, and the label takes the rest.
    const float kenar = std::min(boy.x, boy.y);
    // A 200 by 80 bar is wide, since 200 is more than 1.4 * 80 = 112. Its square side is 80, the
    // round parts shift by (80 - 200) / 2 = -60 from the middle, and the rim shrinks to 64.
    const bool genis = boy.x > genisOrani * boy.y;
    const float x = genis ? (kenar - boy.x) / 2 : 0;
    // Within a framed bar the rim stays inside the frame.
    const float yuvarlak = genis ? kenar * cerceveIci : kenar;
    const auto yerlestir = [&](const Ref<Image>& resim, float pay) {
        if (resim)
            ui::edit(resim).pin(ui::center).at(x, 0).size(Vec2(yuvarlak * pay));
    };
    yerlestir(halkaResmi, 1);
    // The shares repeat the sizes of DugmeKur, 88 and 64 within a rim of 92, so the parts keep
    // their proportions at any button size.
    yerlestir(dolguResmi, 88.0f / 92);
    yerlestir(ikonResmi, 64.0f / 92);
    if (!etiket)
        return;
    if (genis) {
        // On the HUD's own frame, in the HUD's own colour of a caption.
        ui::edit(etiket)
            .anchors({0, 0}, {1, 1})
            .pivot(ui::center)
            .offsets({kenar, 4}, {-8, -4})
            .color(colors::white);
        etiket->wrap = false;
    } else {
        // Restores the layout and colour given in DugmeKur, for a button that turns from a bar
        // back into a round one.
        ui::edit(etiket).pin(ui::center).at(0, -58).size(160, 22).color(etiketRengi);
    }
}

void ZincirKanca::DugmeTazele()
{
    if (!dugme)
        return;
    // Runs before the visibility test, so a button resized while hidden already fits when it
    // appears.
    DugmeSigdir();
    // Nor while the player lies dead: the death screen's texts run over the HUD's corners.
    const bool goster = dugmeGorunur && Acik() && !SonsuzMod::Aktif() && !(can && can->IsDead());
    if (dugme->object()->isActiveSelf() != goster)
        dugme->object()->setActive(goster);
    if (!goster)
        return;
    const bool hazir = Hazir();
    if (dolguResmi)
        dolguResmi->fillAmount = BeklemeOrani();
    // Full when ready, faintest when locked, and in between while cooling down or busy.
    if (ikonResmi)
        ikonResmi->color = colors::white.withAlpha(hazir ? 1 : kilit ? 0.3f : 0.55f);
    // Swings between 0 and 1 about 1.4 times a second, on real time so that it goes on when game
    // time is slowed. Once the time set by Tanit is over it is 0, which puts scale and rim colour
    // back to normal.
    const float nabiz =
        clocks::realNow() < nabizBitis ? 0.5f + 0.5f * std::sin(9 * clocks::realNow()) : 0;
    dugme->setScale(1 + 0.14f * nabiz);
    if (halkaResmi)
        halkaResmi->color = lerp(halkaRengi.withAlpha(hazir ? 0.9f : 0.35f), colors::white, nabiz);
}

void ZincirKanca::onUpdate()
{
    DugmeTazele();
}

// Done in the late update so that the hook follows where the enemy has moved in this frame. The
// point is stored in the enemy's own space and so turns with the body.
void ZincirKanca::onLateUpdate()
{
    if (kancaUcu && kancaUcu->isActiveSelf() && saplanan)
        kancaUcu->setPosition(saplanan->toWorldPoint(saplanmaYerel));
}

void ZincirKanca::onDisable()
{
    // A pull opened with CekmeBasla has to be closed here, because the sequence that would call
    // CekmeBitti is about to be stopped.
    if (cekilen) {
        cekilen->CekmeBitti();
        cekilen = {};
    }
    // A stopped sequence does not reach its own Temizle. Without this call `mesgul` would stay set
    // and the hook would refuse each later press.
    if (mesgul) {
        stopAllSequences();
        Temizle();
    }
}

void ZincirKanca::onDestroy()
{
    // Clears the shared pointer only if it still points here, so a newer player's hook is not
    // wiped by the old one's end.
    if (instance == this)
        instance = {};
    destroy(kancaUcu);
    if (cizici)
        destroy(cizici->object());
    if (dugme)
        destroy(dugme->object());
}

void ZincirKanca::KancaHazirla()
{
    if (!kancaUcu)
        kancaUcu = ZincirKaynak::KancaUret("ZincirKanca_Uc");
}

void ZincirKanca::Tetikle()
{
    if (!Acik() || SonsuzMod::Aktif())
        return;
    if (Hazir()) {
        // These presses are dropped without a sound and without starting the cooldown.
        if (clocks::scale() <= duraklamaOlcegi || (can && can->IsDead()) ||
            (infaz && infaz->Infazda()))
            return;
        KancaHazirla();
        if (kancaUcu && cizici)
            atis = start(Firlat());
        return;
    }
    // Reached when the hook is not ready. Of the possible reasons, only a running cooldown gets
    // the refusal sound; a locked or busy hook stays silent.
    if (!kilit && !mesgul) {
        const Ref<AudioManager> ses = AudioManager::Instance();
        const float carpan = ses ? ses->sfxVolume * ses->masterVolume : 1;
        kaynak->pitch = 1;
        kaynak->playOneShot(ProceduralSfx::Denied(), clamp01(0.35f * carpan));
    }
}

Ref<EnemyAI> ZincirKanca::HedefBul(Vec3& nisan) const
{
    // Static, so a search allocates no array. Each entry is swapped for an empty one as it is
    // read, before any `continue`, so the array holds on to no collider between searches.
    static std::array<Ref<Collider>, aramaKapasitesi> tampon;
    const Vec3 goz = kamera->position();
    const Vec3 bakis = kamera->forward();
    Ref<EnemyAI> enIyi;
    float enIyiPuan = infinity;
    for (Ref<Collider>& carpisma : physics::overlapSphere(
             goz, menzil, tampon, layers::only(layers::enemy), Triggers::Ignore)) {
        const Ref<Collider> bu = std::exchange(carpisma, {});
        const Ref<EnemyAI> dusman = dusmanOf(bu);
        if (!GecerliHedef(dusman) || (yalnizHedef && dusman != yalnizHedef))
            continue;
        const Bounds sinir = bu->bounds();
        const Vec3 c = sinir.center;
        const float d = distance(goz, c);
        // The sphere also returns colliders that merely reach into it, so the distance to the
        // centre is tested again.
        if (d < enYakinHedef || d > menzil)
            continue;
        const float aci = angleBetween(bakis, c - goz);
        if (aci > NisanLimiti(d, yakinNisanAcisi, nisanAcisi))
            continue;
        Vec3 nokta = c;
        const auto engel = [&](Vec3 hedef) {
            const auto vurus = physics::linecast(goz, hedef, engelMaskesi, Triggers::Ignore);
            // A hit on a part of the enemy itself does not count as cover.
            return vurus && !vurus->object()->isWithin(dusman->object());
        };
        if (engel(c)) {
            // With the centre hidden, a point just under the top is tried, so an enemy behind low
            // cover can still be caught. For a box whose top is at 1.8 m that is 1.5 m.
            nokta = {c.x, sinir.max().y - ustNisanPayi, c.z};
            if (engel(nokta))
                continue;
        }
        // Lowest wins, and a metre of distance weighs as much as 0.35 degrees. An enemy 5 degrees
        // off at 4 m scores 6.4 and beats one 2 degrees off at 15 m, which scores 7.25.
        const float puan = aci + mesafePuani * d;
        if (puan < enIyiPuan) {
            enIyiPuan = puan;
            enIyi = dusman;
            nisan = nokta;
        }
    }
    return enIyi;
}

// The aim of a throw without a target: the first obstacle in the line of view, or the end of the
// reach.
Vec3 ZincirKanca::SerbestNokta() const
{
    const Vec3 goz = kamera->position();
    const Vec3 bakis = kamera->forward();
    if (const auto vurus = physics::raycast(goz, bakis, menzil, engelMaskesi, Triggers::Ignore))
        return vurus->point;
    return goz + bakis * menzil;
}

void ZincirKanca::SesCal(const Shared<AudioClip>& klip, float ses, float perde)
{
    if (!klip || !kaynak)
        return;
    const Ref<AudioManager> ayar = AudioManager::Instance();
    kaynak->pitch = perde;
    kaynak->playOneShot(klip, clamp01(ayar ? ses * ayar->sfxVolume * ayar->masterVolume : ses));
}

// Each way out of this sequence goes through Temizle, and a new early return must do the same.
Sequence ZincirKanca::Firlat()
{
    mesgul = true;
    sonBekleme = BeklemeSuresi(bekleme, beklemeCarpani);
    // The cooldown counts from the throw and not from the hook's return, and a miss costs as much
    // as a hit.
    hazirZamani = clocks::now() + sonBekleme;
    Firlatildi.raise();

    Vec3 nisan{0};
    Ref<EnemyAI> hedef = HedefBul(nisan);
    Ref<Object> hedefNesne = hedef ? hedef->object() : Ref<Object>{};
    // Kept in the target's own space and turned back into a world point each frame, so the hook
    // homes in on a moving enemy.
    const Vec3 yerelNisan = hedef ? hedefNesne->toLocalPoint(nisan) : Vec3(0);
    Vec3 serbest = hedef ? Vec3(0) : SerbestNokta();

    const Ref<ZincirKaynak> kaynakVarlik = ZincirKaynak::Yukle();
    if (kaynakVarlik)
        SesCal(kaynakVarlik->firlatSes, 0.7f, rastgele(0.95f, 1.08f));

    // Cleared before the hook is shown, or onLateUpdate would drag it to the last enemy.
    saplanan = {};
    kancaUcu->setParent({});
    kancaUcu->setPose(el->position(), lookRotation(kamera->forward()));
    kancaUcu->setActive(true);
    cizici->basT = el;
    cizici->sonT = kancaUcu;
    cizici->basYerelKayma = cizici->sonYerelKayma = Vec3(0);
    cizici->gorunur = true;
    cizici->sarkma = 0;
    cizici->dalga = 0.1f;

    bool vurdu = false;
    for (float t = 0;;) {
        t += clocks::delta();
        if (!kancaUcu) {
            // Lost with whatever held it: the next press makes another.
            Temizle();
            co_return;
        }
        // A target may die or become invalid in flight. The hook then flies a little further along
        // its heading, and reaching that point counts as a miss.
        if (hedef && !GecerliHedef(hedef)) {
            hedef = {};
            serbest = kancaUcu->position() + kancaUcu->forward() * dusenIleri;
        }
        const Vec3 hedefNokta = hedef ? hedefNesne->toWorldPoint(yerelNisan) : serbest;
        const Vec3 once = kancaUcu->position();
        const Vec3 sonra = moveTowards(once, hedefNokta, ucusHizi * clocks::delta());
        // A step of under a millimetre gives no usable direction, so the hook keeps its rotation.
        if (lengthSquared(sonra - once) > 1e-6f)
            kancaUcu->setPose(sonra, lookRotation(sonra - once));
        else
            kancaUcu->setPosition(sonra);
        // The wave in the chain dies down from 0.1 to 0.012 over the first 0.3 s.
        cizici->dalga = 0.1f - 0.088f * clamp01(t / 0.3f);
        if (distance(sonra, hedefNokta) <= varisMesafesi) {
            vurdu = static_cast<bool>(hedef);
            break;
        }
        co_await nextFrame();
        if (t >= enUzunUcus) {
            // A flight that outlives its target's chase is silent: the clank is for a miss.
            if (hedef)
                hedef = {};
            else if (kaynakVarlik)
                SesCal(kaynakVarlik->sangirSes, 0.45f, rastgele(0.9f, 1.1f));
            co_await GeriCek(0.16f);
            Temizle();
            co_return;
        }
    }

    if (!vurdu) {
        if (kaynakVarlik)
            SesCal(kaynakVarlik->sangirSes, 0.45f, rastgele(0.9f, 1.1f));
        co_await GeriCek(0.16f);
        Temizle();
        co_return;
    }

    saplanan = hedefNesne;
    // Taken from where the hook really stopped, which may be up to `varisMesafesi` from the aim
    // point.
    saplanmaYerel = hedefNesne->toLocalPoint(kancaUcu->position());
    if (kaynakVarlik)
        SesCal(kaynakVarlik->saplanmaSes, 0.85f, rastgele(0.92f, 1.05f));
    if (CameraShake::Instance)
        CameraShake::Instance->Shake(0.12f, 0.08f);
    if (const Ref<HealthSystem> hedefCan = hedef->get<HealthSystem>()) {
        hedefCan->PrepareImpact(kamera->forward(), 0.6f);
        hedefCan->TakeDamage(hasar);
    }
    if (UIManager::Instance)
        UIManager::Instance->ShowHitMarker();
    // Raised before the check for death, so listeners also hear of a hit that killed. They may
    // receive an enemy that is already dead.
    Saplandi.raise(hedef);

    if (!canli(hedef)) {
        saplanan = {};
        co_await GeriCek(0.14f);
        Temizle();
        co_return;
    }
    const bool agir = Agir(*hedef, agirCanEsigi);
    // For a light enemy the stun has to outlast the pull: with the defaults 1.8 + 0.32 + 0.1 =
    // 2.22 s. Cek stuns it anew once it is set down.
    hedef->Sersemlet(agir ? agirSersemSure : sersemSure + cekmeSuresi + 0.1f);
    cizici->dalga = 0;
    co_await seconds(isirmaBeklemesi);
    if (agir)
        co_await seconds(agirTutma);
    else
        co_await Cek(hedef);
    // Lets go first; otherwise onLateUpdate would put the hook back on the enemy in each frame of
    // the return.
    saplanan = {};
    co_await GeriCek(0.12f);
    Temizle();
}

Vec3 ZincirKanca::CekmeYonu(Vec3 oyuncu, Vec3 dusman) const
{
    const Vec3 n = flatDistance(oyuncu, dusman) < 0.1f ? flat(forward()) : flat(dusman - oyuncu);
    // Normalizing a vector of almost no length would give no usable direction, so zero is returned
    // instead.
    return length(n) > 1e-5f ? normalize(n) : Vec3(0);
}

Vec3 ZincirKanca::BirakmaNoktasi(Vec3 oyuncu, Vec3 yon, float yukseklik) const
{
    Vec3 p = oyuncu + yon * birakmaMesafesi;
    if (const auto orada = navigation::nearestPoint(p, 2.5f))
        p = *orada;
    else
        p.y = oyuncu.y;
    // Added after the snap to the ground, so an enemy that hovered keeps its height.
    p.y += yukseklik;

    const Vec3 gogus = oyuncu + axis::up;
    // The line runs a metre above the player's feet, so lower obstacles do not count as walls.
    if (const auto duvar =
            physics::linecast(gogus, {p.x, oyuncu.y + 1, p.z}, engelMaskesi, Triggers::Ignore)) {
        // A wall at 1.8 m gives 1.25 m. A wall at 1.2 m would give 0.65 m and is raised to 0.95 m,
        // to keep the enemy out of the player's body.
        p = oyuncu + yon * std::max(duvar->distance - duvarPayi, enYakinBirakma);
        if (const auto orada = navigation::nearestPoint(p, 1.5f))
            p = *orada;
        else
            p.y = oyuncu.y;
        p.y += yukseklik;
    }
    return p;
}

Sequence ZincirKanca::Cek(Ref<EnemyAI> dusman)
{
    // An enemy that refuses the pull is left where it stands, and the throw ends as usual.
    if (!dusman || !dusman->CekmeBasla())
        co_return;
    // Remembered so that onDisable can close the pull if the player is switched off halfway.
    cekilen = dusman;
    const Ref<Object> govde = dusman->object();
    const Vec3 oyuncu = position();
    const Vec3 s = govde->position();
    const std::optional<Vec3> zemin = navigation::nearestPoint(s, 3);
    // Height above the walkable ground, 0 when none is found within 3 m.
    const float h = zemin ? s.y - zemin->y : 0;

    const Vec3 n = CekmeYonu(oyuncu, s);
    Vec3 p = BirakmaNoktasi(oyuncu, n, h);

    Vec3 m = s;
    bool ikiBacak = false;
    // Sweeps a small sphere a metre above the path and returns the first obstacle. Legs of up to
    // 0.1 m count as free.
    const auto supur = [&](Vec3 from, Vec3 to) -> std::optional<RayHit> {
        const float boy = distance(from, to);
        if (boy <= 0.1f)
            return std::nullopt;
        return physics::sphereCast(from + axis::up, cekmeKuresi, to - from, boy, engelMaskesi,
                                   Triggers::Ignore);
    };
    if (const auto engel = supur(s, p)) {
        const Vec3 tepe{p.x, s.y + kalkmaPayi, p.z};
        // An enemy well above the player, on a ledge for instance, goes in two legs: across to a
        // point over the landing place, then down. Both legs must be free.
        if (s.y - oyuncu.y > yuksekHedef && !supur(s, tepe) && !supur(tepe, p)) {
            m = tepe;
            ikiBacak = true;
        } else {
            // Otherwise the pull ends short of the obstacle: one met after 4 m gives a pull of
            // 3.75 m. The maximum with zero keeps a very near obstacle from pushing the enemy
            // backwards.
            p = s + normalize(p - s) * std::max(0.0f, engel->distance - engelPayi);
        }
    }

    if (const Ref<ZincirKaynak> varlik = ZincirKaynak::Yukle())
        SesCal(varlik->cekmeSes, 0.8f, 1);
    // The two legs take half as long again, 0.48 s with the default.
    const float sure = cekmeSuresi * (ikiBacak ? 1.5f : 1);
    for (float t = 0; t < sure;) {
        if (!canli(dusman)) {
            cekilen = {};
            co_return;
        }
        t += clocks::delta();
        const float u = clamp01(t / sure);
        Vec3 yer;
        if (ikiBacak) {
            // The first 55 percent of the time eases across to the high point; the rest drops with
            // growing speed.
            yer = u < 0.55f ? lerp(s, m, yumusak(u / 0.55f))
                            : lerp(m, p, std::min(square((u - 0.55f) / 0.45f), 1.0f));
        } else {
            // Starts slowly and speeds up: at half time a third of the way is done. The sine adds
            // an arc that is 0.5 m high in the middle and gone at both ends.
            yer = lerp(s, p, clamp01(u * u * (1.6f - 0.6f * u))) +
                  axis::up * (0.5f * std::sin(pi * u));
        }
        govde->setPosition(yer);
        const Vec3 bakis = flat(oyuncu - yer);
        // Directly above or at the player there is no level direction to face, so the last
        // rotation stays.
        if (length(bakis) > 0.1f)
            govde->setRotation(slerp(govde->rotation(), lookRotation(bakis), 0.35f));
        co_await nextFrame();
    }
    // The enemy may have been destroyed during the last wait, after the check at the top of the
    // loop.
    if (!dusman) {
        cekilen = {};
        co_return;
    }
    // The player may have walked on during the pull. Set down where he now stands, the enemy
    // would be inside him, and neither a shot nor a step of either could part them.
    if (const Vec3 simdi = position(); flatDistance(p, simdi) < enYakinBirakma)
        p = BirakmaNoktasi(simdi, CekmeYonu(simdi, p), h);
    govde->setPosition(p);
    dusman->CekmeBitti();
    // Cleared after CekmeBitti, so a later onDisable does not end the same pull twice.
    cekilen = {};
    dusman->Sersemlet(sersemSure);
    if (CameraShake::Instance)
        CameraShake::Instance->Shake(0.18f, 0.14f);
    if (const Ref<ZincirKaynak> varlik = ZincirKaynak::Yukle())
        SesCal(varlik->saplanmaSes, 0.55f, 0.7f);
    Cekildi.raise(dusman);
}

Sequence ZincirKanca::GeriCek(float sure)
{
    if (!kancaUcu)
        co_return;
    const Vec3 a = kancaUcu->position();
    if (cizici)
        cizici->dalga = 0.035f;
    for (float gecen = 0; gecen < sure;) {
        gecen += clocks::delta();
        // Squared, so the return gathers speed: at half time a quarter of the way is done. The
        // hand's position is read anew each frame, so the hook reaches a player who keeps moving.
        const float e = square(clamp01(gecen / sure));
        if (!kancaUcu)
            co_return;
        kancaUcu->setPosition(a + (el->position() - a) * e);
        co_await nextFrame();
    }
}

// Leaves the cooldown untouched. It checks each object it uses, as it also runs from onDisable and
// after the hook has been lost.
void ZincirKanca::Temizle()
{
    saplanan = {};
    if (cizici) {
        cizici->gorunur = false;
        cizici->sarkma = 0;
        cizici->dalga = 0;
    }
    if (kancaUcu)
        kancaUcu->setActive(false);
    mesgul = false;
}
