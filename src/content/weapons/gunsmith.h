/// What every gun is made of: the palette, the shared fittings and the description of a whole gun.
///
/// A gun is modelled round the middle of its pistol grip and fires along +z.
#pragma once

#include "content/kit/shapes.h"

#include <optional>

namespace weapons {

inline constexpr Color black = Color::hex(0x17161a);
inline constexpr Color iron = Color::hex(0x3e4049);
inline constexpr Color steel = Color::hex(0x757b88);
inline constexpr Color silver = Color::hex(0xb4bac4);
inline constexpr Color brass = Color::hex(0xc0923c);
inline constexpr Color copper = Color::hex(0xb5622f);
inline constexpr Color rust = Color::hex(0x8a4526);
inline constexpr Color walnut = Color::hex(0x6b4024);
inline constexpr Color bone = Color::hex(0xd9cba6);
inline constexpr Color blood = Color::hex(0x8f1a1c);
inline constexpr Color hazard = Color::hex(0xd9a521);
inline const kit::Paint ember{Color::hex(0xff6a1c), 2};

/// The height of the barrel over the grip, unless a gun says otherwise.
inline constexpr float boreHeight = 0.075f;

/// A piece that moves, modelled in place. Its name tells the gun's mechanics how it moves.
struct GunPart {
    std::string name;
    kit::Solid solid;
    Vec3 pivot{0};
};

enum class Mechanism {
    ByPartNames,  ///< See `SilahMekanik`.
    Automatic,    ///< A `WeaponPolishRig` moves "Slide" and "Magazine".
    BreakAction,  ///< A `WeaponPolishRig` tips "Barrels".
};

struct Gun {
    kit::Solid body;
    std::vector<GunPart> parts{};
    Mechanism mechanism = Mechanism::ByPartNames;
    Vec3 muzzle{0};
    const char* muzzleName = "Muzzle";
    Vec3 origin{0};  ///< The point that becomes the view model's own origin.
    /// Moves the gun in the view from where the firing hand usually is, for a gun that would
    /// otherwise fill a corner of the screen.
    Vec3 hold{0};

    /// The points for the hands, before `WeaponHands` adds its own corrections for this gun.
    Vec3 grip{0};
    std::optional<Vec3> foreGrip{};  ///< Without one, the left hand cups the right.
    Vec3 socket{0, -0.08f, 0};
    Vec3 action{-0.02f, 0.08f, 0};
};

/// A raked pistol grip, with its trigger and guard.
kit::Solid pistolGrip(Color panels, Color frame = iron);
/// A bevelled box on the gun's middle line, from z = `back` to `front`.
kit::Solid block(float back, float front, float y, Vec2 section, kit::Paint paint);
/// A cylinder along z.
kit::Solid drum(float back, float front, float y, float radius, kit::Paint paint, int sides = 10);
/// The same, with a dark bore in its front.
kit::Solid tube(float back, float front, float y, float radius, kit::Paint paint);
/// `count` hoops round the z axis, `step` apart.
kit::Solid hoops(float z, float y, float radius, int count, float step, kit::Paint paint);
/// `count` marks along both flanks: vents, grooves, lamps. `size` is each one's length and height.
kit::Solid slots(Vec3 first, Vec2 size, int count, float step, kit::Paint paint);
kit::Solid rivets(Vec3 first, int count, float step, Color color = brass);
/// A notch and a post with glowing dots. The points are (z, y).
kit::Solid sights(Vec2 rear, Vec2 front, kit::Paint dots = ember);
/// A short shoulder stock that begins at z = `front`.
kit::Solid stock(float front, Color color);
/// A hose through these points.
kit::Solid hose(const std::vector<Vec3>& points, float radius, kit::Paint paint);
/// A cocked hammer that turns about `pivot`.
GunPart hammer(Vec3 pivot, Color color);

Gun rustPistol();
Gun coilSpitter();
Gun ironJudge();
Gun redTithe();
Gun hush();

Gun graveBore();
Gun ashRepeater();
Gun twinFang();

Gun riftCannon();
Gun zivoTube();
Gun tostoparlak();
Gun nailDriver();
Gun flamethrower();

}  // namespace weapons
