/*
 * Runs the king's attacks as sequences spread over many frames: sword combo, dash, bone salvo,
 * slam, fire ring, summoning and laser sweep. Each raises ozelMesgul on entry and lowers it at its
 * end, the laser sweep in its last line and the others through a scope guard that also covers
 * early exits. Warnings, turns and shock waves run beside the attack through Kos, so their
 * durations have to match the waits of the attack that starts them. References such as oyuncu are
 * tested again after a wait, because the object may have gone while the sequence was suspended.
 */
#include "campaign/chapter5/kral_cehennem.h"
#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/projectile.h"

namespace {

// Forty points lie 9 degrees apart, so at radius 9 each straight piece is about 1.4 units long.
constexpr int cemberNokta = 40;
constexpr float lazerBoy = 26;
constexpr float lazerSure = 3.6f;
// Enemies standing between the eye and the player do not cut the beam short.
constexpr LayerMask lazerMaske = layers::allBut(layers::enemy);

// Gives zero for a vector shorter than about 0.00001 instead of dividing by almost nothing.
// Callers that need a real direction must handle that zero, as Kombo does by falling back to
// forward().
Vec3 yonu(Vec3 v)
{
    return lengthSquared(v) < 1e-10f ? Vec3(0) : normalized(v);
}

/// Degrees between two flat directions; 0 when either is zero.
float acisi(Vec3 a, Vec3 b)
{
    return lengthSquared(a) < 1e-10f || lengthSquared(b) < 1e-10f ? 0 : angleBetween(a, b);
}

// Distance from p to the segment a-b, not to the endless line. With a at x=0, b at x=10 and p at
// x=12, t is 1.2, is clamped to 1, and the result is 2. When a and b coincide, t stays 0 and the
// distance to a is returned.
float noktaDogruya(Vec3 p, Vec3 a, Vec3 b)
{
    const Vec3 ab = b - a;
    const float boy2 = lengthSquared(ab);
    const float t = boy2 > 0 ? clamp01(dot(p - a, ab) / boy2) : 0;
    return distance(p, a + ab * t);
}

Ref<Object> efekt(Shape sekil, std::string ad, Shared<Material> mat)
{
    const Ref<Object> o = createShape(sekil, std::move(ad), {}, std::move(mat));
    o->get<Renderer>()->castsShadows = false;
    return o;
}

/// Destroys `o` when the sequence that holds it ends, however it ends.
/// A circle of fire on the ground: it lies flat, so that one passing by the eye stays a line.
Ref<Line> yerCizgisi(std::string ad)
{
    const Ref<Line> cizgi = Object::create(std::move(ad))->add<Line>();
    cizgi->object()->setRotation(euler(90, 0, 0));
    cizgi->liesFlat = true;
    cizgi->loops = true;
    cizgi->setMaterial(Material::particle(Blend::Additive));
    return cizgi;
}

// The result must be kept in a named local: a discarded guard would run at once. The reference is
// tested when the guard runs, so an object already gone is left alone.
auto yokEt(Ref<Object> o)
{
    return ScopeGuard([o] {
        if (o)
            destroy(o);
    });
}

}  // namespace

// The first point is not repeated at the end; the line has to have loops set, as yerCizgisi does,
// to close the circle.
void KralCehennem::CemberCiz(Line& cizgi, Vec3 merkez, float yaricap)
{
    cizgi.points.resize(cemberNokta);
    for (int i = 0; i < cemberNokta; ++i) {
        const float a = 2 * pi * float(i) / cemberNokta;
        cizgi.points[i] = merkez + Vec3(std::cos(a), 0, std::sin(a)) * yaricap;
    }
}

