/*
 * Runs boss attacks with magma columns, ash walls and clouds, charges, falling rocks, rings and
 * dives. Each onUpdate tests the range, asks a timer per attack and starts a Sequence when its
 * turn has come; the phase sets the periods and the size of the volleys. The marked attacks fix
 * their place first, warn, and only then strike. Sequences span many frames, so the player or a
 * telegraph may vanish during a wait and is checked again after it. The flags hucumda and dalista
 * keep a second charge or dive from starting while one is running.
 */
#include "endless/enemies/volkan_saldirilari.h"

#include "endless/arenas/oto_mesh.h"
#include "endless/enemies/boss_gorunum.h"
#include "endless/enemies/boss_telegraflari.h"
#include "endless/enemies/sonsuz_flas.h"
#include "feedback/sound/sonsuz_ses.h"
#include "player/camera_shake.h"

namespace {

using namespace BossGorunum;

constexpr float columnScatter = 7;
constexpr float columnWidth = 3.6f;

constexpr float wallWidth = 18;
constexpr float wallReach = 1.54f;  ///< To either side of its middle, along its way.
constexpr float cloudRadius = 3.6f;
constexpr float cloudSpeed = 3.2f;
constexpr float cloudLife = 6;

constexpr float chargeRadius = 6;  ///< Of the landing. No charge starts from closer than this.
constexpr float dashRadius = 3;
constexpr float chargeShare = 0.8f;
constexpr float rockScatter = 9;
constexpr float rockRadius = 2.6f;
constexpr float rockWarning = 1.3f;

constexpr float diveRadius = 5;
constexpr float diveWarning = 1.3f;
constexpr float heartColumnPace = 1.7f;
constexpr float shockLife = 0.4f;

float heightAboveGround(Vec3 point)
{
    return point.y - BossSaldiriTaban::ZeminY(point.x, point.z);
}

/// Removes a telegraph, and tells whether it caught the player. Either may be gone.
bool resolve(Ref<DaireTelegraf> circle, Ref<Object> player)
{
    if (!circle)
        return false;
    destroy(circle->object());
    return player && circle->Icinde(player->position());
}

void show(const std::vector<Ref<Renderer>>& renderers, bool shown)
{
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer)
            renderer->setEnabled(shown);
    }
}

}  // namespace

void SaldiriMagmaSutun::onStart()
{
    BossSaldiriTaban::onStart();
    sonraki = clocks::now() + 2.5f;
}

void SaldiriMagmaSutun::onUpdate()
{
    // The range is tested first, so out of range the timer is not even asked.
    if (!Menzilde(MENZIL) || !SirasiGeldi(sonraki, FazaGore(4.1f, 3.3f, 2.6f)))
        return;
    // Each column picks its target after its own delay, so the later ones follow a moving player.
    // Only the first aims straight at him; the others are scattered around him.
    for (int k = 0; k < FazaGore(2, 3, 4); ++k)
        start(Sutun(float(k) * 0.22f, k == 0));
}

Sequence SaldiriMagmaSutun::Sutun(float gecikme, bool ayaga)
{
    co_await Bekle(gecikme);
    if (!oyuncu)
        co_return;
    const Vec3 target = Zeminde(OyuncuCivari(ayaga ? 0 : columnScatter));
    const auto circle = DaireTelegraf::Olustur(target, YARICAP, TELEGRAF, KorTelMat(), KorMat());
    Sahiplen(circle->object());
    if (ayaga)
        SonsuzSes::Elit();
    co_await seconds(TELEGRAF);

    // The telegraph may have been removed during the wait; the attack then ends without a blast.
    if (!circle)
        co_return;
    SonsuzFlas::Patlama(target);
    // The place was fixed when the warning appeared, but the verdict rests on where the player
    // stands now, so leaving in time saves him.
    if (resolve(circle, oyuncu)) {
        HasarVer(1);
        SonsuzSes::Patlama();
    }
    co_await Yuksel(target);
    co_await KorGolu(target);
}

