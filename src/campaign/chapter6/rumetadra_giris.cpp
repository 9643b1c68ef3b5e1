// The judge's intro, the hooks of his execution, his death and the end of his fight.

#include "campaign/chapter6/rumetadra.h"
#include "campaign/story/boss_giris.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/boss_muzik_host.h"
#include "hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"
#include "platform/scene/scene_random.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace {

constexpr float bantBoyu = 90;
constexpr Color bantRenk{0, 0, 0, 0.95f};
constexpr Color girisIsik{0.45f, 0.95f, 1, 1};
constexpr Color sokCyan{0.4f, 0.95f, 1, 0.85f};
constexpr Color flasRenk{0.85f, 0.98f, 1, 1};
constexpr Color altin{0.85f, 0.68f, 0.25f, 1};
constexpr Color cyan{0.4f, 0.95f, 1, 1};
constexpr float olumSuresi = 2.2f;

// The clamp lets callers run past the end, where the value stays 1. An input of 0.25 gives
// 0.15625.
float smoothstep01(float x)
{
    const float c = clamp01(x);
    return 3 * c * c - 2 * c * c * c;
}

// A target at the camera's own position gives no direction, so the old rotation is kept.
void bak(const Ref<Object>& kamera, Vec3 hedef)
{
    const Vec3 d = hedef - kamera->position();
    if (lengthSquared(d) > 1e-6f)
        kamera->setRotation(lookRotation(normalized(d)));
}

Quat bakisi(Vec3 from, Vec3 to, Quat yedek)
{
    const Vec3 d = to - from;
    return lengthSquared(d) > 1e-6f ? lookRotation(normalized(d)) : yedek;
}

}  // namespace

// Tries the wanted point, then 1.5, 3 and 4.5 m above it, and takes the first with a clear line to
// hedef. If all four are blocked it returns the point 6 m up without testing it.
Vec3 Rumetadra::KameraNoktasi(Vec3 istenen, Vec3 hedef) const
{
    for (int i = 0; i < 4; ++i) {
        const Vec3 aday = istenen + axis::up * (1.5f * float(i));
        if (!physics::linecast(aday, hedef, ENGEL_MASKE, Triggers::Ignore))
            return aday;
    }
    return istenen + axis::up * 6.f;
}

// Locking records just the components it switched off itself, so unlocking does not enable one
// that was already off. Each lock needs its unlock before the next: a second lock would empty the
// list, find the components disabled and leave nothing to restore.
void Rumetadra::OyuncuKilitle(bool kilitle)
{
    const Ref<HealthSystem> oyuncuCan = oyuncu ? oyuncu->get<HealthSystem>() : nullptr;
    const Ref<Object> hud = findObject("Canvas");
    const Ref<UiGroup> hudGrup = hud ? hud->getOrAdd<UiGroup>() : nullptr;
    if (kilitle) {
        kilitliler.clear();
        if (oyuncu) {
            // Firing is stopped while the weapon component is still on, since disabling it comes
            // next.
            if (const Ref<WeaponSystem> silah = oyuncu->get<WeaponSystem>())
                silah->StopFiring();
            for (const Ref<Component> c : {Ref<Component>(oyuncu->get<PlayerController>()),
                                           Ref<Component>(oyuncu->get<MobileLookController>()),
                                           Ref<Component>(oyuncu->get<WeaponSystem>())}) {
                if (c && c->isEnabled()) {
                    c->setEnabled(false);
                    kilitliler.push_back(c);
                }
            }
        }
        // Protection that somebody else gave is theirs to take away.
        oyuncuKorumaBizden = oyuncuCan && !oyuncuCan->invulnerable;
        if (oyuncuKorumaBizden)
            oyuncuCan->invulnerable = true;
        // The controls and the crosshair would stand over the cinematic.
        if (hudGrup) {
            hudGrup->alpha = 0;
            hudGrup->interactable = false;
        }
        ZincirKilitle(true);
        return;
    }
    // Taking the list out leaves it empty, so a repeated unlock enables nothing twice.
    for (const Ref<Component>& c : std::exchange(kilitliler, {}))
        if (c)
            c->setEnabled(true);
    if (std::exchange(oyuncuKorumaBizden, false) && oyuncuCan)
        oyuncuCan->invulnerable = false;
    if (hudGrup) {
        hudGrup->alpha = 1;
        hudGrup->interactable = true;
    }
    ZincirKilitle(false);
}

