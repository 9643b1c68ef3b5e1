/// The cursed desert: dunes round a temple causeway, an oasis, a field of ruins and a canyon.
#pragma once

#include "endless/arenas/arena_uretici.h"

class SonsuzColHarita : public ArenaUretici {
public:
    SonsuzColHarita() : ArenaUretici(YukseklikAl) {}

    void Uret();

    /// These describe the desert that was built last. Weights are in 0..1.
    static float YukseklikAl(float x, float z);
    static float VahaEtkisi(float x, float z);
    static float KanyonEtkisi(arazi::Kutup yer);
    std::optional<Vec3> GuvenliNokta(float minR, float maxR, float sektorAci) const;

private:
    struct Yerlesim {
        arazi::Gurultu kumul, dalga;
        float aVaha, aHarabe, aKanyon;
        Vec3 vaha, kule;
    };

    static Yerlesim yerlesim;
    static constexpr float aTapinak = 90;
    static constexpr Vec3 tapinakYeri{0, 0, 150};
    static constexpr Vec3 kolosYeri{0, 0, -26};

    static void YerlesimSec();
    static void AtmosferKur();
    void MateryalleriKur();
    void ZeminUret() const;

    void PropsUret();
    void TasKumesi(Vec3 merkez);
    void OluPalmiye(Vec3 yer);
    void CatlaklariUret();
    void LandmarklariUret();
    void MerkezKolosUret();
    void GomuluTapinakUret();
    void DevKemerUret();
    void LanetliVahaUret();
    void HarabeKulesiUret();
    void DevIskeletUret();
    void GomuluHazineUret();

    Shared<Material> kumTasMat, koyuTasMat, obsidyenMat, govdeMat, kemikMat;
    Shared<Material> lanetMat, korMat, suMat, altinMat;
};
