/// What the main menu stands before: the hero walks into a portal, under a shattered spire.
#pragma once

/// Adds the camera, the sky and the scenery to the scene being built.
void addMenuBackdrop();