void Rumetadra::BantKur()
{
    if (sinCanvas)
        return;
    sinCanvas = ui::overlay("RumetadraSinemaCanvas", 400, {1920, 1080}).object();
    bantUst = BantParca(true);
    bantAlt = BantParca(false);
}

// The pivot sits on the same screen edge as the anchors, so a growing height pushes the band
// inward from that edge. The anchors span the full width, and the height starts at zero for Bant
// to animate.
Ref<Object> Rumetadra::BantParca(bool ust)
{
    const float y = ust ? 1.f : 0.f;
    return ui::image(sinCanvas, ust ? "BantUst" : "BantAlt", bantRenk)
        .anchors({0, y}, {1, y})
        .pivot({0.5f, y})
        .at(0, 0)
        .size(0, 0)
        .untouchable()
        .object();
}

// Time advances before the height is set and the share is clamped, so the last pass lands exactly
// on son. The bands are checked every frame because GirisTemizle may destroy them meanwhile.
Sequence Rumetadra::Bant(float bas, float son, float sure)
{
    for (float t = 0; t < sure;) {
        t += clocks::delta();
        const float h = bas + (son - bas) * clamp01(t / sure);
        for (const Ref<Object>& b : {bantUst, bantAlt})
            if (b)
                if (const Ref<UiRect> r = b->get<UiRect>())
                    r->sizeDelta.y = h;
        co_await nextFrame();
    }
}

