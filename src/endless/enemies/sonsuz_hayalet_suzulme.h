/// Ghost float: holds an enemy's model in the air, bobbing, swaying and leaning into its travel.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

class SonsuzHayaletSuzulme : public Component, public IHavuzSifirlanir {
public:
    float yukseklik = 0.75f;      ///< Above its place at rest.
    float salinimGenlik = 0.16f;  ///< How far it bobs,
    float salinimHiz = 1.7f;      ///< and how fast, in radians a second.
    float yatmaAcisi = 12;        ///< The forward lean
    float tamYatmaHizi = 5;       ///< at this speed and above.
    float yalpaAcisi = 3;         ///< The sideways sway.
    float yumusatma = 6;          ///< How quickly height and lean follow.

    void HavuzSifirla() override;

private:
    void onCreate() override;
    void onLateUpdate() override;

    Vec3 baslangic{0};
    float faz = 0;
    Ref<Object> kok;
    Vec3 oncekiKokPoz{0};
    float egim = 0;
    bool kokPozTazele = false;
};
