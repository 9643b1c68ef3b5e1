/// The hell throne's dress: a fan of obsidian spikes crowning the backrest, two rows of curved ribs
/// along its sides, a row of teeth hanging under the seat's front edge and thin glowing veins
/// across its back, built in code from plain boxes in two shared materials. Small jitters drawn
/// from a generator seeded with `tohum` vary the pieces, the same way in every run. The pieces are
/// laid out in world space round `tahtMerkez`, which stands for a throne at about z 176 facing −z.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

class Random;

class CehennemTahti : public Component {
public:
    /// Names the object that holds every piece of the dress.
    static constexpr const char* KOK = "CehennemTahtiSusleme";

    Vec3 tahtMerkez{0, 0, 176.4f};
    int tacDiken = 11;
    float tacTabanY = 10.3f;
    float tacGenislik = 3.9f;
    float tacMerkezBoy = 2.9f;
    float tacKenarOran = 0.42f;
    float tacAcilma = 26;  ///< Degrees, times twice a spike's offset from the middle.
    int kaburga = 4;       ///< Ribs a side.
    float kaburgaYariGenislik = 2.05f;
    float kaburgaTabanY = 6.4f;
    int kaideDis = 7;
    float kaideY = 7.15f;
    float kaideZ = 174.4f;
    int damar = 7;
    Color obsidyen{0.085f, 0.095f, 0.145f, 1};
    Color akkor{1, 0.32f, 0.06f, 1};
    float akkorSiddet = 4.2f;
    float dagiklik = 0.5f;
    int tohum = 77;

    /// Builds the dress afresh, taking away an earlier one first.
    void Kur();
    void Temizle();

    /// A jitter of at most `m` × `dagiklik` either way, from the build's next draw.
    float Sap(Random& r, float m) const;
    Shared<Material> KatiMat(Color renk, float parlaklik, float metal) const;
    Shared<Material> AkkorMat() const;
    /// A spike of three boxes standing on `poz` along its own +y, `boy` long and `k` thick.
    static void DikenYap(Ref<Object> ebeveyn, const Shared<Material>& mat, Vec3 poz, Quat rot,
                         float boy, float k);
    static void Boya(Ref<Object> go, const Shared<Material>& mat);

private:
    void onStart() override { Kur(); }
};
