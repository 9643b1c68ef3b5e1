// When, what and where to spawn.
#include "endless/enemies/sonsuz_spawner.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/enemies/sonsuz_baski_denetci.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/beat.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float MUTLAK_MIN_ARALIK = 0.17f;
constexpr float shortestInterval = 0.09f;
/// The attack range from which an enemy counts as ranged.
constexpr float MENZILLI_ESIK = 10;
/// With this many alive, none appears ahead of the player.
constexpr int YON_DOGUM_CANLI_ESIK = 55;
constexpr float runningSpeed = 2;
constexpr int upkeepFrames = 4;

constexpr float warmUpMinutes = 6;
constexpr float warmUpCap = 0.8f;
constexpr float warmUpInterval = 1.2f;
/// From here the cap grows again, and the roster's first rows fade.
constexpr float lateMinute = 8;

float bearingOf(Vec3 direction)
{
    return std::atan2(direction.z, direction.x);
}

}  // namespace

void SonsuzSpawner::onCreate()
{
    if (haritaKadrolari.empty())
        return;
    const auto roster =
        std::ranges::find(haritaKadrolari, SonsuzHaritaVeri::Secili().id, &HaritaKadrosu::haritaId);
    // An unknown map or an empty roster leaves the list as it was set.
    if (roster != haritaKadrolari.end() && !roster->dusmanlar.empty())
        dusmanlar = roster->dusmanlar;
}

void SonsuzSpawner::onUpdate()
{
    const SonsuzMod* mod = SonsuzMod::Instance.get();
    if (!mod || !mod->Oyuncu() || mod->Bitti)
        return;
    if (scenes::frame() % upkeepFrames == 0) {
        beat::claim();
        Bakim(*mod);
    }
    OnbellekBakimi();

    // At the cap the countdown stands still, so the rest of the wait resumes once there is room.
    if (CanliSayisi() >= Tavan(mod->Dakika()))
        return;
    sayac -= clocks::delta();
    if (sayac > 0)
        return;
    // Set afresh rather than added to, so a long frame yields one spawn and no backlog.
    sayac = Aralik(mod->Dakika());
    Uret();
}

int SonsuzSpawner::Tavan(float dk) const
{
    const int mostLate = GEC_TAVAN + SonsuzBaskiDenetci::TavanEk() - mutlakTavan;
    const float late = clamp((dk - lateMinute) * GEC_TAVAN_ARTIS_DK, 0, float(mostLate));
    const int growing = roundToInt(float(baslangicTavan) + dk * tavanArtisDk);
    // The early growth stops at the plateau, and only the late share rises past it. With the
    // default fields and no modifiers, minute 6 gives 19 + 51 = 70, held to 60, and minute 20
    // gives 60 + 12 * 1.5 = 78. The bonuses come after the limit, so they can lift the cap above
    // it.
    const int cap = std::min(mutlakTavan + roundToInt(late), growing) + SonsuzMutasyon::TavanEk +
                    SonsuzKat::TavanEk();
    return dk < warmUpMinutes ? roundToInt(SonsuzDenge::Isinma(dk, warmUpCap) * float(cap)) : cap;
}

int SonsuzSpawner::TavanPayi() const
{
    const int hardCap =
        GEC_TAVAN + SonsuzMutasyon::TavanEk + SonsuzKat::TavanEk() + SonsuzBaskiDenetci::TavanEk();
    // Elites are made without regard to the cap, so the count can exceed it; the room is then 0,
    // not negative.
    return std::max(0, hardCap - CanliSayisi());
}

float SonsuzSpawner::Aralik(float dk) const
{
    // The lower limit itself falls from minute 12, reaching the floor of 0.17 - 0.042 = 0.128 at
    // minute 24.
    const float least = lerp(minAralik, MinAralikTabani(dk), inverseLerp(12, 24, dk));
    float interval = std::max(least, baslangicAralik - dk * aralikDususDk) *
                     SonsuzMutasyon::AralikCarpan / SonsuzKat::SpawnHizCarpan();
    if (dk < warmUpMinutes)
        interval *= SonsuzDenge::Isinma(dk, warmUpInterval);
    const float pressure = std::max(1.0f, SonsuzBaskiDenetci::SpawnHizEk());
    // The modifiers may have taken the interval below the floor, so it is applied again. Pressure
    // shortens both, and only the last limit withstands it: at minute 24, with no other modifier,
    // a pressure of 2 gives 0.064, raised to 0.09.
    return std::max({interval / pressure, MinAralikTabani(dk) / pressure, shortestInterval});
}

float SonsuzSpawner::MinAralikTabani(float dk)
{
    return MUTLAK_MIN_ARALIK - 0.07f * inverseLerp(12, 32, dk);
}

float SonsuzSpawner::YonDogumOlasiligi(float dk)
{
    return 0.7f * inverseLerp(8, 14, dk);
}