Sequence KralCehennem::Kombo()
{
    ozelMesgul = true;
    // Remembered so that the guard below resumes the agent only if this combo stopped it.
    // turnsItself is switched off because the agent's own turning would fight with YumusakDon over
    // the rotation.
    const bool ajanAcikti = agent && agent->isEnabled();
    if (ajanAcikti) {
        AjanDur();
        agent->turnsItself = false;
    }
    const ScopeGuard son([this, ajanAcikti] {
        if (ajanAcikti && agent && agent->isEnabled()) {
            AjanSur();
            agent->turnsItself = true;
        }
        ozelMesgul = false;
    });
    // Two blows in phase 1, three in the others.
    const int vurus = faz == 1 ? 2 : 3;
    for (int i = 0; i < vurus; ++i) {
        if (oldu || !oyuncu)
            break;
        const float menzil = ai ? ai->attackRange : 2;
        // The heavy blow is chosen by distance: with an attackRange of 2 it is used beyond 2.8
        // units. Up close, odd blows are the fast ones, giving normal, fast, normal.
        const bool agir = distance(position(), oyuncu->position()) > menzil + 0.8f;
        const bool hizli = !agir && i % 2 == 1;
        Tetik(agir ? "SaldirAgir" : hizli ? "SaldirHizli" : "Saldir");
        // The direction is locked before the wind-up and the hit is judged against it later, so a
        // player who circles far enough during the wait is missed.
        Vec3 kilit = yonu(flat(oyuncu->position() - position()));
        // The player stands on the king's own spot, which gives no direction.
        if (lengthSquared(kilit) < 1e-10f)
            kilit = forward();
        if (lengthSquared(kilit) > 0.01f)
            Kos(YumusakDon(kilit, 0.12f));
        SesCal(sesKilic, agir ? 1 : 0.8f);
        co_await seconds(agir ? 0.62f : hizli ? 0.34f : faz == 1 ? 0.52f : 0.42f);

        if (oyuncu && oyuncuCan) {
            const Vec3 simdi = flat(oyuncu->position() - position());
            const float d = length(simdi);
            // With a menzil of 2, a normal or fast blow reaches 3.9 units within 50 degrees either
            // side of the locked direction, a heavy one 5.1 units within 62. A player at zero flat
            // distance counts as angle 0 and is inside the arc.
            if (acisi(kilit, simdi) <= (agir ? 62.f : 50.f) && d <= menzil + (agir ? 3.1f : 1.9f))
                OyuncuyaVur(agir ? (faz == 1 ? 17 : 22) : (faz == 1 ? 12 : 16));
        }
        co_await seconds(agir ? 0.6f : 0.34f);
    }
}

// Turns with an eased start and end: a quarter of the way through the time, the turn is about 16
// percent done. The last line sets the exact target, so a sure of 0 simply snaps. yon must not be
// zero.
Sequence KralCehennem::YumusakDon(Vec3 yon, float sure)
{
    const Quat r0 = rotation();
    const Quat hedef = lookRotation(yon);
    for (float t = 0; t < sure;) {
        t += clocks::delta();
        const float c = clamp01(t / sure);
        object()->setRotation(slerp(r0, hedef, 3 * c * c - 2 * c * c * c));
        co_await nextFrame();
    }
    object()->setRotation(hedef);
}

Sequence KralCehennem::Dash(int adet)
{
    ozelMesgul = true;
    const ScopeGuard son([this] { ozelMesgul = false; });
    for (int run = 0; run < adet; ++run) {
        if (oldu || !oyuncu)
            break;
        // Direction and length are fixed at the start of each run, so the dash does not follow a
        // player who moves aside. It aims to stop 1.2 units short: a player 6 units away gives a
        // path of 4.8, about 0.28 seconds at speed 17. Within 1.2 units the loop is skipped and
        // only the closing swing plays.
        const Vec3 duz = flat(oyuncu->position() - position());
        const Vec3 yon = yonu(duz);
        const float boy = std::min(length(duz), 9.f);
        SesCal(sesKilic, 0.9f);
        // Reset for each run, so a run hurts the player once at most, but two runs can hurt him
        // twice.
        bool vurdu = false;
        for (float yol = 0; yol < boy - 1.2f;) {
            const float adim = 17 * clocks::delta();
            yol += adim;
            if (agent && agent->isEnabled())
                agent->move(yon * adim);
            if (!vurdu && oyuncu && distance(position(), oyuncu->position()) < 1.6f) {
                vurdu = true;
                OyuncuyaVur(18);
                CameraShake::Request(0.25f, 0.16f);
            }
            co_await nextFrame();
        }
        Tetik("SaldirAgir");
        if (adet == 2)
            co_await seconds(0.35f);
    }
}

