/*
 * Runs his entrance and his death as coroutines that move things a little each frame. The entrance
 * borrows the camera, the HUD and the player's controls, remembering how it found them, awaits the
 * smaller flights and bows one after another, and then gives everything back before the fight
 * opens. Holding him for his execution records where his sword sat, which his fall reads later to
 * put it back. The death first clears away attacks, minions and barriers and sets the scene's next
 * event going, then starts the fall, which ends by destroying his object.
 */
#include "campaign/chapter5/cehennem_cokusu.h"
#include "campaign/chapter5/kral_cehennem.h"
#include "campaign/chapter5/taht_odasi_kapisi.h"
#include "campaign/story/boss_giris.h"
#include "campaign/story/kral_oturma_pozu.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/boss_muzik.h"
#include "feedback/sound/boss_muzik_host.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/ui/canvas.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"

namespace {

// Picked by the statue's place in the list modulo four, so a fifth place takes the first colour
// again and an empty place still uses up its turn.
constexpr Color ruhRenkleri[] = {
    {1, 0.25f, 0.1f, 1}, {0.35f, 1, 0.35f, 1}, {0.7f, 0.85f, 1, 1}, {1, 0.85f, 0.3f, 1}};
// An offset along the world's axes from the arena's centre; it does not turn with the arena or
// with him.
constexpr Vec3 genisPlan{0, 3.2f, -11};

// Eases in and out with no speed at either end: 0.25 gives 0.156, 0.5 gives 0.5. It bends back
// outside 0 to 1, so callers clamp first.
float yumusak(float c)
{
    return 3 * c * c - 2 * c * c * c;
}

// A vector too short to have a direction comes back as zero instead of being divided by almost
// nothing.
Vec3 yonu(Vec3 v)
{
    return lengthSquared(v) < 1e-10f ? Vec3(0) : normalized(v);
}

// The curve starts at `a` and ends at `c`, but is only drawn towards `b`: halfway along, the
// weights are 0.25, 0.5 and 0.25.
Vec3 bezier(Vec3 a, Vec3 b, Vec3 c, float t)
{
    const float u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

}  // namespace

Sequence KralCehennem::Giris()
{
    savasBasladi = true;
    ozelMesgul = true;
    sonHasarSes = 12;
    if (girisBariyer)
        girisBariyer->setActive(true);
    if (oturmaPozu)
        destroy(oturmaPozu);

    // The player is held still and cannot be hurt while the throne room wakes.
    std::vector<Ref<Component>> kilitli;
    bool korumaOnce = false;
    Ref<Object> silah;
    bool silahAcikti = false;
    if (oyuncu) {
        // Only what was enabled is switched off and listed, so the end of the intro cannot enable
        // something that was already off before it.
        const auto kilitle = [&](Ref<Component> c) {
            if (c && c->isEnabled()) {
                c->setEnabled(false);
                kilitli.push_back(c);
            }
        };
        kilitle(oyuncu->get<PlayerController>());
        kilitle(oyuncu->get<MobileLookController>());
        kilitle(oyuncu->get<WeaponSystem>());
        silah = oyuncu->findInTree("Weapon Holder");
        if (silah) {
            silahAcikti = silah->isActiveSelf();
            silah->setActive(false);
        }
    }
    if (oyuncuCan) {
        korumaOnce = oyuncuCan->invulnerable;
        oyuncuCan->invulnerable = true;
    }
    // The controls and the crosshair would stand over the throne room's cinematic.
    const Ref<Object> hud = findObject("Canvas");
    const Ref<UiGroup> hudGrup = hud ? hud->getOrAdd<UiGroup>() : nullptr;
    const float hudAlfa = hudGrup ? hudGrup->alpha : 1;
    if (hudGrup) {
        hudGrup->alpha = 0;
        hudGrup->interactable = false;
        girisHud = hudGrup;
        girisDuraklatildi = false;
    }

    const Vec3 merkez = arenaMerkez ? arenaMerkez->position() : position();
    const Vec3 genis = merkez + genisPlan;
    const Ref<Camera> kamera = Camera::main();
    const Ref<Object> kam = kamera ? kamera->object() : nullptr;
    const Ref<Object> kamEbeveyn = kam ? kam->parent() : nullptr;
    // Taken in world space before the camera leaves its parent, since the flights below overwrite
    // it.
    const Vec3 kamPoz = kam ? kam->position() : Vec3(0);
    const Quat kamRot = kam ? kam->rotation() : Quat();
    if (kam) {
        kam->setParent({}, Keep::WorldPose);
        kam->setPosition(genis);
        const Vec3 bak = position() + axis::up * 2.4f - genis;
        if (lengthSquared(bak) > 0.001f)
            kam->setRotation(lookRotation(normalized(bak)));
    }
    co_await seconds(0.7f);

    // The first place in the list gets the long first flight, even when no statue stands in it.
    for (std::size_t i = 0; i < bossHeykelleri.size(); ++i) {
        const Ref<Object> heykel = bossHeykelleri[i];
        if (!heykel)
            continue;
        const Bounds b = HeykelSinir(*heykel);
        // The direction from the statue to the arena's centre, kept level. A statue within 0.1 m
        // of the centre has none worth using, so its own forward serves.
        Vec3 iceri{merkez.x - b.center.x, 0, merkez.z - b.center.z};
        if (lengthSquared(iceri) < 0.01f)
            iceri = heykel->forward();
        iceri = yonu(iceri);
        const Vec3 bakis = b.center + axis::up * (0.22f * b.size().y);
        // The camera stands back by the statue's size, within limits: a 5 m diagonal gives 4.5 m,
        // a 3 m one is raised to 3.4 m and an 8 m one is cut to 6.5 m.
        const float uzaklik = clamp(0.9f * length(b.size()), 3.4f, 6.5f);
        const Vec3 yakin = bakis + iceri * uzaklik + axis::up * 0.5f;
        if (kam) {
            co_await KameraUcus(kam, yakin, bakis, i == 0 ? 1.15f : 0.85f);
            co_await seconds(0.45f);
        } else {
            co_await seconds(0.45f);
        }
        co_await HeykelEgil(heykel);
        CameraShake::Request(0.12f, 0.06f);
        // Started, not awaited, so the camera draws back and turns towards his eye while the soul
        // is in the air.
        if (kam)
            start(KameraUcus(kam, yakin + iceri * 3.2f + axis::up * 2.2f,
                             lerp(GozNoktasi(), bakis, 0.5f), 1.1f));
        co_await RuhUcusu(heykel->position() + axis::up * 2.6f, ruhRenkleri[i % 4]);
    }

    if (kam)
        co_await KameraUcus(kam, genis, position() + axis::up * 2.4f, 0.9f);
    if (gozObje)
        gozObje->setActive(true);
    if (gozIsik)
        co_await IsikRampa(0, 14, 0.35f);

    SesCal(sesDogus, 1);
    if (animator) {
        // The speed must be back at 1 before the rise plays, as a state does not advance at speed
        // 0.
        animator->speed = 1;
        if (animator->graph())
            animator->play("Dogus", 0);
    }
    muzikHost = BossMuzikHost::Baslat("Cehennem", bossMuzik, 0.55f, 2.5f);
    BossMuzik::Bitir();
    co_await seconds(2.2f);

    SesCal(sesNara, 1);
    CameraShake::Request(0.5f, 0.28f);
    if (gozIsik)
        gozIsik->intensity = 4;
    const Vec3 kalkis = position();
    const Vec3 inis = inisNoktasi ? inisNoktasi->position() : position() + forward() * 3.f;
    // A straight line from throne to landing point with half a sine wave on top: midway he is 1.6
    // m above the line, and at 1 the wave is back to nothing. The end is tested after the move, so
    // the last step puts him on the landing point even when a long frame overshoots.
    for (float ti = 0;;) {
        ti += clocks::delta() / 1.1f;
        object()->setPosition(lerp(kalkis, inis, clamp01(ti)) +
                              axis::up * (1.6f * std::sin(pi * clamp01(ti))));
        if (ti >= 1)
            break;
        co_await nextFrame();
    }

    CameraShake::Request(0.3f, 0.2f);
    if (kam) {
        // The parent comes back first and the saved world pose after it, so the view is where the
        // player left it.
        kam->setParent(kamEbeveyn, Keep::WorldPose);
        kam->setPose(kamPoz, kamRot);
    }
    if (oyuncuCan)
        oyuncuCan->invulnerable = korumaOnce;
    girisHud = {};
    if (hudGrup) {
        hudGrup->alpha = hudAlfa;
        hudGrup->interactable = true;
    }
    if (silah && silahAcikti)
        silah->setActive(true);
    for (const Ref<Component>& c : kilitli)
        if (c)
            c->setEnabled(true);

    Carpistiricilar(true, false);
    // The agent is enabled only once the leap is over, then warped so that its own position agrees
    // with where he landed.
    if (agent) {
        agent->setEnabled(true);
        agent->warp(inis);
    }
    if (ai)
        ai->setEnabled(true);
    health->invulnerable = false;
    KurBar();
    FazTakviyesi(1);
    BossGiris::Oynat(object(), Dil::T("CEHENNEMİN KRALI"), Dil::T("ŞEYTAN DA DERLER"));
    // Cleared last, when colliders, agent, brain and health are all ready for the fight.
    ozelMesgul = false;
}

// Position and rotation ease together from where the camera is now. The aim is worked out again
// from each new position, so the flight ends looking straight at `bakNokta`.
Sequence KralCehennem::KameraUcus(Ref<Object> kamera, Vec3 hedefPoz, Vec3 bakNokta, float sure)
{
    if (!kamera)
        co_return;
    const Vec3 p0 = kamera->position();
    const Quat r0 = kamera->rotation();
    // The reference is tested again after each wait, so a camera destroyed in flight ends the
    // sequence.
    for (float t = 0; kamera;) {
        // The floor of 0.05 s keeps a zero duration from dividing by zero.
        t += clocks::delta() / std::max(sure, 0.05f);
        const float s = yumusak(clamp01(t));
        kamera->setPosition(lerp(p0, hedefPoz, s));
        const Vec3 bak = bakNokta - kamera->position();
        if (lengthSquared(bak) > 0.001f)
            kamera->setRotation(slerp(r0, lookRotation(normalized(bak)), s));
        co_await nextFrame();
        if (t >= 1)
            co_return;
    }
}

Sequence KralCehennem::HeykelEgil(Ref<Object> heykel)
{
    const Quat r0 = heykel->rotation();
    // Multiplied on the right, the 26 degrees turn about the statue's own right axis, whichever
    // way it faces.
    const Quat egik = r0 * aroundAxis(26, axis::right);
    for (float t = 0; heykel && t < 1;) {
        t = clamp01(t + clocks::delta() / 0.55f);
        // Quick at first, then settling: at half the time it is three quarters down, 19.5 of the
        // 26 degrees. Nothing here raises it again.
        heykel->setRotation(slerp(r0, egik, 1 - (1 - t) * (1 - t)));
        if (t < 1)
            co_await nextFrame();
    }
}

Sequence KralCehennem::RuhUcusu(Vec3 cikis, Color renk)
{
    const Shared<Material> mat = Material::unlit(renk);
    const Ref<Object> ruh = createShape(Shape::Sphere, "Ruh", {}, mat);
    // The guard removes the soul when the sequence is cut short as well as when it ends normally.
    const ScopeGuard git([ruh] {
        if (ruh)
            destroy(ruh);
    });
    ruh->setPosition(cikis);
    ruh->setLocalScale(Vec3(0.45f));
    ruh->get<Renderer>()->castsShadows = false;
    addPointLight(ruh, renk, 4.5f, 9);
    const Ref<Trail> iz = ruh->add<Trail>();
    iz->lifetime = 0.45f;
    iz->setWidth(0.3f, 0.02f);
    iz->setColor(renk);
    iz->setMaterial(mat);
    // The control point is 4.5 m above the middle, which lifts the path itself by half of that,
    // 2.25 m.
    const Vec3 tepe = lerp(cikis, GozNoktasi(), 0.5f) + axis::up * 4.5f;
    for (float t = 0;;) {
        t += clocks::delta() / 0.9f;
        // The eye's place is read anew each frame, so the soul still arrives if his head moves.
        ruh->setPosition(bezier(cikis, tepe, GozNoktasi(), clamp01(t)));
        co_await nextFrame();
        if (t >= 1)
            break;
    }
    SesCal(sesHasar, 0.35f);
}

void KralCehennem::InfazdaTut(bool tutulu)
{
    // Recorded once, at the first hold: a later call must not take the sword's new parent for his
    // hand. The record outlives the release, because the fall needs it.
    if (tutulu && !kilic) {
        kilic = object()->findInTree("KralKilic");
        kilicEl = kilic ? kilic->parent() : nullptr;
        if (kilic) {
            kilicPoz = kilic->localPosition();
            kilicRot = kilic->localRotation();
        }
    }
    setEnabled(!tutulu);
}

void KralCehennem::KiliciGeriAl()
{
    // Nothing to do if no execution recorded a sword, or if it is still in his hand.
    if (!kilic || !kilicEl || kilic->parent() == kilicEl)
        return;
    kilic->setParent(kilicEl, Keep::LocalPose);
    kilic->setLocalPose(kilicPoz, kilicRot);
    if (const Ref<Object> isik = kilic->findChild("KilicLanetIsik"))
        destroy(isik);
    if (const Ref<Trail> iz = kilic->get<Trail>())
        iz->emitting = false;
}

void KralCehennem::OlumSekansi()
{
    // What still runs of his attacks ends with him: the beam and every ring with it.
    SaldirilariDurdur();
    // What he called up goes down with him: the collapse is run from alone, not from his pack.
    for (const Ref<Object>& minyon : std::exchange(cagrilanlar, {})) {
        const Ref<HealthSystem> can = minyon ? minyon->get<HealthSystem>() : nullptr;
        if (can && !can->IsDead())
            can->TakeDamage(can->currentHealth);
    }
    // Both barriers of his throne room go: the arena's, and the door's behind it.
    for (const Ref<Object>& b : olumdeKaldir)
        if (b)
            b->setActive(false);
    if (girisBariyer)
        girisBariyer->setActive(false);
    if (const Ref<TahtOdasiKapisi> kapi = findFirst<TahtOdasiKapisi>())
        kapi->Ac();
    // Where hell collapses behind him, his fall starts the escape rather than ending the level.
    if (olumKancasi)
        olumKancasi();
    else if (const Ref<CehennemCokusu> cokus = findFirst<CehennemCokusu>())
        cokus->Baslat();
    else if (GameManager::Instance)
        GameManager::Instance->BossZaferi(4);
    // Not awaited: the escape or the victory is already under way while he falls.
    start(Olum());
}

Sequence KralCehennem::Olum()
{
    // A second start ends here, so the fall plays once.
    if (oldu)
        co_return;
    oldu = true;
    SaldirilariDurdur();
    health->invulnerable = true;
    if (ai)
        ai->setEnabled(false);
    // The agent is stopped while still enabled, then disabled so that it does not contest the
    // positions set below.
    if (agent && agent->isEnabled()) {
        agent->isStopped = true;
        agent->setEnabled(false);
    }
    SesCal(sesOlum, 1);
    if (animator) {
        // His execution froze him where the sword held him, and lowered him onto his knees: his
        // fall plays its own kneel, from his feet on the floor.
        animator->setEnabled(true);
        // The ray runs from 2 m above him to 2 m below and skips the enemy layer, so that his own
        // body is not taken for the floor. Without a hit his height stays as it is.
        if (const auto zemin =
                physics::raycast(position() + axis::up * 2.f, axis::down, 4,
                                 layers::allBut(layers::enemy, layers::player, layers::ignoreRays),
                                 Triggers::Ignore))
            object()->setPosition({position().x, zemin->point.y, position().z});
        // Flattening the forward direction takes out any tilt; if he faces almost straight up or
        // down, his rotation is left alone.
        if (const Vec3 yon = flat(forward()); lengthSquared(yon) > 0.01f)
            object()->setRotation(lookRotation(normalized(yon)));
        animator->speed = 1;
        animator->setTrigger("Oldu");
    }
    KiliciGeriAl();
    CameraShake::Request(0.8f, 0.4f);
    if (muzikHost) {
        muzikHost->Bitir(3);
        muzikHost = {};
    }
    if (gozIsik)
        start(IsikRampa(gozIsik->intensity, 0, 2));
    co_await seconds(1.5f);

    Carpistiricilar(false, true);
    if (barKok) {
        // The bar's parent goes too when it has one, so no empty holder stays on screen.
        destroy(barKok->parent() ? barKok->parent() : barKok);
        barKok = {};
    }
    co_await seconds(6);

    const Vec3 bas = position();
    for (float t = 0; t < 2.5f;) {
        t += clocks::delta();
        // He sinks 3.2 m in 2.5 s, 1.6 m at the halfway point; the cap on `t` keeps a long last
        // frame from taking him deeper.
        object()->setPosition(bas + axis::down * (3.2f * std::min(t, 2.5f) / 2.5f));
        co_await nextFrame();
    }
    // This comes about 10 s after the fall began: 1.5 s, 6 s and 2.5 s of sinking.
    destroy(object());
}
