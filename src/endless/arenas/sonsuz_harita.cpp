/*
 * Picks the generator for the selected map, and builds the hell plain itself when neither of the
 * other two takes it. Uret first draws a random layout into the static yerlesim; the height, zone
 * and placement functions then all read that one layout, so the ground and what stands on it
 * agree. YerlesimSec has to run before a height is sampled: until then the hill scales are zero,
 * and YukseklikAl divides by them.
 */
#include "endless/arenas/sonsuz_harita.h"

#include "endless/arenas/sonsuz_col_harita.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/arenas/sonsuz_volkan_harita.h"

using namespace arazi;

SonsuzHarita::Yerlesim SonsuzHarita::yerlesim{};

template <class Uretici>
void SonsuzHarita::Devret(const Shared<Material>& zemin)
{
    const Ref<Uretici> uretici = object()->add<Uretici>();
    uretici->zeminMat = zemin ? zemin : zeminMat;
    uretici->boyut = boyut;
    uretici->cozunurluk = cozunurluk;
    uretici->Uret();
    setEnabled(false);
}

void SonsuzHarita::onCreate()
{
    const std::string id = SonsuzHaritaVeri::Secili().id;
    if (id == "col")
        Devret<SonsuzColHarita>(zeminMatCol);
    else if (id == "volkan")
        Devret<SonsuzVolkanHarita>(zeminMatVolkan);
    else
        Uret();
}

void SonsuzHarita::Uret()
{
    YerlesimSec();
    MateryalleriKur();
    ZeminUret();
    SinirUret();
    PropsUret();
    LandmarklariUret();
    YuksekligiYayinla();
    Bitir(std::bind_front(&SonsuzHarita::GuvenliNokta, this), tasMat, koyuTasMat, zamanMat);
}

void SonsuzHarita::YerlesimSec() const
{
    constexpr float aKule = 90;
    // The crater and the forest lie on opposite sides of the tower.
    const float taraf = rng().chance(0.5f) ? 1 : -1;
    // Bearings are in degrees. The valley lies 155 to 205 round from the tower, so roughly
    // opposite it. With taraf = 1 the forest falls at 15 to 45 and the crater at 190 to 230; with
    // -1 they fall at 135 to 165 and -50 to -10.
    const float aVadi = aKule + U(155, 205);
    yerlesim = {.tepe = Gurultu::Rastgele(),
                .detay = Gurultu::Rastgele(),
                .tepeY = tepeYukseklik,
                .tepeO = tepeOlcek,
                .detayY = detayYukseklik,
                .detayO = detayOlcek,
                .aVadi = aVadi,
                .aOrman = aKule - taraf * U(45, 75),
                .kule = Yon(aKule, 118),
                .krater = Yon(aKule + taraf * U(100, 140), 72),
                .disli = Yon(aVadi, 148)};
}

// Hills keep 22% of their height where the valley's weight is 1. The crater cuts what is left to
// 30% before its depth comes off: a height of 2 in its middle becomes 2 * 0.3 - 4.2 = -3.6. The
// edge is added last, so the crater does not lower it.
float SonsuzHarita::YukseklikAl(float x, float z)
{
    const Yerlesim& y = yerlesim;
    const Kutup yer = Kutup::Al(x, z);
    const float tepeler =
        y.tepe(x / y.tepeO, z / y.tepeO) * y.tepeY + y.detay(x / y.detayO, z / y.detayO) * y.detayY;
    const float vadi = Azalan(yer.EksenUzakligi(y.aVadi), 9, 13);
    const float taban = Yukselen(yer.r, 20, 30) * tepeler * (1 - 0.78f * vadi);
    const float krater = KraterEtkisi(x, z);
    const float kenar = KenarYuksekligi(yer, 175);
    return (taban + 6 * PlatoEtkisi(yer)) * (1 - 0.7f * krater) - 4.2f * krater + kenar;
}

float SonsuzHarita::PlatoEtkisi(Kutup yer)
{
    return Yukselen(yer.r, 83, 12) * Azalan(yer.r, 150, 12) *
           Azalan(yer.Fark(yerlesim.aOrman), 34, 22);
}

float SonsuzHarita::KraterEtkisi(float x, float z)
{
    return Azalan(distance(Vec3(x, 0, z), yerlesim.krater), 14, 13);
}

std::optional<Vec3> SonsuzHarita::GuvenliNokta(float minR, float maxR, float sektorAci) const
{
    // The crater is not excluded by this test, so rocks and trees may stand in it.
    return NoktaAra(minR, maxR, sektorAci, 12, [](Kutup yer) {
        return yer.r >= 24 && yer.EksenUzakligi(yerlesim.aVadi) >= 9 &&
               distance(yer.Nokta(), yerlesim.kule) >= 10 &&
               distance(yer.Nokta(), yerlesim.disli) >= 12;
    });
}

void SonsuzHarita::MateryalleriKur()
{
    using enum PikselDoku::Tur;
    kayaMat = Isaretle(Material::lit({0.40f, 0.35f, 0.32f}), Kaya);
    obsidyenMat = Isaretle(Material::lit({0.14f, 0.12f, 0.16f}), Kaya);
    govdeMat = Material::lit({0.16f, 0.12f, 0.10f});
    tasMat = Isaretle(Material::lit({0.48f, 0.43f, 0.37f}), Tas);
    koyuTasMat = Isaretle(Material::lit({0.23f, 0.21f, 0.26f}), Tas);
    korMat = Material::lit({1, 0.42f, 0.10f}, 2.4f);
    zamanMat = Material::lit({0.06f, 0.28f, 0.16f});
    zamanMat->setEmission(zamanRengi * 0.35f);
    korUcMat = Material::lit({1, 0.30f, 0.06f}, 1.6f);
}

void SonsuzHarita::ZeminUret() const
{
    // Tints a copy, because the first zone uses zeminMat itself, untinted. Without a ground
    // material the zone gets the plain colour `yedek`.
    const auto tonla = [&](Color ton, Color yedek) {
        if (!zeminMat)
            return Material::lit(yedek);
        Shared<Material> kopya = zeminMat->copy();
        kopya->setColor(zeminMat->color() * ton);
        return kopya;
    };
    // The order must match the material list below. The crater is tested first, so it wins
    // wherever it overlaps the plateau.
    enum Bolge { Duzluk, Krater, Plato };
    ZeminKur({zeminMat, tonla({0.42f, 0.40f, 0.52f}, {0.20f, 0.17f, 0.17f}),
              tonla({1.45f, 1.25f, 0.98f}, {0.38f, 0.28f, 0.20f})},
             [](float x, float z) -> int {
                 if (KraterEtkisi(x, z) > 0.45f)
                     return Krater;
                 return PlatoEtkisi(Kutup::Al(x, z)) > 0.5f ? Plato : Duzluk;
             });
}
