/// Milestones: rewards for surviving to set minutes of a run.
#pragma once

#include "platform/scene/component.h"

class SonsuzKilometre : public Component {};
