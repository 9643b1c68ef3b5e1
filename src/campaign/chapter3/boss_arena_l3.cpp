/*
 * Takes the arena from the player's first step inside to the end of the level. The trigger seals
 * it, starts a watch that removes other enemies and runs GirisAkis, which takes over camera,
 * controls and HUD for the intro, gives them back and starts the fight. The boss then reports
 * through two events: one brings up the finisher button, the other leads to BitisAkis. The flags
 * basladi and bitti let the entry and the end happen once. Meanwhile onUpdate moves the boss's bar
 * and makes room for the pause panel during the intro.
 */
#include "campaign/chapter3/boss_arena_l3.h"

#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/tapinak_kapisi.h"
#include "campaign/chapter3/torii_koridoru.h"
#include "campaign/story/boss_giris.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/muzik_sistemi.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/sound/ses_3d.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_rules.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

constexpr std::string_view bariyerAdi = "L3ArenaDusmanBariyeri";
constexpr std::string_view isaretAdi = "L3_Landmark";
constexpr std::string_view figurAdi = "SinematikKarakter";
constexpr std::string_view katanaAdi = "YerKatana";
/// Enemies are removed with a blow no health survives.
constexpr int silici = 99999;
// Seconds between two sweeps of the watch.
constexpr float bekciAraligi = 0.6f;
/// Without a boss, the seal is centred this far north of the arena's object.
constexpr float bosMerkezUzakligi = 18;
// Looked up by type name, and a name that is not found is skipped without a word: renaming one of
// these classes means changing it here too.
constexpr const char* kilitlenenler[] = {"PlayerController", "MobileLookController",
                                         "WeaponSystem"};
constexpr float replikYedegi = 1.9f;  ///< Seconds of the line when it has no voice.

Quat bakis(Vec3 nereden, Vec3 nereye)
{
    return lookRotation(nereye - nereden, axis::up);
}

/// Any object of that name, switched on or off.
Ref<Object> herhangi(std::string_view ad)
{
    // An active object comes first when several share the name.
    if (const Ref<Object> etkin = findObject(ad))
        return etkin;
    return findObject(ad, Search::IncludeInactive);
}

}  // namespace

// The lerp closes most of the gap quickly but would never quite arrive; the constant step after it
// does. From 1 towards 0.5 with dt = 0.02, the lerp gives 0.9 and the step 0.882.
float BossArenaL3::BarAdimi(float simdi, float hedef, float dt)
{
    const float yaklasan = lerp(simdi, hedef, clamp01(dt * 10));
    return moveTowards(yaklasan, hedef, dt * 0.9f);
}

// Either test is enough: near the centre, or anywhere past the line `esikZ`, however far off.
bool BossArenaL3::MuhurdeTemizlenir(Vec3 poz, Vec3 merkez, float yaricap, float esikZ)
{
    return distance(poz, merkez) < yaricap || poz.z > esikZ;
}

void BossArenaL3::onCreate()
{
    // onTriggerEnter depends on this, whatever the collider was set to in the scene.
    if (const Ref<Collider> alan = get<Collider>())
        alan->setTrigger(true);
    if (!duello)
        duello = findFirst<KilicDuellosu>(Search::IncludeInactive);
    if (bossBarKok)
        bossBarKok->setActive(false);
    if (finisherButonu)
        finisherButonu->setActive(false);
    if (boss)
        bossCan = boss->get<HealthSystem>();
    // On an object named as music, so that the sound mix leaves its level to the arena.
    muzik = Object::create("BossArenaMuzik", object())->add<AudioSource>();
    // Prepared silent and not yet playing; GirisAkis starts it and fades it in after the intro.
    muzik->clip = bossMuzigi;
    muzik->loop = true;
    muzik->spatialBlend = 0;
    muzik->volume = 0;
}

void BossArenaL3::onTriggerEnter(Collider& other)
{
    if (basladi || !player_rules::isPlayer(other))
        return;
    // Set before anything starts, so that a second collider of the player or a later entry cannot
    // run the intro again.
    basladi = true;
    ArenaMuhurle();
    start(DusmanBekcisi());
    start(GirisAkis());
}

// True for anything that carries a RoninBoss, and for the boss's object with all that hangs below
// it, found by walking up the parents. With no boss set only the first test counts.
bool BossArenaL3::BossunMu(const Object& nesne) const
{
    if (nesne.get<RoninBoss>())
        return true;
    if (!boss)
        return false;
    for (const Object* o = &nesne; o; o = o->parent().get()) {
        if (o == boss->object().get())
            return true;
    }
    return false;
}

