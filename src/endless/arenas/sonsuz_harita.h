/// Endless map: builds the chosen arena when its object is created. The hell plain it builds
/// itself; the desert and the volcano valley it hands to their own generators.
#pragma once

#include "endless/arenas/arena_uretici.h"

class SonsuzHarita : public ArenaUretici {
public:
    /// The other maps' ground; `zeminMat` stands in for a missing one.
    Shared<Material> zeminMatCol;
    Shared<Material> zeminMatVolkan;
    /// The height and width of the plain's hills, and of the bumps on them.
    float tepeYukseklik = 4.5f;
    float tepeOlcek = 90;
    float detayYukseklik = 1.8f;
    float detayOlcek = 26;
    /// Attempts at rock clusters, dead trees and ruins.
    int kayaSayisi = 46;
    int agacSayisi = 48;
    int harabeSayisi = 7;

    SonsuzHarita() : ArenaUretici(YukseklikAl) {}

    /// These describe the hell plain that was built last. Weights are in 0..1.
    static float YukseklikAl(float x, float z);
    static float PlatoEtkisi(arazi::Kutup yer);
    static float KraterEtkisi(float x, float z);
    std::optional<Vec3> GuvenliNokta(float minR, float maxR, float sektorAci) const;

private:
    struct Yerlesim {
        arazi::Gurultu tepe, detay;
        float tepeY, tepeO, detayY, detayO;
        float aVadi, aOrman;  ///< The bearings of the valley and of the forest's plateau.
        Vec3 kule, krater, disli;
    };

    static Yerlesim yerlesim;
    static constexpr Color zamanRengi{0.22f, 0.95f, 0.52f};

    void onCreate() override;
    template <class Uretici>
    void Devret(const Shared<Material>& zemin);
    void Uret();
    void YerlesimSec() const;
    void MateryalleriKur();
    void ZeminUret() const;

    void PropsUret();
    void KayaKumesi(Vec3 merkez);
    void OluAgac(Vec3 yer);
    void LandmarklariUret();
    void KapiUret();
    void ZamanParcalariUret();
    void KuleUret();
    void KraterUret();
    void DisliUret();

    Shared<Material> kayaMat, obsidyenMat, govdeMat, tasMat, koyuTasMat, korMat, zamanMat, korUcMat;
};
