/// What the hospital's pieces are made of and painted with: one panelled surface that their
/// vertex colours tint (pale tiles, steel, green-grey paint), the palette, and the small models
/// that several pieces share.
#pragma once

#include "content/kit/solid.h"
#include "platform/core/ref.h"

#include <optional>
#include <string>

class Material;
class Object;

namespace level::hospital {

inline constexpr Color tile = Color::hex(0xc3cabd);
inline constexpr Color grout = Color::hex(0x7d8579);
inline constexpr Color steel = Color::hex(0x8e979e);
inline constexpr Color darkSteel = Color::hex(0x464d55);
inline constexpr Color paint = Color::hex(0x667a6c);  ///< The wards' green-grey.
inline constexpr Color darkPaint = Color::hex(0x3f4d44);
inline constexpr Color hazard = Color::hex(0xc9a230);
inline constexpr Color rust = Color::hex(0x6e4128);
inline const kit::Paint redGlow{{1, 0.12f, 0.06f}, 2.6f};
inline const kit::Paint greenGlow{{0.3f, 1, 0.35f}, 2.2f};
inline const kit::Paint amberGlow{{1, 0.7f, 0.25f}, 2};
inline const kit::Paint lampGlow{{1, 0.96f, 0.86f}, 1.6f};

/// Panels and seams in grey, for the vertex colours to tint.
Shared<Material> material();

/// Weathers the model and shows it under `parent` at a local place; with `collider`, a box round
/// that part of it.
Ref<Object> show(const kit::Solid& model, std::string name, Ref<Object> parent, Vec3 at = Vec3(0),
                 std::optional<Bounds> collider = std::nullopt);

/// A bevelled panel of `size` with a raised frame on its face (+z) and a rivet at each corner.
kit::Solid framedPanel(Vec3 size, Color face, Color trim);
/// A row of hazard chevrons `length` long, across x.
kit::Solid hazardStrip(float length, float height);

}  // namespace level::hospital
