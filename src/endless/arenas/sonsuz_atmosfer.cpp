#include "endless/arenas/sonsuz_atmosfer.h"

#include "endless/core/sonsuz_mod.h"
#include "platform/render/environment.h"
#include "platform/scene/scenes.h"
#include "shell/harita_paleti.h"

namespace {

/// A phase, in terms of the air that the run began with.
struct FazKurali {
    float dakika = 0;
    float kiyamet = 0;  ///< How far the fog has turned to the doom colour.
    float yogunlukCarpan = 1;
    float yogunlukEk = 0;
    float yogunlukTavan = 0;  ///< Never thins a fog that began thicker.
    float ambient = 1;
};

constexpr FazKurali kurallar[] = {
    {.yogunlukTavan = infinity},
    {5, 0.45f, 1.2f, 0.002f, 0.016f, 0.88f},
    {10, 0.75f, 1.4f, 0.003f, 0.019f, 0.78f},
    {15, 0.95f, 1.6f, 0.004f, 0.021f, 0.68f},
};

}  // namespace

Hava Hava::Oku()
{
    const Environment& cevre = environment();
    return {cevre.fog.color, cevre.fog.density, cevre.ambient.sky};
}

Hava Hava::Karistir(const Hava& kaynak, const Hava& hedef, float t)
{
    return {lerp(kaynak.sis, hedef.sis, t), lerp(kaynak.yogunluk, hedef.yogunluk, t),
            lerp(kaynak.ambient, hedef.ambient, t)};
}

void Hava::Uygula() const
{
    Environment& cevre = environment();
    cevre.fog.color = sis;
    cevre.fog.density = yogunluk;
    cevre.ambient.sky = ambient;
}

void SonsuzAtmosfer::OtomatikKur()
{
    scenes::followLoads(SahneYuklendi);
}

void SonsuzAtmosfer::SahneYuklendi(const std::string& sahne)
{
    if (sahne == "SonsuzMod" && !findFirst<SonsuzAtmosfer>())
        Object::create("SonsuzAtmosfer")->add<SonsuzAtmosfer>();
}

std::array<SonsuzAtmosfer::Faz, 4> SonsuzAtmosfer::FazTablosu(const Hava& ilk, Color kiyamet)
{
    static_assert(countOf(kurallar) == 4);
    std::array<Faz, 4> tablo;
    for (int i = 0; i < 4; ++i) {
        const FazKurali& kural = kurallar[i];
        const float yogunluk =
            std::min(ilk.yogunluk * kural.yogunlukCarpan + kural.yogunlukEk, kural.yogunlukTavan);
        tablo[i] = {.dakika = kural.dakika,
                    .hava = {lerp(ilk.sis, kiyamet, kural.kiyamet),
                             std::max(ilk.yogunluk, yogunluk), ilk.ambient * kural.ambient}};
    }
    return tablo;
}

int SonsuzAtmosfer::FazBul(std::span<const Faz> fazlar, float dakika)
{
    int faz = countOf(fazlar) - 1;
    while (faz > 0 && fazlar[faz].dakika > dakika)
        --faz;
    return std::max(faz, 0);
}

void SonsuzAtmosfer::onStart()
{
    // The arena has set the air of its map by now.
    ilk = Hava::Oku();
    sisAcikti = environment().fog.enabled;
    FazlariKur();
    kaynak = hedef = ilk;
}

void SonsuzAtmosfer::FazlariKur()
{
    fazAnahtar = HaritaPaleti::AktifAnahtar();
    const std::array<Faz, 4> tablo = FazTablosu(ilk, HaritaPaleti::KiyametRengi(fazAnahtar));
    fazlar.assign(tablo.begin(), tablo.end());
}

void SonsuzAtmosfer::onUpdate()
{
    if (!SonsuzMod::Instance || fazlar.empty())
        return;
    // The map's own palette is shown a few frames into the run. The blend under way keeps its
    // targets; the next phase turns to the new doom colour.
    if (HaritaPaleti::AktifAnahtar() != fazAnahtar)
        FazlariKur();
    const int faz = FazBul(fazlar, SonsuzMod::Instance->Dakika());
    if (faz != aktifFaz)
        FazaGec(faz);
    if (gecis < 1) {
        gecis = std::min(1.0f, gecis + clocks::delta() / GECIS_SURE);
        Hava::Karistir(kaynak, hedef, ease::smooth(gecis)).Uygula();
    }
}

void SonsuzAtmosfer::FazaGec(int faz)
{
    aktifFaz = faz;
    kaynak = Hava::Oku();
    hedef = fazlar[faz].hava;
    gecis = 0;
    environment().fog.enabled = faz > 0 || sisAcikti;
}

void SonsuzAtmosfer::onDestroy()
{
    if (fazlar.empty())
        return;
    ilk.Uygula();
    environment().fog.enabled = sisAcikti;
}
