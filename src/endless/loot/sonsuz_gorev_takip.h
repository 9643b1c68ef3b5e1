/// Quest tracker: polls the run for progress on the quests.
#pragma once

#include "platform/scene/component.h"

class SonsuzGorevTakip : public Component {};
