// The burning eye's body and the rock that it drops: the leap, the charge that breaks columns, the
// shove of a player who stays close, and the rock rain.

#include "campaign/chapter1_2/boss_ai.h"
#include "campaign/chapter1_2/goz_boss_anim.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/audio_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

// Used twice: the rise ends this far above where it stood, and the fall begins this far above the
// ring. The fall stops at inisYuksekligi, so it covers 13 units in 0.2 seconds.
constexpr float leapYuksekligi = 14;
constexpr float yukselis = 0.45f;
constexpr float dusus = 0.2f;
// A world height, not one above the ground: withY puts it in place of the player's own height. The
// rings therefore count on a floor close to zero, and the leap's landing point, read off its ring,
// has this height too.
constexpr float halkaY = 0.06f;
constexpr float sokHalkaY = 0.08f;
constexpr float inisYuksekligi = 1;  ///< Above the landing point, where the agent takes over.
constexpr float ajanArama = 4;

constexpr float chargeHazirlik = 0.9f;
constexpr float chargeSuresi = 2.2f;
constexpr float chargeVurusMesafesi = 2;
constexpr float geriSekme = 0.4f;
constexpr float tozAraligi = 0.12f;
constexpr int debrisAdet = 14;

// Also a world height, as is kayaSonu: a rock falls from 16 to 0.4 whatever the height of its
// mark.
constexpr float kaya0 = 16;
constexpr float kayaSonu = 0.4f;
constexpr float kayaDusus = 0.35f;

constexpr Color leapRengi{1, 0.1f, 0.05f, 0.4f};
constexpr Color kilitAcik{1, 0.55f, 0.1f, 0.85f};
constexpr Color kilitKoyu{1, 0.05f, 0.02f, 0.85f};
constexpr Color kayaHalkaRengi{1, 0.15f, 0.05f, 0.45f};

// Passes over an object that is gone or has no renderer, so the loops that pulse their rings need
// not check each one first.
void boya(const Ref<Object>& nesne, Color renk)
{
    if (const Ref<Renderer> gorsel = nesne ? nesne->get<Renderer>() : nullptr)
        gorsel->material()->setColor(renk);
}

/// A cube that tumbles away from a blast. Without a parent to go with, it is gone in `omur`
/// seconds.
Ref<Object> moloz(Vec3 nerede, float olcek, Shared<Material> mat, Ref<Object> parent, float omur)
{
    const Ref<Object> parca = createShape(Shape::Cube, "Moloz", {}, mat);
    parca->setPose(nerede, rng().rotation());
    parca->setLocalScale(olcek);
    parca->add<BoxCollider>();
    // The lifetime counts only without a parent. The column's debris passes 0 here, since its
    // pieces go when their common parent does.
    if (parent)
        parca->setParent(parent);
    else
        destroy(parca, omur);
    return parca;
}

}  // namespace

bool BossAI::Yanik(float t, float kere)
{
    // Counts the changes so far and shows the bright colour on the odd ones, so a warning starts
    // dark. At 12 a second, 0.05 seconds in gives floor(0.6) = 0, dark, and 0.1 seconds in gives
    // floor(1.2) = 1, bright.
    return floorToInt(t * kere) % 2 != 0;
}

// Lays out a thin disc whose scale is its diameter: a radius of 3.2 becomes 6.4 across. It is
// neither tracked nor timed here, so the caller has to destroy it or hand it to something that
// does.
Ref<Object> BossAI::Halka(std::string ad, Vec3 merkez, float yaricap, Color renk)
{
    const Ref<Object> halka =
        createShape(Shape::Cylinder, std::move(ad), {}, Material::sprite(renk));
    halka->setPosition(merkez);
    halka->setLocalScale({2 * yaricap, 0.03f, 2 * yaricap});
    halka->get<Renderer>()->castsShadows = false;
    return halka;
}

