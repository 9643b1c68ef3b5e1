/// The parts that creatures share. Heads are modelled about the base of the skull, and limbs on
/// the right side only.
#pragma once

#include "content/kit/kit.h"

namespace creatures {

inline constexpr Color ivory = Color::hex(0xe2d6b4);
inline constexpr Color gore = Color::hex(0x7a1812);
inline constexpr Color hollow = Color::hex(0x120a0c);
inline constexpr Color leather = Color::hex(0x5a3a24);
inline constexpr Color steel = Color::hex(0xaab4c2);
inline constexpr Color brass = Color::hex(0xd09c3c);
inline const kit::Paint ember{Color::hex(0xff6a14), 3};
inline const kit::Paint magma{Color::hex(0xff4208), 1.6f};
inline const kit::Paint whiteHeat{Color::hex(0xffc850), 3};
inline const kit::Paint voidLight{Color::hex(0xb050ff), 3};
inline const kit::Paint soulLight{Color::hex(0x50e0ff), 3};

/// A box with sharp edges, in twelve triangles.
kit::Solid block(Vec3 centre, Vec3 size, kit::Paint paint);
/// A block whose far end along `towards` is narrowed.
kit::Solid wedge(Vec3 centre, Vec3 size, Vec3 towards, Vec3 narrowing, kit::Paint paint);
/// A cut stone of eight triangles.
kit::Solid gem(Vec3 centre, Vec3 radii, kit::Paint paint);
/// A broken stone of twenty-four.
kit::Solid crag(Vec3 centre, Vec3 size, kit::Paint paint, int seed = 0);
kit::Solid thorn(Vec3 base, Vec3 tip, float radius, kit::Paint paint);
/// A horn that changes colour towards its point.
kit::Solid tusk(Vec3 base, Vec3 bend, Vec3 tip, float radius, kit::Paint root, kit::Paint point);
/// A tongue of fire.
kit::Solid flame(Vec3 base, Vec3 tip, float radius);

/// A scowling pair.
kit::Solid eyes(Vec3 right, float size, kit::Paint paint);
/// A row across x = 0 that reaches out to `corner`, each `length` long: below 0 they hang.
kit::Solid teeth(Vec3 corner, int count, float length, kit::Paint paint = ivory);
kit::Solid skull(Color bone, kit::Paint gaze);
/// A peaked cowl with nothing in it but eyes.
kit::Solid cowl(Color cloth, kit::Paint gaze);

/// Half-widths of a biped's trunk. Its depth follows.
struct Trunk {
    float hips = 0.16f;
    float waist = 0.14f;
    float chest = 0.21f;
    float depth = 0.7f;
};

kit::Solid torso(const kit::Rig& rig, Trunk trunk);
/// `girth` is the radius at the shoulder or the hip.
kit::Solid arm(const kit::Rig& rig, float girth, kit::Paint upper, kit::Paint lower);
kit::Solid leg(const kit::Rig& rig, float girth, kit::Paint upper, kit::Paint lower);
kit::Solid foot(const kit::Rig& rig, float width, kit::Paint paint);
kit::Solid fist(const kit::Rig& rig, float size, kit::Paint paint);
kit::Solid talons(const kit::Rig& rig, float length, kit::Paint paint);
kit::Solid pauldron(const kit::Rig& rig, float radius, kit::Paint paint);
/// Tatters that hang from the right half of the waist.
kit::Solid kilt(const kit::Rig& rig, float radius, float length, kit::Paint paint);
/// Hangs from the shoulders, on both sides.
kit::Solid cape(const kit::Rig& rig, float behind, float length, kit::Paint paint);

/// Puts a thing in a hand. It is modelled about its grip, as it stands when the figure is in
/// `pose`.
kit::Solid held(const kit::Rig& rig, const kit::Pose& pose, const std::string& hand,
                const kit::Solid& thing);

}  // namespace creatures
