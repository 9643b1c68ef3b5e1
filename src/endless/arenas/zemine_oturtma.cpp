#include "endless/arenas/zemine_oturtma.h"

#include "endless/arenas/arena_uretici.h"

using namespace arazi;

namespace ZemineOturtma {
namespace {

constexpr float enCokEgim = 14;

/// The cells of the drawn ground, when `h` is its height.
std::optional<ArenaUretici::Izgara> CizilenIzgara(Yukseklik h)
{
    return h == &ArenaUretici::GorunenYukseklik ? ArenaUretici::CizilenIzgara() : std::nullopt;
}

/// The lines of a grid from the first at or after `min` to the last at or before `max`.
std::pair<int, int> AraliktakiCizgiler(const ArenaUretici::Izgara& izgara, float min, float max)
{
    return {std::max(0, int(std::ceil((min - izgara.ilk) / izgara.hucre))),
            std::min(izgara.sayi, int(std::floor((max - izgara.ilk) / izgara.hucre)))};
}

/// The underside of a piece: the plane at the height `alt` of its mesh, over the rectangle from
/// `altMin` to `altMax`, as it stands over the ground `h`.
struct AltYuz {
    const Object& parca;
    float alt;
    Vec2 altMin;
    Vec2 altMax;
    Yukseklik h;
    Vec3 merkez = parca.toWorldPoint({0, alt, 0});
    Vec3 normal = parca.up();

    /// How far the underside stands above the ground at (x, z).
    float Bosluk(float x, float z) const
    {
        return merkez.y - (normal.x * (x - merkez.x) + normal.z * (z - merkez.z)) / normal.y -
               h(x, z);
    }

    /// Its corners in the world, across and along.
    std::array<Vec2, 4> Koseler() const
    {
        std::array<Vec2, 4> koseler;
        const std::array<Vec2, 4> yerel{altMin, Vec2(altMax.x, altMin.y), altMax,
                                        Vec2(altMin.x, altMax.y)};
        for (int i = 0; i < 4; ++i) {
            const Vec3 dunya = parca.toWorldPoint({yerel[i].x, alt, yerel[i].y});
            koseler[i] = {dunya.x, dunya.z};
        }
        return koseler;
    }

    /// The most it stands above the ground where its edges cross the edges of the ground's faces,
    /// which lie on the lines x, z and x + z of the grid.
    float KenarlarinKesistigiBosluk(const ArenaUretici::Izgara& izgara) const
    {
        float enCok = 0;
        const auto cizgiler = [&](Vec2 a, Vec2 b, auto deger, float ilk) {
            const float da = deger(a);
            const float db = deger(b);
            if (da == db)
                return;
            const float ilkCizgi = std::ceil((std::min(da, db) - ilk) / izgara.hucre);
            const float sonCizgi = std::floor((std::max(da, db) - ilk) / izgara.hucre);
            for (float k = ilkCizgi; k <= sonCizgi; ++k) {
                const Vec2 p = lerp(a, b, (ilk + k * izgara.hucre - da) / (db - da));
                enCok = std::max(enCok, Bosluk(p.x, p.y));
            }
        };
        const std::array<Vec2, 4> koseler = Koseler();
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = koseler[i];
            const Vec2 b = koseler[(i + 1) % 4];
            cizgiler(a, b, [](Vec2 p) { return p.x; }, izgara.ilk);
            cizgiler(a, b, [](Vec2 p) { return p.y; }, izgara.ilk);
            cizgiler(a, b, [](Vec2 p) { return p.x + p.y; }, 2 * izgara.ilk);
        }
        return enCok;
    }

