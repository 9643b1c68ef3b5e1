/*
 * Turns some newly spawned enemies into variants, and helps the variants to find and hurt the
 * player and to draw warnings. Uygula makes one random draw and adds at most one component, whose
 * Kur then sets it up. The counts of snipers, gunners and divers are global and are compared here
 * with a ceiling. The player is cached once found, and the damage helpers work through that cache.
 * Sifirla clears the counts, Bastir and the cache, but leaves Acik alone.
 */
#include "endless/enemies/sonsuz_varyant.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/dalici_varyant.h"
#include "endless/enemies/mutant_varyant.h"
#include "endless/enemies/nisanci_varyant.h"
#include "endless/enemies/topcu_varyant.h"
#include "enemies/enemy_ai.h"
#include "hud/hasar_yon_gostergesi.h"
#include "platform/physics/physics.h"
#include "platform/render/ribbon.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"
#include "player/player_controller.h"

namespace SonsuzVaryant {

namespace {

constexpr std::array MUTANT_TURLER{MutantVaryant::Tur::Cevik, MutantVaryant::Tur::Bolunen,
                                   MutantVaryant::Tur::Patlayan};

/// A chance that appears at some minute, and then grows up to a limit.
struct Odds {
    float fromMinute;
    float first;
    float perMinute;
    float most;

    // Snipers at minute 8 have 0.03 + 0.008 * 4 = 0.062, and from minute 10.25 on they stay at
    // 0.08.
    float at(float dk) const
    {
        return dk < fromMinute ? 0 : std::min(most, first + perMinute * (dk - fromMinute));
    }
};

constexpr Odds sniperOdds{.fromMinute = 4, .first = 0.03f, .perMinute = 0.008f, .most = 0.08f};
constexpr Odds gunnerOdds{.fromMinute = 3, .first = 0.04f, .perMinute = 0.01f, .most = 0.12f};
constexpr Odds diverOdds{.fromMinute = 3, .first = 0.04f, .perMinute = 0.006f, .most = 0.1f};
constexpr Odds mutantOdds{.fromMinute = 5, .first = 0.03f, .perMinute = 0.004f, .most = 0.1f};
constexpr int mostSnipers = 3;
constexpr int mostGunners = 4;
constexpr int mostDivers = 5;
constexpr int heaviestDiver = 150;
constexpr int ringPoints = 20;

Ref<Object> oyuncu;

}  // namespace

void Sifirla()
{
    NisanciSayi = TopcuSayi = DaliciSayi = 0;
    Bastir = false;
    oyuncu = nullptr;
}

// From minute 15 the ceilings rise by half, rounded up: 3 becomes 5, 4 becomes 6 and 5 becomes 8.
int Tavan(int taban, float dk)
{
    return dk < 15 ? taban : ceilToInt(1.5f * float(taban));
}

void Uygula(Ref<Object> go, Ref<Object> sablon, Ref<EnemyAI> ai, Ref<HealthSystem> hs, int tabanHP,
            float dk)
{
    if (!Acik || Bastir || !go || !ai || !hs)
        return;
    const float hc = SonsuzMod::Instance ? SonsuzMod::Instance->DusmanHasarCarpan() : 1;
    const bool canDive =
        tabanHP <= heaviestDiver && ai->attackStyle != EnemyAI::AttackStyle::Ranged;

    // One draw, of which each kind in turn takes its slice.
    float left = rng().value();
    // At minute 6 the slices are 0.046, 0.07, 0.058 and 0.034. A draw of 0.1 leaves 0.054 after
    // the snipers and -0.016 after the gunners, so it makes a gunner. With the gunners full their
    // slice is not taken, and 0.054 less 0.058 makes a diver, if the enemy can dive.
    const auto wins = [&](const Odds& odds) {
        left -= odds.at(dk);
        return left < 0;
    };
    // Mutants come last and, unlike the others, have no ceiling.
    if (NisanciSayi < Tavan(mostSnipers, dk) && wins(sniperOdds))
        go->add<NisanciVaryant>()->Kur(hs, hc);
    else if (TopcuSayi < Tavan(mostGunners, dk) && wins(gunnerOdds))
        go->add<TopcuVaryant>()->Kur(hs, hc);
    else if (canDive && DaliciSayi < Tavan(mostDivers, dk) && wins(diverOdds))
        go->add<DaliciVaryant>()->Kur(ai, hs, hc);
    else if (wins(mutantOdds))
        go->add<MutantVaryant>()->Kur(rng().pick(MUTANT_TURLER), ai, hs, sablon, hc);
}

Ref<Object> Oyuncu()
{
    // The scene is searched only while the cache is empty, as variants ask for the player in each
    // frame.
    if (!oyuncu) {
        if (const Ref<PlayerController> body = findFirst<PlayerController>())
            oyuncu = body->object();
    }
    return oyuncu;
}

Ref<HealthSystem> OyuncuCan()
{
    // The call to Oyuncu() fills the cache that the rest of the line reads.
    return Oyuncu() ? oyuncu->get<HealthSystem>() : nullptr;
}

float Zemin(float x, float z, float yedek)
{
    return EnemyAI::SonsuzZemin ? ArenaUretici::GorunenYukseklik(x, z) : yedek;
}

bool GorusAcik(Vec3 bas, Vec3 son)
{
    return !physics::linecast(bas, son, DUNYA, Triggers::Ignore);
}

bool OyuncuyaVur(Vec3 kaynak, int hasar)
{
    const Ref<HealthSystem> health = OyuncuCan();
    if (!health || health->IsDead() || health->GeciciDokunulmazMi())
        return false;
    health->TakeDamage(std::max(1, hasar));
    HasarYonGostergesi::Goster(kaynak);
    return true;
}

bool OyuncuyaAlan(Vec3 merkez, float yaricap, int hasar)
{
    // The distance is tested first, so that nobody outside the radius is hurt. False can thus mean
    // out of reach as well as not to be hurt now.
    return Oyuncu() && flatDistance(oyuncu->position(), merkez) <= yaricap &&
           OyuncuyaVur(merkez, hasar);
}

Ref<Line> CizgiOlustur(std::string ad, Ref<Object> ebeveyn)
{
    const Ref<Line> line = Object::create(std::move(ad), ebeveyn)->add<Line>();
    line->setMaterial(resources::load<Material>("PikselEfekt/PE_Kivilcim"));
    line->setEnabled(false);
    return line;
}

Ref<Line> HalkaOlustur()
{
    const Ref<Line> ring = CizgiOlustur("UyariHalkasi");
    ring->object()->setRotation(euler(90, 0, 0));
    ring->liesFlat = true;
    ring->loops = true;
    ring->setWidth(0.24f);
    return ring;
}

void HalkaCiz(Line& lr, Vec3 merkez, float yaricap)
{
    lr.points.clear();
    for (int i = 0; i < ringPoints; ++i) {
        const Vec3 point = merkez + onCircle(tau * float(i) / ringPoints, yaricap);
        // Each point takes the ground height beneath itself, so the ring follows slopes; the 0.07
        // lifts it clear of the surface.
        lr.points.push_back(withY(point, Zemin(point.x, point.z, merkez.y) + 0.07f));
    }
    lr.setEnabled(true);
}

void HalkaYanipSon(Line& lr, Color renk, float siklik)
{
    // At a `siklik` of 2 it shows the pale colour for 0.25 s, then `renk` for 0.25 s.
    lr.setColor(repeat(clocks::now() * siklik, 1) < 0.5f ? Color{1, 0.92f, 0.6f} : renk);
}

}  // namespace SonsuzVaryant
