/*
 * Marks a staggered enemy by overwriting the emission of its solid renderers and hanging two
 * markers and a lamp on its body. recordCleanEmission() has to run while the body shows its normal
 * look, because show() prefers those notes to whatever the materials hold at that moment. pulse()
 * then animates what exists, and hide() puts the emission back. The light has its own pair of
 * calls, so it can come and go apart from the rest.
 */
#include "enemies/stagger_signals.h"

#include "feedback/effects/effect_shape.h"
#include "platform/render/light.h"

namespace {

constexpr Color staggerColor{0.35f, 0.85f, 1};
constexpr float diamondHeight = 2.5f;

const Shared<Material>& markerMaterial()
{
    static const Shared<Material> material = Material::unlit(staggerColor * 3);
    return material;
}

/// Leaves out particles and ribbons.
std::vector<Ref<Renderer>> solidRenderers(const Object& body)
{
    // Renderers without a material are dropped too, so callers may use the material unchecked.
    std::vector<Ref<Renderer>> renderers = body.getAllInChildren<Renderer>(Search::IncludeInactive);
    std::erase_if(renderers, [](const Ref<Renderer>& it) {
        return !it->material() || !(it.as<MeshRenderer>() || it.as<SkinnedRenderer>());
    });
    return renderers;
}

Ref<Object> addMarker(Object& body, Shape shape, std::string name)
{
    return effectShape(shape, markerMaterial(), {.name = std::move(name), .parent = body});
}

}  // namespace

void StaggerSignals::recordCleanEmission(const Object& body)
{
    clean.clear();
    for (const Ref<Renderer>& renderer : solidRenderers(body)) {
        const Shared<Material> material = renderer->material();
        clean.push_back({renderer, material->emission(), material->emissive});
    }
}

void StaggerSignals::show(Object& body)
{
    // Pair each call with hide() before the next: the marker handles below are overwritten and the
    // glow list only grows.
    for (const Ref<Renderer>& renderer : solidRenderers(body))
        startGlow(renderer);

    staggerHalka = addMarker(body, Shape::Cylinder, "StaggerHalka");
    staggerHalka->setLocalPose({0, 0.06f, 0}, {}, {1.6f, 0.02f, 1.6f});
    staggerOk = addMarker(body, Shape::Cube, "StaggerOk");
    staggerOk->setLocalPose({0, diamondHeight, 0}, euler(0, 45, 45), Vec3(0.32f));
}

void StaggerSignals::startGlow(Ref<Renderer> renderer)
{
    SavedEmission saved = SavedEmission::of(renderer->ownMaterial());
    // The material may be in the middle of a hit flash, so the noted emission replaces the one
    // just read. A renderer that was not noted keeps the value just read.
    if (const auto record = std::ranges::find(clean, renderer, &CleanEmission::renderer);
        record != clean.end()) {
        saved.color = record->color;
        saved.emissive = record->emissive;
    }
    saved.material->emissive = true;
    glowing.push_back(std::move(saved));
}

void StaggerSignals::hide()
{
    for (const SavedEmission& saved : glowing)
        saved.restore();
    glowing.clear();
    // Exchanging empties the members, so pulse() skips the markers from then on.
    destroy(std::exchange(staggerHalka, {}));
    destroy(std::exchange(staggerOk, {}));
}

void StaggerSignals::addLight(Object& body)
{
    const Ref<Object> lamp = Object::create("StaggerLight", body);
    lamp->setLocalPosition({0, 1.2f, 0});
    staggerLight = addPointLight(lamp, staggerColor, 6, 9);
}

void StaggerSignals::removeLight()
{
    // Destroys the whole lamp object that addLight() made, not just its light.
    if (staggerLight)
        destroy(std::exchange(staggerLight, {})->object());
}

void StaggerSignals::pulse()
{
    // The beat runs from 0 to 1 and back about every 0.7 s (2 * pi / 9). It drives everything
    // below in step: light 4 to 9, glow 0.5 to 2.1, ring width 1.4 to 2.1.
    const float beat = 0.5f + 0.5f * std::sin(clocks::now() * 9);
    if (staggerLight)
        staggerLight->intensity = 4 + 5 * beat;
    for (const SavedEmission& saved : glowing)
        saved.material->setEmission(staggerColor * (0.5f + 1.6f * beat));
    if (staggerHalka) {
        const float width = 1.4f + 0.7f * beat;
        staggerHalka->setLocalScale({width, 0.02f, width});
        staggerHalka->rotateLocal(euler(0, 90 * clocks::delta(), 0));
    }
    if (staggerOk) {
        staggerOk->setLocalPosition({0, diamondHeight + 0.28f * beat, 0});
        // Turned about the world's vertical, since the diamond's own axes are tilted.
        staggerOk->rotateWorld(euler(0, 120 * clocks::delta(), 0));
    }
}