Sequence KralCehennem::KemikSalvo()
{
    ozelMesgul = true;
    const ScopeGuard son([this] { ozelMesgul = false; });
    Tetik("Saldir");
    co_await seconds(0.4f);
    for (int i = 0; i < 5; ++i) {
        if (oldu || !oyuncu || !kemikMermi)
            break;
        // Muzzle point and aim are worked out anew for each bone, so the salvo follows a moving
        // player.
        const Vec3 cikis = position() + axis::up * 2.2f + forward() * 1.2f;
        const Vec3 nisan = yonu(oyuncu->position() + axis::up * 1.1f - cikis);
        // Fans the five bones out by -12, -6, 0, 6 and 12 degrees; the third flies straight at the
        // player.
        const Vec3 yon = aroundAxis(float(i - 2) * 6, axis::up) * nisan;
        const Ref<Object> kemik =
            clone(kemikMermi, cikis, lookRotation(lengthSquared(yon) > 0 ? yon : forward()));
        // Switched on explicitly, so a template kept inactive still yields a live bone.
        kemik->setActive(true);
        if (const Ref<Projectile> mermi = kemik->get<Projectile>())
            mermi->Init(10, yon, false);
        SesCal(sesKilic, 0.35f);
        co_await seconds(0.16f);
    }
}

Sequence KralCehennem::Slam()
{
    ozelMesgul = true;
    const ScopeGuard son([this] { ozelMesgul = false; });
    Tetik("SaldirAgir");
    AjanDur();
    // The ring lasts exactly as long as the wait after it and has the radius of the blow, so it
    // shows the player both when and where the slam lands. Change 5.2 and 0.85 together wherever
    // they stand in this method.
    Kos(TehlikeHalkasi(position(), 5.2f, 0.85f));
    co_await seconds(0.85f);

    SesCal(sesSlam, 1);
    CameraShake::Request(0.45f, 0.3f);
    SokDalgasi(position(), 5.2f);
    if (oyuncu && oyuncuCan) {
        // Height counts in this distance too. Within 3 units the slam does 24, from there out to
        // 5.2 it does 14.
        const float d3 = distance(position(), oyuncu->position());
        if (d3 <= 5.2f)
            OyuncuyaVur(d3 < 3 ? 24 : 14);
    }
    co_await seconds(0.7f);
    AjanSur();
}

Sequence KralCehennem::TehlikeHalkasi(Vec3 poz, float yaricap, float sure)
{
    // The material is kept here because the loop recolours it while the cylinder shows it.
    Shared<Material> mat = EfektMat({1, 0.3f, 0.06f, 0.25f}, true);
    mat->queue = 3100;
    const Ref<Object> halka = efekt(Shape::Cylinder, "TehlikeHalkasi", mat);
    const auto git = yokEt(halka);
    halka->setPosition(poz + axis::up * 0.05f);
    halka->setLocalScale({2 * yaricap, 0.02f, 2 * yaricap});
    for (float t = 0; halka && t < sure;) {
        const float a = t / sure;
        // The blinking quickens as the blow nears, its rate factor climbing from 2 towards 10,
        // while the alpha swings between 0.25 and 0.8.
        mat->setColor({1, 0.3f + 0.2f * a, 0.06f, 0.25f + pingPong(t * (2 + 8 * a), 0.55f)});
        co_await nextFrame();
        t += clocks::delta();
    }
}

void KralCehennem::SokDalgasi(Vec3 poz, float yaricap)
{
    Kos(SokDalgasiCo(poz, yaricap));
}

Sequence KralCehennem::SokDalgasiCo(Vec3 poz, float yaricap)
{
    const Ref<Object> dalga =
        efekt(Shape::Cylinder, "SokDalgasi", EfektMat({1, 0.45f, 0.1f, 0.8f}, false));
    const auto git = yokEt(dalga);
    dalga->setPosition(poz + axis::up * 0.06f);
    for (float t = 0; dalga;) {
        // The radius grows evenly from 0.5 to yaricap in 0.45 seconds: for 5.2 it is 2.85 at half
        // time. The scale takes twice the radius because it sets the diameter.
        const float r = 0.5f + (yaricap - 0.5f) * clamp01(t / 0.45f);
        dalga->setLocalScale({2 * r, 0.05f, 2 * r});
        if (t >= 0.45f)
            break;
        co_await nextFrame();
        t += clocks::delta();
    }
}