Sequence SaldiriMagmaSutun::Yuksel(Vec3 hedef)
{
    const Ref<Object> column = Sekil(Shape::Cube, LavMat(), {.name = "MagmaSutun"});
    co_await tween(0.35f, [&](float t) {
        const float height = lerp(0.2f, 7, t);
        // The centre sits at half the height, which keeps the foot on the ground while the column
        // grows: at 7 high it is at 3.5.
        column->setPosition(hedef + axis::up * (height / 2));
        YatayOlcekle(column, columnWidth, height);
    });
    destroy(column, 0.25f);
}

Sequence SaldiriMagmaSutun::KorGolu(Vec3 hedef)
{
    const Ref<Object> pool =
        Sekil(Shape::Cylinder, LavMat(), {.name = "KorGolu", .position = hedef + axis::up * 0.06f});
    float tick = 0;
    co_await tween(KOR_OMUR, [&](float t) {
        Yak(tick, hedef, YARICAP);
        // KOR_OMUR * (1 - t) is the time left, so the pool shrinks only in its last 0.8 s: with
        // 0.4 s left it has 0.3 + 0.7 * 0.5 = 0.65 of its width. This counts on lerp stopping at
        // 1. The burning radius stays YARICAP throughout.
        YatayOlcekle(pool, 2 * YARICAP * lerp(0.3f, 1, KOR_OMUR * (1 - t) / 0.8f), 0.05f);
    });
    destroy(pool);
}

void SaldiriKulFirtinasi::onStart()
{
    BossSaldiriTaban::onStart();
    sonrakiDuvar = clocks::now() + 3;
    sonrakiBulut = clocks::now() + 5;
}

void SaldiriKulFirtinasi::onUpdate()
{
    if (!Menzilde(MENZIL))
        return;
    if (SirasiGeldi(sonrakiDuvar, FazaGore(6.4f, 5.2f, 4.2f)))
        start(Duvar());
    if (SirasiGeldi(sonrakiBulut, FazaGore(5.8f, 4.6f, 3.6f))) {
        for (int k = 0; k < FazaGore(1, 2, 3); ++k)
            start(Bulut(float(k) * 0.3f));
    }
}

// The direction is fixed before the warning, and the mark covers 18 units ahead of the boss. The
// wall's middle runs from 2 to 16, so with its reach of 1.54 it strikes between 0.46 and 17.54,
// within the mark.
Sequence SaldiriKulFirtinasi::Duvar()
{
    const Vec3 from = Zeminde(position());
    const Vec3 ahead = OyuncuyaYon();
    const Quat facing = lookRotation(ahead);
    const Ref<Object> mark = Sekil(Shape::Cube, KulTelMat(),
                                   {.name = "KulIzi",
                                    .position = from + ahead * (wallWidth / 2) + axis::up * 0.06f,
                                    .rotation = facing,
                                    .scale = {wallWidth, 0.05f, wallWidth}});
    SonsuzSes::Elit();
    co_await seconds(0.9f);

    destroy(mark);
    if (!oyuncu)
        co_return;
    const Ref<Object> wall =
        Sekil(Shape::Cube, KulMat(),
              {.name = "KulDuvari", .rotation = facing, .scale = {wallWidth, 3.2f, 2.2f}});
    bool hit = false;
    co_await tween(1.6f, [&](float t) {
        wall->setPosition(Zeminde(from + ahead * lerp(2, 16, t), 1.6f));
        if (hit || !oyuncu)
            return;
        // In the wall's own axes z runs along its way and x along its width, so the tests below
        // hold whichever way it faces. Height is not tested, so a jump does not help. Once `hit`
        // is set the wall does no more damage.
        const Vec3 offset = wall->toLocalDirection(oyuncu->position() - wall->position());
        hit = std::abs(offset.z) < wallReach && std::abs(offset.x) < wallWidth / 2;
        if (hit) {
            HasarVer(1);
            SonsuzSes::Patlama();
        }
    });
    destroy(wall);
}