// The steps take about 8.25 s (0.4, 2, 2.3, 0.45, 2.2, 0.6 and 0.3), which must stay below
// girisSigorta, 14 by default, or onUpdate cuts the intro off. Without a main camera kam stays
// empty: the sounds, triggers and waits still run, and only the shots and the 0.6 s return are
// left out.
Sequence Rumetadra::GirisSinematik()
{
    // Set before the player is locked, because GirisTemizle gives the controls back only while
    // this flag is up. The start time beside it is what the time limit measures from.
    girisOynuyor = true;
    girisBaslangic = clocks::now();
    KuleBul();
    OyuncuKilitle(true);
    const Ref<Camera> anaKamera = Camera::main();
    Ref<Object> kam;
    if (anaKamera) {
        sinKamGO = Object::create("RumetadraSinematikKamera");
        sinKamGO->setPose(anaKamera->position(), anaKamera->rotation());
        const Ref<Camera> kamera = sinKamGO->add<Camera>();
        kamera->settings() = anaKamera->settings();
        // One order higher puts this camera over the main one, which is left as it is; destroying
        // the copy is then enough to give the view back.
        kamera->order = anaKamera->order + 1;
        kam = sinKamGO;
    }
    BantKur();
    co_await Bant(0, bantBoyu, 0.4f);

    if (!muzikHost)
        muzikHost = BossMuzikHost::Baslat("Rumetadra", bossMuzik, 0.55f, 3);
    const Vec3 k = KadranNoktasi();
    Vec3 c1{0};
    if (kam && oyuncu) {
        // The first shot stands over the player's shoulder: 1.6 m behind him on the line to the
        // clock face, 0.9 m to the side and 1.3 m up. A player directly below the face gives no
        // flat direction, so forward is used.
        Vec3 n = flat(k - oyuncu->position());
        n = lengthSquared(n) < 1e-6f ? axis::forward : normalized(n);
        const Vec3 r = cross(axis::up, n);
        c1 = oyuncu->position() + Vec3(0, 1.3f, 0) - 1.6f * n + 0.9f * r;
        kam->setPosition(c1);
        bak(kam, k);
    }
    SesCal(sesCan, 1);
    KuleIsigi(3, girisIsik);
    bool ikinciCan = false;
    for (float t = 0; t < 2;) {
        t += clocks::delta();
        // The factor climbs from 1 to 60 over 2 s, and is 30.5 halfway.
        KolHizi(1 + 59 * clamp01(t / 2));
        if (!ikinciCan && t > 1.1f) {
            ikinciCan = true;
            SesCal(sesCan, 0.8f);
            CameraShake::Request(0.2f, 0.06f);
        }
        if (kam) {
            kam->setPosition(c1 + Vec3(0, 0.25f * t, 0));
            // Turns a share of the remaining angle each frame, so the view settles on the face
            // while the camera rises 0.25 m a second.
            kam->setRotation(slerp(kam->rotation(), bakisi(kam->position(), k, kam->rotation()),
                                   clamp01(3 * clocks::delta())));
        }
        co_await nextFrame();
    }

    const Vec3 b = position() + Vec3(0, 2.2f, 0);
    // Only the flat direction is used, so he turns toward the player without tilting. With no
    // player, his own heading is levelled instead.
    if (oyuncu) {
        const Vec3 yon = flat(oyuncu->position() - position());
        if (length(yon) > 0.1f)
            object()->setRotation(lookRotation(normalized(yon)));
    } else if (const Vec3 yon = flat(forward()); lengthSquared(yon) > 1e-6f) {
        object()->setRotation(lookRotation(normalized(yon)));
    }
    Vec3 d = flat(forward());
    d = lengthSquared(d) < 1e-6f ? axis::forward : normalized(d);
    if (kam) {
        // The flight goes from 9 m before the clock face to 6.5 m before him, on the side he now
        // faces; that is why he is turned first. Only the end point is tested for obstacles.
        const Vec3 s = k + 9.f * d + Vec3(0, 1.5f, 0);
        const Vec3 e = KameraNoktasi(position() + 6.5f * d + Vec3(0, 1.2f, 0), b);
        bool girisTetik = false;
        for (float t = 0; t < 2.3f;) {
            t += clocks::delta();
            if (!kam)
                break;
            kam->setPosition(s + (e - s) * smoothstep01(t / 2.3f));
            // The gaze reaches him after 1.6 s while the camera travels for 2.3 s, so he is
            // already centred for the last stretch.
            bak(kam, k + (b - k) * smoothstep01(t / 1.6f));
            if (!girisTetik && t > 1) {
                girisTetik = true;
                Tetik("Giris");
            }
            co_await nextFrame();
        }
    } else {
        Tetik("Giris");
        co_await seconds(2.3f);
    }

    Tetik("Taunt");
    co_await seconds(0.45f);

    SesCal(sesCarpma, 1);
    CameraShake::Request(0.6f, 0.3f);
    // Started without waiting, so the ring spreads while the title and the slow push-in play.
    start(SokHalkasi(position(), 10, sokCyan));
    KirintiPatlat(position() + axis::up * 2.f, 14);
    KolHizi(3);
    KuleIsigi(1.4f, kuleIsikRenk);
    BossGiris::Oynat(object(), Dil::T("RUMETADRA"), Dil::T("ZAMANIN YARGICI"));
    const Vec3 p = kam ? kam->position() : Vec3(0);
    Vec3 u = b - p;
    // If the camera already sits on the target, a zero direction leaves it in place instead of
    // normalising nothing.
    u = lengthSquared(u) < 1e-6f ? Vec3(0) : normalized(u);
    for (float t = 0; t < 2.2f;) {
        t += clocks::delta();
        if (kam) {
            kam->setPosition(p + u * 1.5f * clamp01(t / 2.2f));
            bak(kam, b);
        }
        co_await nextFrame();
    }

    // The main camera's pose is read anew each frame, so the blend ends where that camera then is
    // and removing the copy causes no jump.
    const Ref<Camera> ana = Camera::main();
    if (kam && ana) {
        const Vec3 p0 = kam->position();
        const Quat r0 = kam->rotation();
        for (float t = 0; t < 0.6f && kam;) {
            t += clocks::delta();
            const float f = smoothstep01(t / 0.6f);
            kam->setPosition(p0 + (ana->position() - p0) * f);
            kam->setRotation(slerp(r0, ana->rotation(), f));
            co_await nextFrame();
        }
    }
    co_await Bant(bantBoyu, 0, 0.3f);
    GirisTemizle();
}

