/*
 * Lays out the desert and shapes its ground. `Uret` draws a random layout, then runs the steps
 * that read it: height, air, materials, ground, border, props and landmarks. The layout is static,
 * so the height and weight functions work without an object and answer for the latest build.
 * Heights start as noise dunes and pass through one reshaping function after another.
 */
#include "endless/arenas/sonsuz_col_harita.h"

using namespace arazi;

namespace {

/// Each of these reshapes the dunes' height `h` for one feature along the bearing `aci`.
float KanyonOy(float h, Kutup yer, float aci)
{
    // At full `taban` 18% of the dune is left, so a height of 4 falls to 0.72. The walls add up to
    // 5.2 whatever the dune's height.
    const float eksen = yer.EksenUzakligi(aci);
    const float uzanim = Yukselen(yer.r, 45, 25) * Azalan(yer.r, 150, 18);
    const float duvar = Yukselen(eksen, 10, 4) * Azalan(eksen, 20, 6);
    const float taban = Azalan(eksen, 7, 5) * uzanim;
    return h * (1 - 0.82f * taban) + 5.2f * duvar * uzanim;
}

float YolDose(float h, Kutup yer, float aci)
{
    // At full weight a quarter of the dune is left, and the second term adds up to 4.2 by distance
    // from the centre, which makes the road climb towards the temple.
    const float yol = Azalan(yer.EksenUzakligi(aci), 10, 7);
    return h * (1 - 0.75f * yol) + 4.2f * yol * Yukselen(yer.r, 95, 55);
}

float HarabeDuzle(float h, Kutup yer, float aci)
{
    const float duzluk =
        Yukselen(yer.r, 50, 12) * Azalan(yer.r, 125, 15) * Azalan(yer.Fark(aci), 30, 20);
    return lerp(h, 0.35f * h + 0.4f, duzluk);
}

}  // namespace

SonsuzColHarita::Yerlesim SonsuzColHarita::yerlesim{};

void SonsuzColHarita::Uret()
{
    // Comes first, since the height function and the placement tests read the layout. The
    // materials likewise have to exist before the props and `Bitir` take them.
    YerlesimSec();
    YuksekligiYayinla();
    AtmosferKur();
    MateryalleriKur();
    ZeminUret();
    SinirUret();
    PropsUret();
    LandmarklariUret();
    Bitir(std::bind_front(&SonsuzColHarita::GuvenliNokta, this), kumTasMat, koyuTasMat, lanetMat);
}

// The drawn bearings start from 0, 180 and 270, which leaves 90 to the fixed temple. The oasis and
// tower points are derived from the bearings, so they come last.
void SonsuzColHarita::YerlesimSec()
{
    yerlesim.kumul = Gurultu::Rastgele();
    yerlesim.dalga = Gurultu::Rastgele();
    yerlesim.aVaha = Sapma(16);
    yerlesim.aHarabe = 180 + Sapma(16);
    yerlesim.aKanyon = 270 + Sapma(16);
    yerlesim.vaha = Yon(yerlesim.aVaha, 80);
    yerlesim.kule = Yon(yerlesim.aHarabe, 105);
}

float SonsuzColHarita::YukseklikAl(float x, float z)
{
    const Kutup yer = Kutup::Al(x, z);
    // Folds the noise into ridges: 0.5 gives a crest of 1, while 0 and 1 both give 0. The larger
    // divisor on x stretches the ridges along that axis.
    const float sirt = 1 - std::abs(2 * yerlesim.kumul(x / 150, z / 58) - 1);
    float h = Yukselen(yer.r, 22, 30) * (3.4f * sirt + 1.2f * yerlesim.dalga(x / 26, z / 26));
    // Each step takes the result of the one before, so where features overlap the later one
    // reshapes the earlier. The oasis then sinks that ground, and the border is added whole.
    h = KanyonOy(h, yer, yerlesim.aKanyon);
    h = YolDose(h, yer, aTapinak);
    h = HarabeDuzle(h, yer, yerlesim.aHarabe);
    const float vaha = VahaEtkisi(x, z);
    const float kenar = KenarYuksekligi(yer, 172);
    return h * (1 - 0.75f * vaha) - 3.2f * vaha + kenar;
}

