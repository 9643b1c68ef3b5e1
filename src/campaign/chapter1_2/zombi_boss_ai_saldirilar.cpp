/*
 * Plays the boss's attacks as sequences that overlap in time. Each of the five attacks raises
 * saldiriyor, sets its own next ready time, stops the agent, gives its warning and strikes, and
 * lowers saldiriyor when it has run through. Shorter sequences for waves, balls, dust and the slow
 * are started beside them and go on by themselves. The swing, the shock wave and the corpse hit by
 * measuring the player's position at one moment, not by collision; the acid leaves its harm to the
 * pools.
 */
#include "campaign/chapter1_2/zombi_boss_ai.h"

#include "campaign/chapter1_2/ucan_parca.h"
#include "campaign/story/bolge_uyandirici.h"
#include "enemies/asit_havuzu.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_controller.h"

namespace {

constexpr float yukseklikPayi = 2.5f;
// Metres per second of the damage front. The drawn wave keeps the same pace with its own numbers,
// 2 m every 0.125 s, so a change here needs one in SokDalgasiGorselYon too.
constexpr float dalgaHizi = 16;
// How far the player may move towards or away from the centre, between the wave's start and its
// arrival, and still be caught.
constexpr float dalgaKalinligi = 3.12f;
constexpr float dalgaPayi = 1.2f;
// Degrees by which the second phase's side waves turn from straight ahead. With a half cone of 34
// they cover -10 to 58 and -58 to 10, so they overlap in front of the boss.
constexpr float yanDalga = 24;
constexpr float havuzYaricapi = 1.755f;
constexpr int havuzHasari = 5;
constexpr float havuzOmru = 5;
constexpr float cesetIsabet = 2;
constexpr float cagriYuksekligi = 3;

Vec3 Dondur(Vec3 yon, float aci)
{
    return euler(0, aci, 0) * yon;
}

// The light is not tracked in parcalar, so the caller must give it its end; both callers destroy
// it with a delay.
Ref<Object> Isik(std::string ad, Vec3 nokta, Color renk, float guc, float menzil)
{
    const Ref<Object> isik = Object::create(std::move(ad));
    isik->setPosition(nokta);
    addPointLight(isik, renk, guc, menzil);
    return isik;
}

}  // namespace

Sequence ZombiBossAI::KolSavur()
{
    saldiriyor = true;
    // The cooldown counts from the start of the swing, not from its end, so the swing's own length
    // is part of the 2.6 s.
    meleeZamani = Simdi() + meleeCooldown;
    AjanDur();
    OyuncuyaDon();
    // Started without waiting, so that the arm lifts while the awaited sideways draw runs for the
    // same 0.3 s.
    start(KolAnim(-35, 0.3f));
    co_await KolYatayAnim(70, 0.3f);
    SesCal(sesSlam, 0.7f);
    CameraShake::Request(0.15f, 0.3f);
    co_await KolYatayAnim(-70, 0.14f);

    // Tested once, after the draw and the sweep, about 0.44 s after the boss turned. A player who
    // has left the reach or the cone by then is not hit.
    if (OyuncuVar()) {
        const Vec3 o = flat(player->position() - position());
        const bool menzilde = length(o) <= meleeMenzil;
        // The angle is to either side, so the cone is 150 degrees wide. A player exactly on the
        // boss's spot gives an angle of 0 and counts as inside.
        const bool konide = zombiBoss::DuzAci(o, forward()) <= meleeKoniAci;
        const bool boyda = std::abs(player->position().y - position().y) < yukseklikPayi;
        if (menzilde && konide && boyda) {
            Vur(meleeHasar);
            CameraShake::Request(0.12f, 0.3f);
        }
    }
    start(KolAnim(0, 0.25f));
    co_await KolYatayAnim(0, 0.2f);
    saldiriyor = false;
}