// Rise, aim, lock, fall and landing, about 3 seconds with the default times (0.45 + 1.9 + 0.45 +
// 0.2). The boss, the player or the ring may go during any wait, which is why the checks come back
// after each one.
Sequence BossAI::SuperLeap()
{
    GozBossAnim::Sinyal("zipla", 0.8f);
    ozelSaldirida = true;
    if (ai)
        ai->hareketKilidi = true;
    // From here the body is placed by hand. An agent left on would move it as well, so it stays
    // off until the landing or the guard brings it back.
    if (agent)
        agent->setEnabled(false);
    Ref<Object> halka;
    // Runs however the sequence ends. The ring is captured by reference because it is made later
    // and emptied again at the landing. The agent comes back only for a living boss, so that a
    // body falling dead is left to its death.
    const ScopeGuard temizle([this, &halka] {
        std::erase(_efektler, halka);
        destroy(halka);
        if (agent && Canli())
            agent->setEnabled(true);
        TutmayiBirak();
        ozelSaldirida = false;
    });
    const Vec3 baslangic = position();
    const Vec3 tepe = baslangic + axis::up * leapYuksekligi;
    Cal(&AudioManager::riftCannon, 0.7f);
    co_await LeapYuksel(baslangic, tepe);
    if (!player || !Canli())
        co_return;
    // The last step of the rise stops short of its full time, so the top is set exactly.
    object()->setPosition(tepe);

    halka =
        Efekt(Halka("LeapHalka", withY(player->position(), halkaY), leapEtkiYaricapi, leapRengi));
    for (float t = 0; t < havaSuresi; t += clocks::delta()) {
        if (!halka || !player || !Canli())
            co_return;
        // The ring starts under the player and then chases him at a limited speed. In 1.9 seconds
        // at 4.6 it covers at most about 8.7 units, so a player who keeps running leaves it
        // behind.
        halka->setPosition(moveTowards(halka->position(), withY(player->position(), halkaY),
                                       halkaTakipHizi * clocks::delta()));
        // The alpha swings between 0.35 and 0.6, as a sign that the ring is still moving.
        boya(halka, leapRengi.withAlpha(0.35f + pingPong(1.6f * t, 0.25f)));
        co_await nextFrame();
    }
    // The ring no longer moves, so the player is not needed here: losing him does not call off the
    // landing, while losing the ring or the boss does.
    for (float t = 0; t < kilitSuresi; t += clocks::delta()) {
        if (!halka || !Canli())
            co_return;
        boya(halka, Yanik(t, 12) ? kilitAcik : kilitKoyu);
        co_await nextFrame();
    }
    if (!halka || !Canli())
        co_return;

    // Copied now, because the ring is destroyed before the landing uses the point.
    const Vec3 inis = halka->position();
    const Vec3 ust = withY(inis, inis.y + leapYuksekligi);
    const Vec3 alt = withY(inis, inis.y + inisYuksekligi);
    // Killed on the way down, its own death takes the body to the ground, and lands on no one.
    co_await tween(dusus, [&](float t) {
        if (Canli())
            object()->setPosition(lerp(ust, alt, t));
    });
    if (!Canli())
        co_return;

    // The list is searched by the reference that the next line empties, so this has to come first.
    // Afterwards the guard finds no ring left to remove.
    std::erase(_efektler, halka);
    destroy(std::exchange(halka, {}));
    LeapInisi(inis);
}

// Ends quietly when the boss dies on the way up. It reports nothing, so the caller checks again
// before it puts the body at the top.
Sequence BossAI::LeapYuksel(Vec3 baslangic, Vec3 tepe)
{
    for (float t = 0; t < yukselis; t += clocks::delta()) {
        if (!Canli())
            co_return;
        object()->setPosition(lerp(baslangic, tepe, t / yukselis));
        co_await nextFrame();
    }
}

