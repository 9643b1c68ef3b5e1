/*
 * Builds a throne's ornament in four passes: crown, side ribs, hanging teeth and glowing veins.
 * All passes share one seeded generator, so changing the piece count of an early pass also changes
 * the jitters of the later ones. The first three make spikes through the same helper, while the
 * veins are single boxes. Every piece hangs under one named root, by which the next build finds
 * and removes it.
 */
#include "campaign/chapter5/cehennem_tahti.h"

#include "platform/core/random.h"
#include "platform/render/shapes.h"

float CehennemTahti::Sap(Random& r, float m) const
{
    return dagiklik * (2 * static_cast<float>(r.nextDouble()) - 1) * m;
}

// The gloss comes before the metal here, but `setFinish` is given the metal first: the obsidian is
// called with 0.3 and 0.18 and gets a finish of 0.18, 0.3.
Shared<Material> CehennemTahti::KatiMat(Color renk, float parlaklik, float metal) const
{
    const Shared<Material> mat = Material::lit(renk);
    mat->name = "CehennemObsidyen";
    mat->setFinish(metal, parlaklik);
    return mat;
}

Shared<Material> CehennemTahti::AkkorMat() const
{
    const Shared<Material> mat = Material::lit(akkor, akkorSiddet);
    mat->name = "CehennemAkkor";
    return mat;
}

void CehennemTahti::Boya(Ref<Object> go, const Shared<Material>& mat)
{
    const Ref<Renderer> renderer = go->get<Renderer>();
    if (!renderer)
        return;
    renderer->setMaterial(mat);
    renderer->castsShadows = true;
}

void CehennemTahti::Temizle()
{
    if (const Ref<Object> kok = object()->findChild(KOK))
        destroy(kok);
}

void CehennemTahti::DikenYap(Ref<Object> ebeveyn, const Shared<Material>& mat, Vec3 poz, Quat rot,
                             float boy, float k)
{
    const Ref<Object> diken = Object::create("Diken", ebeveyn);
    diken->setPose(poz, rot);
    const auto kutu = [&](std::string ad, Vec3 merkez, Quat donus, Vec3 boyut) {
        const Ref<Object> parca = createShape(Shape::Cube, std::move(ad), diken);
        parca->setLocalPose(merkez, donus, boyut);
        Boya(parca, mat);
    };
    // The lower box ends at 0.56 of the height and the narrower upper one begins at 0.5, so the
    // two overlap and show no seam.
    kutu("Govde", {0, 0.28f * boy, 0}, {}, {k, 0.56f * boy, 0.85f * k});
    kutu("Ust", {0, 0.72f * boy, 0}, {}, {0.62f * k, 0.44f * boy, 0.55f * k});
    kutu("Uc", {0, boy + 0.3f * k, 0}, euler(0, 45, 45), Vec3(0.5f * k));
}

void CehennemTahti::Kur()
{
    Temizle();
    const Ref<Object> kok = Object::create(KOK, object());
    // The root is put at the world's origin, unturned, wherever the throne's object stands, since
    // the pieces are given world poses.
    kok->setPose(Vec3(0), Quat());
    const Shared<Material> obsidyenMat = KatiMat(obsidyen, 0.3f, 0.18f);
    const Shared<Material> akkorMat = AkkorMat();
    Random r(tohum);
    const Vec3 c = tahtMerkez;

    for (int i = 0; i < tacDiken; ++i) {
        const float a = tacDiken > 1 ? float(i) / float(tacDiken - 1) - 0.5f : 0;
        // `b` is 0 at the middle spike and 1 at the outer ones. With 11 spikes the third has a =
        // -0.3 and b = 0.36, so its height is 2.9 * (1 - 0.58 * 0.36), about 2.29 before the
        // jitter.
        const float b = std::min(1.f, square(2 * std::abs(a)));
        const float j1 = Sap(r, 0.18f);
        const float j2 = Sap(r, 7);
        const float jx = Sap(r, 0.05f);
        const float jy = Sap(r, 0.08f);
        const float jz = Sap(r, 0.05f);
        const float j6 = Sap(r, 18);
        const float boy = (1 + j1) * tacMerkezBoy * (1 + (tacKenarOran - 1) * b);
        DikenYap(kok, obsidyenMat, {c.x + a * tacGenislik + jx, tacTabanY + jy, c.z + 0.15f + jz},
                 euler(j2 - 10, j6, -2 * a * tacAcilma), boy, 0.115f);
    }
    for (const float s : {-1.f, 1.f}) {
        for (int j = 0; j < kaburga; ++j) {
            // From the lowest rib to the highest, the base climbs from 6.9 to 10 with the
            // defaults, while the length shrinks from 1.5 to 0.9 before the jitter. A single rib
            // sits halfway.
            const float a = clamp01(kaburga > 1 ? float(j) / float(kaburga - 1) : 0.5f);
            const float boyJ = Sap(r, 0.15f);
            const float jz = Sap(r, 0.06f);
            const float egim = Sap(r, 8);
            const float sapma = Sap(r, 12);
            const float yatis = Sap(r, 9);
            DikenYap(
                kok, obsidyenMat,
                {c.x + kaburgaYariGenislik * s, kaburgaTabanY + 0.5f + 3.1f * a, c.z - 0.15f + jz},
                euler(egim - 16, sapma, (yatis + 52) * s), (1 + boyJ) * (1.5f - 0.6f * a), 0.105f);
        }
    }
    for (int i = 0; i < kaideDis; ++i) {
        const float a = kaideDis > 1 ? float(i) / float(kaideDis - 1) : 0.5f;
        const float boyJ = Sap(r, 0.2f);
        const float egim = Sap(r, 10);
        const float sapma = Sap(r, 20);
        const float yatis = Sap(r, 10);
        // The teeth are longest at the ends, 0.69, and shortest in the middle, 0.42, before the
        // jitter. The 180 degrees added to the tilt below turn them upside down.
        const float boy = (1 + boyJ) * (0.9f * std::abs(0.5f - a) + 0.7f) * 0.6f;
        DikenYap(kok, obsidyenMat, {c.x + 3 * (a - 0.5f), kaideY, kaideZ},
                 euler(egim + 180, sapma, yatis), boy, 0.075f);
    }
    for (int i = 0; i < damar; ++i) {
        const float a = damar > 1 ? float(i) / float(damar - 1) : 0.5f;
        const float boyJ = Sap(r, 0.7f);
        const float yJ = Sap(r, 0.5f);
        const Ref<Object> d = createShape(Shape::Cube, "Damar", kok);
        d->setPosition({c.x + 3.2f * (a - 0.5f), 7.4f + yJ, c.z - 0.62f});
        d->setRotation(euler(0, 0, Sap(r, 22)));
        d->setLocalScale({0.055f, 1.7f + boyJ, 0.05f});
        Boya(d, akkorMat);
    }
}
