/*
 * Records what each component class is called and how it is laid out, and answers type searches
 * from a cache. Each query takes the next index when it is made, and `match` uses that index into
 * the offset table of the component's class.
 */
#include "platform/scene/detail/component_type.h"

#include "platform/scene/component.h"

#include <cstdlib>
#include <cxxabi.h>

namespace {

/// The class's name as it is written, without its namespaces.
std::string plainName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // "game::Enemy" gives "Enemy". Without a colon, `rfind` returns `npos`, which plus 1 wraps to
    // 0 and keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

constinit std::size_t queryCount = 0;

}  // namespace

namespace detail {

ComponentType::ComponentType(const std::type_info& type, std::size_t size, int executionOrder,
                             Copier copy)
    : name(plainName(type)), size(size), executionOrder(executionOrder), copy(copy)
{
}

ComponentQuery::ComponentQuery(Cast cast) : cast(cast), index(queryCount++) {}

void* ComponentQuery::match(Component& component) const
{
    std::vector<int>& offsets = component.type_->offsets;
    if (index >= offsets.size())
        offsets.resize(queryCount, ComponentType::unknown);

    char* const base = reinterpret_cast<char*>(&component);
    int& offset = offsets[index];
    // The cast runs once per class and query. Objects of one class share a layout, so an offset of
    // 16 found on one holds for the rest.
    if (offset == ComponentType::unknown) {
        const char* target = static_cast<char*>(cast(&component));
        offset = target ? static_cast<int>(target - base) : ComponentType::unrelated;
    }
    return offset == ComponentType::unrelated ? nullptr : base + offset;
}

}  // namespace detail
