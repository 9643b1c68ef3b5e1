#include "endless/loot/sonsuz_sunak.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/core/sonsuz_kat.h"
#include "enemies/enemy_ai.h"
#include "hud/minimap_controller.h"
#include "platform/physics/physics.h"

namespace {

constexpr float MIN_ARA = 40;
constexpr float MIN_OYUNCU = 22;
constexpr float KENAR_PAY = 30;
constexpr float ADIM = 2;
constexpr int ADIM_SAYI = 14;
constexpr float TABAN_PAY = 2.5f;
/// The rise of one step up a slope of 40 degrees.
constexpr float MAX_TIRMANIS = 1.6781992f;

constexpr int gridSide = 4;
constexpr int triesPerCell = 14;
constexpr int walkDirections = 8;
constexpr int cursedEvery = 3;
constexpr float altarClearance = 18;
constexpr float mapMargin = 4;
/// Half the widest base of what stands on a found point: the altar's steps.
constexpr float footprint = 1.2f;
constexpr float clearanceHeight = 1.4f;
/// The rise of the ground under an altar's bottom step that its foundation may show at once.
constexpr float flatEnough = 0.25f;
/// How far a floor found under a point may stand above the ground there and still be that ground.
constexpr float groundTolerance = 0.3f;
constexpr LayerMask solids = layers::allBut(layers::ignoreRays, layers::player, layers::enemy);

float ZeminY(Vec3 p)
{
    if (EnemyAI::SonsuzZemin)
        return ArenaUretici::GorunenYukseklik(p.x, p.z);
    const auto hit =
        physics::raycast(p + axis::up * 30.0f, axis::down, 60, layers::all, Triggers::Ignore);
    return hit ? hit->point.y : 0;
}

/// The arena's square, as the minimap shows it, and the ground in it as seen from the player.
class Saha {
public:
    explicit Saha(Vec3 oyuncuPoz) : tabanY(ZeminY(flat(oyuncuPoz)))
    {
        if (const Ref<MinimapController> map = findFirst<MinimapController>()) {
            haritaMerkez = map->worldMin + map->worldSize / 2;
            haritaYarim = std::max(40.0f, map->worldSize / 2 - KENAR_PAY);
            sinir = map->worldSize / 2 - mapMargin;
        }
    }

    /// A random point at height 0, between two corners given as fractions of the square.
    Vec3 Rastgele(Vec2 min, Vec2 max) const
    {
        const Vec2 share{rng().range(min.x, max.x), rng().range(min.y, max.y)};
        const Vec2 point = haritaMerkez + (2.0f * share - 1.0f) * haritaYarim;
        return {point.x, 0, point.y};
    }

    /// The ground at a point, if anything may stand there.
    std::optional<Vec3> Yer(Vec3 p) const
    {
        if (!HaritaIcinde(p) || (SonsuzSunak::NoktaYasak && SonsuzSunak::NoktaYasak(p)))
            return {};
        const Vec3 ground = withY(p, ZeminY(p));
        return Erisilebilir(ground) && Bos(ground) ? std::optional(ground) : std::nullopt;
    }

private:
    bool HaritaIcinde(Vec3 p) const
    {
        return std::abs(p.x - haritaMerkez.x) < sinir && std::abs(p.z - haritaMerkez.y) < sinir;
    }

    bool Alcak(float y) const { return y - tabanY < TABAN_PAY; }

    /// Whether nothing solid but the ground under it stands where an altar or a chest would: the
    /// height function knows nothing of rocks, ruins and the ring of walls.
    static bool Bos(Vec3 ground)
    {
        const auto floor =
            physics::raycast(ground + axis::up * 30.0f, axis::down, 60, solids, Triggers::Ignore);
        if (floor && floor->point.y > ground.y + groundTolerance)
            return false;
        std::array<Ref<Collider>, 8> found;
        for (const Ref<Collider>& other : physics::overlapSphere(
                 ground + axis::up * clearanceHeight, footprint, found, solids, Triggers::Ignore)) {
            if (!floor || other != floor->collider)
                return false;
        }
        return true;
    }

    bool Erisilebilir(Vec3 p) const
    {
        if (Alcak(p.y))
            return true;
        for (int k = 0; k < walkDirections; ++k) {
            if (Inilebilir(p, onCircle(tau * float(k) / walkDirections, ADIM)))
                return true;
        }
        return false;
    }

    /// Whether a straight walk comes down to low ground, with no step too steep.
    bool Inilebilir(Vec3 p, Vec3 adim) const
    {
        float height = p.y;
        for (int n = 1; n <= ADIM_SAYI; ++n) {
            const float next = ZeminY(p + adim * float(n));
            if (std::abs(height - next) > MAX_TIRMANIS)
                return false;
            if (Alcak(next))
                return true;
            height = next;
        }
        return false;
    }

