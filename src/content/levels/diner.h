/// The level kit's diner and what crashes outside it: a fast-food diner's hall with its checked
/// floor, red booths and formica tables, a counter with stools and a lit menu, pendant lamps and
/// a glass front; the food on a tray; a flying saucer with a hatch that opens; and the angular
/// ship of a court, for a wreck. Any level uses them beside `LevelKit`, in the same world
/// coordinates.
#pragma once

#include "content/levels/level_kit.h"

#include <string>
#include <vector>

namespace level {

/// Where a diner stands and what it holds. Its hall is the rectangle from `min` to `max` (x, z);
/// its glass front is the side at `max.z`, with the door at `doorX`.
struct DinerLayout {
    Vec2 min{0, 0};
    Vec2 max{18, 12};
    float height = 3.6f;
    float doorX = 15.6f;
    float doorWidth = 2;
    std::string name = "QEVDonalds";  ///< Painted on the glass and lit over the door.
    /// The middles of the booths' tables along the glass; the first has only the inner bench,
    /// its table pushed to the glass: a seat for one, looking out.
    std::vector<float> boothsX{9, 2.6f, 5.6f, 12.4f};
};

/// What of a diner moves or is switched by a script.
struct Diner {
    Ref<Object> panes;   ///< The glass of the front, with the name painted on it.
    Ref<Object> lights;  ///< The pendant lamps' lights.
    Vec3 seat{0};        ///< The feet of one seated at the first booth, facing the glass.
    Vec3 tray{0};        ///< The middle of the first booth's table top.
    Vec3 window{0};      ///< A point on the glass beside the painted name, at the sill.
};

/// The hall, solid to its walls, its counter and its booths' backs, its static parts among the
/// level's scenery; the panes and lights are made under `parent`. The first booth's bench has no
/// collider, so that a player may be set down on it.
Diner diner(LevelKit& kit, const DinerLayout& layout, Ref<Object> parent);

/// A tray on `at` with a burger, fries in their carton and a cup of cola with a straw, made under
/// `parent` as the objects "Tepsi", "Burger", "Patates" and "Icecek".
void mealOnTray(Vec3 at, float yaw, Ref<Object> parent);

/// A flying saucer, about 7 m across, its front to +z: a dome, a rim of cyan lamps and, in the
/// front of its skirt, a hatch hinged at its foot ("UFO_Kapak", closed) with a light behind it
/// ("UfoIsigi", off). Moved as one, it has no collider; its object is "Ufo".
Ref<Object> flyingSaucer(Ref<Object> parent);

/// The crater round `centre` that a crash leaves: torn tarmac thrown up in a ring, earth and
/// lumps strewn round, embers glowing in its bed. One object, "KraterGrup", walkable.
Ref<Object> crashCrater(Vec3 centre, float radius, Ref<Object> parent);

/// The ship of the court of time, about 14 m long, its bow to +z: a tapered hull of dark bronze
/// with gold ribs, a clock face on each flank and cyan light in its wounds. Solid to its hull.
Ref<Object> courtShip(std::string name, Ref<Object> parent);

/// A time barrier from `from` to `to`: a wall of cyan light between two brass posts, 4 m high,
/// that nothing walks through.
Ref<Object> timeBarrier(std::string name, Vec3 from, Vec3 to, Ref<Object> parent);

}  // namespace level