/// Where it comes down: the ring's damage, the shock wave, and the agent back on the ground. A
/// player left under its body is thrown out.
void BossAI::LeapInisi(Vec3 inis)
{
    // Height does not count: a jump does not avoid the landing, only leaving the ring does. The
    // radius is the one the ring was drawn with, so what was shown is what hurts.
    if (player && OyuncuCani() && flatDistance(player->position(), inis) <= leapEtkiYaricapi)
        Hasar(leapHasari);
    CameraShake::Request(0.35f, 0.25f);
    Cal(&AudioManager::finisherHit, 0.9f);
    start(SokDalgasi(inis));
    if (agent) {
        // The agent has to be on before it can be warped. Where no walkable point lies within
        // ajanArama, the warp is left out.
        agent->setEnabled(true);
        if (const std::optional<Vec3> zemin = navigation::nearestPoint(inis, ajanArama))
            agent->warp(*zemin);
    }
    // Measured after the warp, which may have shifted the body away from the ring's centre.
    if (player && flatDistance(player->position(), position()) < GovdeMesafesi())
        start(AltindanIt());
}

// Adds the body's radius, the player's and a small gap. A sphere of radius 0.5 on a body scaled by
// 3, against a player of radius 0.4, gives 1.5 + 0.4 + 0.1 = 2. The largest axis of the scale
// counts, and a body without a sphere counts as 1.
float BossAI::GovdeMesafesi() const
{
    const Ref<SphereCollider> govde = get<SphereCollider>();
    const Vec3 olcek = object()->worldScale();
    const float kendi = govde ? govde->radius() * std::max({olcek.x, olcek.y, olcek.z}) : 1;
    const Ref<CharacterController> cc = player ? player->get<CharacterController>() : nullptr;
    return kendi + (cc ? cc->radius() : 0) + 0.1f;
}

// The ring follows the player, so a leap that he stands still for comes down on his head. A
// player inside its body would fire from within its collider, and every shot would miss.
Sequence BossAI::AltindanIt()
{
    const Ref<CharacterController> cc = player ? player->get<CharacterController>() : nullptr;
    if (!cc)
        co_return;
    Vec3 yon = normalized(flat(player->position() - position()));
    // Square under it: thrown backwards, so that he still faces what hit him.
    if (yon == Vec3(0))
        yon = normalized(flat(-player->forward()));
    co_await Savrulma(cc, yon);
    // The throw took up to 0.4 seconds, in which anything may have changed. If a new attack has
    // begun, the body belongs to that one and must not be warped from under it.
    if (!player || !Canli() || ozelSaldirida || !agent || !agent->isEnabled())
        co_return;
    const Vec3 ayrilik = flat(position() - player->position());
    if (length(ayrilik) >= GovdeMesafesi())
        co_return;
    // A wall stopped him: it moves off him instead, to the side that it already leans to.
    const Vec3 kenara = length(ayrilik) > 0.01f ? normalized(ayrilik) : -yon;
    // The extra 0.3 puts it clear of the limit instead of right on it: with a limit of 2, it aims
    // for 2.3 from the player.
    const Vec3 hedef = player->position() + kenara * (GovdeMesafesi() + 0.3f);
    if (const std::optional<Vec3> zemin = navigation::nearestPoint(hedef, ajanArama))
        agent->warp(*zemin);
}

Sequence BossAI::SokDalgasi(Vec3 merkez)
{
    const Color renk{1, 0.5f, 0.15f, 0.7f};
    const Ref<Object> halka = Halka("SokDalgasi", withY(merkez, sokHalkaY), 0.5f, renk);
    const ScopeGuard sil([halka] { destroy(halka); });
    const float son = 2.6f * leapEtkiYaricapi;
    for (float t = 0; t < 0.4f && halka; t += clocks::delta()) {
        const float k = std::min(t / 0.4f, 1.0f);
        const float cap = 1 + (son - 1) * k;
        halka->setLocalScale({cap, 0.03f, cap});
        boya(halka, renk.withAlpha(0.7f * (1 - k)));
        co_await nextFrame();
    }
}

