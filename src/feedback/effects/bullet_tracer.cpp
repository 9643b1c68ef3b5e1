/*
 * Makes a line object for each shot, fades it by its own timer and leaves its removal to a delayed
 * destroy. The tracers share one material, so the fade goes into each line's colours.
 */
#include "feedback/effects/bullet_tracer.h"

#include "platform/render/ribbon.h"

namespace {

constexpr float LIFE = 0.06f;
constexpr float WIDTH_START = 0.06f;
constexpr float WIDTH_END = 0.015f;
constexpr float removalDelay = 0.08f;
constexpr Color baseColor{1, 0.85f, 0.45f};

}  // namespace

void BulletTracer::Spawn(Vec3 start, Vec3 end)
{
    static const Shared<Material> sharedMat = Material::sprite();

    const Ref<Object> object = Object::create("Tracer");
    const Ref<BulletTracer> tracer = object->add<BulletTracer>();
    tracer->line = object->add<Line>([&](Line& line) {
        line.setMaterial(sharedMat);
        line.points = {start, end};
        line.setWidth(WIDTH_START, WIDTH_END);
        line.capVertices = 2;
    });
    // Colours the line at once, so it doesn't wait for the first update.
    tracer->Boya();
    // The delay outlasts `LIFE`, so the streak has faded fully before it goes.
    destroy(object, removalDelay);
}

void BulletTracer::onUpdate()
{
    timer += clocks::delta();
    Boya();
}

void BulletTracer::Boya()
{
    // After 0.03 seconds the alpha is 0.5 at the start and 0.175 at the end.
    const float alpha = clamp01(1 - timer / LIFE);
    line->setColor(baseColor.withAlpha(alpha), baseColor.withAlpha(0.35f * alpha));
}
