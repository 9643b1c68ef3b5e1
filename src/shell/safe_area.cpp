/*
 * Places the rectangle by the safe area's corners as fractions of the screen, refitting when the
 * area changes.
 */
#include "shell/safe_area.h"

#include "platform/host/screen.h"
#include "platform/ui/builder.h"

void SafeArea::Uygula()
{
    son = screen::safeArea();
    ui::edit(this).span(son.min() / screen::size(), son.max() / screen::size());
}

void SafeArea::onUpdate()
{
    if (screen::safeArea() != son)
        Uygula();
}