// Wind-up, a straight run, a crash if something stood in the way, and the settling. The height is
// noted before the wind-up, which sinks the body, and both the run and the settling are measured
// from it.
Sequence BossAI::BossCharge()
{
    GozBossAnim::Sinyal("charge", 0.9f);
    ozelSaldirida = true;
    AjanDur();
    const Vec3 olcek0 = object()->localScale();
    // Needed when the wind-up is cut short: its swelling would otherwise stay on the body, and the
    // next attack would take that scale as the normal one.
    const ScopeGuard temizle([this, olcek0] {
        if (const Ref<Object> govde = object())
            govde->setLocalScale(olcek0);
        AjanDevam();
        ozelSaldirida = false;
    });
    if (!player)
        co_return;
    // Reads the player without a check, so each use has to follow one.
    const auto yonBul = [this] { return normalized(flat(player->position() - position())); };
    const Vec3 p0 = position();
    co_await ChargeHazirlan(yonBul(), olcek0);
    object()->setLocalScale(olcek0);
    if (!player || !Canli())
        co_return;
    // Taken afresh once the wind-up is over, and then kept for the whole run. A player who steps
    // aside after this moment is not followed.
    const Vec3 yon = yonBul();
    object()->setRotation(lookRotation(yon) * euler(14, 0, 0));

    Ref<Collider> carpilan;
    // The player can stay within reach for many frames of the run; this keeps it to one hit.
    bool vurdu = false;
    int tozSirasi = -1;
    for (float t = 0; t < chargeSuresi;) {
        if (!Canli())
            co_return;
        t += clocks::delta();
        if (const std::optional<Ref<Collider>> engel = ChargeAdimi(yon, t, p0.y)) {
            carpilan = *engel;
            break;
        }
        if (const int sira = floorToInt(t / tozAraligi); sira != tozSirasi) {
            tozSirasi = sira;
            TozAt(yon);
        }
        if (!vurdu && player &&
            flatDistance(player->position(), position()) < chargeVurusMesafesi) {
            vurdu = true;
            Hasar(chargeHasari);
            CameraShake::Request(0.25f, 0.25f);
        }
        co_await nextFrame();
    }

    // Empty when the run simply ran out of time, after about 33 units at the default speed. Then
    // there is no recoil and no column falls.
    if (carpilan)
        co_await ChargeCarpmasi(carpilan, yon);
    ChargeBitir(p0.y);
}

Sequence BossAI::ChargeHazirlan(Vec3 yon, Vec3 olcek0)
{
    const Vec3 p0 = position();
    // The turn is kept apart from the rocking, which is added only to the pose. Reading the
    // rotation back each frame would pile the tilt up.
    Quat yuz = rotation();
    for (float t = 0; t < chargeHazirlik; t += clocks::delta()) {
        if (!Canli())
            co_return;
        const float k = std::min(t / chargeHazirlik, 1.0f);
        const float s = smoothLerp(0, 1, k);
        yuz = slerp(yuz, lookRotation(yon), 12 * clocks::delta());
        // Three full swings over the wind-up, which shrink towards 60 percent: close to 9 degrees
        // at first and about 5.4 at the end.
        const float egilme = 9 * std::sin(6 * pi * k) * (1 - 0.4f * k);
        // Worked out from the starting point each time, not added to the last pose, so the body
        // draws back 0.8 and sinks 0.3 whatever the frame rate.
        object()->setPose(p0 - yon * (0.8f * s) + axis::down * (0.3f * s),
                          yuz * euler(egilme, 0, 0));
        object()->setLocalScale(olcek0 * (1 + 0.035f * std::sin(8 * pi * k)));
        co_await nextFrame();
    }
}