Sequence SaldiriKulFirtinasi::Bulut(float gecikme)
{
    co_await Bekle(gecikme);
    if (!oyuncu)
        co_return;
    // This is the player's place at the start and is not updated: the cloud drifts there, halts
    // within 0.5 of it and goes on burning.
    const Vec3 target = oyuncu->position();
    Vec3 point = position() + normalized(target - position()) * 3.0f;
    const Ref<Object> cloud = Sekil(Shape::Sphere, KulMat(), {.name = "KulBulutu"});
    float tick = 0;
    co_await tween(cloudLife, [&](float t) {
        if (flatDistance(point, target) > 0.5f)
            point += normalized(flat(target - point)) * (cloudSpeed * clocks::delta());
        cloud->setPosition(Zeminde(point, 1.2f));
        // The third argument of lerp is the time left in seconds, so the cloud narrows during its
        // last second, while Yak keeps the full radius.
        const float width = 2 * cloudRadius * lerp(0.3f, 1, cloudLife * (1 - t));
        YatayOlcekle(cloud, width, 0.55f * width);
        Yak(tick, point, cloudRadius);
    });
    destroy(cloud);
}

void SaldiriBazaltCarpma::onStart()
{
    BossSaldiriTaban::onStart();
    sonrakiHucum = clocks::now() + 3.5f;
    sonrakiKaya = clocks::now() + 2;
}

void SaldiriBazaltCarpma::onUpdate()
{
    if (!Menzilde(MENZIL))
        return;
    // Tested before SirasiGeldi, so the timer is not asked while no charge can start. The distance
    // also gives Hucum a way longer than zero, from which it turns and sizes its lane.
    const bool mayCharge = !hucumda && OyuncuyaUzaklik(position()) > chargeRadius;
    if (mayCharge && SirasiGeldi(sonrakiHucum, FazaGore(7.5f, 6.2f, 5.0f)))
        start(Hucum());
    if (SirasiGeldi(sonrakiKaya, FazaGore(5.0f, 4.0f, 3.2f))) {
        for (int k = 0; k < FazaGore(3, 4, 5); ++k)
            start(Kaya(float(k) * 0.15f));
    }
}

Sequence SaldiriBazaltCarpma::Hucum()
{
    // Held until the landing, as two charges at once would both set the boss's position. Rocks may
    // still fall meanwhile.
    hucumda = true;
    const Vec3 target = Zeminde(oyuncu->position());
    const Vec3 way = flat(target - position());
    const Ref<Object> lane = Sekil(Shape::Cube, KorTelMat(),
                                   {.name = "HucumYolu",
                                    .position = Zeminde(position() + way / 2.0f, 0.06f),
                                    .rotation = lookRotation(way),
                                    .scale = {4, 0.05f, length(way)}});
    const Ref<Object> circle =
        Sahiplen(DaireTelegraf::Olustur(target, chargeRadius, 1, KorTelMat(), KorMat())->object());
    SonsuzSes::Elit();
    co_await seconds(1);

    destroy(lane);
    destroy(circle);
    co_await Atil(target);
    hucumda = false;
}

Sequence SaldiriBazaltCarpma::Atil(Vec3 hedef)
{
    const Vec3 from = position();
    bool hit = false;
    // The dash and the landing share `hit`, so a charge hurts at most once: a player caught within
    // 3 on the way is spared by the landing's 6.
    const auto strikeWithin = [&](float radius) {
        if (!hit && OyuncuyaUzaklik(position()) < radius) {
            hit = true;
            HasarVer(chargeShare);
        }
    };
    co_await tween(0.55f, [&](float t) {
        // The present height above the ground is carried over to the next point, so the boss
        // follows slopes instead of cutting through them.
        object()->setPosition(Zeminde(lerp(from, hedef, t), heightAboveGround(position())));
        strikeWithin(dashRadius);
    });

    SonsuzFlas::Patlama(position());
    SonsuzSes::Patlama();
    CameraShake::Request(0.6f, 0.4f);
    destroy(YerHalkasi("HucumSok", OtoMesh::Halka(0.8f, 0.05f), KorMat(), Zeminde(position()),
                       chargeRadius),
            shockLife);
    strikeWithin(chargeRadius);
}

