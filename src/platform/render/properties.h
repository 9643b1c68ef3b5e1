/// The named values that shaders read.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Texture;

/// A property's name. Text converts to it; keep one in a constant where it is used every frame.
/// "_Color" is another name for "_BaseColor", and "_MainTex" for "_BaseMap".
class Property {
public:
    Property(std::string_view name);
    Property(const char* name) : Property(std::string_view(name)) {}

    const std::string& name() const;
    int id() const { return id_; }
    bool operator==(const Property&) const = default;

    /// What every shader has.
    static const Property baseColor;      ///< "_BaseColor", white
    static const Property baseMap;        ///< "_BaseMap", none
    static const Property baseMapTiling;  ///< "_BaseMap_ST": scale in xy, offset in zw
    static const Property emissionColor;  ///< "_EmissionColor", black
    static const Property emissionMap;    ///< "_EmissionMap", none
    static const Property metallic;       ///< "_Metallic", 0
    static const Property smoothness;     ///< "_Smoothness", 0.3

private:
    constexpr explicit Property(int id) : id_(id) {}

    int id_;
};

inline constexpr Property Property::baseColor{0};
inline constexpr Property Property::baseMap{1};
inline constexpr Property Property::baseMapTiling{2};
inline constexpr Property Property::emissionColor{3};
inline constexpr Property Property::emissionMap{4};
inline constexpr Property Property::metallic{5};
inline constexpr Property Property::smoothness{6};

using PropertyValue = std::variant<float, Vec4, Color, Shared<Texture>>;

struct PropertyEntry {
    Property property;
    PropertyValue value;
};

/// A set of values: a material's, a renderer's overrides, or the global ones. A value that is not
/// there, or is of another type, reads as zero.
class Properties {
public:
    void set(Property property, PropertyValue value);
    void remove(Property property);
    void clear() { entries_.clear(); }

    bool has(Property property) const { return find(property) != nullptr; }
    bool isEmpty() const { return entries_.empty(); }
    float getFloat(Property property) const;
    Vec4 getVector(Property property) const;
    Color getColor(Property property) const;
    Shared<Texture> getTexture(Property property) const;

    const PropertyValue* find(Property property) const;
    std::span<const PropertyEntry> entries() const { return entries_; }

private:
    std::vector<PropertyEntry> entries_;
};
