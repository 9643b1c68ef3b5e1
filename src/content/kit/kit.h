/// All that it takes to make a creature, a gun or a prop. `tests/content/kit/samples.cpp` takes a
/// creature and a gun from start to finish.
#pragma once

#include "content/kit/blob.h"
#include "content/kit/clips.h"
#include "content/kit/shapes.h"
