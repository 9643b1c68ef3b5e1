#include "endless/arenas/sonsuz_atmosfer.h"

#include "endless/core/sonsuz_mod.h"
#include "platform/render/environment.h"
#include "platform/scene/scenes.h"
#include "shell/harita_paleti.h"

namespace {

constexpr float GECIS_SURE = 20;

/// A phase, in terms of the air that the run began with.
struct Faz {
    float dakika = 0;
    float kiyamet = 0;  ///< How far the fog has turned to the doom colour.
    float yogunlukCarpan = 1;
    float yogunlukEk = 0;
    float yogunlukTavan = 0;  ///< Never thins a fog that began thicker.
    float ambient = 1;
};

constexpr Faz fazlar[] = {
    {},
    {5, 0.45f, 1.2f, 0.002f, 0.016f, 0.88f},
    {10, 0.75f, 1.4f, 0.003f, 0.019f, 0.78f},
    {15, 0.95f, 1.6f, 0.004f, 0.021f, 0.68f},
};

Hava FazHavasi(const Faz& faz, const Hava& ilk)
{
    const Color kiyamet = HaritaPaleti::KiyametRengi(HaritaPaleti::AktifAnahtar());
    const float yogunluk =
        std::min(ilk.yogunluk * faz.yogunlukCarpan + faz.yogunlukEk, faz.yogunlukTavan);
    return {lerp(ilk.sis, kiyamet, faz.kiyamet), std::max(ilk.yogunluk, yogunluk),
            ilk.ambient * faz.ambient};
}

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

void SonsuzAtmosfer::onStart()
{
    baslangic = Hava::Oku();
    sisAcikti = environment().fog.enabled;
}

void SonsuzAtmosfer::onUpdate()
{
    if (!SonsuzMod::Instance)
        return;
    int faz = countOf(fazlar) - 1;
    while (faz > 0 && fazlar[faz].dakika > SonsuzMod::Instance->Dakika())
        --faz;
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
    hedef = FazHavasi(fazlar[faz], baslangic.value_or(kaynak));
    gecis = 0;
    environment().fog.enabled = faz > 0 || sisAcikti;
}

void SonsuzAtmosfer::onDestroy()
{
    if (!baslangic)
        return;
    baslangic->Uygula();
    environment().fog.enabled = sisAcikti;
}
