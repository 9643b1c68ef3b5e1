/*
 * Builds the volcano arena from one random layout held in a static. The height, lava, crater and
 * region functions are computed from that layout and a position, so the ground mesh, the placement
 * rules and outside callers agree on where things are. The layout must therefore be chosen before
 * anything else is built, and it describes one valley at a time. Materials come next, then ground,
 * props and landmarks, and last the systems that run on the finished arena.
 */
#include "endless/arenas/sonsuz_volkan_harita.h"

#include "endless/arenas/volkan_evrim.h"
#include "endless/arenas/volkan_lav.h"
#include "endless/arenas/volkan_odul.h"
#include "endless/loot/sonsuz_sunak.h"
#include "platform/scene/resources.h"

using namespace arazi;

namespace {

/// The ground's sub-meshes, and the colours that they average to.
enum Bolge { Bazalt, Obsidyen, Kul, LavYatagi, KraterTabani };
// Indexed by `Bolge`: the ground gets one material for each colour in this order, so the two lists
// must be changed together.
constexpr Color bolgeRenkleri[] = {{0.21f, 0.21f, 0.25f},
                                   {0.1f, 0.11f, 0.15f},
                                   {0.42f, 0.43f, 0.47f},
                                   {0.12f, 0.04f, 0.03f},
                                   {0.19f, 0.16f, 0.24f}};

/// The average colour of the ground texture.
constexpr Vec3 DOKU_ORT{0.225f, 0.223f, 0.254f};
/// A coarser ground cannot show the river's banks.
constexpr int enAzCozunurluk = 160;

Shared<Material> MatYap(Color renk, float emisyon = 0)
{
    Shared<Material> mat = Material::lit(renk, emisyon);
    mat->set(Property::smoothness, 0.0f);
    return mat;
}

void VarsaAyarla(Material& mat, std::initializer_list<PropertyEntry> degerler)
{
    // Skips properties that the material lacks, so one list can serve different shaders.
    for (const auto& [ozellik, deger] : degerler) {
        if (mat.has(ozellik))
            mat.set(ozellik, deger);
    }
}

}  // namespace

SonsuzVolkanHarita::Yerlesim SonsuzVolkanHarita::yerlesim{};

void SonsuzVolkanHarita::Uret()
{
    YerlesimSec();
    // Raised before the ground is built; a finer setting is kept.
    cozunurluk = std::max(cozunurluk, enAzCozunurluk);
    YuksekligiYayinla();
    // The hook is a static function, so it reads the shared layout and needs no arena object.
    SonsuzSunak::NoktaYasak = SunakYasak;
    AtmosferKur();
    MateryalleriKur();
    ZeminUret();
    SinirUret();
    PropsUret();
    LandmarklariUret();
    SistemleriKur();
    // Hands over materials that `MateryalleriKur` has made, so it cannot move above that call.
    Bitir(std::bind_front(&SonsuzVolkanHarita::GuvenliNokta, this), bazaltMat, koyuTasMat, korMat);
}

void SonsuzVolkanHarita::onDestroy()
{
    ArenaUretici::onDestroy();
    // From here on `LavEtkisi` answers 0 for any position.
    yerlesim.hazir = false;
    YayiniGeriCek(SonsuzSunak::NoktaYasak, SunakYasak);
}

void SonsuzVolkanHarita::YerlesimSec()
{
    yerlesim.tepe = Gurultu::Rastgele();
    yerlesim.detay = Gurultu::Rastgele();
    // River, crater and ruins are set about 0, 180 and 270 degrees, and the obsidian field is
    // fixed at 90, so each has its own quarter. The positions below are derived from these angles
    // and must follow them.
    yerlesim.aNehir = Sapma(12);
    yerlesim.aHarabe = 270 + Sapma(12);
    yerlesim.aKrater = 180 + Sapma(12);
    yerlesim.havuz = Yon(yerlesim.aNehir, 52);
    yerlesim.krater = Yon(yerlesim.aKrater, 90);
    yerlesim.tapinak = Yon(yerlesim.aHarabe, 135);
    yerlesim.hazir = true;
}