Sequence SaldiriBazaltCarpma::Kaya(float gecikme)
{
    static const Shared<Material> basalt = OpakEmisif({0.22f, 0.19f, 0.18f}, 0);

    co_await Bekle(gecikme);
    if (!oyuncu)
        co_return;
    const Vec3 target = Zeminde(OyuncuCivari(rockScatter));
    const auto circle =
        DaireTelegraf::Olustur(target, rockRadius, rockWarning, KorTelMat(), KorMat());
    Sahiplen(circle->object());
    co_await seconds(rockWarning);

    if (!circle)
        co_return;
    // Judged when the warning ends, before the rock drops. The damage waits the 0.18 s until it
    // lands, so stepping out during the fall comes too late.
    const bool hit = resolve(circle, oyuncu);
    const Ref<Object> rock =
        Sekil(Shape::Cube, basalt,
              {.name = "Kaya", .rotation = rng().rotation(), .scale = {2.2f, 2, 2.2f}});
    co_await tween(0.18f,
                   [&](float t) { rock->setPosition(target + axis::up * lerp(14, 0.9f, t)); });

    SonsuzFlas::Patlama(target);
    if (hit) {
        HasarVer(0.7f);
        SonsuzSes::Patlama();
    }
    destroy(rock, 1.2f);
}

void SaldiriVolkanKalbi::onStart()
{
    BossSaldiriTaban::onStart();
    sonrakiHalka = clocks::now() + 3;
    sonrakiDalis = clocks::now() + 8;
}

void SaldiriVolkanKalbi::onUpdate()
{
    if (faz > 0 && !sutun && Hazir()) {
        sutun = object()->add<SaldiriMagmaSutun>();
        sutun->periyotCarpan = heartColumnPace;
    }
    // Stands before the return below, so it also runs during a dive and out of range, and while
    // `sutun` is still empty.
    Aktar(sutun);
    if (dalista || !Menzilde(MENZIL))
        return;
    if (SirasiGeldi(sonrakiHalka, FazaGore(6.6f, 5.4f, 4.4f))) {
        for (int k = 0; k < FazaGore(1, 1, 2); ++k)
            start(Halka(float(k) * 0.9f));
    }
    if (SirasiGeldi(sonrakiDalis, FazaGore(10.0f, 8.5f, 7.0f)))
        start(Dalis());
}

Sequence SaldiriVolkanKalbi::Halka(float gecikme)
{
    return HalkaYay(gecikme, "ErupsiyonHalka", KorMat(), HALKA, SonsuzSes::Patlama);
}

Sequence SaldiriVolkanKalbi::Dalis()
{
    // Keeps onUpdate from starting rings or a second dive until the boss is up again.
    dalista = true;
    const Vec3 from = position();
    const Vec3 below = from + axis::down * 4.0f;
    SonsuzFlas::Patlama(from);
    co_await tween(0.45f, [&](float t) { object()->setPosition(lerp(from, below, t)); });

    std::vector<Ref<Renderer>> body = getAllInChildren<Renderer>();
    // Renderers that are already off are left out, or surfacing would show parts that were hidden
    // before the dive.
    std::erase_if(body, [](const Ref<Renderer>& it) { return !it->isEnabled(); });
    show(body, false);
    const Vec3 target = Zeminde(oyuncu ? oyuncu->position() : from);
    const auto circle =
        DaireTelegraf::Olustur(target, diveRadius, diveWarning, LavTelMat(), LavMat());
    Sahiplen(circle->object());
    // Held in place, or its brain would walk it back up to the surface, unseen.
    co_await tween(diveWarning, [&](float) { object()->setPosition(below); });

    // The height is that of `from`, as the present position lies 4 lower: a boss that stood 0.5
    // above the ground would now read -3.5 and come up buried.
    object()->setPosition(target + axis::up * heightAboveGround(from));
    show(body, true);
    SonsuzFlas::Patlama(target);
    SonsuzSes::Patlama();
    CameraShake::Request(0.7f, 0.45f);
    destroy(YerHalkasi("DalisSok", OtoMesh::Halka(0.8f, 0.05f), KorMat(), target, diveRadius),
            shockLife);
    if (resolve(circle, oyuncu))
        HasarVer(1.1f);
    dalista = false;
}