// Shared by the intro's normal end, the time limit, the execution, the end of the fight and
// onDestroy, so it must bear repeated calls. The emptied references and the flag make a later call
// do nothing; the flag falls only after the player is unlocked.
void Rumetadra::GirisTemizle()
{
    if (sinKamGO)
        destroy(sinKamGO);
    if (sinCanvas)
        destroy(sinCanvas);
    sinKamGO = sinCanvas = bantUst = bantAlt = {};
    if (girisOynuyor)
        OyuncuKilitle(false);
    girisOynuyor = false;
}

// The raised infazda halts onUpdate. Sequences are stopped before the tidying, so none can show
// its visuals again, and because they never reach their own endings, their state is put right here
// by hand. mesgul is left up on purpose, as no pattern may follow.
void Rumetadra::InfazBasladi()
{
    infazda = true;
    stopAllSequences();
    Faz2Temizle(false);
    if (halkaGorsel)
        halkaGorsel->setActive(false);
    SalvoCizgileriniGizle();
    GirisTemizle();
    geriSariyor = false;
    mesgul = true;
    if (ai) {
        ai->hareketKilidi = true;
        ai->setEnabled(false);
    }
    if (agent && agent->isEnabled()) {
        if (agent->isOnMesh())
            agent->isStopped = true;
        agent->setEnabled(false);
    }
    KuleBul();
    KolHizi(0);
    KuleIsigi(3, girisIsik);
    // The gears die by damage rather than by destroy, so their own death handling can run.
    for (const Ref<Object>& cark : carklar)
        if (const Ref<HealthSystem> can = cark ? cark->get<HealthSystem>() : nullptr;
            can && !can->IsDead())
            can->TakeDamage(99999);
}

void Rumetadra::InfazGeriSar()
{
    KolHizi(-90);
}

void Rumetadra::InfazCan(float ses)
{
    SesCal(sesCan, ses);
}

void Rumetadra::InfazCarpma(float ses)
{
    SesCal(sesCarpma, ses);
}

// A model that is not humanoid, or has no chest bone, yields his root object, so the caller gets
// an object either way.
Ref<Object> Rumetadra::InfazGogus()
{
    if (animator && animator->isHumanoid())
        if (const Ref<Object> gogus = animator->bone(HumanBone::Chest))
            return gogus;
    return object();
}

// Runs once, however often it is called. The order matters: Bitir settles the fight, then all
// sequences are stopped, and ZamanKirilmasi starts last, since an earlier start would be stopped
// with the rest.
void Rumetadra::OlumSekansi()
{
    if (std::exchange(sekansBasladi, true))
        return;
    Bitir();
    stopAllSequences();
    if (ai)
        ai->setEnabled(false);
    if (agent && agent->isEnabled()) {
        if (agent->isOnMesh())
            agent->isStopped = true;
        agent->setEnabled(false);
    }
    if (const Ref<Collider> govde = get<Collider>())
        govde->setEnabled(false);
    for (const Ref<Object>& cark : std::exchange(carklar, {}))
        if (cark)
            destroy(cark);
    for (const Ref<Line>& cizgi : std::exchange(salvoCizgileri, {}))
        if (cizgi)
            destroy(cizgi->object());
    salvoCizgiMat = {};
    if (halkaGorsel)
        destroy(halkaGorsel);
    halkaGorsel = {};
    Faz2Temizle(true);
    start(ZamanKirilmasi());
}

// Reached both from onUpdate, when it finds him dead, and from OlumSekansi; whichever comes first
// does the work. It stops no sequences itself. GirisTemizle is here so that a death during the
// intro still frees the player.
void Rumetadra::Bitir()
{
    if (std::exchange(bitti, true))
        return;
    if (arenaBariyeri)
        arenaBariyeri->setActive(false);
    if (barKok)
        barKok->setActive(false);
    if (halkaGorsel)
        halkaGorsel->setActive(false);
    Faz2Temizle(false);
    GirisTemizle();
    geriSariyor = false;
    KuleBul();
    KolHizi(1);
    KuleIsigi(1, kuleIsikRenk);
    if (muzikHost) {
        muzikHost->Bitir(3);
        muzikHost = {};
    }
    for (const Ref<Object>& o : acilacak)
        if (o)
            o->setActive(true);
    UIManager::AnnounceHeld("YARGIÇ DÜŞTÜ - ÇIKIŞ AÇILDI");
}