Vec3 BossArenaL3::Merkez() const
{
    return boss ? boss->position() : position() + axis::forward * bosMerkezUzakligi;
}

// A blow, and not plain removal, lets the enemy die in its usual way. One without health is just
// switched off.
void BossArenaL3::Kaldir(Object& dusman)
{
    if (const Ref<HealthSystem> can = dusman.get<HealthSystem>())
        can->TakeDamage(silici);
    else
        dusman.setActive(false);
}

// Whatever has a NavAgent and is not the boss's counts as an enemy. The sweep comes first and the
// barrier closes after it.
void BossArenaL3::ArenaMuhurle()
{
    const Vec3 merkez = Merkez();
    int temizlenen = 0;
    for (const Ref<NavAgent>& ajan : findAll<NavAgent>()) {
        // A blow may set off code that destroys others on this list, so each handle is tested when
        // its turn comes.
        if (!ajan || BossunMu(*ajan->object()))
            continue;
        if (!MuhurdeTemizlenir(ajan->position(), merkez, temizlikYaricapi, muhurZ))
            continue;
        Kaldir(*ajan->object());
        ++temizlenen;
    }
    if (const Ref<Object> bariyer = herhangi(bariyerAdi))
        bariyer->setActive(true);
    if (temizlenen > 0)
        logInfo("[BossArenaL3] arena muhurlendi, temizlenen dusman={}", temizlenen);
}

Sequence BossArenaL3::DusmanBekcisi()
{
    while (isRunning()) {
        // Read anew for each sweep, so the cleared circle follows the boss as he moves.
        const Vec3 merkez = boss ? boss->position() : position();
        for (const Ref<NavAgent>& ajan : findAll<NavAgent>()) {
            if (!ajan || BossunMu(*ajan->object()))
                continue;
            const Ref<HealthSystem> can = ajan->get<HealthSystem>();
            // A dead enemy may keep its agent for a while; without this it would be struck again
            // on every sweep.
            if (can && can->IsDead())
                continue;
            if (distance(ajan->position(), merkez) < temizlikYaricapi)
                Kaldir(*ajan->object());
        }
        co_await seconds(bekciAraligi);
    }
}

// Moves the camera along a straight line with an eased pace. A `sure` of 0 or less puts it at the
// end in the first pass and returns without waiting a frame. It also ends if the camera goes away.
Sequence BossArenaL3::KameraYol(Ref<Object> kam, Vec3 p0, Vec3 p1, Quat r0, Quat r1, float sure)
{
    float gecen = 0;
    while (kam) {
        gecen += clocks::delta();
        const float u = ease::smooth(sure > 0 ? gecen / sure : 1);
        kam->setPose(lerp(p0, p1, u), slerp(r0, r1, u));
        if (gecen >= sure)
            co_return;
        co_await nextFrame();
    }
}

// Starts from the volume of the moment and counts real time, so slow motion does not stretch it. A
// target near 0 also stops the source, which then has to be played again to be heard.
Sequence BossArenaL3::SesFade(Ref<AudioSource> a, float hedef, float sure)
{
    if (!a)
        co_return;
    const float bas = a->volume;
    co_await realTween(sure, [&](float t) {
        if (a)
            a->volume = lerp(bas, hedef, t);
    });
    if (!a)
        co_return;
    a->volume = hedef;
    if (hedef <= 0.001f)
        a->stop();
}

// Both handles must be valid at the call, as the sword's pose is read before any test.
Sequence BossArenaL3::KatanaUcur(Ref<Object> katana, Ref<Object> el)
{
    constexpr float ucus = 0.28f;
    const Vec3 p0 = katana->position();
    const Quat q0 = katana->rotation();
    const Quat tutus = euler(0, 0, 90);
    co_await tween(ucus, [&](float t) {
        if (!katana || !el)
            return;
        const float u = ease::smooth(t);
        const Vec3 yay = axis::up * (0.35f * std::sin(u * pi));
        // The hand is read on each frame because the animation moves it. The sine lifts the path
        // by 0.35 at the middle and by nothing at either end.
        katana->setPose(lerp(p0, el->position(), u) + yay, slerp(q0, el->rotation() * tutus, u));
    });
    if (!katana || !el)
        co_return;
    // Once it is a child of the hand, the sword follows it by itself. The local turn is the one
    // the flight ended on, so it does not snap round.
    katana->setParent(el);
    katana->setLocalPose({0.02f, 0.05f, 0.02f}, tutus);
}

