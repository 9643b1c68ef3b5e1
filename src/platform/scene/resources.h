/// Resources: assets and templates that content registers under a path and the game loads by it.
///
/// Paths ignore case, and each type has its own. A resource is made on first use and then kept. A
/// miss is silent and cheap.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class Object;

namespace resources {

namespace detail {
void add(std::type_index type, std::string_view path, std::function<Shared<void>()> make);
Shared<void> load(std::type_index type, std::string_view path);
std::vector<std::string> paths(std::type_index type, std::string_view prefix);
void forgetUnheld(std::type_index type, std::string_view prefix);
bool loadedSince(std::type_index type, std::string_view path, std::uint64_t since);
}  // namespace detail

/// Registering a path again replaces it.
template <class Asset>
void add(std::string_view path, std::function<Shared<Asset>()> make)
{
    detail::add(typeid(Asset), path, std::move(make));
}

/// Null when there is none.
template <class Asset>
Shared<Asset> load(std::string_view path)
{
    return std::static_pointer_cast<Asset>(detail::load(typeid(Asset), path));
}

/// The registered paths that begin with `prefix`, sorted. `paths<Object>` lists templates.
template <class Asset>
std::vector<std::string> paths(std::string_view prefix = {})
{
    return detail::paths(typeid(Asset), prefix);
}

/// Lets go of what was made under `prefix` and is held by nothing else, to be made anew when it
/// is next loaded: for what is large and seldom wanted again soon.
template <class Asset>
void forgetUnheld(std::string_view prefix)
{
    detail::forgetUnheld(typeid(Asset), prefix);
}

/// A point in the order of loads, to ask later what has been loaded since.
using Since = std::uint64_t;
Since now();

/// Whether the asset at `path` was loaded after `since` was taken, or anything whose making loaded
/// it. Templates are of type `Object`.
template <class Asset>
bool loadedSince(std::string_view path, Since since)
{
    return detail::loadedSince(typeid(Asset), path, since);
}

/// Lets go of what was made under `prefix`, of every type, that has not been loaded since `since`,
/// to be made anew when it is next loaded. An asset that something else still holds is kept. A
/// template is held by nothing but its shelf and is destroyed: so this is for folders whose
/// templates no live object points to unless it, or what made it, loaded them since, as a
/// place's creatures and boss once the scene that placed them has been left.
void forgetUnloadedSince(std::string_view prefix, Since since);

/// Everything registered as "folder/…".
template <class Asset>
std::vector<Shared<Asset>> loadAll(std::string_view folder)
{
    std::vector<Shared<Asset>> assets;
    for (const std::string& path : paths<Asset>(std::string(folder) + '/'))
        assets.push_back(load<Asset>(path));
    return assets;
}

/// `build` fills in a fresh template root, which is named after the last part of the path.
void addTemplate(std::string_view path, std::function<void(Ref<Object> root)> build);
/// The template itself, to be cloned; empty when there is none.
Ref<Object> loadTemplate(std::string_view path);

}  // namespace resources