Sequence KralCehennem::AlevCemberi()
{
    ozelMesgul = true;
    const ScopeGuard son([this] { ozelMesgul = false; });
    Tetik("Ciglik");
    SesCal(sesEnrage, 0.5f);
    AjanDur();
    const Vec3 merkez = position() + axis::up * 0.15f;
    {
        // The warning has its own block, so its guard removes it before the burning ring is made.
        // It is drawn at radius 9, where the fire will end.
        const Ref<Line> telegraf = yerCizgisi("AlevTelegraf");
        const auto git = yokEt(telegraf->object());
        telegraf->setWidth(0.16f);
        CemberCiz(*telegraf, merkez, 9);
        for (float t = 0; t < 0.75f && telegraf;) {
            co_await nextFrame();
            t += clocks::delta();
            const float w = 0.5f + 0.5f * std::sin(22 * t);
            telegraf->setColor({1, 0.3f + 0.35f * w, 0.05f, 1});
            telegraf->setWidth(0.12f + 0.14f * w);
        }
    }
    // He may have died during the warning; no fire follows then.
    if (oldu)
        co_return;

    const Ref<Line> halka = yerCizgisi("AlevHalka");
    const auto git = yokEt(halka->object());
    halka->setWidth(0.35f);
    halka->setColor({1, 0.35f, 0.05f, 1});
    bool vurdu = false;
    // The ring spreads from radius 1 to 9 at 4.2 units a second, about 1.9 seconds in all.
    for (float r = 1; halka && r < 9;) {
        r += 4.2f * clocks::delta();
        CemberCiz(*halka, merkez, r);
        if (!vurdu && oyuncu && oyuncuCan) {
            const Vec3 p = oyuncu->position();
            // Hits only in a band around the ring: at r = 5 the player must be between 4.25 and
            // 5.75 units from the centre. Being 1.1 or more above the centre, as in a well-timed
            // jump, lets the fire pass beneath him.
            if (p.y - merkez.y < 1.1f && std::abs(flatDistance(p, merkez) - r) < 0.75f) {
                vurdu = true;
                OyuncuyaVur(14);
                CameraShake::Request(0.25f, 0.35f);
            }
        }
        co_await nextFrame();
    }
    AjanSur();
}

Sequence KralCehennem::MinyonCagir(Ref<Object> sablon, int adet)
{
    ozelMesgul = true;
    const ScopeGuard son([this] { ozelMesgul = false; });
    Tetik("Ciglik");
    SesCal(sesNara, 0.6f);
    co_await seconds(0.6f);

    // Counts every living enemy in the scene except the king, not just those he called, so others
    // also use up the room under maxMinyon. Were the limit 6 with 5 alive, an adet of 3 would give
    // one minion.
    int n = 0;
    for (const Ref<EnemyAI>& beyin : findAll<EnemyAI>())
        if (const Ref<HealthSystem> can = beyin->get<HealthSystem>();
            beyin != ai && can && !can->IsDead())
            ++n;
    for (int i = 0; i < adet && n + i < maxMinyon && sablon; ++i) {
        // Places them 3.2 units out, 120 degrees apart, beginning in front of him. Each is moved
        // to the navigation mesh if it lies within 3 units, otherwise the raw point stands.
        Vec3 nokta = position() + aroundAxis(120.f * float(i), axis::up) * forward() * 3.2f;
        if (const auto yer = navigation::nearestPoint(nokta, 3))
            nokta = *yer;
        const Ref<Object> minyon = clone(sablon, nokta, Quat());
        minyon->setActive(true);
        // Drops entries whose minion has gone, so the list does not grow with every summoning.
        std::erase_if(cagrilanlar, [](const Ref<Object>& it) { return !it; });
        cagrilanlar.push_back(minyon);
        if (const Ref<EnemyAI> beyin = minyon->get<EnemyAI>())
            beyin->ZorlaAggro();
    }
    co_await seconds(0.5f);
}

