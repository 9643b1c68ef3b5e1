/*
 * Turns a camera's pose and lens settings into matrices, culling planes and conversions between
 * world, viewport and screen. Enabled cameras sit in the list of `gpu::running()`, which `main`
 * and `takeViews` read. The frustum is kept between calls and rebuilt when the pose, lens or
 * screen shape differs.
 */
#include "platform/render/camera.h"

#include "platform/host/screen.h"
#include "platform/render/detail/pipeline.h"
#include "platform/render/detail/running.h"
#include "platform/render/render.h"

#include <glm/ext/matrix_clip_space.hpp>

Frustum::Frustum(const Mat4& viewProjection)
{
    // GLM stores columns, so the transpose makes `rows[i]` a row. A point is inside when -w <= x
    // <= w, and likewise for y and z, which gives the planes w + x >= 0 and w - x >= 0. They are
    // not normalised: the tests need only the sign.
    const Mat4 rows = transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        planes_[i * 2] = rows[3] + rows[i];
        planes_[i * 2 + 1] = rows[3] - rows[i];
    }
}

bool Frustum::overlaps(const Bounds& bounds) const
{
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        // The last term is the box's reach along the plane's normal, so this measures its
        // innermost corner.
        return dot(inward, bounds.center) + plane.w + dot(abs(inward), bounds.extents) >= 0;
    });
}

bool Frustum::holds(const Bounds& bounds) const
{
    // The corner that lies deepest against a plane's inward side is the one that reaches out
    // farthest against it.
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 inward(plane);
        return dot(inward, bounds.center) + plane.w - dot(abs(inward), bounds.extents) >= 0;
    });
}

Ref<Camera> Camera::main()
{
    for (Camera* camera : gpu::running().cameras) {
        if (camera->object()->tag == mainTag)
            return camera;
    }
    return {};
}

void Camera::takeViews(std::vector<CameraView>& views)
{
    views.clear();
    for (const Camera* camera : gpu::running().cameras)
        views.push_back({camera->cullingMask, camera->frustum(), camera->object().get()});
}

float Camera::aspect() const
{
    return float(std::max(screen::width(), 1)) / float(std::max(screen::height(), 1));
}

Mat4 Camera::viewMatrix() const
{
    // The inverse of the pose without its scale: turn back, after moving the camera to the origin.
    const Quat undo = conjugate(rotation());
    return placement(undo * -position(), undo);
}

Mat4 Camera::projectionMatrix(float aspect) const
{
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * degToRad, aspect, nearClip, farClip);
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

const Frustum& Camera::frustum() const
{
    const Mat4& pose = object()->worldMatrix();
    // An orthographic size is negated so that it cannot pass for an equal field of view.
    const std::array lens{orthographic ? -orthographicSize : fieldOfView, nearClip, farClip,
                          aspect()};
    if (pose != known_.pose || lens != known_.lens)
        known_ = {pose, lens, Frustum(projectionMatrix(aspect()) * viewMatrix())};
    return known_.frustum;
}

Vec3 Camera::worldToViewport(Vec3 point) const
{
    const Vec3 local = object()->toLocalDirection(point - position());
    const Vec2 half = halfViewAt(local.z);
    // A perspective view has no height at depth zero, so x and y become 0 there instead of being
    // divided by it.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const
{
    return worldToViewport(point) * Vec3(screen::size(), 1);
}

Vec3 Camera::viewportToWorld(Vec3 point) const
{
    return position() +
           rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * halfViewAt(point.z), point.z);
}

Shared<Texture> Camera::renderToTexture(int width, int height) const
{
    if (!render::isDrawing())
        return render::blankPicture({width, height});
    return gpu::pipeline().photograph(*this, {width, height});
}

void Camera::onEnable()
{
    gpu::running().cameras.push_back(this);
}

void Camera::onDisable()
{
    std::erase(gpu::running().cameras, this);
}

Vec2 Camera::halfViewAt(float depth) const
{
    // With a field of view of 90 degrees and depth 10 the half height is tan(45°) * 10 = 10.
    const float height =
        orthographic ? orthographicSize : std::tan(fieldOfView * degToRad / 2) * depth;
    return {height * aspect(), height};
}