void Rumetadra::Faz2Temizle(bool yokEt)
{
    // Pointers to the members are walked so that a destroyed visual's own reference can be
    // emptied. Materials are dropped only along with the visuals, since hidden ones may be shown
    // again.
    for (Ref<Object>* o : {&yelkovanGorsel, &halkaGorsel2, &sicramaIsaret}) {
        if (!*o)
            continue;
        if (yokEt) {
            destroy(*o);
            *o = {};
        } else {
            (*o)->setActive(false);
        }
    }
    if (yokEt)
        yelkovanMat = yelkovanCekMat = sicramaMat = {};
}

Ref<Light> Rumetadra::AuraIsigi() const
{
    const Ref<Object> aura = object()->findInTree("Aura");
    return aura ? aura->get<Light>() : nullptr;
}

Sequence Rumetadra::ZamanKirilmasi()
{
    CameraShake::Request(0.9f, 0.7f);
    if (animator)
        animator->setEnabled(false);
    EkraniFlasla(flasRenk, 0.85f, 0.9f);
    const Ref<SkinnedRenderer> model = getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    Random& zar = scenes::random<Rumetadra, 64>();
    // Of the 22 shards, those at 0, 3 and so on up to 21 are gold: 8 gold and 14 cyan.
    for (int i = 0; i < 22; ++i) {
        const Vec3 konum = position() + Vec3(0, 1.8f, 0) + zar.insideSphere() * 0.4f;
        const float boyut = zar.range(0.08f, 0.22f);
        const Vec3 hiz = KirintiYonu(zar, 0.6f) * zar.range(3, 7);
        KirintiYarat(konum, boyut, i % 3 == 0 ? altin : cyan, hiz,
                     std::max(zar.range(2.2f, 3.6f), 0.2f));
    }
    const Ref<Light> aura = AuraIsigi();
    if (aura) {
        aura->intensity = 9;
        aura->range = 20;
    }
    // Waits in real time, so a slowed game clock does not stretch the pause.
    co_await realSeconds(0.35f);

    // The model's object is scaled rather than his root, starting from whatever scale it had. With
    // no skinned model he simply sinks.
    const Ref<Object> govde = model ? model->object() : Ref<Object>{};
    const Vec3 olcek = govde ? govde->localScale() : Vec3(1);
    const Vec3 bas = position();
    // Halfway, at f 0.5, the model is half size, he has sunk 0.35 m and the aura is at 4.5. f may
    // pass 1 on the last frame, so scale and light are bounded. The exit test follows the wait,
    // which lets the final state be shown for a frame before he is destroyed.
    for (float t = 0;;) {
        t += clocks::delta();
        const float f = t / olumSuresi;
        if (govde)
            govde->setLocalScale(olcek * std::max(1 - f, 0.f));
        object()->setPosition(bas + Vec3(0, -1.4f * f * f, 0));
        if (aura)
            aura->intensity = 9 * (1 - clamp01(f));
        co_await nextFrame();
        if (t >= olumSuresi)
            break;
    }
    destroy(object());
}

void Rumetadra::EkraniFlasla(Color renk, float alfa, float sure)
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    const Ref<Image> flas =
        ui::image(canvas, "RumetadraFlas", renk.withAlpha(alfa)).stretch().untouchable().ref();
    // The sequence runs on him, so he must outlast it; at normal speed its 0.9 s end well before
    // his 2.55 s of dying do.
    start(FlasSol(flas, alfa, sure));
}

Sequence Rumetadra::FlasSol(Ref<Image> flas, float alfa, float sure)
{
    // Should the sequence be cut short, the flash must not stay over the screen.
    const ScopeGuard git([flas] {
        if (flas)
            destroy(flas->object());
    });
    // Fades by real time, so slow motion does not hold the flash on screen. The loop only fades:
    // on a normal finish, too, it is the guard that removes the image. If the image is destroyed
    // elsewhere, the loop ends early.
    for (float t = 0; flas && t < sure;) {
        t += clocks::realDelta();
        flas->color.a = alfa * (1 - clamp01(t / sure));
        co_await nextFrame();
    }
}
