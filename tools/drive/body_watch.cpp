#include "tools/drive/body_watch.h"

#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/scenes.h"
#include "tools/drive/game_state.h"

namespace body_watch {
namespace {

/// Bodies farther than this from the eye are not looked at closely.
constexpr float closeEnough = 3;
const Property nearFade = "_ZivoYakinSolma";
const Property nearFadeScale = "_ZivoYakinOlcek";
const Property sceneFadeScale = "_ZivoYakinSahne";
/// As the body shader bounds the two stretches together.
constexpr float farthestStretch = 2;

struct Watch {
    std::string scene;
    int frame = -1;
    std::optional<float> nearest;
};

Watch& watching()
{
    static Watch state;
    return state;
}

/// The value of one of the shader's globals that a material draws with: its own, the one set for
/// all, or the shader's default; null where the shader has no such global.
const PropertyValue* globalOf(const Material& material, const Property& property)
{
    for (const PropertyEntry& entry : material.shader()->recipe().globals) {
        if (entry.property != property)
            continue;
        if (const PropertyValue* own = material.find(property))
            return own;
        const PropertyValue* set = render::globals().find(property);
        return set ? set : &entry.value;
    }
    return nullptr;
}

/// Nearer than this a material draws nothing of the body.
float fadedWithin(const Material& material)
{
    if (material.isTransparent() || !material.shader())
        return std::numeric_limits<float>::infinity();
    const PropertyValue* window = globalOf(material, nearFade);
    if (!window || !std::holds_alternative<Vec4>(*window))
        return 0;
    const auto stretchOf = [&](const Property& property) {
        const PropertyValue* scale = globalOf(material, property);
        return scale && std::holds_alternative<float>(*scale) ? std::get<float>(*scale) : 1.0f;
    };
    const float stretch =
        std::clamp(stretchOf(nearFadeScale) * stretchOf(sceneFadeScale), 0.01f, farthestStretch);
    return std::get<Vec4>(*window).x * stretch;
}

Vec3 closestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c)
{
    // By the region of the plane, round the triangle, that the point lies over.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    return a + ab * (vb / sum) + ac * (vc / sum);
}

/// The nearest point of the mesh's triangles of one slot, in the world.
float nearestOf(const Mesh& mesh, const Mat4& toWorld, int slot, Vec3 eye)
{
    float least = std::numeric_limits<float>::infinity();
    if (slot >= countOf(mesh.subMeshes))
        return least;
    const Indices& triangles = mesh.subMeshes[slot];
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = Vec3(toWorld * Vec4(mesh.positions[triangles[i]], 1));
        const Vec3 b = Vec3(toWorld * Vec4(mesh.positions[triangles[i + 1]], 1));
        const Vec3 c = Vec3(toWorld * Vec4(mesh.positions[triangles[i + 2]], 1));
        least = std::min(least, distance(eye, closestOnTriangle(eye, a, b, c)));
    }
    return least;
}

/// How near the eye the renderer draws, or infinity when it draws nothing near.
/// The present shape of a body's mesh, in the renderer's own space; null for what has none.
Shared<Mesh> shapeOf(const Renderer& renderer)
{
    if (const auto* skinned = dynamic_cast<const SkinnedRenderer*>(&renderer))
        return skinned->bakePose(BakedScale::LeftOut);
    if (const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer))
        return plain->mesh;
    return nullptr;
}

/// How near the eye the renderer draws, or infinity when it draws nothing near. What fades is
/// taken to come as near as its fade allows and its box: never farther than it does.
float drawnWithin(const Renderer& renderer, Vec3 eye)
{
    const Bounds box = renderer.bounds();
    const float roughly = distance(eye, box.closestPoint(eye));
    // Lines, trails and particles, such as a marksman's aiming beam, are no body, and nor are the
    // flashes and flames that effects hang on it, which cast no shadow.
    if (roughly > closeEnough || !renderer.castsShadows)
        return std::numeric_limits<float>::infinity();
    Shared<Mesh> shape;
    float least = std::numeric_limits<float>::infinity();
    for (int slot = 0; slot < countOf(renderer.materials); ++slot) {
        const Shared<Material>& material = renderer.materials[slot];
        if (!material)
            continue;
        const float faded = fadedWithin(*material);
        if (faded > 0 || roughly >= closeEnough / 3) {
            least = std::min(least, std::max(roughly, faded));
            continue;
        }
        // Near the eye a box says too little of the body in it.
        if (!shape && !(shape = shapeOf(renderer)))
            return std::numeric_limits<float>::infinity();
        least = std::min(least, nearestOf(*shape, renderer.object()->worldMatrix(), slot, eye));
    }
    return least;
}

bool executing()
{
    const Ref<FinisherSystem> finisher = playerPart<FinisherSystem>();
    return finisher && finisher->Infazda();
}

}  // namespace

void watch()
{
    Watch& state = watching();
    // A load, of the same scene too, starts the count of its frames again.
    if (state.scene != scenes::currentName() || scenes::frame() < state.frame)
        state = {.scene = scenes::currentName()};
    state.frame = scenes::frame();
    const Ref<Camera> camera = Camera::main();
    if (!camera || executing())
        return;
    const Vec3 eye = camera->position();
    for (const Ref<Object>& enemy : livingEnemies()) {
        if (distance(enemy->position(), eye) > 4 * closeEnough)
            continue;
        for (const Ref<Renderer>& renderer : enemy->getAllInChildren<Renderer>()) {
            if (!renderer->isVisible())
                continue;
            const float within = drawnWithin(*renderer, eye);
            if (within <= closeEnough)
                state.nearest = std::min(state.nearest.value_or(within), within);
        }
    }
}

std::optional<float> nearest()
{
    return watching().nearest;
}

}  // namespace body_watch
