#include "hud/balon_kacisi.h"

#include <bit>
#include <cstdint>

namespace rehber {

namespace {

/// Where a leader ends, from the ring's middle, as a share of the ring's half size: a little
/// short of its edge.
constexpr float liderUcu = 0.9f;
/// The most moves that one search follows from its first place.
constexpr int enCokAdim = 10;

}  // namespace

bool Kesisir(Vec2 a, Vec2 b, const Rect& alan)
{
    float giris = 0;
    float cikis = 1;
    const Vec2 yol = b - a;
    for (int eksen = 0; eksen < 2; ++eksen) {
        const float alt = alan.min()[eksen];
        const float ust = alan.max()[eksen];
        if (std::abs(yol[eksen]) < 1e-6f) {
            if (a[eksen] <= alt || a[eksen] >= ust)
                return false;
            continue;
        }
        float t0 = (alt - a[eksen]) / yol[eksen];
        float t1 = (ust - a[eksen]) / yol[eksen];
        if (t0 > t1)
            std::swap(t0, t1);
        giris = std::max(giris, t0);
        cikis = std::min(cikis, t1);
        if (giris >= cikis)
            return false;
    }
    return true;
}

std::pair<Vec2, Vec2> Lider(Vec2 balon, float yanUzaklik, Vec2 merkez, Vec2 yaricap, float kayma)
{
    const Vec2 from{balon.x + (merkez.x < balon.x ? -yanUzaklik : yanUzaklik),
                    std::clamp(merkez.y, balon.y - kayma, balon.y + kayma)};
    const Vec2 to = merkez + normalized(from - merkez) * liderUcu * yaricap;
    return {from, to};
}

const Rect* Kacis::LiderEngeli(Vec2 yer) const
{
    if (!lidereEngel)
        return nullptr;
    const auto [from, to] = Lider(yer, yanUzaklik, merkez, yaricap, kayma);
    // What lies off the box round the leader it cannot cross: most lies so.
    const Vec2 alt = min(from, to);
    const Vec2 ust = max(from, to);
    // The ringed control itself, and what it holds, such as its own counter, it may reach.
    const Rect halka = Rect::between(merkez - yaricap, merkez + yaricap);
    for (const Rect& alan : *lidereEngel) {
        if (alan.min().x > ust.x || alan.max().x < alt.x || alan.min().y > ust.y ||
            alan.max().y < alt.y)
            continue;
        if (!halka.contains(alan.center()) && Kesisir(from, to, alan))
            return &alan;
    }
    return nullptr;
}

std::optional<Rect> Kacis::LiderUstunde(Vec2 yer) const
{
    const Rect balon = Rect::between(yer - yari, yer + yari);
    for (const auto& [a, b] : liderler) {
        if (!Kesisir(a, b, balon))
            continue;
        const float dy = b.y - a.y;
        const auto xAt = [&](float y) {
            return std::abs(dy) < 1e-6f ? a.x : lerp(a.x, b.x, clamp01((y - a.y) / dy));
        };
        const float x0 = std::abs(dy) < 1e-6f ? std::min(a.x, b.x) : xAt(balon.min().y);
        const float x1 = std::abs(dy) < 1e-6f ? std::max(a.x, b.x) : xAt(balon.max().y);
        // A unit wider, so that a balloon moved to its side is clear of it.
        return Rect::between({std::min(x0, x1) - 1, balon.min().y},
                             {std::max(x0, x1) + 1, balon.max().y});
    }
    return {};
}

size_t Kacis::DurumOzeti::operator()(const Durum& durum) const
{
    // Plus zero, so that a place at minus zero finds one at zero.
    const auto bitler = [](float f) { return size_t(std::bit_cast<uint32_t>(f + 0.0f)); };
    return (bitler(durum.yer.x) * 73856093u) ^ (bitler(durum.yer.y) * 19349663u) ^
           (bitler(durum.dikey) * 83492791u);
}

bool Kacis::Bitti(Vec2 yer, int derinlik, float dikey) const
{
    for (const float yol : {dikey, 0.0f}) {
        const auto bulunan = bitenler.find({yer, yol});
        if (bulunan != bitenler.end() && bulunan->second <= derinlik)
            return true;
        if (dikey == 0)
            break;
    }
    return false;
}

void Kacis::Ara(Vec2 yer)
{
    bitenler.clear();
    Ara(yer, 0, 0);
}

void Kacis::Ara(Vec2 yer, int derinlik, float dikey)
{
    const float bedel = std::abs(yer.x - ilk.x) + std::abs(yer.y - ilk.y);
    if (bedel >= enAz || derinlik > enCokAdim || Bitti(yer, derinlik, dikey))
        return;
    ++tartilan;
    const Rect balon = Rect::between(yer - yari, yer + yari);
    const auto engel =
        std::ranges::find_if(engeller, [&](const Rect& alan) { return alan.overlaps(balon); });
    std::optional<Rect> yolda =
        engel != engeller.end() ? std::optional<Rect>(*engel) : LiderUstunde(yer);
    if (const Rect* engeli = yolda ? nullptr : LiderEngeli(yer))
        yolda = *engeli;
    if (!yolda) {
        enIyi = yer;
        enAz = bedel;
        return;
    }
    // Past a control that only its leader crosses, it goes at least half its height at a time.
    const float adim = engel != engeller.end() ? 0 : yari.y;
    const float x = (yon < 0 ? yolda->min().x : yolda->max().x) + yon * yari.x;
    if (std::abs(x) <= enUzak.x && std::abs(x - yer.x) >= 1)
        Ara({x, yer.y}, derinlik + 1, dikey);
    const float ust = std::max(yolda->max().y + yari.y, yer.y + adim);
    if (dikey >= 0 && ust <= enUzak.y)
        Ara({yer.x, ust}, derinlik + 1, 1);
    const float alt = std::min(yolda->min().y - yari.y, yer.y - adim);
    if (dikey <= 0 && alt >= taban)
        Ara({yer.x, alt}, derinlik + 1, -1);
    // Only once it is done with a place does a later visit learn from it: a visit still under
    // way has not yet seen all that lies beyond.
    const auto [kayit, yeni] = bitenler.try_emplace({yer, dikey}, derinlik);
    if (!yeni)
        kayit->second = std::min(kayit->second, derinlik);
}

std::optional<std::vector<size_t>>
EnAzKesisenSira(std::vector<size_t> sira, size_t enCok, int sinir,
                const std::function<std::optional<Durak>(std::span<const size_t>, int)>& yerlestir)
{
    // The orders that begin with the first `bas` of `sira`, as far as the search counts them.
    const auto baslayanlar = [&](size_t bas) {
        size_t sayi = 1;
        for (size_t kalan = 2; kalan <= sira.size() - bas; ++kalan)
            sayi = std::min(sayi * kalan, enCok);
        return sayi;
    };
    std::optional<std::vector<size_t>> bulunan;
    // Where the marks crossed too often, those after the last placed are set in falling order,
    // which is the last order that begins as this one does, so that the next begins otherwise;
    // `denenen` counts those passed by as though tried.
    for (size_t denenen = 0; denenen < enCok;) {
        const std::optional<Durak> durak = yerlestir(sira, sinir);
        if (!durak)
            break;
        size_t duran = durak->duran;
        if (duran == sira.size()) {
            bulunan = sira;
            sinir = durak->kesisme;
            if (sinir == 0)
                break;
            duran = sira.size() - 1;
        }
        denenen += baslayanlar(duran + 1);
        std::ranges::sort(sira.begin() + std::ptrdiff_t(duran) + 1, sira.end(), std::greater{});
        if (!std::ranges::next_permutation(sira).found)
            break;
    }
    return bulunan;
}

}  // namespace rehber
