/// The game's scenes, in order.
#pragma once

/// Adds them all. The game starts in the first.
void registerScenes();
