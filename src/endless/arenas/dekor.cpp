/*
 * Creates parts as children of one object and hands each back wrapped with the same height
 * function, so that details can be chained onto it. The plain builders place a part in its
 * parent's space, while the composite ones further down work out a place on the ground first and
 * then call them. Those ones pass world points as local positions, and draw their variation from
 * the shared random generator.
 */
#include "endless/arenas/dekor.h"

#include "endless/arenas/oto_mesh.h"
#include "platform/physics/primitives.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

using namespace arazi;

Dekor Dekor::Yerlestir(Ref<Object> nesne, const Poz& poz) const
{
    nesne->setLocalPose(poz.yer, poz.donus, poz.boy);
    return {nesne, yukseklik};
}

Dekor Dekor::Grup(std::string ad, Vec3 yer, Quat donus) const
{
    // The size stays at 1, so children of a group keep their own measures, whereas those added to
    // a solid are scaled by its `boy`.
    return Yerlestir(Object::create(std::move(ad), kok), {.yer = yer, .donus = donus});
}

Dekor Dekor::Kutu(std::string ad, Mat mat, const Poz& poz) const
{
    return Yerlestir(createPrimitive(Shape::Cube, std::move(ad), kok, mat), poz);
}

Dekor Dekor::Silindir(std::string ad, Mat mat, const Poz& poz) const
{
    return Yerlestir(createPrimitive(Shape::Cylinder, std::move(ad), kok, mat), poz);
}

Dekor Dekor::Sus(std::string ad, Mat mat, const Poz& poz) const
{
    return Yerlestir(createShape(Shape::Cube, std::move(ad), kok, mat), poz);
}

Dekor Dekor::SusSilindir(std::string ad, Mat mat, const Poz& poz) const
{
    return Yerlestir(createShape(Shape::Cylinder, std::move(ad), kok, mat), poz);
}

Dekor Dekor::Halka(std::string ad, Mat mat, float icOran, float zikzak, const Poz& poz) const
{
    // A material that is already two-sided is used as it is. Otherwise each call makes a new copy,
    // so that the caller's material stays one-sided.
    const Shared<Material> ikiYuzlu = mat->cull == Cull::None ? mat : mat->copy();
    ikiYuzlu->cull = Cull::None;
    return Yerlestir(OtoMesh::Obje(kok, OtoMesh::Halka(icOran, zikzak), ikiYuzlu, std::move(ad)),
                     poz);
}

void Dekor::Isik(std::string ad, Vec3 yer, Color renk, float siddet, float menzil) const
{
    addPointLight(Grup(std::move(ad), yer).Nesne(), renk, siddet, menzil);
}

const Dekor& Dekor::Sekil(std::string_view yol) const
{
    // The part needs a renderer, which a bare group lacks. Call this before `ZemineSer`, as a new
    // mesh would discard the bend.
    if (const Shared<Mesh> sekil = resources::load<Mesh>(yol))
        kok->get<MeshRenderer>()->mesh = sekil;
    return *this;
}

const Dekor& Dekor::ZemineSer(float gomme) const
{
    const Ref<MeshRenderer> cizici = kok->get<MeshRenderer>();
    // The bend goes into a copy because other parts may show the same mesh.
    const Shared<Mesh> mesh = Mesh::create(cizici->mesh->name);
    mesh->append(*cizici->mesh);
    const Vec3 merkez = kok->position();
    // Corners move by the difference from the ground under the part's centre, so on level ground
    // the top stays as it was.
    const float taban = yukseklik(merkez.x, merkez.z);
    const float kalinlik = kok->worldScale().y;
    for (Vec3& kose : mesh->positions) {
        const Vec3 dunya = kok->toWorldPoint(kose);
        const float alt = kose.y < 0 ? gomme : 0;
        // Offsets are in world units, so dividing by the height scale turns them into the mesh's
        // own. On a part 0.08 thick, ground 0.2 higher than at the centre lifts a top corner by
        // 2.5, and a bottom one with `gomme` 0.1 by 1.25.
        kose.y += (yukseklik(dunya.x, dunya.z) - taban - alt) / kalinlik;
    }
    mesh->recomputeNormals();
    cizici->mesh = mesh;
    return *this;
}

