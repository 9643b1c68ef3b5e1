/// A scene of a test's own making.
#pragma once

#include "platform/scene/scenes.h"

#include <functional>
#include <map>
#include <string>

/// Adds the scene `name`, built by `build`, out of the numbered list, so that no rule that walks
/// the list, such as "the scene after this one", leads a later test into it. The list lasts as long
/// as the process, so a later test of the same process that adds the same name has its own `build`
/// run, not that of a test already gone.
inline void addTestScene(const std::string& name, std::function<void()> build)
{
    static std::map<std::string, std::function<void()>> builds;
    const bool added = builds.contains(name);
    builds[name] = std::move(build);
    if (!added)
        scenes::addUnlisted(name, [name] { builds.at(name)(); });
}
