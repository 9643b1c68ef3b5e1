/// The sword throne's dress: a fan of long swords standing behind the backrest and a row of daggers
/// along each armrest, built in code from plain boxes in one steel material. Small jitters drawn
/// from a generator seeded with `tohum` vary the blades, the same way in every run.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

/// Knuth's subtractive generator, seeded from an integer: the throne's jitters follow from its
/// draws.
class CikarmaliUretec {
public:
    explicit CikarmaliUretec(int tohum);
    /// In [0, 1).
    double Sonraki();

private:
    int table[56]{};
    int inext = 0;
    int inextp = 21;
};

class KilicTahti : public Component {
public:
    /// Names the object that holds every piece of the ornament.
    static constexpr const char* KOK_AD = "KilicSuslemesi";

    int kilicSayisi = 22;
    float yelpazeGenislik = 4.2f;
    float merkezBoy = 3.6f;
    float kenarBoyOrani = 0.42f;
    float acilmaAcisi = 34;
    Vec3 tahtMerkez{0};
    float arkalikY = 2.3f;
    float arkalikZ = 0.62f;
    int kolcakHancer = 4;
    float kolcakBoy = 0.9f;
    float kolcakYariGenislik = 1.28f;
    float kolcakY = 1.62f;
    Color celikRenk{0.17f, 0.16f, 0.19f, 1};
    Color emisyonRenk{0.42f, 0.06f, 0.02f, 1};
    float dagiklik = 0.55f;
    int tohum = 1337;

    /// Builds the ornament afresh, taking away an earlier one first.
    void Kur();
    void Temizle();

    Shared<Material> MalzemeUret() const;
    float Sapma(CikarmaliUretec& r, float menzil) const;
    /// A sword standing on `poz` with its point up: a blade, a tip and, when it is long, a guard.
    static void KilicYap(Ref<Object> ebeveyn, const Shared<Material>& mat, Vec3 poz, Quat rot,
                         float boy, float kalinlikCarpan);
    static void Yoket(Ref<Object> o);
    static void Boya(Ref<Object> go, const Shared<Material>& mat);

private:
    void onStart() override { Kur(); }
};
