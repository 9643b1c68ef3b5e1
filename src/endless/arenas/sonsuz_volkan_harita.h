/// The volcano valley: an obsidian field below the cone, a lava river with three land bridges, a
/// crater altar and sunken ruins.
#pragma once

#include "endless/arenas/arena_uretici.h"

class SonsuzVolkanHarita : public ArenaUretici {
public:
    /// How far the bridges are from the centre, along the river.
    static constexpr std::array KOPRULER{78.0f, 112.0f, 146.0f};

    SonsuzVolkanHarita() : ArenaUretici(YukseklikAl) {}

    void Uret();

    /// These describe the valley that was built last. Weights are in 0..1.
    static float YukseklikAl(float x, float z);
    /// 1 is molten. It is 0 everywhere while there is no valley.
    static float LavEtkisi(float x, float z);
    static float LavEtkisi(Vec3 yer) { return LavEtkisi(yer.x, yer.z); }
    static float KraterEtkisi(float x, float z);
    static float KraterSirti(float x, float z);
    static bool KopruMu(arazi::Kutup yer);
    /// Whether no altar or chest may stand there.
    static bool SunakYasak(Vec3 p);
    std::optional<Vec3> GuvenliNokta(float minR, float maxR, float sektorAci) const;

private:
    struct Yerlesim {
        arazi::Gurultu tepe, detay;
        float aNehir, aHarabe, aKrater;
        Vec3 havuz, krater, tapinak;
        bool hazir;
    };

    static Yerlesim yerlesim;
    static constexpr float aObsidyen = 90;
    static constexpr Vec3 obeliskYeri{-9, 0, 18};
    static constexpr Vec3 kemerYeri{0, 0, 105};

    /// A dimmed copy of a lava material, or a plain glowing one when it is missing.
    static Shared<Material> LavShaderMat(std::string_view resYol, Color yedekRenk,
                                         float yedekEmisyon, bool fresnelKapat);
    static bool KopruyeYakin(float uzaklik, float pay);
    static int ZeminBolgesi(float x, float z);
    static void YerlesimSec();
    static void AtmosferKur();

    void onDestroy() override;
    void MateryalleriKur();
    Shared<Material> ZeminKopya(Color renk) const;
    void ZeminUret() const;
    void LavMeshUret(const Mesh& zemin) const;
    void SistemleriKur();

    void PropsUret();
    void KayaKumesi(Vec3 merkez, bool dikit);
    void KirikDuvar(Vec3 yer);
    void DevrikHeykelUret();
    void ZincirUret();
    void CatlaklariUret();
    void LandmarklariUret();
    void ObeliskUret();
    void VolkanUret();
    void BazaltKemerUret();
    void TapinakUret();
    void KraterUret();
    void DevIskeletUret();
    void NehirKiyisiUret();
    void LavYuzeyiUret();
    void KabukPlakasi(Vec3 yer);

    Shared<Material> bazaltMat, obsidyenMat, kulTasMat, koyuTasMat, kemikMat, demirMat, isMat;
    Shared<Material> volkanMat, korMat, lanetMat, altinMat, lavKabukMat, lavSelaleMat;
};
