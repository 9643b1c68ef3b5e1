/// Ribbons: strips drawn through points, as lines (beams, bolts, warning rings) or as trails.
#pragma once

#include "platform/core/curve.h"
#include "platform/render/renderer.h"

/// What lines and trails share. They draw with their first material, and cast no shadow. Width,
/// colour and the texture's u run from start to end by length; corners are mitred.
class Ribbon : public Renderer {
public:
    float startWidth = 1;  ///< Metres, whatever the object's scale.
    float endWidth = 1;
    float widthScale = 1;  ///< Multiplies both.
    Gradient gradient;
    int capVertices = 0;  ///< Above 0, the ends are rounded with so many points.
    /// Lies across its object's z axis, rather than turning to the camera.
    bool liesFlat = false;

    Ribbon() { castsShadows = receivesShadows = false; }

    void setWidth(float width) { setWidth(width, width); }
    void setWidth(float start, float end);
    void setColor(Color color) { setColor(color, color); }
    void setColor(Color start, Color end) { gradient = Gradient::between(start, end); }

    Bounds bounds() const override;
    void submit(DrawList& list) override;

private:
    /// Appends its points in world space, from the start.
    virtual void tracePath(std::vector<Vec3>& path) const = 0;
    virtual bool isClosed() const { return false; }
    const std::vector<Vec3>& worldPath() const;
};

class Line : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points are in its object's space.
    bool loops = false;      ///< Joins the last point to the first.

private:
    void tracePath(std::vector<Vec3>& path) const override;
    bool isClosed() const override { return loops; }
};

/// The way that its object has come. Its start is at the object, its end the oldest point.
class Trail : public Ribbon {
public:
    float lifetime = 5;         ///< Seconds of game time that a point lasts.
    float pointSpacing = 0.1f;  ///< The least distance between two points.
    /// While off, what is there fades away. Switching it on again begins a new trail.
    bool emitting = true;

    /// Switching the trail or its object off clears it too.
    void clear() { marks_->clear(); }
    int pointCount() const { return countOf(*marks_); }

private:
    template <class>
    friend class RunList;

    struct Mark {
        Vec3 position;
        float age = 0;
    };

    static void stepAll();
    void onEnable() override;
    void onDisable() override;
    void step(float seconds);
    void dropExpired();
    void tracePath(std::vector<Vec3>& path) const override;

    bool wasEmitting_ = false;
    Transient<std::vector<Mark>> marks_;  ///< The oldest first.
    Transient<bool> listed_;
};
