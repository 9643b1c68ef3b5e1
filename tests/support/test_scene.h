/// A scene of a test's own making.
#pragma once

#include "platform/scene/scenes.h"

#include <functional>
#include <map>
#include <string>

/// Adds the scene `name`, built by `build`, out of the numbered list, so that no rule that walks
/// the list, such as "the scene after this one", leads into it. Adding the same name again, as the
/// game's start may do before a test, has the new `build` run in place of the old.
inline void addTestScene(const std::string& name, std::function<void()> build)
{
    static std::map<std::string, std::function<void()>> builds;
    builds[name] = std::move(build);
    if (!scenes::exists(name))
        scenes::addUnlisted(name, [name] { builds.at(name)(); });
}