// Looks ahead before it moves, and on a hit leaves the body where it is. The player and the
// enemies are not in the mask, so the run goes through them; BossCharge tests the player by
// distance.
std::optional<Ref<Collider>> BossAI::ChargeAdimi(Vec3 yon, float t, float zeminY)
{
    const float adim = chargeHizi * clocks::delta();
    // The sphere's centre is 1.2 up and its radius 1, so it passes just above flat ground. The
    // reach is one step and 0.6 more: at 60 frames a second, 0.25 + 0.6 = 0.85.
    const auto engel = physics::sphereCast(position() + axis::up * 1.2f, 1, yon, adim + 0.6f,
                                           engelMask, Triggers::Ignore);
    if (engel)
        return engel->collider;
    object()->move(yon * adim);
    object()->setRotation(lookRotation(yon) * euler(14, 0, 5 * std::sin(22 * t)));
    // Set from the ground height instead of added, so the bobbing cannot drift: it stays between
    // 0.05 below and 0.07 above.
    object()->setPosition(withY(position(), zeminY - 0.05f + 0.12f * std::abs(std::sin(16 * t))));
    return std::nullopt;
}

// Breaks the column first, then bounces 3 units back along the run, quick at first and slowing.
// The pause after it still counts as part of the attack, which leaves the player an opening.
Sequence BossAI::ChargeCarpmasi(Ref<Collider> carpilan, Vec3 yon)
{
    Cal(&AudioManager::finisherHit, 1);
    CameraShake::Request(0.45f, 0.3f);
    KolonYik(carpilan);
    const Vec3 carpma = position();
    const Vec3 geri = carpma - yon * 3.0f;
    for (float t = 0; t < geriSekme && Canli(); t += clocks::delta()) {
        object()->setPosition(lerp(carpma, geri, ease::out(t / geriSekme)));
        co_await nextFrame();
    }
    co_await BeklePhase(0.8f);
}

void BossAI::ChargeBitir(float zeminY)
{
    // Takes the lean and the roll of the run out and keeps only the heading. A body that faces
    // almost straight up or down has no usable heading and keeps its rotation.
    if (const Vec3 ileri = flat(forward()); lengthSquared(ileri) > 0.01f)
        object()->setRotation(lookRotation(ileri));
    object()->setPosition(withY(position(), zeminY));
    // The run moved the body without its agent; the warp makes the agent go on from here instead
    // of from where the charge began.
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->warp(position());
}

void BossAI::TozAt(Vec3 yon)
{
    const Ref<Object> toz =
        createShape(Shape::Cube, "ChargeToz", {}, Material::lit({0.35f, 0.3f, 0.28f, 1}));
    toz->setPose(position() - yon * 1.4f + axis::up * 0.15f + rng().insideSphere() * 0.3f,
                 rng().rotation());
    toz->setLocalScale(rng().range(0.15f, 0.35f));
    const Ref<RigidBody> govde = toz->add<RigidBody>();
    govde->mass = 0.1f;
    govde->addImpulse(axis::up * 2.2f - yon * 1.5f + rng().insideSphere());
    destroy(toz, 0.9f);
}

void BossAI::KolonYik(Ref<Collider> carpilan)
{
    const Ref<Object> kolon = HedefKolon(carpilan);
    // A struck column is returned even when it is already down, so this is checked here. Columns
    // are switched off, not destroyed, and so remain in the list.
    if (!kolon || !kolon->isActive())
        return;
    // Before the column is switched off, because the debris takes its bounds and material from it.
    KolonuParcala(*kolon);
    kolon->setActive(false);
}

