#include "platform/scene/resources.h"

#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <map>

namespace {

char lowerAscii(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

struct IgnoringCase {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const
    {
        return std::ranges::lexicographical_compare(a, b, {}, lowerAscii, lowerAscii);
    }
};

struct Resource {
    std::function<Shared<void>()> make;
    Shared<void> made;
    resources::Since loaded = 0;  ///< The count of loads when it was last loaded.
    /// What its making loaded, such as a template's meshes, sounds and other templates: a load of
    /// it counts as a load of them too, since it holds them or points to them.
    std::vector<Resource*> needs;
};

using Shelf = std::map<std::string, Resource, IgnoringCase>;

std::map<std::type_index, Shelf>& shelves()
{
    return immortal<std::map<std::type_index, Shelf>>();
}

Shelf& shelfOf(std::type_index type)
{
    return shelves()[type];
}

resources::Since& loads()
{
    static resources::Since count = 0;
    return count;
}

/// The resources being made, innermost last.
std::vector<Resource*>& making()
{
    thread_local std::vector<Resource*> stack;
    return stack;
}

void markLoaded(Resource& resource, resources::Since when)
{
    if (resource.loaded == when)
        return;
    resource.loaded = when;
    for (Resource* need : resource.needs)
        markLoaded(*need, when);
}

/// The paths of a shelf that begin with `prefix`, ignoring case.
std::vector<std::string> pathsOf(const Shelf& shelf, std::string_view prefix)
{
    std::vector<std::string> paths;
    for (auto it = shelf.lower_bound(prefix); it != shelf.end(); ++it) {
        if (IgnoringCase()(prefix, std::string_view(it->first).substr(0, prefix.size())))
            break;
        paths.push_back(it->first);
    }
    return paths;
}

}  // namespace

namespace resources {

void detail::add(std::type_index type, std::string_view path, std::function<Shared<void>()> make)
{
    shelfOf(type)[std::string(path)] = {.make = std::move(make)};
}

Shared<void> detail::load(std::type_index type, std::string_view path)
{
    Shelf& shelf = shelfOf(type);
    const auto found = shelf.find(path);
    if (found == shelf.end())
        return nullptr;
    Resource& resource = found->second;
    if (!making().empty() &&
        std::ranges::find(making().back()->needs, &resource) == making().back()->needs.end())
        making().back()->needs.push_back(&resource);
    markLoaded(resource, ++loads());
    if (!resource.made) {
        resource.needs.clear();
        making().push_back(&resource);
        const ScopeGuard made([] { making().pop_back(); });
        resource.made = resource.make();
    }
    return resource.made;
}

std::vector<std::string> detail::paths(std::type_index type, std::string_view prefix)
{
    return pathsOf(shelfOf(type), prefix);
}

void detail::forgetUnheld(std::type_index type, std::string_view prefix)
{
    Shelf& shelf = shelfOf(type);
    for (const std::string& path : paths(type, prefix)) {
        Resource& resource = shelf.find(path)->second;
        if (resource.made.use_count() == 1)
            resource.made.reset();
    }
}

bool detail::loadedSince(std::type_index type, std::string_view path, Since since)
{
    const Shelf& shelf = shelfOf(type);
    const auto found = shelf.find(path);
    return found != shelf.end() && found->second.loaded > since;
}

Since now()
{
    return loads();
}

void forgetUnloadedSince(std::string_view prefix, Since since)
{
    // The templates go first, and their memory at once, so that what only they held, such as
    // their sounds, is held by nothing else when the other shelves are looked at.
    Shelf& templates = shelfOf(typeid(Object));
    for (const std::string& path : pathsOf(templates, prefix)) {
        Resource& resource = templates.find(path)->second;
        if (resource.made && resource.loaded <= since) {
            destroyNow(*static_cast<const Ref<Object>*>(resource.made.get()));
            resource.made.reset();
        }
    }
    ::detail::LifeCycle::instance().freeDestroyed();
    for (auto& [type, shelf] : shelves()) {
        for (const std::string& path : pathsOf(shelf, prefix)) {
            Resource& resource = shelf.find(path)->second;
            if (resource.made.use_count() == 1 && resource.loaded <= since)
                resource.made.reset();
        }
    }
}

void addTemplate(std::string_view path, std::function<void(Ref<Object>)> build)
{
    std::string name(path.substr(path.rfind('/') + 1));
    detail::add(typeid(Object), path, [name = std::move(name), build = std::move(build)] {
        const auto root = std::make_shared<Ref<Object>>(Object::createTemplate(name));
        build(*root);
        return root;
    });
}

Ref<Object> loadTemplate(std::string_view path)
{
    const Shared<void> root = detail::load(typeid(Object), path);
    return root ? *static_cast<const Ref<Object>*>(root.get()) : nullptr;
}

}  // namespace resources
