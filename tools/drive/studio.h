/// A photographer's studio: even light, a plain backdrop and one model at a time.
#pragma once

#include "platform/render/camera.h"

#include <optional>

/// Builds the scene in which a `Sitting` takes place.
void buildStudio();

/// A copy of a template, stripped of its game logic, for as long as it is being photographed.
class Sitting {
public:
    explicit Sitting(Ref<const Object> original);
    ~Sitting();
    Sitting(const Sitting&) = delete;
    Sitting& operator=(const Sitting&) = delete;

    Ref<Object> model() const { return model_; }
    /// Round its meshes as they are posed now; empty when it shows none.
    std::optional<Bounds> bounds() const;
    int triangleCount() const;

    /// A square picture of all of `subject`. At a `yaw` of 0 the camera faces the model's front
    /// (+z), and at 90 its right side; a positive `pitch` looks down on it.
    Shared<Texture> photograph(const Bounds& subject, float yaw, float pitch, int size) const;

private:
    Ref<Object> stand_;
    Ref<Object> model_;
    Ref<Camera> camera_;
};