    /// The most it stands above the corners of the ground's faces that lie under it.
    float AltindakiKoselerdeBosluk(const ArenaUretici::Izgara& izgara) const
    {
        const std::array<Vec2, 4> koseler = Koseler();
        Vec2 min = koseler[0];
        Vec2 max = koseler[0];
        for (const Vec2 kose : koseler) {
            min = glm::min(min, kose);
            max = glm::max(max, kose);
        }
        float enCok = 0;
        const auto [ilkSutun, sonSutun] = AraliktakiCizgiler(izgara, min.x, max.x);
        const auto [ilkSatir, sonSatir] = AraliktakiCizgiler(izgara, min.y, max.y);
        for (int satir = ilkSatir; satir <= sonSatir; ++satir) {
            for (int sutun = ilkSutun; sutun <= sonSutun; ++sutun) {
                const float x = izgara.hucre * float(sutun) + izgara.ilk;
                const float z = izgara.hucre * float(satir) + izgara.ilk;
                const float y = Bosluk(x, z) + h(x, z);
                const Vec3 ic = parca.toLocalPoint({x, y, z});
                if (ic.x >= altMin.x && ic.x <= altMax.x && ic.z >= altMin.y && ic.z <= altMax.y)
                    enCok = std::max(enCok, Bosluk(x, z));
            }
        }
        return enCok;
    }
};

/// How far the underside of a piece stands above the drawn ground at its highest. The ground is
/// flat between the edges of its faces, so that is where it folds down: at the faces' corners
/// under the underside, and where their edges cross the underside's own.
float KatlardakiBosluk(const AltYuz& altYuz, const ArenaUretici::Izgara& izgara)
{
    return std::max(altYuz.KenarlarinKesistigiBosluk(izgara),
                    altYuz.AltindakiKoselerdeBosluk(izgara));
}

/// The ground's heights at the corners of `n` cells a side over the square round `merkez`, row by
/// row.
std::vector<float> KafesYukseklikleri(Vec3 merkez, Vec3 yarim, Yukseklik h, int n)
{
    std::vector<float> koseler((n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const Vec3 p = merkez + yarim * Vec3(2 * (float(i) / float(n)) - 1, 0,
                                                 2 * (float(j) / float(n)) - 1);
            koseler[j * (n + 1) + i] = h(p.x, p.z);
        }
    }
    return koseler;
}

/// The height at (x, z), in cells, of the surface of `n` cells a side through those corners, each
/// split into two triangles as the cells are drawn, from the first corner to the far one.
float KafesYuzeyi(const std::vector<float>& koseler, int n, float x, float z)
{
    const int sutun = std::min(int(x), n - 1);
    const int satir = std::min(int(z), n - 1);
    const float du = x - float(sutun);
    const float dv = z - float(satir);
    const auto kose = [&](int ileri, int yana) {
        return koseler[(satir + ileri) * (n + 1) + sutun + yana];
    };
    return du >= dv ? kose(0, 0) + du * (kose(0, 1) - kose(0, 0)) + dv * (kose(1, 1) - kose(0, 1))
                    : kose(0, 0) + dv * (kose(1, 0) - kose(0, 0)) + du * (kose(1, 1) - kose(1, 0));
}

/// The fewest cells a side, up to `enCok`, in which a shadow over the square lies within a
/// centimetre of the ground: each cell is two triangles with its corners on the ground, checked
/// against the ground on a lattice four times finer than the most cells.
int YetenHucreSayisi(Vec3 merkez, Vec3 yarim, Yukseklik h, int enCok)
{
    constexpr float pay = 0.01f;
    const int m = 4 * enCok;
    const std::vector<float> zemin = KafesYukseklikleri(merkez, yarim, h, m);
    const auto uyar = [&](const std::vector<float>& koseler, int n) {
        for (int j = 0; j <= m; ++j) {
            for (int i = 0; i <= m; ++i) {
                const float yuzey =
                    KafesYuzeyi(koseler, n, float(i * n) / float(m), float(j * n) / float(m));
                if (std::abs(zemin[j * (m + 1) + i] - yuzey) > pay)
                    return false;
            }
        }
        return true;
    };
    for (int n = 1; n < enCok; ++n) {
        if (uyar(KafesYukseklikleri(merkez, yarim, h, n), n))
            return n;
    }
    return enCok;
}

/// The part of a convex polygon on the inner side of a line, where `icerde` is not negative.
template <class Uzaklik>
std::vector<Vec2> YariDuzlemdeKirp(const std::vector<Vec2>& cokgen, Uzaklik icerde)
{
    std::vector<Vec2> kalan;
    for (size_t i = 0; i < cokgen.size(); ++i) {
        const Vec2 a = cokgen[i];
        const Vec2 b = cokgen[(i + 1) % cokgen.size()];
        const float da = icerde(a);
        const float db = icerde(b);
        if (da >= 0)
            kalan.push_back(a);
        if ((da < 0) != (db < 0))
            kalan.push_back(a + (b - a) * (da / (da - db)));
    }
    return kalan;
}

/// Adds a convex polygon of the shadow, lying 0.04 above the ground, facing up.
void YerdeCokgenEkle(Mesh& mesh, std::vector<Vec2> cokgen, Vec2 min, Vec2 max, Yukseklik h)
{
    float alan = 0;
    for (size_t i = 0; i < cokgen.size(); ++i) {
        const Vec2 a = cokgen[i];
        const Vec2 b = cokgen[(i + 1) % cokgen.size()];
        alan += a.y * b.x - a.x * b.y;
    }
    if (std::abs(alan) < 1e-6f)
        return;
    if (alan < 0)
        std::ranges::reverse(cokgen);
    const int ilk = mesh.vertexCount();
    for (const Vec2 kose : cokgen) {
        mesh.positions.emplace_back(kose.x, h(kose.x, kose.y) + 0.04f, kose.y);
        mesh.uvs.push_back((kose - min) / (max - min));
    }
    for (int i = 1; i + 1 < countOf(cokgen); ++i) {
        for (const int kose : {ilk, ilk + i, ilk + i + 1})
            mesh.triangles().push_back(kose);
    }
}

/// A shadow over the drawn ground, cut along the edges of its faces, so that it lies on each of
/// them and nowhere stands above a fold or sinks into a ridge between its corners. What lies
/// beyond the drawn ground is left out: nothing there to lie on.
void YuzlereLekeEkle(Mesh& mesh, Vec2 min, Vec2 max, const ArenaUretici::Izgara& izgara,
                     Yukseklik h)
{
    const auto hucresi = [&](float v) {
        return clamp(int(std::floor((v - izgara.ilk) / izgara.hucre)), 0, izgara.sayi - 1);
    };
    const auto cizgi = [&](int i) { return izgara.hucre * float(i) + izgara.ilk; };
    const float kenar = izgara.ilk + izgara.hucre * float(izgara.sayi);
    if (max.x <= izgara.ilk || max.y <= izgara.ilk || min.x >= kenar || min.y >= kenar)
        return;
    for (int satir = hucresi(min.y); satir <= hucresi(max.y); ++satir) {
        for (int sutun = hucresi(min.x); sutun <= hucresi(max.x); ++sutun) {
            const Vec2 a{cizgi(sutun), cizgi(satir)};
            const Vec2 b{cizgi(sutun + 1), cizgi(satir)};
            const Vec2 c{cizgi(sutun), cizgi(satir + 1)};
            const Vec2 d{cizgi(sutun + 1), cizgi(satir + 1)};
            for (std::vector<Vec2> ucgen : {std::vector{a, b, c}, std::vector{b, d, c}}) {
                ucgen = YariDuzlemdeKirp(ucgen, [&](Vec2 p) { return p.x - min.x; });
                ucgen = YariDuzlemdeKirp(ucgen, [&](Vec2 p) { return max.x - p.x; });
                ucgen = YariDuzlemdeKirp(ucgen, [&](Vec2 p) { return p.y - min.y; });
                ucgen = YariDuzlemdeKirp(ucgen, [&](Vec2 p) { return max.y - p.y; });
                if (ucgen.size() >= 3)
                    YerdeCokgenEkle(mesh, std::move(ucgen), min, max, h);
            }
        }
    }
}

/// Off the drawn ground, where the ground bends under the shadow, in cells no longer than a metre,
/// so that the shadow bends with it and does not lie on it at its corners alone; but no more of
/// them than it takes.
void HucrelereLekeEkle(Mesh& mesh, Vec3 merkez, Vec3 yarim, Yukseklik h)
{
    constexpr float enUzunHucre = 1.0f;
    const int n = YetenHucreSayisi(
        merkez, yarim, h,
        clamp(int(std::ceil(2 * std::max(yarim.x, yarim.z) / enUzunHucre)), 2, 10));
    const int ilk = mesh.vertexCount();
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const Vec2 uv(float(i) / float(n), float(j) / float(n));
            const Vec3 kose = merkez + yarim * Vec3(2 * uv.x - 1, 0, 2 * uv.y - 1);
            mesh.positions.push_back(withY(kose, h(kose.x, kose.z) + 0.04f));
            mesh.uvs.push_back(uv);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int a = ilk + j * (n + 1) + i;
            const int b = a + n + 1;
            for (const int kose : {a, b + 1, a + 1, a, b, b + 1})
                mesh.triangles().push_back(kose);
        }
    }
}

}  // namespace

