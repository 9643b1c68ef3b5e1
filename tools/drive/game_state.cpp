#include "tools/drive/game_state.h"

#include "platform/core/text.h"
#include "platform/scene/clocks.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "tools/drive/arguments.h"

#include <compare>

namespace {

Json playerPosition()
{
    const Ref<Object> player = findByTag("Player");
    if (!player)
        return {};
    const Vec3 position = player->position();
    return Json::array({position.x, position.y, position.z});
}

struct Comparison {
    std::string_view op;
    bool (*test)(std::partial_ordering);
};

constexpr Comparison comparisons[] = {
    {"==", [](std::partial_ordering order) { return order == 0; }},
    {"!=", [](std::partial_ordering order) { return order != 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
};

}  // namespace

Json gameState()
{
    return Json::object({
        {"scene", scenes::currentName()},
        {"timeScale", clocks::scale()},
        {"position", playerPosition()},
        {"objects", objectCount()},
    });
}

bool holds(const Json& actual, std::string_view op, std::string_view expected)
{
    const auto comparison = std::ranges::find(comparisons, op, &Comparison::op);
    if (comparison == std::end(comparisons))
        failCommand("'{}' is not one of == != < <= > >=", op);

    if (const std::optional<float> number = text::parseFloat(expected); number && actual.isNumber())
        return comparison->test(actual.asFloat() <=> *number);
    if (op != "==" && op != "!=")
        failCommand("{} and {} are not both numbers", actual.dump(), expected);
    return comparison->test(actual.asString(actual.dump()) <=> expected);
}

Json stateField(std::string_view field)
{
    const Json state = gameState();
    const std::string_view name = field.substr(0, field.find('.'));
    if (!state.has(name))
        failCommand("the state has no field '{}'", name);
    if (name == field)
        return state[name];

    constexpr std::string_view axes[] = {".x", ".y", ".z"};
    const size_t axis = std::ranges::find(axes, field.substr(name.size())) - std::begin(axes);
    if (axis >= std::min(state[name].items().size(), std::size(axes)))
        failCommand("{} has no such coordinate", state[name].dump());
    return state[name].items()[axis];
}