const SonsuzSpawner::Kayit* SonsuzSpawner::Sec(float dk) const
{
    float toplamAgirlik = 0;
    for (const Kayit& row : dusmanlar) {
        if (dk >= row.minDakika)
            toplamAgirlik += EtkinAgirlik(row, dk);
    }
    if (toplamAgirlik <= 0)
        return nullptr;

    // Each unlocked row takes its weight off the draw, and the one that uses it up is picked. With
    // weights 10 and 30, a draw of 20 leaves 10 after the first row, so the second is picked.
    float left = rng().value() * toplamAgirlik;
    for (const Kayit& row : dusmanlar) {
        if (dk < row.minDakika)
            continue;
        left -= EtkinAgirlik(row, dk);
        if (left <= 0)
            return &row;
    }
    // Reached when rounding leaves a sliver of the draw. The positive total proves that the list
    // is not empty.
    return &dusmanlar.back();
}

float SonsuzSpawner::EtkinAgirlik(const Kayit& k, float dk) const
{
    // The first rows give way to later ones. At minute 20 a row from minute 0 has 1.4 growth times
    // 0.34 fade, about 0.48 of its weight, while one from minute 10 has 2.4 times its own, before
    // any ranged boost.
    const bool fades = dk > lateMinute && k.minDakika < 2;
    const float fade = fades ? std::max(0.22f, 1 - 0.055f * (dk - lateMinute)) : 1;
    const float boost =
        Menzilli(k) ? lerp(1, std::max(1.0f, menzilliGecCarpan), inverseLerp(20, 32, dk)) : 1;
    const float growth = 1 + (0.02f + 0.012f * k.minDakika) * std::max(0.0f, dk - k.minDakika);
    return boost * fade * k.agirlik * growth;
}

bool SonsuzSpawner::Menzilli(const Kayit& k)
{
    // Worked out once and kept in the row, so a later change to the template's attack range goes
    // unnoticed. A template without a brain counts as not ranged.
    if (!k.menzilliOnbellek) {
        const Ref<EnemyAI> brain = k.sablonObje ? k.sablonObje->get<EnemyAI>() : nullptr;
        k.menzilliOnbellek = brain && brain->attackRange >= MENZILLI_ESIK;
    }
    return *k.menzilliOnbellek;
}

Vec3 SonsuzSpawner::SpawnNoktasi(Vec3 merkez, bool arkaya)
{
    const float dk = SonsuzMod::Instance ? SonsuzMod::Instance->Dakika() : 0;
    const Ref<Camera> camera = Camera::main();
    const float aheadChance = YonDogumOlasiligi(dk);
    const bool ahead = !arkaya && CanliSayisi() < YON_DOGUM_CANLI_ESIK && aheadChance > 0 &&
                       rng().chance(aheadChance) && length(OyuncuHiz()) > runningSpeed;

    float bearing = 0;
    // Up to 1.4 radians, about 80 degrees, either side of straight behind. Without a camera this
    // falls through to the full circle, as `ahead` is false whenever `arkaya` is set.
    if (arkaya && camera)
        bearing = bearingOf(camera->forward()) + pi + rng().range(-1.4f, 1.4f);
    else if (ahead)
        bearing = bearingOf(OyuncuHiz()) + rng().range(-0.9f, 0.9f);
    else
        bearing = rng().range(0, tau);

    // Spawns ahead and late ones come closer: at minute 35, ahead, the factor is 0.6 * 0.72 =
    // 0.432, so 20 to 30 metres become about 8.6 to 13.
    const float closeness = (ahead ? 0.6f : 1) * (1 - 0.28f * inverseLerp(15, 35, dk));
    return ZeminHizala(merkez + onCircle(bearing, closeness * rng().range(spawnMin, spawnMax)));
}

Vec3 SonsuzSpawner::ZeminHizala(Vec3 duz)
{
    if (EnemyAI::SonsuzZemin)
        return withY(duz, ArenaUretici::GorunenYukseklik(duz.x, duz.z));
    // The ray starts 30 above the point and reaches 50 below it; where it meets nothing, the
    // height is 0.
    const auto ground =
        physics::raycast(duz + Vec3(0, 30, 0), axis::down, 80, layers::all, Triggers::Ignore);
    return withY(duz, ground ? ground->point.y : 0);
}

Vec3 SonsuzSpawner::OyuncuHiz()
{
    // Looked for once: a player without a body of his own never gets one.
    if (!std::exchange(oyuncuGovdeArandi, true) && SonsuzMod::Instance &&
        SonsuzMod::Instance->Oyuncu())
        oyuncuGovde = SonsuzMod::Instance->Oyuncu()->get<CharacterController>();
    return oyuncuGovde ? oyuncuGovde->velocity() : Vec3(0);
}