Ref<Object> BossAI::HedefKolon(Ref<Collider> carpilan)
{
    if (dodgeKolonlari.empty()) {
        // Runs only while the list is empty, so columns set by hand are kept as they are. If the
        // search finds none, it is made again at the next crash.
        for (const Ref<MeshRenderer>& gorsel : findAll<MeshRenderer>()) {
            if (gorsel->object()->name.starts_with("ArenaKolon"))
                dodgeKolonlari.push_back(gorsel->object());
        }
    }
    if (carpilan) {
        const auto bulunan = std::ranges::find_if(dodgeKolonlari, [&](const Ref<Object>& aday) {
            // The collider may sit on a child of the column, so anything within it counts.
            return aday && carpilan->object()->isWithin(aday);
        });
        if (bulunan != dodgeKolonlari.end())
            return *bulunan;
    }
    Ref<Object> kolon;
    float enYakin = infinity;
    for (const Ref<Object>& aday : dodgeKolonlari) {
        if (!aday || !aday->isActive())
            continue;
        if (const float uzaklik = length(aday->position() - position()); uzaklik < enYakin) {
            enYakin = uzaklik;
            kolon = aday;
        }
    }
    return kolon;
}

void BossAI::KolonuParcala(const Object& kolon)
{
    const Ref<Renderer> gorsel = kolon.get<Renderer>();
    const Bounds alan = gorsel ? gorsel->bounds() : Bounds{kolon.position(), Vec3(1)};
    const Shared<Material> mat = gorsel ? gorsel->material() : nullptr;
    const Ref<Object> debris = Object::create("KolonDebris");
    for (int i = 0; i < debrisAdet; ++i) {
        // The extents are half sizes, so a draw from -1 to 1 on each axis fills the whole box of
        // the column.
        const Vec3 sapma{rng().range(-1, 1) * alan.extents.x, rng().range(-1, 1) * alan.extents.y,
                         rng().range(-1, 1) * alan.extents.z};
        const Ref<Object> parca =
            moloz(alan.center + sapma, rng().range(0.35f, 0.8f), mat, debris, 0);
        const Ref<RigidBody> govde = parca->add<RigidBody>();
        govde->mass = 0.5f;
        govde->addExplosionImpulse(rng().range(200, 360), alan.center, 4, 1.1f);
    }
    destroy(debris, 4);
}

Sequence BossAI::KampCezasi()
{
    ozelSaldirida = true;
    AjanDur();
    const Ref<Object> uyari = Object::create("KampUyari");
    uyari->setPosition(position() + axis::up * 2.0f);
    addPointLight(uyari, {1, 0.1f, 0.05f}, 5, 9);
    const Vec3 olcek0 = object()->localScale();
    const ScopeGuard temizle([this, uyari, olcek0] {
        destroy(uyari);
        if (const Ref<Object> govde = object())
            govde->setLocalScale(olcek0);
        // The agent stays stopped, for the common brain to walk on again.
        TutmayiBirak();
        ozelSaldirida = false;
    });
    for (float t = 0; t < 0.35f; t += clocks::delta()) {
        if (!Canli())
            co_return;
        object()->setLocalScale(olcek0 * (1 + 0.07f * std::min(t / 0.35f, 1.0f)));
        co_await nextFrame();
    }
    destroy(uyari);
    object()->setLocalScale(olcek0);
    // The reach is wider than the distance that counts as camping: 3.4 + 1.3 = 4.7. Just stepping
    // out of the camping range during the 0.35 seconds of warning is not enough.
    if (player && flatDistance(player->position(), position()) < kampMenzil + 1.3f) {
        Hasar(savurmaHasari);
        CameraShake::Request(0.35f, 0.6f);
        // Started and not awaited: the throw lasts 0.4 seconds and goes on after this attack has
        // ended.
        if (const Ref<CharacterController> cc = player->get<CharacterController>())
            start(Savrulma(cc, normalized(flat(player->position() - position()))));
    }
    co_await seconds(0.2f);
}

Sequence BossAI::Savrulma(Ref<CharacterController> cc, Vec3 yon)
{
    for (float t = 0; t < 0.4f && cc;) {
        const float dt = clocks::delta();
        t += dt;
        const float k = std::min(t / 0.4f, 1.0f);
        // The push falls from 20 to 2 units a second, about 4.4 units in all with nothing in the
        // way. The lift starts at 2.5 and turns downwards after about 0.31 seconds. Expects a unit
        // direction.
        cc->move((yon * (20 - 18 * k) + axis::up * (2.5f - 8 * t)) * dt);
        co_await nextFrame();
    }
}