Sequence KralCehennem::LazerSupurmeDongusu()
{
    ozelMesgul = true;
    korumali = true;
    health->invulnerable = false;
    AjanDur();
    Tetik("Ciglik");
    const Ref<Line> isin = Object::create("GozLazer")->add<Line>();
    // The beam goes with the sweep, however the sweep ends: his death stops it.
    const auto git = yokEt(isin->object());
    isin->setMaterial(Material::particle(Blend::Additive));
    isin->setWidth(0.28f, 0.5f);
    isin->setColor({1, 0.12f, 0.05f, 1});
    isin->points = {GozNoktasi(), GozNoktasi()};
    // A white-hot core down its middle, which reads as a beam rather than a red plank.
    const Ref<Line> cekirdek = Object::create("Cekirdek", isin->object())->add<Line>();
    cekirdek->setMaterial(Material::particle(Blend::Additive));
    cekirdek->setWidth(0.08f, 0.16f);
    cekirdek->setColor({1, 0.8f, 0.45f, 1});
    cekirdek->points = isin->points;
    SesCal(sesEnrage, 0.7f);

    // The angle is measured from his facing: 39 degrees a second for 3.6 seconds carries the beam
    // from -70 to about +70. As he keeps turning towards the player, the middle of the sweep
    // follows the player too.
    float aci = -70;
    // This total is carried from frame to frame, so a remainder of an earlier sweep must not enter
    // this one.
    lazerBirikim = 0;
    for (float gecen = 0; gecen < lazerSure;) {
        const float dt = clocks::delta();
        gecen += dt;
        aci += 39 * dt;
        const Vec3 kok = GozNoktasi();
        if (oyuncu) {
            const Vec3 duz = flat(oyuncu->position() - position());
            // Covers only a fraction of the remaining angle each frame, so his turn lags behind a
            // running player.
            if (lengthSquared(duz) > 0.1f)
                object()->setRotation(slerp(rotation(), lookRotation(normalized(duz)), 2.2f * dt));
        }
        Vec3 yon = aroundAxis(aci, axis::up) * forward();
        // Tilts the beam down by about 1.6 units over its full 26.
        yon = yonu({yon.x, -0.06f, yon.z});
        const auto vurus = physics::raycast(kok, yon, lazerBoy, lazerMaske, Triggers::Ignore);
        const Vec3 uc = vurus ? vurus->point : kok + yon * lazerBoy;
        if (isin)
            isin->points = cekirdek->points = {kok, uc};
        if (oyuncu && oyuncuCan) {
            // Measured from a point 0.9 above the player's position to the visible part of the
            // beam, so a wall that stops the beam also shields whoever stands well behind it.
            const int hasar = LazerHasari(
                dt, noktaDogruya(oyuncu->position() + axis::up * 0.9f, kok, uc), lazerBirikim);
            if (hasar > 0)
                OyuncuyaVur(hasar);
        }
        if (gozIsik)
            gozIsik->intensity = 6 + pingPong(gecen * 10, 3);
        co_await nextFrame();
    }

    // Removed here because the guard would keep the beam alive through the whole pause that
    // follows.
    if (isin)
        destroy(isin->object());
    // His protection drops and the pause for the player's counterattack begins, with his animation
    // slowed.
    korumali = false;
    health->invulnerable = false;
    if (gozIsik)
        gozIsik->intensity = 10;
    if (animator)
        animator->speed = 0.55f;
    float pencere = 4.5f;
    // At or below the finisher share of his health he staggers and the pause lasts 7 seconds
    // instead of 4.5. With a share of 0.25 and 400 maximum health that means 100 or less.
    if (float(health->currentHealth) <= finisherOran * float(health->maxHealth)) {
        if (ai)
            ai->EnterStagger();
        pencere = 7;
    }
    for (float t = 0; t < pencere && !health->IsDead();) {
        t += clocks::delta();
        if (gozIsik)
            gozIsik->intensity = 8 + 2.5f * std::sin(9 * t);
        co_await nextFrame();
    }

    if (animator)
        animator->speed = 1.18f;
    if (gozIsik)
        gozIsik->intensity = 6;
    // Protection returns only to a living king.
    if (!health->IsDead())
        korumali = true;
    health->invulnerable = false;
    AjanSur();
    ozelMesgul = false;
}
