/*
 * Turns property names into small integer ids and keeps each set of values sorted by them. Names
 * live in one shared table that grows as new ones turn up. Reads go through one search, and a
 * missing value falls back to zero.
 */
#include "platform/render/properties.h"

#include <algorithm>
#include <deque>

namespace {

/// A property's id is the index of its name.
struct Names {
    // The order must match the ids of the header's constants: "_Metallic" is at 5. A deque keeps
    // references from `name()` valid while names are appended.
    std::deque<std::string> all{"_BaseColor",   "_BaseMap",  "_BaseMap_ST", "_EmissionColor",
                                "_EmissionMap", "_Metallic", "_Smoothness"};
};

int idOf(std::string_view name)
{
    // The other names are settled before the search and never enter the table.
    if (name == "_Color")
        return Property::baseColor.id();
    if (name == "_MainTex")
        return Property::baseMap.id();
    auto& names = immortal<Names>().all;
    // For an unknown name this is the table's size, which is the index it gets when appended: the
    // first new name becomes 7.
    const int id = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (id == countOf(names))
        names.emplace_back(name);
    return id;
}

template <class Value>
Value valueOr(const PropertyValue* value, Value zero)
{
    // Gives null for a null `value` as well as for another type, so both read as zero.
    const Value* held = std::get_if<Value>(value);
    return held ? *held : zero;
}

}  // namespace

Property::Property(std::string_view name) : id_(idOf(name)) {}

const std::string& Property::name() const
{
    return immortal<Names>().all[id_];
}

void Properties::set(Property property, PropertyValue value)
{
    // Finds the property's entry or the place where a new one keeps the ids ascending.
    const auto place = std::ranges::lower_bound(entries_, property.id(), {},
                                                [](const auto& it) { return it.property.id(); });
    if (place != entries_.end() && place->property == property)
        place->value = std::move(value);
    else
        entries_.insert(place, {property, std::move(value)});
}

void Properties::remove(Property property)
{
    std::erase_if(entries_, [&](const PropertyEntry& it) { return it.property == property; });
}

float Properties::getFloat(Property property) const
{
    return valueOr(find(property), 0.0f);
}

Vec4 Properties::getVector(Property property) const
{
    return valueOr(find(property), Vec4(0));
}

Color Properties::getColor(Property property) const
{
    return valueOr(find(property), colors::clear);
}

Shared<Texture> Properties::getTexture(Property property) const
{
    return valueOr(find(property), Shared<Texture>());
}

const PropertyValue* Properties::find(Property property) const
{
    const auto found = std::ranges::find(entries_, property, &PropertyEntry::property);
    return found == entries_.end() ? nullptr : &found->value;
}
