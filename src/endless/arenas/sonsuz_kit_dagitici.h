/// Kit scatterer: strews an arena with modelled ruins, shades the ground under all its props, and
/// merges them into one mesh for each material.
#pragma once

#include "endless/arenas/arazi.h"
#include "platform/render/renderer.h"

namespace SonsuzKitDagitici {

struct Malzemeler {
    Shared<Material> tas;
    Shared<Material> koyuTas;
    Shared<Material> vurgu;  ///< May be null.
};

/// How many broken walls, colonnades, monoliths and arches. When room runs out, the last go short.
struct Sayilar {
    int harabe = 0;
    int revak = 0;
    int anit = 0;
    int kemer = 0;
};

void Dagit(Ref<Object> kok, arazi::Yukseklik h, const arazi::GuvenliNokta& guvenli,
           const Malzemeler& malzemeler, Sayilar sayilar);

/// One piece of the kits under `kok`, at `yer` with a turn of `yon` degrees about the vertical:
/// sunk `batma` into the ground, or where the ground falls away under an edge a little more, and
/// leaning with it, as `ZemineOturtma` fits it. Empty when the kits lack the mesh, or when its
/// underside would still stand more than `enCokBosluk` on air.
Ref<Object> Parca(Ref<Object> kok, arazi::Yukseklik h, const std::string& ad, Vec3 yer, float batma,
                  float yon, Vec3 olcek, const Shared<Material>& malzeme,
                  float enCokBosluk = infinity);
/// `adet` slabs and stones of rubble within `yaricap` of `merkez`, each where it lies on the
/// ground; one that finds no such place after a few tries is left out.
void Serpistir(Ref<Object> kok, arazi::Yukseklik h, Vec3 merkez, float yaricap, int adet,
               const Shared<Material>& malzeme);
/// The mesh of that name in a kit's folder, or null.
Shared<Mesh> KitteBul(std::string_view kit, std::string_view ad);
/// Up to `adet` safe points, at least `ayrik` apart.
std::vector<Vec3> Odaklar(const arazi::GuvenliNokta& guvenli, int adet, float ayrik, float icMesafe,
                          float disMesafe);
/// Lays one mesh of soft shadows, beside `kok`, under everything in it that touches the ground.
void GolgeEkle(Object& kok, arazi::Yukseklik h);
/// Merges the drawing only: objects with a collider or a light stay, under their names.
void Birlestir(Object& kok);

}  // namespace SonsuzKitDagitici
