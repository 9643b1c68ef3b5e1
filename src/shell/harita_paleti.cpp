/*
 * Looks up a key in a fixed table and puts its colour grade on a single post-processing volume,
 * made on demand and reused while it lives. Scene loads drive this through `SahneYuklendi`, except
 * in the endless scene, which calls `Uygula` with its map's key.
 */
#include "shell/harita_paleti.h"

#include "platform/core/utility.h"
#include "platform/render/post_volume.h"
#include "platform/scene/scenes.h"

namespace {

constexpr Color Notr = Color::grey(0.5f);
constexpr float PaletOnceligi = 2;

struct Harita {
    std::string_view anahtar;
    HaritaPaleti::Palet palet;
    Color kiyamet;
};

constexpr HaritaPaleti::Palet CehennemPaleti{{0.44f, 0.36f, 0.54f}, Notr, 25, 18};
constexpr Color CehennemKiyameti{0.24f, 0.05f, 0.09f};

// Keys are map ids and scene names alike. The numbers after the two tints are balance, contrast
// and, where given, saturation: "col" has 15, 16 and -4, while "volkan" stops at 25 and 20.
constexpr Harita Haritalar[] = {
    {"cehennem", CehennemPaleti, CehennemKiyameti},
    {"MainMenu", CehennemPaleti, CehennemKiyameti},
    {"volkan", {{0.42f, 0.44f, 0.54f}, Notr, 25, 20}, {0.34f, 0.12f, 0.05f}},
    {"col", {{0.40f, 0.47f, 0.54f}, {0.55f, 0.51f, 0.45f}, 15, 16, -4}, {0.36f, 0.24f, 0.13f}},
    {"bunker", {{0.40f, 0.47f, 0.48f}, {0.55f, 0.50f, 0.44f}, 15, 22, -10}, {0.10f, 0.16f, 0.18f}},
    {"sis", {{0.42f, 0.47f, 0.48f}, Notr, 15, 8, -15}, {0.22f, 0.24f, 0.27f}},
};

// Turns empty when its object is destroyed, which makes `Uygula` build a new volume.
Ref<PostVolume> aktif;
std::string aktifAnahtar;

const Harita* HaritaBul(std::string_view anahtar)
{
    return findBy(Haritalar, anahtar, &Harita::anahtar);
}

void SahneYuklendi(const std::string& sahne)
{
    // The endless scene applies the grade of its chosen map itself.
    if (sahne != "SonsuzMod")
        HaritaPaleti::Uygula(sahne);
}

}  // namespace

void HaritaPaleti::Uygula(std::string_view anahtar)
{
    // Kept even for a key without a grade, so `AktifAnahtar` reports what was asked for and not
    // what is shown.
    aktifAnahtar = anahtar;
    const std::optional<Palet> palet = Bul(aktifAnahtar);
    if (!palet) {
        if (aktif)
            destroyNow(aktif->object());
        return;
    }
    if (!aktif) {
        aktif = Object::create("HaritaPaleti")->add<PostVolume>();
        aktif->priority = PaletOnceligi;
    }
    aktif->shadowTone = palet->golge;
    aktif->highlightTone = palet->isik;
    aktif->toneBalance = palet->denge;
    aktif->contrast = palet->kontrast;
    // Stays empty for a grade that sets no saturation, which also clears the value of the grade
    // before.
    aktif->saturation = palet->doygunluk;
}

std::optional<HaritaPaleti::Palet> HaritaPaleti::Bul(std::string_view anahtar)
{
    const Harita* harita = HaritaBul(anahtar);
    return harita ? std::optional(harita->palet) : std::nullopt;
}

const std::string& HaritaPaleti::AktifAnahtar()
{
    return aktifAnahtar;
}

// An unknown key gets the colour of "cehennem", so callers always have one to use, whereas `Bul`
// returns nothing.
Color HaritaPaleti::KiyametRengi(std::string_view anahtar)
{
    const Harita* harita = HaritaBul(anahtar);
    return harita ? harita->kiyamet : CehennemKiyameti;
}

void HaritaPaleti::Kur()
{
    scenes::followLoads(SahneYuklendi);
}
