/*
 * Sets up a plainly lit scene and takes pictures of one model in it. A Sitting hangs its copy of
 * the model, the camera and the key light under a single stand, which stays inactive until the
 * copy has lost its game logic. The measurements and the framing read the meshes that show, or the
 * box the caller passes, and a picture is drawn only when photograph asks for it.
 */
#include "tools/drive/studio.h"

#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace {

constexpr float fieldOfView = 22;
constexpr float margin = 1.06f;

/// How far a camera with this rotation stands from the box's centre when the box just fills it.
float framingDistance(const Bounds& subject, Quat view)
{
    const float slope = std::tan(fieldOfView * 0.5f * degToRad);
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the signs: corner 5 is (1, -1, 1).
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 seen = conjugate(view) * (subject.extents * signs);
        // A corner fits when its offset from the axis is at most slope times its depth, which is
        // distance + seen.z, so nearer corners need more room. For a cube of half-size 1 seen
        // straight on, the near corners give 1 / 0.194 + 1, about 6.14, and the margin makes it
        // 6.51.
        distance =
            std::max(distance, std::max(std::abs(seen.x), std::abs(seen.y)) / slope - seen.z);
    }
    return distance * margin;
}

/// Calls `visit(renderer, mesh)` for each mesh that shows.
template <class Kind>
void visitMeshes(Ref<Object> model, auto&& visit)
{
    for (const Ref<Kind>& renderer : model->getAllInChildren<Kind>()) {
        if (renderer->isEnabled() && renderer->mesh)
            visit(*renderer, *renderer->mesh);
    }
}

void visitMeshes(Ref<Object> model, auto&& visit)
{
    visitMeshes<MeshRenderer>(model, visit);
    visitMeshes<SkinnedRenderer>(model, visit);
}

}  // namespace

void buildStudio()
{
    environment().ambient = {.sky = {0.62f, 0.64f, 0.7f},
                             .equator = Color::grey(0.48f),
                             .ground = {0.34f, 0.31f, 0.29f}};
}

Sitting::Sitting(Ref<const Object> original) : stand_(Object::create("Stand"))
{
    // On an inactive stand the copy's components never wake.
    stand_->setActive(false);
    model_ = clone(original, stand_);
    model_->setActive(true);
    // Inactive ones must be included, as the stand is still off.
    for (const Ref<Component>& component :
         model_->getAllInChildren<Component>(Search::IncludeInactive)) {
        if (component->isGameLogic())
            destroyNow(component);
    }

    camera_ = Object::create("Camera", stand_)->add<Camera>();
    camera_->setEnabled(false);
    camera_->fieldOfView = fieldOfView;
    camera_->backdrop = Backdrop::Color;
    camera_->background = {0.25f, 0.27f, 0.31f};

    // The key light travels with the camera, over its left shoulder.
    const Ref<Light> key = Object::create("KeyLight", camera_->object())->add<Light>();
    key->type = LightType::Directional;
    key->color = {1, 0.96f, 0.9f};
    key->object()->setLocalRotation(euler(30, 35, 0));
    stand_->setActive(true);
}

Sitting::~Sitting()
{
    // The model, the camera and its light all hang under the stand and go with it.
    destroyNow(stand_);
}

std::optional<Bounds> Sitting::bounds() const
{
    // Starts empty, not as a box at the origin, which would stretch the result.
    std::optional<Bounds> all;
    visitMeshes(model_, [&](const Renderer& renderer, const Mesh&) {
        if (all)
            all->include(renderer.bounds());
        else
            all = renderer.bounds();
    });
    return all;
}

int Sitting::triangleCount() const
{
    int triangles = 0;
    visitMeshes(model_,
                [&](const Renderer&, const Mesh& mesh) { triangles += mesh.triangleCount(); });
    return triangles;
}

Shared<Texture> Sitting::photograph(const Bounds& subject, float yaw, float pitch, int size) const
{
    const Quat view = euler(pitch, 180 + yaw, 0);
    const float distance = framingDistance(subject, view);
    camera_->object()->setPose(subject.center + view * axis::back * distance, view);
    // Both planes scale with the distance, so tiny and huge models are framed alike.
    camera_->nearClip = distance * 0.02f;
    camera_->farClip = distance * 3;
    return camera_->renderToTexture(size, size);
}
