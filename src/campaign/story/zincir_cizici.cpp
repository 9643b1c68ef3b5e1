#include "campaign/story/zincir_cizici.h"

#include "campaign/story/zincir_kaynak.h"
#include "platform/render/render.h"

namespace {

constexpr float enKisaZincir = 0.03f;
constexpr float enKisaAdim = 0.01f;

}  // namespace

Vec3 ZincirCizici::BasNoktasi() const
{
    return basT ? basT->toWorldPoint(basYerelKayma) : bas;
}

Vec3 ZincirCizici::SonNoktasi() const
{
    return sonT ? sonT->toWorldPoint(sonYerelKayma) : son;
}

void ZincirCizici::onEnable()
{
    if (!halkaMesh || !halkaMat) {
        if (const Ref<ZincirKaynak> kaynak = ZincirKaynak::Yukle()) {
            if (!halkaMesh)
                halkaMesh = kaynak->halka;
            if (!halkaMat)
                halkaMat = kaynak->halkaMat;
        }
    }
    // Every material of this renderer draws instanced, so a mesh and a material are all it needs.
    hazir = halkaMesh && halkaMat;
}

void ZincirCizici::onLateUpdate()
{
    cizilen = 0;
    if (gorunur && hazir)
        Ciz();
}

Vec3 ZincirCizici::Nokta(float u, Vec3 a, Vec3 yon, float uzunluk, Vec3 yan, Vec3 ust,
                         float faz) const
{
    Vec3 p = a + yon * (uzunluk * u);
    const float tumsek = 4 * u * (1 - u);
    if (sarkma != 0)
        p += axis::down * (tumsek * sarkma);
    if (dalga > 0.0001f) {
        p += yan * (tumsek * dalga * std::sin(17 * u - faz)) +
             ust * (tumsek * dalga * 0.55f * std::cos(11 * u - 0.8f * faz));
    }
    return p;
}

void ZincirCizici::Ciz()
{
    const Vec3 a = BasNoktasi();
    const Vec3 b = SonNoktasi();
    const float uzunluk = distance(a, b);
    if (uzunluk < enKisaZincir)
        return;
    const Vec3 yon = (b - a) / uzunluk;
    const float adimBoyu = std::max(adim * olcek, enKisaAdim);
    const int sayi = std::min(ceilToInt(uzunluk / adimBoyu) + 1, MAKS);
    Vec3 yan = cross(axis::up, yon);
    if (lengthSquared(yan) < 0.001f)
        yan = axis::right;
    yan = length(yan) > 1e-5f ? normalize(yan) : Vec3(0);
    const Vec3 ust = cross(yon, yan);
    const float faz = clocks::now() * dalgaHizi;
    const float son = static_cast<float>(std::max(sayi - 1, 1));
    for (int i = 0; i < sayi; ++i) {
        const float u = sayi == 1 ? 0 : static_cast<float>(i) / son;
        const Vec3 p = Nokta(u, a, yon, uzunluk, yan, ust, faz);
        const Vec3 q = Nokta(std::min(u + 1 / son, 1.0f), a, yon, uzunluk, yan, ust, faz);
        const Vec3 d = lengthSquared(q - p) < 1e-8f ? yon : q - p;
        // Neighbouring rings stand at right angles to each other.
        const Quat donus =
            lookRotation(d, ust) * aroundAxis(i % 2 == 1 ? 90.0f : 0.0f, axis::forward);
        matrisler[static_cast<std::size_t>(i)] = placement(p, donus, Vec3(olcek));
    }
    cizilen = static_cast<std::size_t>(sayi);
    render::drawInstances(halkaMesh, halkaMat, Halkalar(), 0, object()->layer());
}
