/*
 * Lays rings along a straight line or a polyline and submits them as one instanced draw. On each
 * late update the material's alpha decides whether to draw at all. The length then sets the ring
 * count, the rings are spread evenly, sag and wave shift them, and matrices are built from the
 * shifted points. The place and matrix arrays are fixed members, refilled on each draw.
 */
#include "campaign/story/zincir_cizici.h"

#include "campaign/story/zincir_kaynak.h"
#include "platform/render/render.h"

namespace {

constexpr float enKisaZincir = 0.03f;
constexpr float enKisaAdim = 0.01f;

/// The axis across a stretch of chain that lies level, or world right for an upright stretch.
Vec3 Yana(Vec3 yon)
{
    Vec3 yan = cross(axis::up, yon);
    // For a unit `yon` the squared length is the squared sine of its angle from vertical, so
    // within about 1.8 degrees of upright the cross product is too short to trust.
    if (lengthSquared(yan) < 0.001f)
        yan = axis::right;
    return length(yan) > 1e-5f ? normalize(yan) : Vec3(0);
}

}  // namespace

Vec3 ZincirCizici::BasNoktasi() const
{
    if (noktalar.size() >= 2)
        return noktalar.front();
    return basT ? basT->toWorldPoint(basYerelKayma) : bas;
}

Vec3 ZincirCizici::SonNoktasi() const
{
    if (noktalar.size() >= 2)
        return noktalar.back();
    return sonT ? sonT->toWorldPoint(sonYerelKayma) : son;
}

Shared<Material> ZincirCizici::KendiMalzemesi()
{
    // A scene being built asks before the drawer is enabled.
    Cozumle();
    if (!halkaMat)
        return {};
    // True until the current material is one that this drawer copied. Assigning another material
    // to `halkaMat` later makes the next call copy again.
    if (kendi->lock() != halkaMat) {
        halkaMat = halkaMat->copy();
        *kendi = halkaMat;
    }
    return halkaMat;
}

void ZincirCizici::onEnable()
{
    Cozumle();
    // Every material of this renderer draws instanced, so a mesh and a material are all it needs.
    hazir = halkaMesh && halkaMat;
}

void ZincirCizici::Cozumle()
{
    if (!halkaMesh || !halkaMat) {
        if (const Ref<ZincirKaynak> kaynak = ZincirKaynak::Yukle()) {
            if (!halkaMesh)
                halkaMesh = kaynak->halka;
            if (!halkaMat)
                halkaMat = kaynak->halkaMat;
        }
    }
}

void ZincirCizici::onLateUpdate()
{
    // Cleared first, so that `Halkalar` is empty whenever an early exit skips the drawing.
    cizilen = 0;
    if (gorunur && hazir && SaydamligiUygula())
        Ciz();
}

bool ZincirCizici::SaydamligiUygula()
{
    // A material that is not this drawer's own copy keeps its blend mode, since other chains may
    // draw with it.
    if (kendi->lock() != halkaMat)
        return true;
    const float alfa = halkaMat->color().a;
    halkaMat->blend = alfa < 1 ? Blend::Alpha : Blend::Opaque;
    return alfa > 0;
}

float ZincirCizici::Uzunluk() const
{
    if (noktalar.size() < 2)
        return distance(BasNoktasi(), SonNoktasi());
    float uzunluk = 0;
    for (std::size_t i = 1; i < noktalar.size(); ++i)
        uzunluk += distance(noktalar[i - 1], noktalar[i]);
    return uzunluk;
}

