/// What tells the player that an enemy can be executed: a cyan glow, a ring at its feet, a diamond
/// over its head and a light.
#pragma once

#include "enemies/saved_emission.h"
#include "platform/core/ref.h"

#include <vector>

class Light;
class Object;
class Renderer;

class StaggerSignals {
public:
    /// Notes the body's own emission, so that a hit flash is never mistaken for it.
    void recordCleanEmission(const Object& body);

    /// The glow, the ring and the diamond.
    void show(Object& body);
    void hide();
    void addLight(Object& body);
    void removeLight();
    /// Animates whatever is showing; call it every frame.
    void pulse();

private:
    struct CleanEmission {
        Ref<Renderer> renderer;
        Color color;
        bool emissive = false;
    };

    void startGlow(Ref<Renderer> renderer);

    std::vector<CleanEmission> clean;
    std::vector<SavedEmission> glowing;
    Ref<Light> staggerLight;
    Ref<Object> staggerHalka;
    Ref<Object> staggerOk;
};