void EgimeOtur(Object& nesne, Yukseklik h)
{
    constexpr float adim = 0.6f;
    const Vec3 p = nesne.position();
    const Vec3 normal{h(p.x - adim, p.z) - h(p.x + adim, p.z), 2 * adim,
                      h(p.x, p.z - adim) - h(p.x, p.z + adim)};
    nesne.rotateWorld(rotateTowards(Quat(), rotationBetween(axis::up, normal), enCokEgim));
}

float KenariniGom(Object& parca, const Mesh& mesh, Yukseklik h, float batma)
{
    const auto [alt, ust] = std::ranges::minmax(mesh.positions | std::views::transform(&Vec3::y));
    // Its underside, in the mesh's own units: a slab of two stones has the second a little askew,
    // partly below the first.
    const float altYuz = alt + 0.15f;
    float bosluk = 0;
    Vec2 altMin{infinity};
    Vec2 altMax{-infinity};
    for (const Vec3& kose : mesh.positions) {
        if (kose.y > altYuz)
            continue;
        const Vec3 dunya = parca.toWorldPoint(kose);
        bosluk = std::max(bosluk, dunya.y - h(dunya.x, dunya.z));
        altMin = glm::min(altMin, Vec2(kose.x, kose.z));
        altMax = glm::max(altMax, Vec2(kose.x, kose.z));
    }
    if (const std::optional<ArenaUretici::Izgara> izgara = CizilenIzgara(h))
        bosluk = std::max(bosluk, KatlardakiBosluk({parca, alt, altMin, altMax, h}, *izgara));
    // It stands on its origin, `batma` under the ground there.
    const float pay = ust * parca.worldScale().y - batma - 0.04f;
    const float gom = std::min(bosluk, pay);
    if (gom > 0)
        parca.setPosition(parca.position() - axis::up * gom);
    return bosluk - std::max(gom, 0.0f);
}

void AltinaLekeEkle(Mesh& mesh, const Bounds& kutu, Yukseklik h)
{
    const Vec3 yarim = kutu.extents * 1.3f + 0.3f;
    if (const std::optional<ArenaUretici::Izgara> izgara = CizilenIzgara(h)) {
        const Vec2 merkez{kutu.center.x, kutu.center.z};
        const Vec2 yari{yarim.x, yarim.z};
        YuzlereLekeEkle(mesh, merkez - yari, merkez + yari, *izgara, h);
        return;
    }
    HucrelereLekeEkle(mesh, kutu.center, yarim, h);
}

}  // namespace ZemineOturtma
