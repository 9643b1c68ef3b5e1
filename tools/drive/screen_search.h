/// Finding things on the screen as a player would: by name or by what they say.
#pragma once

#include "platform/core/math.h"

#include <optional>
#include <string_view>

/// Where a finger would reach the active UI object with this name, path or visible label. Empty
/// when there is none, or when it is covered or off the screen.
std::optional<Vec2> findTapPoint(std::string_view name);

/// Why `findTapPoint` found nothing.
std::string whyNotTappable(std::string_view name);