Sequence ZombiBossAI::GroundSlam()
{
    saldiriyor = true;
    slamZamani = Simdi() + slamCooldown;
    AjanDur();

    std::vector<Ref<Object>> isaretler;
    if (slamKoniAci >= 0) {
        // With a half cone of 34 the rows lie at -34, -22, -10, 2, 14 and 26 degrees, and each has
        // six boxes from 1.8 to 13.3 m: 36 pieces that mark the ground the first wave will cross.
        for (float a = -slamKoniAci; a <= slamKoniAci; a += 12) {
            const Vec3 yon = Dondur(forward(), a);
            for (float r = 1.8f; r <= slamMenzil + 0.8f; r += 2.3f) {
                const Ref<Object> kutu = Parca(Shape::Cube, "SlamIsaret", dalgaMat);
                kutu->setPose(position() + yon * r + axis::up * 0.06f, lookRotation(yon));
                kutu->setLocalScale({0.55f, 0.03f, 1.3f});
                isaretler.push_back(kutu);
            }
        }
    }
    start(KolAnim(-140, 0.8f));
    co_await GovdeEgil(-16, 0.1f, 0.8f);

    for (const Ref<Object>& kutu : isaretler)
        destroy(kutu);
    start(KolAnim(40, 0.1f));
    co_await GovdeEgil(16, 0.16f, 0.1f);

    // The burst moves forward with the boss's scale, so that a larger body still strikes in front
    // of itself.
    DarbePatlamasi(position() + forward() * (2 * object()->localScale().x));
    CameraShake::Request(0.3f, 0.6f);
    SesCal(sesSlam, 1);
    SokDalgasi(forward());

    // The second phase adds two side waves and then one more on a random side. Each wave runs its
    // own damage test, so a player who stays in an overlap can be hurt more than once by one slam.
    if (faz2) {
        co_await seconds(0.35f);
        SokDalgasi(Dondur(forward(), yanDalga));
        SokDalgasi(Dondur(forward(), -yanDalga));
        co_await seconds(0.35f);
        const Vec3 yon = Dondur(forward(), rng().value() < 0.5f ? yanDalga : -yanDalga);
        SesCal(sesSlam, 0.9f);
        start(SokDalgasiGorselYon(yon));
        start(SokDalgasiHasar(position(), yon));
    }
    start(GovdeEgil(0, 0, 0.4f));
    co_await KolAnim(0, 0.4f);
    saldiriyor = false;
}

void ZombiBossAI::SokDalgasi(Vec3 yon)
{
    start(SokDalgasiGorsel(yon));
    start(SokDalgasiHasar(position(), yon));
}

Sequence ZombiBossAI::SokDalgasiGorsel(Vec3 dalgaYon)
{
    co_await SokDalgasiGorselYon(dalgaYon);
}

Sequence ZombiBossAI::SokDalgasiGorselYon(Vec3 anaYon)
{
    // One ring for every 2 m of reach, rounded up: 14 m gives seven rings, at 2 to 14 m. Each box
    // lives 0.35 s, so about three rings show at a time and the wave seems to travel.
    const int halkalar = static_cast<int>(std::ceil(slamMenzil / 2));
    for (int i = 0; i < halkalar; ++i) {
        const float uzaklik = 2 * float(i) + 2;
        for (float a = -slamKoniAci; a <= slamKoniAci; a += 14) {
            const Vec3 yon = Dondur(anaYon, a);
            const Ref<Object> kutu = Parca(Shape::Cube, "SokDalgasi", dalgaMat);
            kutu->setPose(position() + yon * uzaklik + axis::up * 0.15f, lookRotation(yon));
            kutu->setLocalScale({0.5f, 0.3f, 0.9f});
            destroy(kutu, 0.35f);
        }
        co_await seconds(0.125f);
    }
}

// Instead of moving a front, this waits as long as the wave needs to reach the player's first
// distance and then measures again. From 8 m it waits 0.5 s; a player then at 11 m has moved 3 m
// and is hit, one at 11.5 m has outrun it. The centre and direction are fixed at the start, so a
// later turn of the boss changes nothing.
Sequence ZombiBossAI::SokDalgasiHasar(Vec3 merkez, Vec3 yon)
{
    if (!player)
        co_return;
    const float r0 = flatDistance(player->position(), merkez);
    // A player beyond 15.2 m when the wave starts is spared for good, even if he walks into it
    // afterwards.
    if (r0 > slamMenzil + dalgaPayi)
        co_return;
    co_await seconds(std::max(0.02f, r0 / dalgaHizi));
    if (!OyuncuVar())
        co_return;
    const float r = flatDistance(player->position(), merkez);
    const bool onde = std::abs(r - r0) < dalgaKalinligi && r <= slamMenzil + dalgaPayi;
    const bool konide = zombiBoss::DuzAci(yon, player->position() - merkez) <= slamKoniAci;
    const bool boyda = std::abs(player->position().y - merkez.y) < yukseklikPayi;
    if (onde && konide && boyda) {
        Vur(slamHasar);
        CameraShake::Request(0.15f, 0.35f);
    }
}

