/// Pixel effects: tumbling cubes, sparks and flat flashes, in three shared particle systems.
#pragma once

#include "feedback/effects/olum_palet_veri.h"
#include "platform/core/ref.h"

class Object;

namespace PikselEfekt {

/// Builds the systems on first use. False when a material is missing: nothing is emitted then.
bool Hazirla();
/// The colours of the object's kind, or shades of `tint`. An object keeps its first answer.
Palette Palet(Ref<Object> kaynak, Color tint);
/// The palette's brightest colour, at full strength.
Color Parlak(const Palette& pal);

/// `dagilim` spreads the directions round `yon`, and `yayilim` the birthplaces round `poz`.
void Parca(Vec3 poz, Vec3 yon, float dagilim, const Palette& pal, int n, float yayilim,
           float hizMin, float hizMax, float boyMin, float boyMax, float omurMin, float omurMax);
void Kivilcim(Vec3 poz, Vec3 yon, float dagilim, Color renk, int n, float hizMin, float hizMax,
              float omurMin, float omurMax);
void Flas(Vec3 poz, Color renk, float boy, float omur);

/// Start-up hook, at registration.
void Sifirla();

}  // namespace PikselEfekt