float SonsuzVolkanHarita::YukseklikAl(float x, float z)
{
    const Kutup yer = Kutup::Al(x, z);
    // Broad hills repeat over a scale of 70, with finer bumps over 22. Full obsidian weight later
    // leaves 35% of both.
    const float engebe =
        3.2f * yerlesim.tepe(x / 70, z / 70) + 1.3f * yerlesim.detay(x / 22, z / 22);
    const float obsidyen = Yukselen(yer.r, 40, 20) * Azalan(yer.Fark(aObsidyen), 32, 18);
    // The valley climbs towards positive z: 0 up to z = -40, 2 at z = 67.5, and 4 from z = 175 on,
    // before the factor that depends on the radius.
    const float egim = 4 * clamp01((z + 40) / 215) * Yukselen(yer.r, 18, 22);
    float h = Yukselen(yer.r, 22, 28) * engebe * (1 - 0.65f * obsidyen) + egim;

    const float harabe = Yukselen(yer.r, 50, 12) * Azalan(yer.r, 135, 15) *
                         Azalan(yer.Fark(yerlesim.aHarabe), 30, 18);
    // Full weight flattens the ruins' ground: a height of 4 becomes 1.8.
    h = lerp(h, 0.3f * h + 0.6f, harabe);
    const float krater = KraterEtkisi(x, z);
    // The crater works on the height already flattened. At full weight a height of 5 becomes 5 *
    // 0.2 - 4.5 = -3.5, before the ridge is added. Full lava weight cuts the river bed 1.4 deep.
    h = h * (1 - 0.8f * krater) - 4.5f * krater + 1.5f * KraterSirti(x, z) - 1.4f * LavEtkisi(x, z);
    // The outer wall starts with no step and no kink at 175 and stays below 22. It adds about 4.1
    // at radius 185 and 18.5 at 205.
    if (yer.r > 175)
        h += 22 * (1 - std::exp(-0.045f * square(yer.r - 175) / 22));
    return h;
}

float SonsuzVolkanHarita::KraterEtkisi(float x, float z)
{
    return Azalan(distance(Vec3(x, 0, z), yerlesim.krater), 15, 17);
}

float SonsuzVolkanHarita::KraterSirti(float x, float z)
{
    const Vec3 fark = abs(Vec3(x, 0, z) - yerlesim.krater);
    if (fark.x > 40 || fark.z > 40)
        return 0;
    return Yukselen(length(fark), 31, 5) * Azalan(length(fark), 37, 6);
}

float SonsuzVolkanHarita::LavEtkisi(float x, float z)
{
    const Kutup yer = Kutup::Al(x, z);
    // The flag guards against a layout that is not there; the radius keeps lava out of the middle
    // of the arena.
    if (!yerlesim.hazir || yer.r < 40)
        return 0;
    float nehir = 0;
    if (yer.r > 58 && yer.r < 178) {
        nehir = Azalan(yer.EksenUzakligi(yerlesim.aNehir), 3.5f, 3.5f);
        // The factors are multiplied, so a single bridge is enough to cut the river, whatever the
        // other two give.
        for (const float kopru : KOPRULER)
            nehir *= Yukselen(std::abs(yer.r - kopru), 3.5f, 2.5f);
    }
    // The larger weight is taken rather than the sum, so the result stays within 0..1 where pool
    // and river meet. The pool joins after the bridges and is not cut by them.
    return std::max(nehir, Azalan(distance(Vec3(x, 0, z), yerlesim.havuz), 9, 4));
}

bool SonsuzVolkanHarita::KopruyeYakin(float uzaklik, float pay)
{
    return std::ranges::any_of(KOPRULER,
                               [&](float kopru) { return std::abs(uzaklik - kopru) < pay; });
}

bool SonsuzVolkanHarita::KopruMu(Kutup yer)
{
    // A bridge covers less than 4 to either side of its radius: for the one at 112, 115 counts and
    // 116 does not.
    return yer.EksenUzakligi(yerlesim.aNehir) <= 5 && KopruyeYakin(yer.r, 4);
}

bool SonsuzVolkanHarita::SunakYasak(Vec3 p)
{
    return SinirDisinda(p) || LavEtkisi(p) > 0.05f || flatDistance(p, obeliskYeri) < 8 ||
           flatDistance(p, yerlesim.krater) < 12;
}