// `Yatik(0)` draws a heading with no lean, which keeps the part upright as `ZemineSer` requires.
void Dekor::Catlak(std::string ad, Mat mat, Vec3 yer, float enKisa, float enUzun) const
{
    // The crack's own jagged shape, a few metres long: it bends with the ground over a crease, and
    // its sides reach into the ground where the ground dips under it.
    Sus(std::move(ad), mat,
        {Yerde(yer, 0.04f), {U(0.25f, 0.5f), 0.08f, U(enKisa, enUzun)}, Yatik(0)})
        .Sekil("SonsuzDekor/Catlak")
        .ZemineSer(0.1f);
}

void Dekor::HarabeKumesi(const Harabe& harabe, Mat mat, Vec3 merkez) const
{
    struct Sutun {
        Vec3 tepe;
        float boy;
    };
    std::vector<Sutun> sutunlar;
    const float ilkAci = U(0, 360);
    // At least two columns are made, so the lintel can read the first two without a check.
    for (int i = 0, adet = Adet(2, 4); i < adet; ++i) {
        // The step is drawn afresh and multiplied by the index: the second column stands 35 to 70
        // degrees on from the first, the third 70 to 140.
        const Kutup kayma{.r = U(1.8f, 3.6f), .aci = ilkAci + U(35, 70) * float(i)};
        const float boy = U(harabe.enKisa, harabe.enUzun);
        // A share below 0.5 sinks the foot: at 0.4 a column 4 long has its middle 1.6 up and 0.4
        // of its length in the ground.
        const Vec3 yer = Yerde(merkez + kayma.Nokta(), harabe.merkezOrani * boy);
        Silindir(harabe.onEk + "Sutun", mat, {yer, {harabe.cap, boy / 2, harabe.cap}, Yatik(7)});
        sutunlar.push_back({yer + axis::up * (boy / 2), boy});
    }

    // Lengths are compared, not tops, which may still differ on a slope.
    if (std::abs(sutunlar[0].boy - sutunlar[1].boy) >= 1.1f || !rng().chance(0.7f))
        return;
    const Vec3 a = sutunlar[0].tepe;
    const Vec3 b = sutunlar[1].tepe;
    // Half the beam's thickness above the higher top, so it rests there, and 0.6 past either
    // column's axis.
    Kutu(harabe.onEk + "Lento", mat,
         {.yer = withY((a + b) / 2.0f, std::max(a.y, b.y) + 0.35f),
          .boy = {1.1f, 0.7f, flatDistance(a, b) + 1.2f},
          .donus = lookRotation(flat(b - a)) * euler(0, 0, Sapma(5))});
}

Dekor Dekor::YaslananDikit(std::string ad, Mat mat, Vec3 yer, Vec3 merkez, Vec3 boy, Vec2 egim,
                           float yalpa, float merkezOrani) const
{
    // The lean applies in the stone's own frame, after which it is turned to face `merkez`. The
    // two places must differ horizontally, or there is no direction to face.
    const Quat yaslanma = euler(Vec3{-U(egim.x, egim.y), 0, Sapma(yalpa)});
    return Kutu(
        std::move(ad), mat,
        {Yerde(yer, merkezOrani * boy.y), boy, lookRotation(flat(merkez - yer)) * yaslanma});
}

void Dekor::KaburgaCifti(const std::string& ad, Mat mat, Vec3 omur, float aci, Vec3 boy,
                         float egim) const
{
    // The further ribs lean, the wider apart they stand: a hundredth of their length a degree.
    const Vec3 aciklik = Yan(aci) * (boy.y * egim / 100);
    // Both ribs take their height from the spine's point, so a pair stays level on a slope. Ribs 4
    // long that lean 30 degrees stand 1.2 to each side, and their tops come in to about 0.2 from
    // the middle.
    for (const float taraf : {-1.0f, 1.0f}) {
        Sus(ad, mat,
            {Yerde(omur, 0.42f * boy.y) + aciklik * taraf, boy,
             lookRotation(Yon(aci)) * euler(0, 0, egim * taraf)});
    }
}

void Dekor::Kulceler(const std::string& ad, Mat mat, Vec3 merkez, int adet, float yayilma,
                     float pay) const
{
    // Each lump finds the ground at its own place, so a heap follows a slope.
    for (int i = 0; i < adet; ++i)
        Sus(ad, mat,
            {Yerde(Cevresinde(merkez, yayilma), pay), Vec3(U(0.35f, 0.7f)), rng().rotation()});
}