// Marks four spots for a second, then lets a rock go over each. It does not stop the agent, and it
// counts as an attack only during the warning: the rocks fall as sequences of their own.
Sequence BossAI::KayaYagmuru()
{
    ozelSaldirida = true;
    std::vector<Ref<Object>> halkalar;
    const ScopeGuard temizle([this, &halkalar] {
        for (const Ref<Object>& halka : halkalar)
            destroy(halka);
        ozelSaldirida = false;
    });
    CameraShake::Request(0.25f, 0.18f);
    if (!player)
        co_return;
    const Vec3 p = player->position();
    // One rock for where he stands and one 2.5 units ahead of where he is heading, so that neither
    // standing still nor running straight on gets him clear. The other two land at random within
    // 3.5.
    std::vector<Vec3> noktalar{p, p + normalized(oyuncuHiz) * 2.5f};
    for (int i = 0; i < 2; ++i) {
        const Vec2 sapma = rng().insideCircle() * 3.5f;
        noktalar.push_back(p + Vec3(sapma.x, 0, sapma.y));
    }
    for (const Vec3 nokta : noktalar)
        halkalar.push_back(
            Halka("KayaHalka", withY(nokta, halkaY), kayaHalkaYaricap, kayaHalkaRengi));

    for (float t = 0; t < 1; t += clocks::delta()) {
        for (const Ref<Object>& halka : halkalar)
            boya(halka, kayaHalkaRengi.withAlpha(0.3f + pingPong(2 * t, 0.35f)));
        co_await nextFrame();
    }
    const Ref<Renderer> ilk = getInChildren<Renderer>();
    const Shared<Material> mat = ilk ? ilk->material() : nullptr;
    for (size_t i = 0; i < noktalar.size(); ++i)
        start(KayaDus(noktalar[i], halkalar[i], mat));
    // Each ring now belongs to its rock's sequence, which removes it at the impact. Without this
    // the guard would destroy the rings at once, and the rocks would fall unannounced.
    halkalar.clear();
}

// Takes over the ring that marks its spot and destroys it along with the rock, however the fall
// ends.
Sequence BossAI::KayaDus(Vec3 hedef, Ref<Object> halka, Shared<Material> mat)
{
    const Ref<Object> kaya = createShape(Shape::Cube, "DusenKaya", {}, mat);
    kaya->setPose(withY(hedef, kaya0), rng().rotation());
    kaya->setLocalScale(rng().range(0.7f, 1.1f));
    const ScopeGuard sil([kaya, halka] {
        destroy(kaya);
        destroy(halka);
    });
    const Vec3 tepe = withY(hedef, kaya0);
    const Vec3 son = withY(hedef, kayaSonu);
    for (float t = 0; t < kayaDusus && kaya; t += clocks::delta()) {
        kaya->setPosition(lerp(tepe, son, ease::in(t / kayaDusus)));
        kaya->rotateLocal(euler(Vec3(220 * clocks::delta())));
        co_await nextFrame();
    }
    if (!kaya)
        co_return;
    // Tested once, at the impact, against the radius that the ring showed. A rock destroyed on the
    // way down never gets here and hurts no one.
    if (player && OyuncuCani() && flatDistance(player->position(), hedef) <= kayaHalkaYaricap)
        Hasar(kayaHasari);
    CameraShake::Request(0.12f, 0.1f);
    for (int i = 0; i < 4; ++i) {
        const Ref<Object> parca =
            moloz(son + rng().insideSphere() * 0.4f, rng().range(0.15f, 0.3f), mat, {}, 2);
        parca->add<RigidBody>()->addExplosionImpulse(120, son, 2, 0.8f);
    }
}
