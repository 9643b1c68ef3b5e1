/*
 * Runs the king's seven special attacks, each a sequence that holds `ozelMesgul` from its first
 * step to its last. An attack that cannot start returns before it sets the flag. Those that place
 * him or fix their aim switch the enemy brain off and give him back to the chase when they finish,
 * while the charge, the volley, the combo and the summons leave it running. Marks on the ground
 * belong to scope guards, so they go when the sequence ends, whichever way it leaves.
 */
#include "campaign/chapter4/iskelet_kral.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene_random.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/projectile.h"

namespace {

Vec3 yonu(Vec3 v)
{
    return length(v) < 0.00001f ? Vec3(0) : normalized(v);
}

// Falls back to the point itself when no mesh lies within `yaricap`, so callers always get a place
// to use.
Vec3 meshte(Vec3 nokta, float yaricap)
{
    return navigation::nearestPoint(nokta, yaricap).value_or(nokta);
}

/// Widens a flat disc from `ilk` to `son` metres across its radius over `sure` seconds.
Sequence diskBuyut(Ref<Object> disk, float ilk, float son, float sure)
{
    for (float t = 0; disk;) {
        t += clocks::delta();
        // `r` is a radius and the scale a diameter, hence the doubling. Slam's disc, from 0.5 to 6
        // m over 1.05 s, has a radius of 3.25 m and a scale of 6.5 halfway. A disc that is missing
        // or destroyed ends the sequence at once.
        const float r = ilk + (son - ilk) * clamp01(t / sure);
        disk->setLocalScale({2 * r, 0.03f, 2 * r});
        if (t >= sure)
            co_return;
        co_await nextFrame();
    }
}

}  // namespace

Sequence IskeletKral::Slam()
{
    ozelMesgul = true;
    AjanDur();
    ai->setEnabled(false);
    TipAyarla(0);
    Tetik("Saldir");
    const Ref<Object> telegraf = Telegraf("SlamTelegraf", true, position());
    const ScopeGuard git([telegraf] {
        if (telegraf)
            destroy(telegraf);
    });
    // The growing disc is also the attack's timer: the blow falls as it reaches `slamYaricap`, the
    // radius tested below, so its edge shows where the damage will end.
    co_await diskBuyut(telegraf, 0.5f, slamYaricap, 1.05f);

    CameraShake::Request(0.6f, 0.45f);
    SokDalgasi(position(), slamYaricap + 1.5f, 0.4f);
    // The test uses `slamYaricap`, not the ring's larger 7.5 m. A player 2.2 m or more above him
    // is spared, even inside the circle.
    if (oyuncu && flatDistance(oyuncu->position(), position()) <= slamYaricap &&
        oyuncu->position().y < position().y + 2.2f)
        OyuncuyaVur(slamHasar);
    ai->setEnabled(true);
    ozelMesgul = false;
}

Sequence IskeletKral::SicramaDarbe()
{
    if (!oyuncu)
        co_return;
    ozelMesgul = true;
    ai->setEnabled(false);
    AjanDur();
    // The landing place is fixed here and does not follow the player, who has 0.85 s of warning
    // and 0.62 s of flight to leave the circle. It is moved onto the mesh, so that his agent can
    // stand there.
    const Vec3 hedef = meshte(oyuncu->position(), 3);
    const Ref<Object> telegraf = Telegraf("SicramaTelegraf", true, hedef);
    const ScopeGuard git([telegraf] {
        if (telegraf)
            destroy(telegraf);
    });
    Tetik("Ciglik");
    co_await diskBuyut(telegraf, 0.4f, sicramaYaricap, 0.85f);

    // The agent is off during the flight, where his position is written by hand through the air,
    // and is switched on again only if it was on before.
    const bool ajanAcikti = agent && agent->isEnabled();
    if (agent)
        agent->setEnabled(false);
    const Vec3 kalkis = position();
    TipAyarla(0);
    Tetik("Saldir");
    const Vec3 yon = flat(hedef - kalkis);
    for (float t = 0;;) {
        t += clocks::delta();
        const float k = clamp01(t / 0.62f);
        // The sine lifts him 3.2 m halfway and not at all at the ends, so he comes down exactly on
        // the mark.
        object()->setPosition(lerp(kalkis, hedef, k) + axis::up * 3.2f * std::sin(pi * k));
        if (length(yon) > 0.1f)
            object()->setRotation(lookRotation(normalized(yon)));
        if (k >= 1)
            break;
        co_await nextFrame();
    }

    object()->setPosition(hedef);
    if (ajanAcikti && agent) {
        agent->setEnabled(true);
        if (agent->isOnMesh())
            agent->warp(hedef);
    }
    CameraShake::Request(0.8f, 0.5f);
    SokDalgasi(hedef, sicramaYaricap + 1, 0.45f);
    // The mark goes at the impact, not after the pause below; the guard then finds it already
    // gone.
    if (telegraf)
        destroy(telegraf);
    if (oyuncu && flatDistance(oyuncu->position(), hedef) <= sicramaYaricap)
        OyuncuyaVur(sicramaHasar);
    co_await seconds(0.35f);
    ZorlaKovala();
    ozelMesgul = false;
}

