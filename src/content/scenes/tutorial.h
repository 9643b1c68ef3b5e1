/// The scene "Tutorial": the warm-up between the prologue and the first chapter. One walled
/// training yard, the player, and the director that runs the lessons in it.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Object;

void buildTutorial();

/// The yard, its weather and its navigation. Returns the exit door.
Ref<Object> addTrainingArena(Vec3 start);
