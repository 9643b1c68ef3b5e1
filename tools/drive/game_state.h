/// What a script can see of the running game.
#pragma once

#include "platform/scene/object.h"
#include "platform/storage/json.h"

/// A component on the player or under it; empty in a scene without one.
template <class T>
Ref<T> playerPart()
{
    const Ref<Object> player = findByTag("Player");
    return player ? player->getInChildren<T>() : nullptr;
}

std::vector<Ref<Object>> livingEnemies();

/// The fields that `state` prints and `expect` tests. One that does not apply now is null.
Json gameState();
/// Starts counting what a chain hook made since the last frame does, for the state's `hook`.
void watchHook();

/// Whether `actual OP expected` holds. Numbers compare as numbers; anything else compares by == and
/// != only, as its text or its JSON.
bool holds(const Json& actual, std::string_view op, std::string_view expected);

/// A field of `gameState`, or one coordinate of it as in "position.y".
Json stateField(std::string_view field);