Sequence IskeletKral::KemikSalvo()
{
    if (!oyuncu || !kemikMermi)
        co_return;
    ozelMesgul = true;
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->clearPath();
    OyuncuyaDon();
    Tetik("Ciglik");
    co_await seconds(0.55f);

    // With the default `salvoAdet` he throws 5 bones, or 7 in the second phase.
    const int n = faz2 ? salvoAdet + 2 : salvoAdet;
    const Vec3 agiz = position() + axis::up * 2.2f;
    for (int i = 0; i < n && !health->IsDead() && oyuncu; ++i) {
        // Read anew for each bone, 0.09 s apart, so the volley follows a player who moves while it
        // is thrown.
        const Vec3 nisan = yonu(oyuncu->position() + axis::up * 0.9f - agiz);
        // Fans the bones evenly about the aim: 5 of them turn by -14, -7, 0, 7 and 14, so the
        // middle one flies straight at the player.
        const Vec3 yon = aroundAxis((float(i) - float(n - 1) / 2) * 7, axis::up) * nisan;
        const Ref<Object> kemik = clone(kemikMermi, agiz, lookRotation(yon));
        kemik->setActive(true);
        if (const Ref<Projectile> mermi = kemik->get<Projectile>())
            mermi->Init(faz2 ? 16 : 12, yon, false);
        co_await seconds(0.09f);
    }
    co_await seconds(0.3f);
    ozelMesgul = false;
}

Sequence IskeletKral::LanetHatti()
{
    if (!oyuncu)
        co_return;
    ozelMesgul = true;
    ai->setEnabled(false);
    AjanDur();
    OyuncuyaDon();
    TipAyarla(0);
    Tetik("Saldir");

    // The direction is fixed before the 0.45 s of warning, so a player who steps aside in time
    // escapes the line. It is zero if the player stands exactly on his spot, which is why the
    // rotation below has a fallback.
    const Vec3 yon = yonu(flat(oyuncu->position() - position()));
    const Vec3 bas = position() + yon * 1.6f + axis::up * 0.06f;
    const Ref<Object> yarik = Telegraf("LanetYarik", false, bas - axis::up * 0.06f);
    const ScopeGuard git([yarik] {
        if (yarik)
            destroy(yarik);
    });
    yarik->setPose(bas, lookRotation(length(yon) > 0 ? yon : axis::forward));
    yarik->setLocalScale({2.2f, 0.05f, 0.4f});
    co_await seconds(0.45f);

    constexpr float menzil = 20;
    constexpr float hiz = 13;
    bool vurdu = false;
    for (float boy = 0; boy < menzil && !health->IsDead() && yarik;) {
        boy += hiz * clocks::delta();
        // The box grows from its middle, so the middle moves at half the speed: at a length of 10
        // m it lies 5 m out and the near end stays at `bas`.
        yarik->setPosition(bas + yon * (boy / 2));
        yarik->setLocalScale({2.2f, 0.05f, std::max(boy, 0.4f)});
        if (!vurdu && oyuncu && oyuncuCan) {
            // Splits the player's offset into a part along the line and a part across it. A player
            // 6 m along and 1 m aside is hit when the line grows past 6 m, about 0.46 s after it
            // starts; one 1.4 m aside is missed. `vurdu` limits the line to one hit.
            const Vec3 ofset = flat(oyuncu->position() - bas);
            const float boyunca = dot(ofset, yon);
            const float karsi = std::abs(dot(ofset, cross(axis::up, yon)));
            if (boyunca > 0 && boyunca < boy && karsi < 1.4f &&
                oyuncu->position().y < position().y + 2.5f) {
                OyuncuyaVur(hatHasar);
                CameraShake::Request(0.45f, 0.25f);
                vurdu = true;
            }
        }
        co_await nextFrame();
    }
    for (float t = 0; yarik && t < 0.35f;) {
        t += clocks::delta();
        yarik->setLocalScale({2.2f * (1 - clamp01(t / 0.35f)), 0.05f, menzil});
        co_await nextFrame();
    }
    if (yarik)
        destroy(yarik);
    ZorlaKovala();
    ozelMesgul = false;
}

