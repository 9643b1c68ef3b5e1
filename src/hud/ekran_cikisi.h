/// One way out of a screen. The first of its buttons that loads a scene or changes the mode closes
/// the screen's whole tree to touches, through a group on its root, so that a second finger lifted
/// in the same frame, or a second tap while an interstitial opens, takes no other way out and
/// runs none of its work twice.
#pragma once

#include "platform/scene/object.h"

namespace EkranCikisi {

/// Closes the screen to touches. False when a way out of it was taken already, or it is gone: the
/// caller then does nothing. A button's own click is refused by the group; the answer is for the
/// paths that touches do not guard, such as the back key.
bool Sec(Ref<Object> ekran);
/// Whether a way out of the screen has been taken.
bool SecildiMi(Ref<Object> ekran);
/// Opens a screen that is shown again to touches.
void Ac(Ref<Object> ekran);

}  // namespace EkranCikisi
