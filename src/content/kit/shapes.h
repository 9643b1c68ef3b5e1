/// The parts that models are made of.
#pragma once

#include "content/kit/solid.h"

#include <vector>

/// All are white until painted. Hard ones come faceted and
/// living ones smooth; `Solid::smoothed` and `Solid::faceted` change that.
namespace kit {

/// Asks for a bevel in proportion to the part. A bevel of 0 gives sharp edges and few triangles.
inline constexpr float autoBevel = -1;

/// Centred on the origin. 44 triangles, or 12 with no bevel.
Solid box(Vec3 size, float bevel = autoBevel);
/// A box from one point to another. `section` is its width (kept level) and its depth.
Solid beam(Vec3 from, Vec3 to, Vec2 section, float bevel = autoBevel);

/// An outline of (x, y) points, which may be concave, given depth along z on both sides of 0.
Solid extrude(std::vector<Vec2> outline, float depth, float bevel = autoBevel);
/// A side view of (z, y) points given width along x: gun bodies, grips, blades.
Solid profile(std::vector<Vec2> outline, float width, float bevel = autoBevel);

/// A line of (radius, y) points spun round the y axis. Walk the outside upwards; coming back down
/// makes a hollow. Ends are closed with flat caps, unless the line returns to its first point.
Solid lathe(std::vector<Vec2> line, int sides = 8);
/// A lathe of (radius, z) points round the z axis: barrels, muzzles, shells.
Solid barrel(std::vector<Vec2> line, int sides = 8);
/// A cylinder between two points.
Solid rod(Vec3 from, Vec3 to, float radius, int sides = 8);
/// A cone: teeth, studs, crystals. 2 × `sides` - 2 triangles.
Solid spike(Vec3 base, Vec3 tip, float radius, int sides = 4);
/// A band with a square section, lying flat round the y axis.
Solid ring(float radius, float thickness, int sides = 12);

/// An ellipsoid about the origin. 6 sides make 24 triangles, 8 make 48.
Solid ball(Vec3 radii, int sides = 8);
Solid ball(float radius, int sides = 8);
/// A faceted boulder of about that size, centred on the origin. Each seed gives another.
Solid rock(Vec3 size, int seed = 0);

/// A cross-section of a loft.
struct Section {
    Vec3 centre;
    float radius;     ///< Half the width, which starts out along x where it can. 0 is a point.
    float depth = 0;  ///< Half the other dimension; 0 makes the section round.
};

/// A closed skin over cross-sections: limbs, tails, torsos, robes, hoses. Put a section at each
/// joint that must bend. About 2 × `sides` triangles a section.
Solid loft(const std::vector<Section>& sections, int sides = 6);
/// A curve that leaves `base` towards `bend` and narrows to a point: horns, claws, ribs.
Solid horn(Vec3 base, Vec3 bend, Vec3 tip, float radius, int segments = 3, int sides = 4);

/// Two-sided cloth that hangs from a line of points by `drop` and ends in tatters, one between
/// every two points.
Solid rag(const std::vector<Vec3>& hem, Vec3 drop, int seed = 0);
/// A flat two-sided polygon, fanned from its first point: wing membranes, fins.
Solid sheet(const std::vector<Vec3>& outline);

}  // namespace kit