// Locks controls and HUD, plays the shots, then hands everything back. Without a player or his
// camera the lock and the shots are skipped, but the music, the duel and the boss's start still
// follow.
Sequence BossArenaL3::GirisAkis()
{
    const Ref<Object> oyuncu = findByTag("Player");
    const Ref<Camera> kamera = oyuncu ? oyuncu->getInChildren<Camera>() : Ref<Camera>();
    const Ref<Object> kam = kamera ? kamera->object() : Ref<Object>();
    std::vector<Ref<Component>> kilitler;
    Ref<UiGroup> hudGrup;
    Ref<Object> silahTutucu;
    Vec3 kamYerel{0};
    Quat kamYerelRot{};
    if (oyuncu && kam) {
        for (const char* ad : kilitlenenler) {
            const Ref<Component> parca = oyuncu->getByTypeName(ad);
            // Only parts that are on are switched off and remembered, so one that was already off
            // stays off after the intro.
            if (parca && parca->isEnabled()) {
                parca->setEnabled(false);
                kilitler.push_back(parca);
            }
        }
        if (const Ref<Object> hud = findObject("Canvas")) {
            hudGrup = hud->getOrAdd<UiGroup>();
            hudGrup->alpha = 0;
            hudGrup->interactable = false;
            hudGrup->blocksTouches = false;
            // Tells DuraklatmayaYerAc that the intro holds the HUD; it does nothing while this is
            // empty.
            sinematikHud = hudGrup;
        }
        // The camera's place relative to the player, kept as the pose to come back to.
        kamYerel = kam->localPosition();
        kamYerelRot = kam->localRotation();
        for (const Ref<Object>& alt : kam->tree(Search::IncludeInactive)) {
            if (alt != kam && alt->name == "Weapon Holder") {
                silahTutucu = alt;
                break;
            }
        }
        if (silahTutucu)
            silahTutucu->setActive(false);
    }
    if (const Ref<Object> isaret = findObject(isaretAdi))
        isaret->setActive(false);
    if (MusicManager::Instance)
        MusicManager::Instance->BossDovusu(true);
    if (const Ref<ToriiKoridoru> koridor = findFirst<ToriiKoridoru>())
        koridor->Sustur(1.2f);
    const float muzikVol = MuzikSistemi::DuyulanMuzikVol();
    if (sinematikMuzik) {
        sinematikSrc = Object::create("L3SinematikMuzik", object())->add<AudioSource>();
        sinematikSrc->clip = sinematikMuzik;
        sinematikSrc->loop = true;
        sinematikSrc->spatialBlend = 0;
        sinematikSrc->volume = 0;
        sinematikSrc->play();
        start(SesFade(sinematikSrc, muzikVol * 0.5f, 1.2f));
    }
    if (girisKapisi)
        girisKapisi->Kapat();
    CameraShake::Request(0.3f, 0.25f);
    Ses3D::Cal(ProceduralSfx::Door(), position(), 0.8f);

    if (kam && boss && oyuncu) {
        const Vec3 bossPoz = boss->position();
        // This offset and that of the last shot lie along the world's axes, not the boss's facing:
        // turning the arena would change what they show.
        const Vec3 p1 = bossPoz + Vec3(2.4f, 1.9f, -6);
        co_await KameraYol(kam, kam->position(), p1, kam->rotation(),
                           bakis(p1, bossPoz + axis::up * 2.0f), 2);
        co_await seconds(0.8f);

        const Ref<Object> figur = herhangi(figurAdi);
        const Ref<Object> katana = findObject(katanaAdi, Search::IncludeInactive);
        if (figur) {
            // The figure takes the player's spot at a fixed height, which expects the floor near y
            // = 0. The direction to the boss is flattened so that the figure stands upright.
            Vec3 figurNokta = oyuncu->position();
            figurNokta.y = 0.1f;
            Vec3 bossYon = bossPoz - figurNokta;
            bossYon.y = 0;
            figur->setPose(figurNokta, lookRotation(bossYon, axis::up));
            figur->setActive(true);
            const Vec3 ileri = figur->forward();
            const Vec3 sag = figur->right();
            const float yaw = figur->eulerAngles().y;
            if (katana) {
                // Taken off its parent, so that the pose and the scale of 1 hold in the world.
                katana->setParent({});
                Vec3 yer = figurNokta + ileri * 1.1f + sag * 0.45f;
                yer.y = 0.12f;
                katana->setPose(yer, euler(90, yaw + 30, 0));
                katana->setLocalScale(Vec3(1));
                katana->setActive(true);
            }
            const Vec3 p2 = figurNokta + sag * 2.6f + ileri * 1.2f + axis::up * 1.5f;
            co_await KameraYol(kam, kam->position(), p2, kam->rotation(),
                               bakis(p2, figurNokta + axis::up * 1.2f), 1.5f);

            Ref<Object> el;
            if (katana) {
                katana->setParent({});
                Vec3 yer = figurNokta + ileri * 1.15f;
                yer.y = 0.57f;
                katana->setPose(yer, euler(8, yaw + 14, 0));
                katana->setLocalScale(Vec3(1));
            }
            if (const Ref<Animator> anim = figur->getInChildren<Animator>()) {
                anim->setTrigger("Cek");
                // Only a humanoid rig gives a hand bone. With none, the sword is hidden below
                // instead of flying.
                if (anim->isHumanoid())
                    el = anim->bone(HumanBone::RightHand);
            }
            // Gives the draw animation time to begin before the sword leaves the ground.
            co_await seconds(0.45f);
            if (katana && el)
                co_await KatanaUcur(katana, el);
            else if (katana)
                katana->setActive(false);

            Ses3D::Cal(ProceduralSfx::Pickup(), figur->position(), 0.9f);
            const Vec3 omuz = figurNokta + axis::up * 1.55f - ileri * 1.5f + sag * 0.85f;
            const Vec3 bakilan = figurNokta + axis::up * 1.45f + ileri * 3.5f;
            co_await KameraYol(kam, kam->position(), omuz, kam->rotation(), bakis(omuz, bakilan),
                               0.9f);
            if (replikSes)
                Ses3D::Cal(replikSes, kam->position(), 1);
            AltyaziGoster(Dil::T("BUNU BAYAĞIDIR ESKİ USUL YAPMIYORDUM."));
            // The slow push-in lasts as long as the line, plus a quarter of a second, so the
            // subtitle stays up until the voice is done.
            const float replik = replikSes ? replikSes->length() + 0.25f : replikYedegi;
            const Vec3 itis = omuz + ileri * 0.9f + axis::up * 0.1f;
            co_await KameraYol(kam, omuz, itis, bakis(omuz, bakilan), bakis(itis, bakilan), replik);
            AltyaziGizle();
        }

        BossGiris::Sifirla();
        BossGiris::Oynat(boss->object(), RoninBoss::ad, Dil::T("SON SAMURAY SON DÖVÜŞ"));
        const Vec3 p3 = bossPoz + Vec3(-1.6f, 1.6f, -4.6f);
        co_await KameraYol(kam, kam->position(), p3, kam->rotation(),
                           bakis(p3, bossPoz + axis::up * 1.7f), 2.9f);

        if (figur)
            figur->setActive(false);
        if (katana)
            katana->setActive(false);
        if (oyuncu) {
            // Worked out from where the player stands now, so the camera returns to the right
            // place even if he was moved during the intro.
            const Vec3 evPoz = oyuncu->toWorldPoint(kamYerel);
            const Quat evRot = oyuncu->rotation() * kamYerelRot;
            co_await KameraYol(kam, kam->position(), evPoz, kam->rotation(), evRot, 0.8f);
        }
        if (kam)
            kam->setLocalPose(kamYerel, kamYerelRot);
    }

    if (silahTutucu)
        silahTutucu->setActive(true);
    for (const Ref<Component>& parca : kilitler) {
        if (parca)
            parca->setEnabled(true);
    }
    // Emptied before the HUD is restored, so that onUpdate no longer writes its alpha.
    sinematikHud = {};
    duraklatildi = false;
    if (hudGrup) {
        hudGrup->alpha = 1;
        hudGrup->interactable = true;
        hudGrup->blocksTouches = true;
    }

    contain("[BossArenaL3] muzik gecisi", [&] {
        // The two tracks cross: the intro's fades out over one second while the boss's comes up
        // from silence over two.
        if (sinematikSrc)
            start(SesFade(sinematikSrc, 0, 1));
        if (bossMuzigi && muzik) {
            muzik->play();
            start(SesFade(muzik, muzikSes * MuzikSistemi::DuyulanMuzikVol(), 2));
        }
    });
    if (!duello)
        duello = findFirst<KilicDuellosu>(Search::IncludeInactive);
    contain("[BossArenaL3] DuelloBaslat", [&] {
        if (duello)
            duello->DuelloBaslat(boss);
    });

    co_await seconds(0.9f);
    if (bossBarKok)
        bossBarKok->setActive(true);
    if (boss) {
        // Both handlers are in place before the fight starts, so neither event can be missed.
        boss->OnFinisherHazir.subscribe(this, [this] { FinisherHazir(); });
        boss->OnOldu.subscribe(this, [this] { BossOldu(); });
        boss->DovusBaslat();
    }
}

