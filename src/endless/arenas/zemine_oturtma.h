/// Ground fitting: seats the arena's ruins and their contact shadows on the ground as it is drawn.
///
/// The drawn ground is flat only within each of its cells' two triangles and folds along their
/// edges, and its height function bends between its corners. A piece set by the height at its
/// origin alone would stand on air where the ground falls away under an edge, and a flat shadow
/// would float over a fold or sink into a ridge. So a piece leans with the slope and sinks until
/// its underside is in the ground, and a shadow is cut along the ground's triangles, or, off the
/// drawn ground, laid in as many cells as the ground's bends ask for.
#pragma once

#include "endless/arenas/arazi.h"
#include "platform/render/renderer.h"

namespace ZemineOturtma {

/// Leans an object with the slope that it stands on, by at most 14 degrees.
void EgimeOtur(Object& nesne, arazi::Yukseklik h);
/// Sinks a piece of `mesh` that stands `batma` in the ground further where the ground falls away
/// under an edge of its underside, as over a ridge, so that no edge stands on air; but never so far
/// that its top goes under the ground at its middle. Returns how far its underside still stands
/// above the ground at the highest: more than nothing only where that limit held it.
float KenariniGom(Object& parca, const Mesh& mesh, arazi::Yukseklik h, float batma);
/// Adds to `mesh` a soft shadow under the box `kutu`, a little wider than it, lying 4 cm above the
/// ground all over, with its texture spread once across it.
void AltinaLekeEkle(Mesh& mesh, const Bounds& kutu, arazi::Yukseklik h);

}  // namespace ZemineOturtma
