/// Hell's collapse, as the bot plays it: from the countdown at the top of the screen and the
/// debris it sees falling, as a player reads them. While the countdown shows it keeps to the way
/// out, dashes along it whenever it has a charge, and steps out from under a block that is coming
/// down near it.
#include "platform/ui/label.h"
#include "player/ultra_hareket.h"
#include "tools/drive/bot_kit.h"
#include "tools/drive/screen_search.h"

using namespace bot_kit;

namespace {

/// A falling block that will land nearer than this is stepped away from.
constexpr float debrisNear = 3.2f;
/// Only what is still well above the head, with time to step aside.
constexpr float debrisAbove = 2;

}  // namespace

bool bot_kit::countdownShown()
{
    const Ref<Object> panel = findUiObject("Canvas/KacisUI/Sayac");
    return panel && panel->isActive() && panel->get<Label>();
}

Vec3 Bot::runFromCollapse(Vec3 body, Vec3 heading)
{
    if (!countdownShown())
        return heading;
    // A charge goes on speed: nothing in the collapse is worth keeping it for.
    const Ref<UltraHareket> moves = UltraHareket::Ornek;
    if (moves && moves->Sarj() >= 1 && heading != Vec3(0) && frame_ % beat(3 * tapPeriod) == 0)
        tap(findTapPoint("AtilButonu"));
    std::optional<Vec3> away;
    float nearest = debrisNear;
    for (const Ref<Object>& root : rootObjects()) {
        if (!root->isActive() || root->name != "Enkaz" || root->position().y < body.y + debrisAbove)
            continue;
        const Vec3 under = flat(body - root->position());
        if (length(under) < nearest) {
            nearest = length(under);
            // Aside of the way, rather than back along it.
            const Vec3 side = cross(axis::up, normalized(flat(heading)));
            away = dot(side, under) >= 0 ? side : -side;
            if (length(flat(heading)) < 0.1f)
                away = length(under) > 0.1f ? normalized(under) : axis::right;
        }
    }
    if (!away)
        return heading;
    return avoidWalls(body + axis::up, normalized(*away + 0.5f * normalized(flat(heading))));
}
