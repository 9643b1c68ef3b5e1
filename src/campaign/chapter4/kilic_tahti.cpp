/*
 * Builds a throne's ornament from a seed, a set of tunable sizes and one shared material. Each
 * build removes the earlier root by its name, makes a new root and hangs every blade under it. One
 * generator is passed through the whole build, so a blade's shape depends on how many draws came
 * before it. Adding, removing or reordering a draw changes all the blades that follow.
 */
#include "campaign/chapter4/kilic_tahti.h"

#include "platform/render/shapes.h"

namespace {

constexpr int seedConstant = 161803398;

}  // namespace

CikarmaliUretec::CikarmaliUretec(int tohum)
{
    // The smallest int has no positive counterpart, so its absolute value would overflow; the
    // largest int stands in for it.
    const int subtraction = tohum == std::numeric_limits<int>::min()
                                ? std::numeric_limits<int>::max()
                                : std::abs(tohum);
    int mj = seedConstant - subtraction;
    table[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8, 29 and so on fill each slot from 1 to
        // 54 once. Slot 0 is never used.
        const int ii = (21 * i) % 55;
        table[ii] = mk;
        mk = mj - mk;
        if (mk < 0)
            mk += std::numeric_limits<int>::max();
        mj = table[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            table[i] -= table[1 + (i + 30) % 55];
            if (table[i] < 0)
                table[i] += std::numeric_limits<int>::max();
        }
    }
}

double CikarmaliUretec::Sonraki()
{
    // Both indices run from 1 to 55 and wrap past the unused slot 0. The first draw reads slots 1
    // and 22, and they keep that spacing round the ring.
    if (++inext >= 56)
        inext = 1;
    if (++inextp >= 56)
        inextp = 1;
    int result = table[inext] - table[inextp];
    if (result == std::numeric_limits<int>::max())
        --result;
    if (result < 0)
        result += std::numeric_limits<int>::max();
    table[inext] = result;
    return result * (1.0 / std::numeric_limits<int>::max());
}

Shared<Material> KilicTahti::MalzemeUret() const
{
    const Shared<Material> mat = Material::lit(celikRenk);
    mat->name = "KilicCeligi";
    mat->setFinish(0.85f, 0.55f);
    mat->setEmission(emisyonRenk);
    return mat;
}

// Takes one draw and maps it to either side of zero: with a `dagiklik` of 0.55 and a `menzil` of
// 22, the result lies within 12.1 of zero.
float KilicTahti::Sapma(CikarmaliUretec& r, float menzil) const
{
    const float d = static_cast<float>(r.Sonraki());
    return dagiklik * ((2 * d - 1) * menzil);
}

void KilicTahti::Yoket(Ref<Object> o)
{
    if (o)
        destroyNow(o);
}

void KilicTahti::Boya(Ref<Object> go, const Shared<Material>& mat)
{
    const Ref<Renderer> renderer = go->get<Renderer>();
    if (!renderer)
        return;
    renderer->setMaterial(mat);
    renderer->castsShadows = renderer->receivesShadows = true;
}

void KilicTahti::Temizle()
{
    Yoket(object()->findChild(KOK_AD));
}

void KilicTahti::KilicYap(Ref<Object> ebeveyn, const Shared<Material>& mat, Vec3 poz, Quat rot,
                          float boy, float kalinlikCarpan)
{
    const float b = 0.075f * kalinlikCarpan;
    const float c = 0.022f * kalinlikCarpan;
    const Ref<Object> kilic = Object::create("Kilic", ebeveyn);
    kilic->setLocalPose(poz, rot);
    const auto kutu = [&](std::string ad, Vec3 merkez, Quat donus, Vec3 boyut) {
        const Ref<Object> parca = createShape(Shape::Cube, std::move(ad), kilic);
        parca->setLocalPose(merkez, donus, boyut);
        Boya(parca, mat);
    };
    kutu("Namlu", {0, 0.5f * boy, 0}, {}, {b, boy, c});
    kutu("Uc", {0, boy + 0.55f * b, 0}, euler(0, 45, 45), {0.78f * b, 0.78f * b, 1.1f * c});
    // With the default sizes each fan sword is long enough for a guard, the shortest being about
    // 1.38. A dagger passes 1.1 only at the last place of its row, and only when its jitter
    // lengthens it.
    if (boy > 1.1f)
        kutu("Balcak", {0, 0.13f * boy, 0}, {}, {3.4f * b, 0.55f * b, 1.6f * c});
}

void KilicTahti::Kur()
{
    Temizle();
    const Ref<Object> kok = Object::create(KOK_AD, object());
    kok->setLocalPose(tahtMerkez, {});
    const Shared<Material> mat = MalzemeUret();
    CikarmaliUretec r(tohum);

    for (int i = 0; i < kilicSayisi; ++i) {
        const float f = kilicSayisi > 1 ? float(i) / float(kilicSayisi - 1) - 0.5f : 0;
        const float g = std::min(1.f, square(2 * std::abs(f)));
        // The draws are separate statements because C++ leaves the order in which function
        // arguments are evaluated open, and the blades depend on that order.
        const float j1 = Sapma(r, 0.16f);
        const float j2 = Sapma(r, 8);
        const float j3 = Sapma(r, 22);
        const float jx = Sapma(r, 0.06f);
        const float jy = Sapma(r, 0.1f);
        const float jz = Sapma(r, 0.05f);
        // `g` is 0 in the middle and 1 at both ends, so with the defaults the height falls from
        // 3.6 to 3.6 * 0.42 = 1.51 before the jitter.
        const float boy = (1 + j1) * merkezBoy * (1 + (kenarBoyOrani - 1) * g);
        KilicYap(kok, mat, {f * yelpazeGenislik + jx, arkalikY + jy, arkalikZ + jz},
                 euler(j2 - 12, j3, -2 * f * acilmaAcisi), boy, 1);
    }
    for (const float s : {-1.f, 1.f}) {
        for (int j = 0; j < kolcakHancer; ++j) {
            const float a = kolcakHancer > 1 ? float(j) / float(kolcakHancer - 1) : 0.5f;
            const float boyJ = Sapma(r, 0.2f);
            const float xJ = Sapma(r, 0.05f);
            const float egimJ = Sapma(r, 10);
            const float sapmaJ = Sapma(r, 25);
            const float yatisJ = Sapma(r, 10);
            const float boy = kolcakBoy * (0.5f * a + 0.72f) * (1 + boyJ);
            KilicYap(kok, mat, {kolcakYariGenislik * s + xJ, kolcakY, -0.42f + 0.94f * clamp01(a)},
                     euler(egimJ - 8, sapmaJ, (yatisJ + 18) * s), boy, 0.78f);
        }
    }
}