void BossArenaL3::onUpdate()
{
    DuraklatmayaYerAc();
    // The maximum is tested because it divides below.
    if (!basladi || !bossCan || !bossBarFill || bossCan->maxHealth <= 0)
        return;
    // Turned into floats first: 300 of 400 gives 0.75, where whole numbers would give 0.
    const float hedef = clamp01(float(bossCan->currentHealth) / float(bossCan->maxHealth));
    bossBarFill->fillAmount = BarAdimi(bossBarFill->fillAmount, hedef, clocks::delta());
}

void BossArenaL3::DuraklatmayaYerAc()
{
    // Acts only when the pause state changes during the intro, so the HUD is not rewritten on
    // every frame.
    if (!sinematikHud || PauseMenu::Acik() == duraklatildi)
        return;
    duraklatildi = PauseMenu::Acik();
    // The pause panel is on the HUD's canvas, which the intro hides: while it is open the HUD
    // shows, and the line's overlay steps aside so that it lies over nothing of the panel.
    sinematikHud->alpha = duraklatildi ? 1.0f : 0.0f;
    sinematikHud->interactable = sinematikHud->blocksTouches = duraklatildi;
    if (altyaziCanvas && altyazi)
        altyaziCanvas->setActive(!duraklatildi && !altyazi->text.empty());
}

