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
/// Notes the gold that the player holds as a scene is loaded, from which the state's `earned`
/// counts.
void noteGoldAtLoad();
/// Begins a run: the state as it was when the save that it started from was kept (the state's
/// `kept`), and its deaths and game time counted afresh.
void beginRun(Json kept);
/// The state to keep with a save: `gameState`, less what it kept from an earlier one.
Json stateToKeep();
/// Counts the player's deaths and the game's time, for the state's `deaths` and `gameSeconds`.
void watchPlay();
/// Starts counting what a chain hook made since the last frame does, for the state's `hook`.
void watchHook();

/// Whether `actual OP expected` holds. Numbers compare as numbers; anything else compares by == and
/// != only, as its text or its JSON; `has` holds for a list with that item. An `expected` that
/// begins with $ names a field of the state, as in "$kept.gold".
bool holds(const Json& actual, std::string_view op, std::string_view expected);

/// A field of `gameState`, or one coordinate of it as in "position.y".
Json stateField(std::string_view field);
