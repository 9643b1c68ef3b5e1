/// Terrain: the maths that the three arenas are laid out in.
///
/// A bearing is in degrees from +x towards +z.
#pragma once

#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/scene/tween.h"

#include <functional>
#include <optional>

namespace arazi {

/// The ground's height at (x, z).
using Yukseklik = float (*)(float x, float z);
/// Finds a free point on the ground between two distances from the centre, near a bearing. A
/// bearing of 0 means any.
using GuvenliNokta = std::function<std::optional<Vec3>(float minR, float maxR, float sektorAci)>;

inline Vec3 Yon(float aci, float uzaklik = 1)
{
    return onCircle(aci * degToRad, uzaklik);
}

/// To the right of a bearing.
inline Vec3 Yan(float aci)
{
    return cross(axis::up, Yon(aci));
}

/// Eases from 0 at `baslangic` to 1 at `genislik` beyond it.
constexpr float Yukselen(float deger, float baslangic, float genislik)
{
    return ease::smooth((deger - baslangic) / genislik);
}

constexpr float Azalan(float deger, float baslangic, float genislik)
{
    return 1 - Yukselen(deger, baslangic, genislik);
}

/// A place on the ground, by distance from the centre and bearing.
struct Kutup {
    float r = 0;
    float aci = 0;

    static Kutup Al(float x, float z) { return {length(Vec2(x, z)), std::atan2(z, x) * radToDeg}; }

    Vec3 Nokta() const { return Yon(aci, r); }
    /// In 0..180.
    float Fark(float kerteriz) const { return std::abs(deltaAngle(aci, kerteriz)); }

    /// The distance from the ray along a bearing; infinite on the far side of the centre.
    float EksenUzakligi(float kerteriz) const
    {
        const float fark = Fark(kerteriz);
        return fark < 90 ? r * std::sin(fark * degToRad) : infinity;
    }
};

/// The bank that rings an arena from `baslangic` outwards. Out to `tamKenar`, well past the walls,
/// it rises as a parabola. Further out it ends in a ragged ridge, or the corners of the square
/// ground would rise half a kilometre and close off the sky.
inline float KenarYuksekligi(Kutup yer, float baslangic)
{
    constexpr float tamKenar = 200;
    constexpr float rise = 0.045f;
    constexpr float ridgeHeight = 30;
    if (yer.r <= baslangic)
        return 0;
    const float parabola = rise * square(yer.r - baslangic);
    if (yer.r <= tamKenar)
        return parabola;
    const Vec3 p = Yon(yer.aci, 6);
    const float peaks = clamp01(1 - 3 * std::abs(perlinNoise(p.x + 20, p.z + 20) - 0.5f));
    const float ridgeFoot = rise * square(std::max(tamKenar - baslangic, 0.0f));
    return std::min(parabola, ridgeFoot + ridgeHeight * square(peaks));
}

/// One patch of the endless noise field.
struct Gurultu {
    Vec2 ofset{0};

    static Gurultu Rastgele() { return {{rng().range(0, 5000), rng().range(0, 5000)}}; }
    float operator()(float u, float v) const { return perlinNoise(u + ofset.x, v + ofset.y); }
};

inline float U(float alt, float ust)
{
    return rng().range(alt, ust);
}

/// In −sinir..sinir.
inline float Sapma(float sinir)
{
    return U(-sinir, sinir);
}

/// Includes both ends.
inline int Adet(int enAz, int enCok)
{
    return rng().rangeInt(enAz, enCok + 1);
}

/// A point of the horizontal square that reaches `sinir` either way.
inline Vec3 Cevresinde(Vec3 merkez, float sinir)
{
    return merkez + Vec3{Sapma(sinir), 0, Sapma(sinir)};
}

/// Pitch, yaw and roll, each drawn within its limit either way.
inline Quat Sarsilmis(Vec3 sinir)
{
    return euler(Vec3{Sapma(sinir.x), Sapma(sinir.y), Sapma(sinir.z)});
}

/// Any heading, leaning by up to `sinir` degrees about both other axes.
inline Quat Yatik(float sinir)
{
    return Sarsilmis({sinir, 180, sinir});
}

}  // namespace arazi
