/// The streak that a ray shot leaves for a moment.
#pragma once

#include "platform/scene/component.h"

class Line;

class BulletTracer : public Component {
public:
    static void Spawn(Vec3 start, Vec3 end);

private:
    void onUpdate() override;
    void Boya();

    Ref<Line> line;
    float timer = 0;
};