std::optional<Vec3> SonsuzVolkanHarita::GuvenliNokta(float minR, float maxR, float sektorAci) const
{
    return NoktaAra(minR, maxR, sektorAci, 14, [](Kutup yer) {
        constexpr Vec3 zincirBasi{0, 0, 20};
        const Vec3 p = yer.Nokta();
        // Keeps the approaches clear as well as the bridge itself: for the one at 112, radii
        // between 102 and 122 are refused near the river's axis.
        const bool kopruBasi = yer.EksenUzakligi(yerlesim.aNehir) < 14 && KopruyeYakin(yer.r, 10);
        // Stricter than `SunakYasak` about lava and the obelisk: 0.02 against 0.05, and 10 against
        // 8.
        return yer.r >= 26 && LavEtkisi(p) <= 0.02f && !kopruBasi &&
               KraterEtkisi(p.x, p.z) <= 0.6f && distance(p, obeliskYeri) >= 10 &&
               distance(p, zincirBasi) >= 8 && distance(p, kemerYeri) >= 14 &&
               distance(p, yerlesim.tapinak) >= 20;
    });
}

void SonsuzVolkanHarita::AtmosferKur()
{
    AtmosferUygula({.sis = {0.25f, 0.25f, 0.31f},
                    .yogunluk = 0.0032f,
                    .ortam = {{0.42f, 0.44f, 0.54f}, {0.33f, 0.34f, 0.42f}, {0.18f, 0.18f, 0.23f}},
                    .gokTonu = {0.44f, 0.45f, 0.55f, 0.5f},
                    .gokPozu = 0.8f,
                    .gunes = {0.68f, 0.73f, 0.88f},
                    .gunesSiddeti = 1.05f});
}

void SonsuzVolkanHarita::MateryalleriKur()
{
    using enum PikselDoku::Tur;
    bazaltMat = Isaretle(MatYap({0.29f, 0.3f, 0.35f}), Kaya);
    obsidyenMat = Isaretle(MatYap({0.09f, 0.1f, 0.14f}), Kaya);
    kulTasMat = Isaretle(MatYap({0.5f, 0.51f, 0.56f}), Tas);
    koyuTasMat = Isaretle(MatYap({0.31f, 0.31f, 0.37f}), Tas);
    kemikMat = MatYap({0.76f, 0.76f, 0.73f});
    demirMat = MatYap({0.26f, 0.27f, 0.31f});
    demirMat->cull = Cull::None;  // So that the flat links of the chain share it.
    korMat = MatYap({1, 0.42f, 0.08f}, 1.3f);
    lavKabukMat = MatYap({0.075f, 0.065f, 0.075f});
    lavSelaleMat = LavShaderMat("Lav/LavSelalesi", {1, 0.42f, 0.08f}, 1.3f, false);
    lanetMat = MatYap({0.45f, 0.2f, 0.95f}, 0.8f);
    altinMat = MatYap({0.95f, 0.75f, 0.25f}, 0.9f);
    isMat = MatYap({0.12f, 0.12f, 0.15f});
    volkanMat = MatYap({0.055f, 0.055f, 0.075f});
}

Shared<Material> SonsuzVolkanHarita::LavShaderMat(std::string_view resYol, Color yedekRenk,
                                                  float yedekEmisyon, bool fresnelKapat)
{
    const Shared<Material> kaynak = resources::load<Material>(resYol);
    if (!kaynak)
        return MatYap(yedekRenk, yedekEmisyon);
    // The changes below go to a copy, so other users of the loaded material keep their colours.
    Shared<Material> mat = kaynak->copy();
    if (fresnelKapat) {
        VarsaAyarla(*mat, {{"_FresnelColor", colors::black},
                           {"_Frenselpower", 8.0f},
                           {"_LavaScale", Vec4(1.1f, 1.1f, 0, 0)},
                           {"_LavaScaleNormal", Vec4(1.1f, 1.1f, 0, 0)},
                           {"_VoronoiScale", 2.2f},
                           {"_NoiseScale", 4.0f},
                           {"_LavaSpeed", Vec4(0.012f, 0, 0, 0)},
                           {"_LavaNormalSpeed", Vec4(0.018f, 0, 0, 0)}});
    }
    const Color lav = mat->getColor("_LavaColor");
    // Brightness follows the material's own red, while the hue becomes a fixed orange. A red of 2
    // without `fresnelKapat` gives 1.04, and so the colour 1.04, 0.26, 0.031. The lower bound
    // keeps the factor above 0 for a material with no red.
    const float kirmizi = (fresnelKapat ? 0.3f : 0.52f) * std::max(lav.r, 0.001f);
    VarsaAyarla(*mat, {{"_LavaColor", Color{1, 0.25f, 0.03f, lav.a}.scaledRgb(kirmizi)}});
    return mat;
}

