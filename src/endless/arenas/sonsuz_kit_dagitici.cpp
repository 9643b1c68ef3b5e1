/*
 * Draws focal points that keep their distance from one another, builds one ruin of kit meshes at
 * each, and then reduces everything under the root to a few merged meshes. A piece is placed,
 * leaned and sunk against the height function, and is destroyed again if too much air stays under
 * it. Soft ground shadows stand in for cast ones; they are computed from the separate props, so
 * that step has to come before the merge. The random draws come one after another, so adding,
 * dropping or moving one changes the layout that follows.
 */
#include "endless/arenas/sonsuz_kit_dagitici.h"

#include "endless/arenas/dekor.h"
#include "endless/arenas/piksel_doku.h"
#include "endless/arenas/zemine_oturtma.h"
#include "feedback/ambient/duvar_tile.h"
#include "platform/scene/resources.h"

using namespace arazi;

namespace SonsuzKitDagitici {
namespace {

Shared<Mesh> Bul(std::string_view ad)
{
    // The first kit wins when both hold a mesh of this name.
    const Shared<Mesh> mesh = KitteBul("Kit/Sonsuz_Kit", ad);
    return mesh ? mesh : KitteBul("Kit/L1_Kit", ad);
}

/// Builds each kind of ruin round a focal point.
struct Kurucu {
    Ref<Object> kok;
    Yukseklik h;
    Malzemeler mat;

    // Leaves the permitted gap at infinity, so a main piece is not rejected for standing on air;
    // it comes back empty when the kits lack its mesh.
    Ref<Object> Parca(const std::string& ad, Vec3 yer, float batma, float yon, Vec3 olcek,
                      const Shared<Material>& malzeme) const
    {
        return SonsuzKitDagitici::Parca(kok, h, ad, yer, batma, yon, olcek, malzeme);
    }

    void Serpistir(Vec3 merkez, float yaricap, int adet) const
    {
        SonsuzKitDagitici::Serpistir(kok, h, merkez, yaricap, adet, mat.koyuTas);
    }

    void Harabe(Vec3 odak) const
    {
        const float ilkAci = U(0, 360);
        for (int i = 0, adet = Adet(2, 3); i < adet; ++i) {
            // The walls stand a quarter turn apart on a circle of 3.2. From a first angle of 20
            // they are at 20, 110 and, if there is a third, 200 degrees.
            const float aci = ilkAci + 90 * float(i);
            Parca("SKit_KirikDuvar", odak + Yon(aci, 3.2f), 0.15f, aci + 90, Vec3(U(0.95f, 1.25f)),
                  mat.tas);
        }
        Serpistir(odak, 4.5f, Adet(3, 5));
    }

    void Revak(Vec3 odak) const
    {
        const float aci = U(0, 360);
        const float aralik = U(3, 3.8f);
        for (int i = 0, adet = Adet(3, 5); i < adet; ++i) {
            // The row starts at the focal point and gets lower along its way: five columns have
            // heights 1.05, 0.875, 0.7, 0.525 and 0.35 before the random factor. The division
            // needs a count of at least two.
            const float boy = lerp(1.05f, 0.35f, float(i) / float(adet - 1)) * U(0.85f, 1.15f);
            Parca("Kit_Kolon", odak + Yon(aci, aralik * float(i)), 0.1f, aci, {1.1f, boy, 1.1f},
                  mat.tas);
        }
        Serpistir(odak, 5, Adet(2, 3));
    }

    void Anit(Vec3 odak) const
    {
        const float yon = U(0, 360);
        const Ref<Object> anit =
            Parca("SKit_Monolit", odak, 0.1f, yon, Vec3(U(1.1f, 1.6f)), mat.koyuTas);
        // The piece may be empty and the accent material null. The chance is drawn only when both
        // are there, so a missing one also shifts the later random numbers.
        if (anit && mat.vurgu && rng().chance(0.55f)) {
            const Dekor serit = Dekor(anit, h).Sus(
                "Vurgu", mat.vurgu, {{0.1f, 2.6f, 0.62f}, {0.14f, 2.4f, 0.05f}, euler(0, 0, 12)});
            serit.Nesne()->get<MeshRenderer>()->castsShadows = false;
        }
        Serpistir(odak, 4, Adet(2, 4));
    }