Sequence IskeletKral::Dash()
{
    if (!oyuncu)
        co_return;
    ozelMesgul = true;
    // The brain writes its agent's speed from its own in every frame: the charge goes there.
    const float hiz0 = ai->TabanHiz();
    const float ivme0 = agent ? agent->acceleration : 0;
    ai->TabanHizAyarla(dashHiz);
    if (agent)
        agent->acceleration = 60;
    // Every way out of the charge gives back his speed and acceleration and frees him for the next
    // attack.
    const ScopeGuard geri([this, hiz0, ivme0] {
        if (ai)
            ai->TabanHizAyarla(hiz0);
        if (agent)
            agent->acceleration = ivme0;
        ozelMesgul = false;
    });
    // His way is marked on the ground from his feet to the player from the charge's first frame,
    // and follows both while he runs: a narrow lane, unlike the curse line's wide crack.
    const Ref<Object> yol = Telegraf("DashTelegraf", false, position());
    const ScopeGuard sil([yol] {
        if (yol)
            destroy(yol);
    });
    // The lane is centred halfway to the player and as long as the gap. Under 0.1 m it keeps its
    // last shape, since dividing by such a length gives no usable direction.
    const auto yolKoy = [&] {
        const Vec3 d = oyuncu ? flat(oyuncu->position() - position()) : Vec3(0);
        const float boy = length(d);
        if (!yol || boy < 0.1f)
            return;
        yol->setPose(position() + d * 0.5f + axis::up * 0.06f, lookRotation(d / boy));
        yol->setLocalScale({dashYolGenislik, 0.04f, boy});
    };
    yolKoy();
    for (float t = 0; t < 0.85f && !health->IsDead() && oyuncu;) {
        t += clocks::delta();
        if (agent && agent->isEnabled() && agent->isOnMesh())
            agent->setDestination(oyuncu->position());
        co_await nextFrame();
        // Placed after the wait, so that it starts from where the agent has moved him meanwhile.
        yolKoy();
    }
    destroyNow(yol);
    // Unlike the slam's, this distance counts height, so a player well above him is out of reach.
    if (!health->IsDead() && oyuncu && distance(position(), oyuncu->position()) < 3.4f) {
        TipAyarla(1);
        Tetik("Saldir");
        co_await seconds(0.35f);
        OyuncuyaVur(dashHasar);
        CameraShake::Request(0.3f, 0.2f);
    }
}

Sequence IskeletKral::Kombo()
{
    if (!oyuncu)
        co_return;
    ozelMesgul = true;
    const int vurus = faz2 ? 3 : 2;
    for (int i = 0; i < vurus; ++i) {
        if (health->IsDead() || !oyuncu)
            break;
        const Vec3 yon = flat(oyuncu->position() - position());
        if (length(yon) > 0.1f)
            object()->setRotation(lookRotation(normalized(yon)));
        for (float t = 0; t < 0.16f;) {
            t += clocks::delta();
            // About 0.9 m of advance per strike: 5.5 m/s for 0.16 s, in the direction read when
            // the strike began.
            if (agent && agent->isEnabled() && agent->isOnMesh())
                agent->move(yonu(yon) * 5.5f * clocks::delta());
            co_await nextFrame();
        }
        TipAyarla(float(i % 2));
        Tetik("Saldir");
        // The last strike has the longer pause. Two strikes take about 1.4 s in all, three about
        // 2.1 s.
        co_await seconds(i == vurus - 1 ? 0.62f : 0.48f);
    }
    ozelMesgul = false;
}

Sequence IskeletKral::MinyonCagir()
{
    // The dead leave the list before it is counted, or they would go on filling the places of new
    // minions.
    std::erase_if(minyonlar, [](const Ref<HealthSystem>& m) { return !m || m->IsDead(); });
    if (!minyonPrefab || int(minyonlar.size()) >= maxMinyon)
        co_return;
    ozelMesgul = true;
    Tetik("Ciglik");
    co_await seconds(0.9f);

    // At most two come at once, and never more than there is room for: with a limit of 3 and two
    // on the list, one comes.
    const int bos = maxMinyon - int(minyonlar.size());
    Random& sans = scenes::random<IskeletKral, 15107>();
    for (int i = 0; i < std::min(2, bos); ++i) {
        const Vec2 nokta = sans.insideCircle();
        // Only the direction of the random point is used; the distance, 4 to 9 m, is drawn
        // separately and measured from the arena's centre, not from him. A point at exactly zero
        // puts the minion at the centre.
        const Vec2 d = glm::length(nokta) > 0 ? glm::normalize(nokta) : Vec2(0);
        const float r = sans.range(4, 9);
        const Vec3 merkez = arenaMerkez ? arenaMerkez->position() : position();
        const Vec3 yer = meshte(merkez + Vec3(d.x * r, 0, d.y * r), 3);
        const Ref<Object> minyon = clone(minyonPrefab, yer, Quat());
        minyon->setActive(true);
        // The list holds health systems, since both the count above and the killing in Olum work
        // through them.
        if (const Ref<HealthSystem> can = minyon->get<HealthSystem>())
            minyonlar.push_back(can);
        if (const Ref<EnemyAI> beyin = minyon->get<EnemyAI>())
            beyin->ZorlaAggro();
        SokDalgasi(yer, 1.6f, 0.4f);
    }
    co_await seconds(0.5f);
    ozelMesgul = false;
}