void ZombiBossAI::DarbePatlamasi(Vec3 nokta)
{
    nokta = Yere(nokta, 2, 8);
    const Ref<Object> toz = Parca(Shape::Cylinder, "SlamToz", dalgaMat);
    toz->setPosition(nokta + axis::up * 0.05f);
    start(TozBuyut(toz));
    for (int i = 0; i < 9; ++i) {
        // Made without Parca, so the rubble is not tracked and flies on when the boss's sequences
        // are stopped; omur is its limit.
        const Ref<Object> moloz = createShape(Shape::Cube, "SlamMoloz", {}, dalgaMat);
        moloz->setPosition(nokta + axis::up * 0.2f);
        moloz->setLocalScale(rng().range(0.14f, 0.3f));
        moloz->add<UcanParca>([](UcanParca& it) {
            it.hiz = {rng().range(-3, 3), rng().range(3, 6.5f), rng().range(-3, 3)};
            it.donus = {300, 200, 0};
            it.omur = 0.7f;
        });
    }
}

Sequence ZombiBossAI::TozBuyut(Ref<Object> t)
{
    // The piece is looked up again every frame, because ParcalariTemizle may take it away while it
    // grows. Its width goes from 0.6 to 5 in 0.35 s.
    for (float e = 0; e < 0.35f && t;) {
        e += clocks::delta();
        const float s = 0.6f + 4.4f * clamp(e / 0.35f, 0, 1);
        t->setLocalScale({s, 0.04f, s});
        co_await nextFrame();
    }
    destroy(t);
}

Sequence ZombiBossAI::Kusmuk()
{
    saldiriyor = true;
    kusmukZamani = Simdi() + kusmukCooldown;
    AjanDur();
    start(KolAnim(30, 0.35f));

    const float yay = faz2 ? 70 : 50;
    std::vector<Vec3> hedefler;
    std::vector<Ref<Object>> diskler;
    // Steps of 20 degrees give six targets for an arc of 50 and eight for 70. The shift of up to 6
    // degrees cannot make neighbours change places. The fan follows the boss's facing and not the
    // player's position.
    for (float a = -yay; a <= yay; a += 20) {
        const Vec3 yon = Dondur(forward(), a + rng().range(-6, 6));
        const Vec3 nokta = Yere(position() + yon * rng().range(3, 7), 2, 6);
        hedefler.push_back(nokta);
        const Ref<Object> disk = Parca(Shape::Cylinder, "KusmukHedef", asitMat);
        disk->setPosition(nokta + axis::up * 0.04f);
        disk->setLocalScale({1.4f, 0.02f, 1.4f});
        diskler.push_back(disk);
    }
    co_await seconds(0.45f);

    SesCal(sesKusmuk, 1);
    const Vec3 agiz = position() + axis::up * (2.3f * object()->localScale().y) + forward() * 0.8f;
    destroy(Isik("KusmukIsik", agiz, {0.4f, 1, 0.2f}, 3.5f, 8), 0.9f);
    for (int i = 0; i < std::ssize(hedefler); ++i) {
        const float gecikme = 0.05f * float(i);
        // Three balls follow one another to each target, and only the first, large one leaves a
        // pool. The points are passed by value, so each ball keeps its own copy. With eight
        // targets the last small ball starts at 0.51 s and lands at about 0.86 s, just inside the
        // 0.9 s that the attack still lasts.
        start(KusmukTopu(agiz, hedefler[i], gecikme, 0.55f, true));
        start(KusmukTopu(agiz, hedefler[i], gecikme + 0.08f, 0.3f, false));
        start(KusmukTopu(agiz, hedefler[i], gecikme + 0.16f, 0.22f, false));
    }
    for (const Ref<Object>& disk : diskler)
        destroy(disk, 0.4f);
    co_await seconds(0.6f);
    co_await KolAnim(0, 0.3f);
    saldiriyor = false;
}

Sequence ZombiBossAI::KusmukTopu(Vec3 bas, Vec3 hedef, float gecikme, float boyut, bool havuzYap)
{
    if (gecikme > 0)
        co_await seconds(gecikme);
    const Ref<Object> top = Parca(Shape::Sphere, "KusmukTopu", asitMat);
    top->setLocalScale(boyut);
    top->setPosition(bas);
    for (float t = 0; t < 0.35f;) {
        t += clocks::delta();
        const float k = t / 0.35f;
        if (!top)
            co_return;
        // The straight path gets a sine arch that is 1.6 m high halfway. The last frame can carry
        // k past 1, so the path is clamped to end on the target.
        top->setPosition(lerp(bas, hedef, clamp(k, 0, 1)) + axis::up * (1.6f * std::sin(pi * k)));
        co_await nextFrame();
    }
    destroy(top);
    if (!havuzYap)
        co_return;
    // The pool is not tracked: once spilt it stays for its own time, even if the boss kneels or
    // dies. It lies at the planned target, not at the ball's last position.
    const Ref<Object> havuz = createShape(Shape::Cylinder, "AsitHavuzu", {}, asitMat);
    havuz->setPosition(hedef + axis::up * 0.03f);
    havuz->setLocalScale({2.86f, 0.03f, 2.86f});
    havuz->add<AsitHavuzu>()->Init(playerHp, havuzYaricapi, havuzHasari, havuzOmru);
}