Shared<Material> SonsuzVolkanHarita::ZeminKopya(Color renk) const
{
    Shared<Material> mat = zeminMat ? zeminMat->copy() : Material::lit();
    if (mat->texture()) {
        // The texture multiplies the colour, so dividing by its average makes the result average
        // to the wanted colour. For the ash's red, 0.42 / 0.225 is about 1.87. Without a texture
        // the colour is used as it is.
        const Vec3 ton = glm::clamp(renk.rgb() / DOKU_ORT, 0.0f, 2.4f);
        renk = {ton.x, ton.y, ton.z};
        mat->setTiling(Vec2(1));
    }
    mat->setColor(renk);
    mat->set(Property::smoothness, 0.0f);
    return mat;
}

// The first match wins, so the order is a priority: lava beats a bridge, and a bridge is obsidian
// whatever sector it crosses. The result is both the sub-mesh number and the index of its colour.
int SonsuzVolkanHarita::ZeminBolgesi(float x, float z)
{
    const Kutup yer = Kutup::Al(x, z);
    if (LavEtkisi(x, z) > 0.5f)
        return LavYatagi;
    if (KopruMu(yer))
        return Obsidyen;
    if (KraterEtkisi(x, z) > 0.5f)
        return KraterTabani;
    if (yer.r > 48 && yer.r < 168 && yer.Fark(aObsidyen) < 36)
        return Obsidyen;
    if (yer.r > 58 && yer.r < 142 && yer.Fark(yerlesim.aHarabe) < 34)
        return Kul;
    return Bazalt;
}

void SonsuzVolkanHarita::ZeminUret() const
{
    std::vector<Shared<Material>> malzemeler;
    for (const Color renk : bolgeRenkleri)
        malzemeler.push_back(ZeminKopya(renk));
    LavMeshUret(*ZeminKur(std::move(malzemeler), ZeminBolgesi));
}

void SonsuzVolkanHarita::LavMeshUret(const Mesh& zemin) const
{
    // With no ground triangle in the lava region there is no surface to lay.
    if (zemin.subMeshes[LavYatagi].empty())
        return;
    const Shared<Mesh> mesh = Mesh::create("LavYuzeyMesh");
    // The lava is a copy of the river bed's own triangles, lifted by 0.06 so that the two do not
    // flicker in the same plane.
    mesh->appendSubMesh(zemin, LavYatagi, placement({0, 0.06f, 0}));
    // UVs come from the position seen from above, one repeat for every 4 units. The output is
    // written in place, so the mesh must already hold as many UVs as positions.
    std::ranges::transform(mesh->positions, mesh->uvs.begin(),
                           [](Vec3 p) { return Vec2(p.x, p.z) * 0.25f; });
    mesh->recomputeNormals();

    const Shared<Material> mat = LavShaderMat("Lav/LavKabuk", {1, 0.35f, 0.05f}, 1, false);
    // Replaces the dimmed colour that `LavShaderMat` has just set, so it must come after that
    // call.
    VarsaAyarla(*mat, {{"_LavaColor", Color{2.2f, 0.35f, 0.03f, 0}},
                       {"_MagmaScale", Vec4(0.6f, 0.6f, 0, 0)}});
    const Ref<MeshRenderer> cizici =
        createModel(mesh, mesh->name, object(), mat)->get<MeshRenderer>();
    cizici->castsShadows = false;
    cizici->receivesShadows = false;
}

void SonsuzVolkanHarita::SistemleriKur()
{
    const Ref<Object> sistemler = Object::create("VolkanSistemleri", object());
    sistemler->add<VolkanLav>();
    sistemler->add<VolkanEvrim>();
    const Ref<VolkanOdul> odul = sistemler->add<VolkanOdul>();
    // The rewards are added before `Kur` is called. The hearth is 22 degrees off the ruins' axis
    // and the treasure 28 degrees off the obsidian's, at 62, which puts both inside the sectors
    // that `ZeminBolgesi` gives those regions.
    odul->Ekle(VolkanOdul::Tur::Ocak, Yon(yerlesim.aHarabe + 22, 95), korMat);
    odul->Ekle(VolkanOdul::Tur::Sunak, yerlesim.krater, lanetMat);
    odul->Ekle(VolkanOdul::Tur::Hazine, Yon(aObsidyen - 28, 135), altinMat);
    odul->Kur(Props());
}
