/// Scene reset: how the run's static state is kept from outliving its scene.
#pragma once

#include "platform/scene/scenes.h"

template <void (*Sifirla)()>
void sahneYuklendi(const std::string& /*scene*/)
{
    Sifirla();
}

/// Calls `Sifirla` now, and after every scene load from now on, before the scene's starts.
template <void (*Sifirla)()>
void HerSahnedeSifirla()
{
    scenes::followLoads(sahneYuklendi<Sifirla>);
}

/// Has `Sifirla` called after the next scene load and every one after it, keeping its turn among
/// the listeners if it already has one: for state written in a scene, so that it goes with the
/// scene even where no start-up hook has bound it, as in a host that starts no game.
template <void (*Sifirla)()>
void SahneyleSifirla()
{
    scenes::loaded.subscribeIfAbsent(sahneYuklendi<Sifirla>);
}

/// Has `Sifirla` called as each scene is built, for as long as the process lasts, whether a game
/// has started or not: for public state that anything may write, so that what one scene, test or
/// tool set never reaches the next. Made once, as a static of the file that owns the state.
template <void (*Sifirla)()>
struct HerSahneKurulurkenSifirla {
    HerSahneKurulurkenSifirla() { scenes::resetWithEachScene(Sifirla); }
};
