/// Finding things on the screen as a player would: by name or by what they say.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <optional>
#include <string_view>
#include <vector>

/// Where a finger would reach the active UI object with this name, path or visible label. Empty
/// when there is none, or when it is covered or off the screen.
std::optional<Vec2> findTapPoint(std::string_view name);

class Object;
class UiRect;

/// Where a finger would reach this one object, when it is on the screen and uncovered.
std::optional<Vec2> tapPointOf(Ref<UiRect> rect);

/// The rects of active objects whose path ends with this name or path, in the order in which a
/// walk of the scene finds them, as `findAll` would after dropping the others.
std::vector<Ref<UiRect>> rectsEndingWith(std::string_view name);

/// What `findObject(path)` finds, for a path whose last name is that of a UI object: read from the
/// rects' roll rather than from a walk of the whole scene. Only an object with a rect can end the
/// path here, as every object that the screen shows has one.
Ref<Object> findUiObject(std::string_view path);

/// Why `findTapPoint` found nothing.
std::string whyNotTappable(std::string_view name);