Ref<Object> ZombiBossAI::CesetAl(Vec3 nokta)
{
    Ref<Object> ceset;
    if (cesetSablon) {
        ceset = clone(cesetSablon);
        ceset->name = "FirlatilanCeset";
        ceset->setActive(true);
    } else {
        // Without a template a plain capsule is thrown, so the attack works in either case.
        ceset = Object::create("FirlatilanCeset");
        const Ref<Object> govde = createShape(Shape::Capsule, "Govde", ceset, cesetMat);
        govde->setLocalScale({0.5f, 0.8f, 0.5f});
    }
    // The corpse does not come from Parca, so it is entered in the list by hand; otherwise one in
    // flight would be left hanging when the sequences stop. Entries whose objects are gone are
    // dropped first.
    std::erase_if(parcalar, [](const Ref<Object>& it) { return !it; });
    parcalar.push_back(ceset);
    ceset->setPose(nokta + axis::up * 0.25f, euler(90, rng().range(0, 360), 0));
    return ceset;
}

Sequence ZombiBossAI::CesetFirlat()
{
    saldiriyor = true;
    cesetZamani = Simdi() + cesetCooldown;
    AjanDur();

    Vec3 nokta;
    // With no death point near enough, the corpse is taken from the ground 2.2 m in front of the
    // boss.
    if (!EnYakinOlu(nokta))
        nokta = Yere(position() + forward() * 2.2f, 2, 6);
    const Ref<Object> ceset = CesetAl(nokta);
    const Vec3 el = position() + axis::up * (2.1f * object()->localScale().y) + forward() * 1.2f;
    start(KolAnim(-85, 0.45f));
    const Vec3 p0 = ceset->position();
    const Quat r0 = ceset->rotation();
    for (float t = 0; t < 0.55f;) {
        t += clocks::delta();
        const float k = t / 0.55f;
        if (!ceset)
            co_return;
        // Squaring k makes the corpse leave the ground slowly and reach the hand fast, while its
        // turn upright runs evenly.
        ceset->setPose(lerp(p0, el, std::min(1.0f, k * k)), slerp(r0, Quat(), clamp(k, 0, 1)));
        co_await nextFrame();
    }

    // The aim is taken after the lift and then kept, so the player can dodge during the last arm
    // movement and the flight.
    const Vec3 hedef = OyuncuPoz() + axis::up * 0.5f;
    co_await KolAnim(40, 0.1f);
    SesCal(sesCeset, 0.9f);
    // About 16 m/s within limits: 12 m takes 0.75 s, anything under 7.2 m takes 0.45 s and
    // anything over 17.6 m takes 1.1 s.
    const float sure = clamp(distance(hedef, el) / 16, 0.45f, 1.1f);
    for (float t = 0; t < sure;) {
        t += clocks::delta();
        const float k = t / sure;
        if (!ceset)
            co_return;
        ceset->setPosition(lerp(el, hedef, clamp(k, 0, 1)) + axis::up * (3.2f * std::sin(pi * k)));
        ceset->rotateLocal(euler(Vec3(200, 35, 0) * clocks::delta()));
        co_await nextFrame();
    }
    if (!ceset)
        co_return;
    // Only the landing can hurt; a corpse that passes through the player on its way does nothing.
    // The distance is measured to a point 0.9 m above his position.
    if (OyuncuVar() &&
        distance(ceset->position(), player->position() + axis::up * 0.9f) < cesetIsabet) {
        Vur(cesetHasar);
        CameraShake::Request(0.15f, 0.4f);
    }
    const Vec3 yer = Yere(ceset->position(), 1, 8);
    // When Yere gives the same point back, the corpse stays at the height where it landed.
    if (yer != ceset->position())
        ceset->setPosition(yer + axis::up * 0.25f);
    ceset->setRotation(euler(90, rng().range(0, 360), 0));
    destroy(ceset, 2.5f);
    co_await KolAnim(0, 0.35f);
    saldiriyor = false;
}

