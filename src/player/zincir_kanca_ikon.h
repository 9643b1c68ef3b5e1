/// The chain hook button's three pictures, painted in code: a soft-edged disc (the background and
/// the cooldown's sweep), a thin ring (the rim) and the hook glyph. Each is white, its shape all in
/// its alpha, so that the button tints it as it likes.
#pragma once

#include "platform/core/utility.h"

#include <functional>

struct Sprite;

namespace ZincirIkon {

inline constexpr int boyut = 128;

const Shared<Sprite>& Daire();
const Shared<Sprite>& Halka();
const Shared<Sprite>& Kanca();

/// A square sprite of `kenar` pixels whose alpha is the shape at each pixel's centre, the square
/// spanning −1..1 on both axes.
Shared<Sprite> Uret(int kenar, const std::function<float(float u, float v)>& sekil);

float DairePiksel(float u, float v);
float HalkaPiksel(float u, float v);
/// Three links trailing to the lower left, a shank, a crossbar and a point aimed at the upper
/// right.
float KancaPiksel(float u, float v);

}  // namespace ZincirIkon