float SonsuzColHarita::VahaEtkisi(float x, float z)
{
    return Azalan(distance(Vec3(x, 0, z), yerlesim.vaha), 12, 13);
}

float SonsuzColHarita::KanyonEtkisi(Kutup yer)
{
    return yer.r < 45 || yer.r > 165 ? 0 : Azalan(yer.EksenUzakligi(yerlesim.aKanyon), 8, 5);
}

// Keeps props off the canyon, the road and the landmarks. The road test starts beyond 55 from the
// centre: on the temple's bearing a spot at 50 passes, and one at 60 is refused. The result can be
// empty, so callers have to check it.
std::optional<Vec3> SonsuzColHarita::GuvenliNokta(float minR, float maxR, float sektorAci) const
{
    return NoktaAra(minR, maxR, sektorAci, 12, [](Kutup yer) {
        const Vec3 p = yer.Nokta();
        const bool kanyonda = yer.r > 45 && yer.EksenUzakligi(yerlesim.aKanyon) < 11;
        const bool yolda = yer.r > 55 && yer.EksenUzakligi(aTapinak) < 12;
        return yer.r >= 26 && !kanyonda && !yolda && distance(p, tapinakYeri) >= 20 &&
               distance(p, yerlesim.vaha) >= 11 && distance(p, yerlesim.kule) >= 8 &&
               distance(p, kolosYeri) >= 8;
    });
}

void SonsuzColHarita::AtmosferKur()
{
    AtmosferUygula({.sis = {0.46f, 0.33f, 0.21f},
                    .yogunluk = 0.0062f,
                    .ortam = {{0.62f, 0.5f, 0.38f}, {0.52f, 0.4f, 0.28f}, {0.34f, 0.26f, 0.18f}},
                    .gokTonu = {0.72f, 0.52f, 0.34f, 0.5f},
                    .gokPozu = 1.25f,
                    .gunes = {1, 0.82f, 0.62f},
                    .gunesSiddeti = 1.65f});
}

void SonsuzColHarita::MateryalleriKur()
{
    using enum PikselDoku::Tur;
    kumTasMat = Isaretle(Material::lit({0.6f, 0.5f, 0.36f}), Tas);
    koyuTasMat = Isaretle(Material::lit({0.34f, 0.29f, 0.24f}), Tas);
    obsidyenMat = Isaretle(Material::lit({0.15f, 0.12f, 0.14f}), Kaya);
    govdeMat = Material::lit({0.2f, 0.14f, 0.1f});
    kemikMat = Material::lit({0.78f, 0.72f, 0.6f});
    lanetMat = Material::lit({0.2f, 0.95f, 0.85f}, 2.6f);
    korMat = Material::lit({1, 0.42f, 0.1f}, 2.2f);
    suMat = Material::lit({0.05f, 0.22f, 0.24f}, 1.2f);
    altinMat = Material::lit({0.95f, 0.75f, 0.25f}, 1.4f);
}

void SonsuzColHarita::ZeminUret() const
{
    const auto tonla = [&](Color ton) {
        // Tints a copy, so the three ground kinds do not recolour `zeminMat` or each other.
        Shared<Material> mat = zeminMat ? zeminMat->copy() : Material::lit();
        mat->setColor(ton);
        mat->setTiling(Vec2(1));
        mat->set(Property::smoothness, 0.0f);
        return mat;
    };
    // The order must match the material list below, as the function returns these values to choose
    // from it.
    enum Bolge { Kum, Cukur, Doseme };
    ZeminKur(
        {tonla({1.19f, 1.21f, 1.32f}), tonla({0.49f, 0.51f, 0.71f}), tonla({0.98f, 1.09f, 1.35f})},
        [](float x, float z) -> int {
            const Kutup yer = Kutup::Al(x, z);
            // Tested first, so a pit wins where it meets the road or the ruins.
            if (VahaEtkisi(x, z) > 0.45f || KanyonEtkisi(yer) > 0.55f)
                return Cukur;
            const bool yolda = yer.r > 60 && yer.EksenUzakligi(aTapinak) < 11;
            const bool harabede = yer.r > 58 && yer.r < 130 && yer.Fark(yerlesim.aHarabe) < 34;
            return yolda || harabede ? Doseme : Kum;
        });
}