Sequence ZombiBossAI::Ciglik()
{
    saldiriyor = true;
    ciglikZamani = Simdi() + ciglikCooldown;
    AjanDur();
    co_await seconds(0.4f);

    CameraShake::Request(0.9f, 0.85f);
    SesCal(sesCiglik, 1.6f);
    destroy(Isik("CiglikIsik", position() + axis::up * 3.0f, {1, 0.15f, 0.1f}, 5, 16), 0.7f);
    start(CiglikHalka());
    if (pc) {
        // An earlier slow is stopped first, or its end would give the speed back in the middle of
        // the new one.
        yavasCo.stop();
        yavasCo = start(Yavaslat());
    }
    // Runs before the second phase's minions are made, so they are not among the enemies it sends.
    Cagir();
    if (faz2) {
        MinyonSpawn();
        MinyonSpawn();
    }
    co_await seconds(0.8f);
    saldiriyor = false;
}

void ZombiBossAI::Cagir()
{
    for (const Ref<BolgeUyandirici>& bolge : findAll<BolgeUyandirici>()) {
        const Vec3 p = bolge->position();
        if (bolge->isEnabled() && distance(p, position()) <= ciglikCagriMenzili &&
            std::abs(p.y - position().y) < cagriYuksekligi)
            bolge->ZorlaUyandir();
    }
    if (!player)
        return;
    // Enemies get the player's position as it is at the scream, once. Those with a disabled brain,
    // or whose agent is off the mesh, are left alone.
    for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>()) {
        if (!dusman || !dusman->isEnabled() ||
            distance(dusman->position(), position()) > ciglikCagriMenzili)
            continue;
        const Ref<NavAgent> ajan = dusman->get<NavAgent>();
        if (ajan && ajan->isEnabled() && ajan->isOnMesh())
            ajan->setDestination(player->position());
    }
}

Sequence ZombiBossAI::CiglikHalka()
{
    const Ref<Object> halka = Parca(Shape::Sphere, "CiglikHalka", dalgaMat);
    halka->setPosition(position() + axis::up * (2 * object()->localScale().y));
    for (float t = 0; t < 0.5f && halka;) {
        t += clocks::delta();
        halka->setLocalScale(0.5f + 17.5f * clamp(2 * t, 0, 1));
        co_await nextFrame();
    }
    destroy(halka);
}

Sequence ZombiBossAI::Yavaslat()
{
    if (!pc)
        co_return;
    // The normal speed is read only at the first slow. A scream during a running slow would
    // otherwise take the lowered speed for the normal one: 5 would become 2.75, then 1.51.
    if (orijinalHiz < 0)
        orijinalHiz = pc->moveSpeed;
    yavasliyor = true;
    pc->moveSpeed = yavaslatmaCarpani * orijinalHiz;
    co_await seconds(yavaslatmaSuresi);
    yavasliyor = false;
    if (pc)
        pc->moveSpeed = orijinalHiz;
}

void ZombiBossAI::MinyonSpawn()
{
    // Minions whose objects are gone are removed before the count, so that they free their places
    // under maxMinyon.
    std::erase_if(minyonlar, [](const Ref<Object>& it) { return !it; });
    if (!minyonSablon || std::ssize(minyonlar) >= maxMinyon)
        return;
    const Vec3 aday = position() + Dondur(axis::forward, rng().range(0, 360)) * 3.0f;
    // The spot 3 m away may lie in a wall or off the mesh; if no mesh point is found within 3 m of
    // it, no minion comes this time.
    const std::optional<Vec3> nokta = navigation::nearestPoint(aday, 3);
    if (!nokta)
        return;
    const Ref<Object> minyon = clone(minyonSablon, *nokta, Quat());
    minyon->name = "BossMinyon";
    minyon->setActive(true);
    if (const Ref<EnemyAI> beyin = minyon->get<EnemyAI>())
        beyin->setEnabled(true);
    if (const Ref<HealthSystem> can = minyon->get<HealthSystem>()) {
        const Ref<Object> govde = minyon;
        // The place of death is recorded for EnYakinOlu, so a fallen minion can give CesetFirlat
        // its next corpse. The object is captured as a reference and tested, as it may be gone
        // when the event comes.
        can->OnDeath.subscribe(this, [govde] {
            if (govde)
                OluKaydet(govde->position());
        });
    }
    if (const Ref<NavAgent> ajan = minyon->get<NavAgent>(); ajan && ajan->isOnMesh())
        ajan->isStopped = false;
    minyonlar.push_back(minyon);
}