void BossArenaL3::AltyaziGoster(const std::string& metin)
{
    // The overlay is built at the first line and used again for later ones.
    if (!altyaziCanvas) {
        const auto canvas = ui::overlay("L3SinematikCanvas", 500, {1280, 720}).untouchable();
        altyaziCanvas = canvas.object();
        altyazi = ui::label(canvas, "Altyazi")
                      .pin({0.5f, 0})
                      .at(0, 90)
                      .size(1100, 140)
                      .font(ZivoFont::Baslik(), 34)
                      .bold()
                      .align({0.5f, 0.5f})
                      .color({1, 0.92f, 0.8f, 1})
                      .shadow({2, -2}, {0, 0, 0, 0.8f});
    }
    altyazi->text = metin;
    // A line that comes up during a pause waits; DuraklatmayaYerAc shows it when the panel closes.
    altyaziCanvas->setActive(!duraklatildi);
}

void BossArenaL3::AltyaziGizle()
{
    // The empty text matters: it keeps DuraklatmayaYerAc from bringing the overlay back after a
    // pause.
    if (altyazi)
        altyazi->text.clear();
    if (altyaziCanvas)
        altyaziCanvas->setActive(false);
}

void BossArenaL3::FinisherHazir()
{
    // Without a button the finisher is dealt at once, or the fight would have no way to end.
    if (!finisherButonu) {
        if (boss)
            boss->FinisherUygula();
        return;
    }
    finisherButonu->setActive(true);
    if (const Ref<Button> buton = finisherButonu->get<Button>()) {
        // Earlier handlers go first, so that a repeated event does not leave one press dealing the
        // finisher twice.
        buton->clicked.clear();
        buton->clicked.subscribe(this, [this] { FinisherBas(); });
    }
}

void BossArenaL3::FinisherBas()
{
    // Hidden before the blow, so that it cannot be pressed again while the finisher plays.
    if (finisherButonu)
        finisherButonu->setActive(false);
    if (boss)
        boss->FinisherUygula();
}

void BossArenaL3::BossOldu()
{
    // Sets the flag and tests its old value in one step, so only the first report starts the
    // ending.
    if (std::exchange(bitti, true))
        return;
    start(BitisAkis());
}

Sequence BossArenaL3::BitisAkis()
{
    if (bossBarKok)
        bossBarKok->setActive(false);
    // Fades over the same 2.5 real seconds that are waited below, so the music is silent by the
    // time the duel is closed.
    start(SesFade(muzik, 0, 2.5f));
    // His own death leaves the kill to the arena: he is counted here, once.
    if (GameManager::Instance)
        GameManager::Instance->OnEnemyKilled();
    co_await realSeconds(2.5f);
    if (duello)
        duello->DuelloBitir();
    co_await realSeconds(0.5f);
    // Asked for while the player lies dead, the completion waits for his revival.
    if (GameManager::Instance)
        GameManager::Instance->OnLevelComplete();
}