    void Kemer(Vec3 odak) const
    {
        const float yon = U(0, 360);
        Parca("SKit_KirikKemer", odak, 0.1f, yon, Vec3(U(1.05f, 1.35f)), mat.tas);
        Serpistir(odak, 3.5f, Adet(1, 2));
    }
};

Ref<Object> GolgesizGoster(const Shared<Mesh>& mesh, const Shared<Material>& mat,
                           Ref<Object> ebeveyn)
{
    const Ref<Object> nesne = createModel(mesh, mesh->name, ebeveyn, mat);
    const Ref<MeshRenderer> cizici = nesne->get<MeshRenderer>();
    cizici->castsShadows = false;
    cizici->receivesShadows = false;
    return nesne;
}

/// Takes a renderer away, and its object too when that was all there was to it.
void CizimiKaldir(Ref<MeshRenderer> cizici)
{
    // Fetched first, because the renderer can no longer be asked for its object once it is
    // destroyed.
    const Ref<Object> nesne = cizici->object();
    destroyNow(cizici);
    if (nesne->componentsView().empty() && nesne->childCount() == 0)
        destroyNow(nesne);
}

}  // namespace

Ref<Object> Parca(Ref<Object> kok, Yukseklik h, const std::string& ad, Vec3 yer, float batma,
                  float yon, Vec3 olcek, const Shared<Material>& malzeme, float enCokBosluk)
{
    const Shared<Mesh> mesh = Bul(ad);
    if (!mesh)
        return {};
    const Ref<Object> parca = createModel(mesh, "SK_" + ad, kok, malzeme);
    parca->get<MeshRenderer>()->castsShadows = false;
    // The height in `yer` is ignored: ground at 2 and a `batma` of 0.15 put the piece at 1.85.
    // Pose and scale must be set before the two fitting calls, which work on the piece as it
    // stands.
    parca->setPose(withY(yer, h(yer.x, yer.z) - batma), euler(0, yon, 0));
    parca->setLocalScale(olcek);
    ZemineOturtma::EgimeOtur(*parca, h);
    // The fitting returns the gap that is left. A gap equal to the limit still passes.
    if (ZemineOturtma::KenariniGom(*parca, *mesh, h, batma) > enCokBosluk) {
        destroyNow(parca);
        return {};
    }
    return parca;
}

void Serpistir(Ref<Object> kok, Yukseklik h, Vec3 merkez, float yaricap, int adet,
               const Shared<Material>& malzeme)
{
    // A slab of stones is too thin to sink into a steep flank far enough, and too stiff to lean
    // with it: it turns round the centre, at its distance and then at half of it, until the
    // ground takes it. The places are drawn as ever, so the rest of the arena is drawn the same.
    constexpr int yonler = 8;
    constexpr float yerdeBosluk = 0.02f;
    for (int i = 0; i < adet; ++i) {
        const Vec2 kayma = rng().insideCircle() * yaricap;
        const bool plaka = rng().chance(0.45f);
        const float yon = U(0, 360);
        const Vec3 olcek(U(0.55f, 1.05f));
        // Tries 0 to 7 go round at the full distance, 8 to 15 at half of it. Try 3 is turned by
        // 135 degrees, and so is try 11, closer in. Nothing random is drawn in here, so the number
        // of tries does not matter to later draws.
        for (int deneme = 0; deneme < 2 * yonler; ++deneme) {
            const float donus = 360.0f * float(deneme % yonler) / yonler;
            const Vec3 yer = merkez + euler(0, donus, 0) * Vec3(kayma.x, 0, kayma.y) *
                                          (deneme < yonler ? 1.0f : 0.5f);
            if (Parca(kok, h, plaka ? "SKit_ZeminPlaka" : "Kit_Moloz", yer, plaka ? 0.12f : 0.08f,
                      yon, olcek, malzeme, yerdeBosluk))
                break;
        }
    }
}

void Dagit(Ref<Object> kok, Yukseklik h, const GuvenliNokta& guvenli, const Malzemeler& malzemeler,
           Sayilar sayilar)
{
    // The order sets the priority, since job i takes point i. With 3, 2, 2 and 1 ruins but six
    // points found, the second monolith and the arch are left out.
    std::vector<void (Kurucu::*)(Vec3) const> isler;
    isler.insert(isler.end(), sayilar.harabe, &Kurucu::Harabe);
    isler.insert(isler.end(), sayilar.revak, &Kurucu::Revak);
    isler.insert(isler.end(), sayilar.anit, &Kurucu::Anit);
    isler.insert(isler.end(), sayilar.kemer, &Kurucu::Kemer);

    const Kurucu kurucu{kok, h, malzemeler};
    const std::vector<Vec3> odaklar = Odaklar(guvenli, countOf(isler), 30, 30, 170);
    for (int i = 0; i < countOf(odaklar); ++i)
        std::invoke(isler[i], kurucu, odaklar[i]);
    // This needs the bounds of the single props. After the merge there would be one large box for
    // each material.
    GolgeEkle(*kok, h);
    Birlestir(*kok);
}

Shared<Mesh> KitteBul(std::string_view kit, std::string_view ad)
{
    // Compares the mesh's own name and returns the first match.
    for (const Shared<Mesh>& mesh : resources::loadAll<Mesh>(kit)) {
        if (mesh && mesh->name == ad)
            return mesh;
    }
    return nullptr;
}

std::vector<Vec3> Odaklar(const GuvenliNokta& guvenli, int adet, float ayrik, float icMesafe,
                          float disMesafe)
{
    std::vector<Vec3> odaklar;
    // Ends after 14 tries for each wanted point, so a crowded arena cannot hang the loop: 8 points
    // get at most 112 tries. A try that yields no candidate counts too.
    for (int deneme = 0; deneme < 14 * adet && countOf(odaklar) < adet; ++deneme) {
        const std::optional<Vec3> aday = guvenli(icMesafe, disMesafe, 0);
        if (aday &&
            std::ranges::all_of(odaklar, [&](Vec3 odak) { return distance(odak, *aday) >= ayrik; }))
            odaklar.push_back(*aday);
    }
    return odaklar;
}

void GolgeEkle(Object& kok, Yukseklik h)
{
    const Shared<Material> leke = resources::load<Material>("Gorsel/matGolgeLeke");
    if (!leke)
        return;
    const Shared<Mesh> mesh = Mesh::create("SK_KontakGolge");
    for (const Ref<MeshRenderer>& cizici : kok.getAllInChildren<MeshRenderer>()) {
        const Bounds kutu = cizici->bounds();
        const bool genis = std::max(kutu.size().x, kutu.size().z) >= 0.5f;
        // Takes props at least 0.5 wide along x or z whose underside is at most 0.6 above the
        // ground at their centre. A sunken underside gives a negative difference and passes.
        if (genis && kutu.min().y - h(kutu.center.x, kutu.center.z) <= 0.6f)
            ZemineOturtma::AltinaLekeEkle(*mesh, kutu, h);
    }
    if (mesh->positions.empty())
        return;
    // A copy, so that the name and colour set here stay off the loaded material.
    const Shared<Material> mat = leke->copy();
    mat->name = "KontakGolge";
    mat->set("_Renk", Color{0.03f, 0, 0.03f, 0.55f});
    // Goes under the root's parent, which keeps it out of the merge that walks the root's
    // children.
    GolgesizGoster(mesh, mat, kok.parent());
}

void Birlestir(Object& kok)
{
    std::vector<Ref<MeshRenderer>> ciziciler = kok.getAllInChildren<MeshRenderer>();
    if (ciziciler.size() < 2)
        return;
    // What has no mesh or material cannot be merged. Dropping it from the list also spares it from
    // the removal below.
    std::erase_if(ciziciler, [](const Ref<MeshRenderer>& cizici) {
        return !cizici->mesh || !cizici->material();
    });

    struct Grup {
        Shared<Material> mat;
        Shared<Mesh> mesh;
    };
    std::vector<Grup> gruplar;
    // Takes each mesh from its object's space through world space into the root's, so the merged
    // object can sit under the root without moving anything.
    const Mat4 kokUzayi = inverse(kok.worldMatrix());
    for (const Ref<MeshRenderer>& cizici : ciziciler) {
        const Shared<Material> mat = cizici->material();
        auto grup = std::ranges::find(gruplar, mat, &Grup::mat);
        if (grup == gruplar.end())
            grup = gruplar.insert(grup, {mat, Mesh::create("SK_Birlesik_" + mat->name)});
        // Copies sub-mesh 0, so a prop's geometry must be in that one. The sources have to stay
        // alive until this loop has read their meshes and matrices.
        grup->mesh->appendSubMesh(*cizici->mesh, 0, kokUzayi * cizici->object()->worldMatrix());
    }
    // Children first, so that a parent that they leave empty goes too.
    std::for_each(ciziciler.rbegin(), ciziciler.rend(), CizimiKaldir);

    for (const auto& [mat, mesh] : gruplar) {
        // One test governs both steps: the box UVs written into the mesh and the tiling component
        // added to its object.
        const bool kutuUV = PikselDoku::KutuUVGerekli(mat);
        if (kutuUV)
            PikselDoku::KutuUV(*mesh);
        const Ref<Object> nesne = GolgesizGoster(mesh, PikselDoku::Malzeme(mat), kok);
        if (kutuUV)
            DuvarTile::Ekle(*nesne, PikselDoku::TekrarBoyu);
    }
}

}  // namespace SonsuzKitDagitici
