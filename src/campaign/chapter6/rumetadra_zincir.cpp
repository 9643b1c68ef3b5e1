// PROVISIONAL: stands in until the chain hook and the shards are on main.
#include "campaign/chapter6/rumetadra.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/scene_random.h"

void Rumetadra::ZincirBagla() {}
void Rumetadra::ZincirCoz() {}
void Rumetadra::ZincirHazirla() {}
void Rumetadra::ZincirKilitle(bool) {}

Ref<Object> Rumetadra::InfazKirintisi(Vec3 konum, float boyut, Color renk)
{
    const Ref<Object> k = createShape(Shape::Cube, "ZamanKirintisi", {}, Material::unlit(renk));
    k->setPosition(konum);
    k->setLocalScale(Vec3(boyut));
    destroy(k, 2);
    return k;
}

void Rumetadra::KirintiYarat(Vec3 konum, float boyut, Color renk, Vec3, float)
{
    destroy(createShape(Shape::Cube, "ZamanKirintisi", {}, Material::unlit(renk)), 1);
    (void)konum;
    (void)boyut;
}

void Rumetadra::KirintiPatlat(Vec3 merkez, int adet)
{
    for (int i = 0; i < adet; ++i)
        InfazKirintisi(merkez, 0.1f, {0.4f, 0.95f, 1, 1});
}