    Vec2 haritaMerkez{0};
    float haritaYarim = 170;
    float sinir = infinity;
    float tabanY;
};

/// The grid's cells in a random order, the four corners first.
std::vector<Vec2> cellOrder()
{
    const auto isEdge = [](int index) { return index == 0 || index == gridSide - 1; };
    std::vector<Vec2> corners;
    std::vector<Vec2> others;
    for (int i = 0; i < gridSide; ++i) {
        for (int j = 0; j < gridSide; ++j)
            (isEdge(i) && isEdge(j) ? corners : others).emplace_back(i, j);
    }
    rng().shuffle(corners);
    rng().shuffle(others);
    corners.insert(corners.end(), others.begin(), others.end());
    return corners;
}

/// Whether an altar may stand at `p`: clear of the player's start and of the other altars.
bool isClear(Vec3 p, Vec3 start, std::span<const Vec3> altars)
{
    const auto isNear = [&](Vec3 altar) { return distance(p, altar) < MIN_ARA; };
    return flatDistance(p, start) >= MIN_OYUNCU && std::ranges::none_of(altars, isNear);
}

/// `p` when its ground is near enough flat, or else the flattest allowed ground a few steps round
/// it: a dune's flank often levels out in its hollow or on its crest, well within the cell.
Vec3 flattestNear(const Saha& saha, Vec3 p, Vec3 start, std::span<const Vec3> altars)
{
    constexpr float reaches[] = {2.5f, 5, 8, 12};
    constexpr int directions = 8;
    Vec3 best = p;
    float leastRise = SonsuzSunak::Egim(p);
    for (const float reach : reaches) {
        for (int k = 0; k < directions && leastRise > flatEnough; ++k) {
            const Vec3 near = withY(p + onCircle(tau * float(k) / directions, reach), 0);
            if (!isClear(near, start, altars))
                continue;
            const auto ground = saha.Yer(near);
            if (!ground)
                continue;
            const float rise = SonsuzSunak::Egim(*ground);
            if (rise < leastRise) {
                leastRise = rise;
                best = *ground;
            }
        }
    }
    return best;
}

/// A cell's place for an altar: the first allowed point, or where its ground is not near enough
/// flat, the flattest allowed ground round it. The points are drawn as ever, so the rest of the run
/// is drawn the same.
std::optional<Vec3> findInCell(const Saha& saha, Vec2 cell, Vec3 start,
                               std::span<const Vec3> altars)
{
    for (int i = 0; i < triesPerCell; ++i) {
        const Vec3 p =
            saha.Rastgele((cell + 0.15f) / float(gridSide), (cell + 0.85f) / float(gridSide));
        if (!isClear(p, start, altars))
            continue;
        if (const auto ground = saha.Yer(p))
            return flattestNear(saha, *ground, start, altars);
    }
    return {};
}

bool anyWithin(std::span<const Vec3> points, Vec3 p, float radius)
{
    return std::ranges::any_of(points, [&](Vec3 it) { return flatDistance(it, p) < radius; });
}

}  // namespace

void SonsuzSunak::Dagit(Vec3 merkez)
{
    yerlesikler.clear();
    Aktifler.clear();
    ToplamSunak = 0;
    alinanSunak = 0;
    sunakCanToplami = 0;

    const Saha saha(merkez);
    for (const Vec2 cell : cellOrder()) {
        if (ToplamSunak >= SonsuzKat::SunakSayisi())
            break;
        if (const auto ground = findInCell(saha, cell, merkez, yerlesikler))
            Olustur(*ground);
    }
}

void SonsuzSunak::Olustur(Vec3 p)
{
    const Ref<Object> object = Object::create("Sunak");
    object->setPosition(p);
    const Ref<SonsuzSunak> altar = object->add<SonsuzSunak>();
    altar->lanetli = ++ToplamSunak % cursedEvery == 0;
    Aktifler.push_back(altar);
    yerlesikler.push_back(p);
}

std::optional<Vec3> SonsuzSunak::KonumBul(Vec3 oyuncuPoz, float minOyuncu, float minAra,
                                          std::span<const Vec3> kacin, int deneme)
{
    const Saha saha(oyuncuPoz);
    for (int i = 0; i < deneme; ++i) {
        const Vec3 p = saha.Rastgele({0, 0}, {1, 1});
        if (flatDistance(p, oyuncuPoz) < minOyuncu || anyWithin(kacin, p, minAra) ||
            anyWithin(yerlesikler, p, altarClearance))
            continue;
        if (const auto ground = saha.Yer(p))
            return ground;
    }
    return {};
}

std::optional<Vec3> SonsuzSunak::Zemin(Vec3 oyuncuPoz, Vec3 nokta)
{
    return Saha(oyuncuPoz).Yer(withY(nokta, 0));
}
