#include "platform/scene/beat.h"

#include "platform/scene/clocks.h"

namespace {

/// No frame is taken before the first.
int takenFrame = -1;

}  // namespace

namespace beat {

void claim()
{
    takenFrame = clocks::frame();
}

bool take()
{
    if (taken())
        return false;
    claim();
    return true;
}

bool taken()
{
    return takenFrame == clocks::frame();
}

}  // namespace beat
