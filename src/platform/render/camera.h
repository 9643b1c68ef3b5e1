/// Cameras, and what they can see.
#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

#include <array>
#include <vector>

/// The six planes round what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May say yes to a box that just misses a corner.
    bool overlaps(const Bounds& bounds) const;
    /// Whether every point of the box lies inside: each plane has the whole box on its inner side.
    bool holds(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_{};
};

/// What one running camera sees, taken once to test many renderers against it.
struct CameraView {
    LayerMask cullingMask = layers::all;
    Frustum frustum;
    const Object* eye = nullptr;  ///< The camera's object.
};

enum class Backdrop {
    Sky,  ///< The environment's sky; the background colour when it has none.
    Color,
    EarlierCameras,
};

/// All of a camera's settings, so that one can copy another: `second->settings() =
/// first->settings()`.
struct CameraSettings {
    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 0.1f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that is shown.
    Backdrop backdrop = Backdrop::Sky;
    Color background = colors::black;
    LayerMask cullingMask = layers::all;
    float order = 0;  ///< Higher is drawn later, over the others.
    /// Bloom, grading and tone mapping. On the screen, the last camera decides.
    bool postProcessing = true;
    /// A permission only: this renderer culls by the frustum alone.
    bool occlusionCulling = false;
};

/// Looks along its object's +z. While it is running it draws to the whole screen.
class Camera : public BuiltinComponent, public CameraSettings {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    /// The first running camera whose object has the `mainTag`; empty when there is none.
    static Ref<Camera> main();
    /// Those of the running cameras as they are now, in their order.
    static void takeViews(std::vector<CameraView>& views);

    CameraSettings& settings() { return *this; }
    /// The screen's width over its height.
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    const Frustum& frustum() const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1), the screen likewise in pixels.
    /// In both, z is metres in front of the camera: negative for a point behind it.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;

    /// Draws the scene as it is now into a new opaque texture, even while disabled.
    Shared<Texture> renderToTexture(int width, int height) const;

private:
    struct KnownView {
        Mat4 pose{0};
        std::array<float, 4> lens{};
        Frustum frustum;
    };

    void onEnable() override;
    void onDisable() override;
    Vec2 halfViewAt(float depth) const;

    mutable KnownView known_;
};