// Needs `uzunluk` above zero and `sayi` no larger than `MAKS`; `Ciz` ensures both.
void ZincirCizici::Yerlestir(int sayi, float uzunluk)
{
    const float son = static_cast<float>(std::max(sayi - 1, 1));
    if (noktalar.size() < 2) {
        const Vec3 a = BasNoktasi();
        const Vec3 yon = (SonNoktasi() - a) / uzunluk;
        for (int i = 0; i < sayi; ++i) {
            const float u = static_cast<float>(i) / son;
            yerler[static_cast<std::size_t>(i)] = {.nokta = a + yon * (uzunluk * u), .yon = yon};
        }
        return;
    }
    // Walks the path once: the rings lie in order along it.
    std::size_t parca = 1;
    float parcaBasi = 0;
    for (int i = 0; i < sayi; ++i) {
        const float s = uzunluk * static_cast<float>(i) / son;
        float boy = distance(noktalar[parca - 1], noktalar[parca]);
        // `s` only grows, so the segment index never goes back. With points at 0, 1 and 3 m, `s` =
        // 1.5 passes the first segment and lands at `k` = (1.5 - 1) / 2 = 0.25 of the second.
        // Zero-length segments are skipped, except the last.
        while (parca + 1 < noktalar.size() && (parcaBasi + boy < s || boy < 1e-6f)) {
            parcaBasi += boy;
            ++parca;
            boy = distance(noktalar[parca - 1], noktalar[parca]);
        }
        const Vec3 a = noktalar[parca - 1];
        const Vec3 b = noktalar[parca];
        const Vec3 yon = boy < 1e-6f ? axis::forward : (b - a) / boy;
        const float k = boy < 1e-6f ? 0 : std::min((s - parcaBasi) / boy, 1.0f);
        yerler[static_cast<std::size_t>(i)] = {.nokta = lerpUnclamped(a, b, k), .yon = yon};
    }
}

void ZincirCizici::Ciz()
{
    const float uzunluk = Uzunluk();
    if (uzunluk < enKisaZincir)
        return;
    const float adimBoyu = std::max(adim * olcek, enKisaAdim);
    // Rounding up keeps gaps within the step: 1 m at 0.072 gives 14 gaps and 15 rings. At the cap,
    // the gaps widen instead.
    const int sayi = std::min(ceilToInt(uzunluk / adimBoyu) + 1, MAKS);
    Yerlestir(sayi, uzunluk);
    const float faz = clocks::now() * dalgaHizi;
    const float son = static_cast<float>(std::max(sayi - 1, 1));
    // The sag and the wave swell from the ends to the middle of the whole chain.
    for (int i = 0; i < sayi; ++i) {
        Yer& yer = yerler[static_cast<std::size_t>(i)];
        const float u = sayi == 1 ? 0 : static_cast<float>(i) / son;
        // A parabola: 0 at both ends, 0.75 at a quarter, 1 at the middle, so the end rings stay on
        // their anchors.
        const float tumsek = 4 * u * (1 - u);
        yer.yan = Yana(yer.yon);
        yer.ust = cross(yer.yon, yer.yan);
        if (sarkma != 0)
            yer.nokta += axis::down * (tumsek * sarkma);
        if (dalga > 0.0001f) {
            yer.nokta += yer.yan * (tumsek * dalga * std::sin(17 * u - faz)) +
                         yer.ust * (tumsek * dalga * 0.55f * std::cos(11 * u - 0.8f * faz));
        }
    }
    // A second pass, because each ring aims at its neighbour's shifted point.
    for (int i = 0; i < sayi; ++i) {
        const Yer& yer = yerler[static_cast<std::size_t>(i)];
        const Vec3 sonraki =
            i + 1 < sayi ? yerler[static_cast<std::size_t>(i + 1)].nokta : yer.nokta;
        // The last ring has no successor, so it falls back to its stretch's direction.
        const Vec3 d = lengthSquared(sonraki - yer.nokta) < 1e-8f ? yer.yon : sonraki - yer.nokta;
        // Neighbouring rings stand at right angles to each other.
        const Quat donus =
            lookRotation(d, yer.ust) * aroundAxis(i % 2 == 1 ? 90.0f : 0.0f, axis::forward);
        matrisler[static_cast<std::size_t>(i)] = placement(yer.nokta, donus, Vec3(olcek));
    }
    // Must precede the draw call, as `Halkalar` takes its length from it.
    cizilen = static_cast<std::size_t>(sayi);
    render::drawInstances(halkaMesh, halkaMat, Halkalar(), 0, object()->layer());
}
