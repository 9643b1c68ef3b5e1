/*
 * Layers small procedural motions over a view model. Shots and reload progress only reset timers
 * or strengths; `onLateUpdate` then advances the timers, sums kick, impact and inspection into a
 * fresh `Offset`, and hands it to `Apply`, which writes the pose from the recorded rest rather
 * than from the last frame, so nothing accumulates. The slide and the dropped magazine are moved
 * separately, ahead of that sum. The rest pose therefore has to be recorded before anything else
 * moves the gun.
 */
#include "player/weapon_polish_rig.h"

#include "platform/animation/clip.h"
#include "platform/core/curve.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "player/player_controller.h"

namespace {

constexpr float INCELE_BEKLE = 7;
// Also the time of the last key in `inspectionCurve`, so it has to stay above 2.
constexpr float INCELE_SURE = 2.6f;
// These lengths are compared with timers that count up from 0 and are parked at 1 when idle, so
// each must stay below 1.
constexpr float slideTime = 0.1f;
constexpr float kickTime = 0.25f;
constexpr float impactTime = 0.2f;

/// From rest through two looks at one side of the gun and two at the other, and back.
Curve inspectionCurve(float first, float second, float third, float fourth)
{
    Curve curve{{0, 0},        {0.45f, first}, {1.15f, second},
                {1.5f, third}, {2, fourth},    {INCELE_SURE, 0}};
    // Inner keys take the slope between their neighbours, which rounds the path through them. The
    // first key of `iYaw` gets (42 - 0) / (1.15 - 0), about 36.5 degrees per second.
    for (int i = 1; i + 1 < countOf(curve.keys); ++i) {
        const Curve::Key& before = curve.keys[i - 1];
        const Curve::Key& after = curve.keys[i + 1];
        curve.keys[i].inSlope = curve.keys[i].outSlope =
            (after.value - before.value) / (after.time - before.time);
    }
    return curve;
}

const Curve iYaw = inspectionCurve(38, 42, -12, -16);
const Curve iRoll = inspectionCurve(-48, -54, 30, 34);
const Curve iPitch = inspectionCurve(-8, -6, -9, -7);
const Curve iX = inspectionCurve(-0.045f, -0.042f, -0.02f, -0.02f);
const Curve iY = inspectionCurve(0.022f, 0.024f, 0.018f, 0.016f);
const Curve iZ = inspectionCurve(-0.02f, -0.022f, -0.015f, -0.015f);
// The slide is drawn back during the first look, held from 0.85 to 1 s, and let go within 0.06 s.
const Curve iSurgu{{0.7f, 0}, {0.85f, 0.012f}, {1, 0.012f}, {1.06f, 0}};

/// Copies what a tree looks like, and nothing else of it.
Ref<Object> Kopya(const Object& source, Ref<Object> parent)
{
    const Ref<Object> copy = Object::create(source.name + "_kopya", parent);
    copy->setLayer(source.layer());
    // Local poses keep the children in their arrangement; `DropMagazine` overwrites the root's
    // with a world pose.
    copy->setLocalPose(source.localPosition(), source.localRotation(), source.localScale());
    if (const Ref<MeshRenderer> original = source.get<MeshRenderer>()) {
        const Ref<MeshRenderer> renderer = copy->add<MeshRenderer>();
        renderer->mesh = original->mesh;
        renderer->materials = original->materials;
        renderer->castsShadows = false;
    }
    for (const Object* child : source.childrenView())
        Kopya(*child, copy);
    return copy;
}

}  // namespace

void WeaponPolishRig::onCreate()
{
    oyuncu = getInParents<PlayerController>();
    RecordRest();
}

void WeaponPolishRig::RecordRest()
{
    restRecorded = true;
    kokPoz = object()->localPosition();
    kokRot = object()->localRotation();
    if (movingUpper)
        upperRest = movingUpper->localPosition();
    if (feedBlock)
        feedRest = feedBlock->localPosition();
    if (breechPivot)
        breechRest = breechPivot->localRotation();
}

void WeaponPolishRig::onDisable()
{
    // No late update runs while disabled, so a magazine in mid-fall would hang in the air if it
    // were not hidden as well.
    Sifirla();
    if (dusen.object)
        dusen.object->setActive(false);
}

Quat WeaponPolishRig::OfsetRot() const
{
    return euler(applied.turn);
}

Vec3 WeaponPolishRig::NoktaUygula(Vec3 point) const
{
    // Turns the point about the rest position, not the origin, and then shifts it, which matches
    // how `Apply` places the body.
    return kokPoz + applied.position + OfsetRot() * (point - kokPoz);
}

void WeaponPolishRig::Atis()
{
    // During a reload the slide's position is read to detect its closing, so a shot must not move
    // it; the kick still plays.
    if (!reloading)
        shotTime = 0;
    tepmeT = 0;
    IncelemeyiBirak();
}

void WeaponPolishRig::ReloadFaz(float phase)
{
    // True only on the first call of a reload, when the marks left by the previous one are
    // cleared.
    if (!std::exchange(reloading, true)) {
        sarjorDustu = false;
        oncekiFeedY = oncekiSlideX = 0;
    }
    IncelemeyiBirak();
    // Sampled before the checks below, which compare the positions of this frame with those of the
    // last.
    if (reloadPose)
        reloadPose->sampleOnto(*object(), clamp01(phase));
    if (breakAction)
        return;

    if (feedBlock) {
        constexpr float seated = -0.006f;
        const float drop = feedBlock->localPosition().y - feedRest.y;
        // `sarjorDustu` lets one magazine fall per reload, however many frames the block stays
        // low.
        if (drop < -0.02f && !std::exchange(sarjorDustu, true))
            DropMagazine();
        // Jolts on the upward crossing only: a drop of -0.03 followed by -0.004 counts as seated.
        // The exchange comes first so that the history is updated on each call.
        if (std::exchange(oncekiFeedY, drop) < seated && drop >= seated)
            Darbe(1);
    }
    if (movingUpper) {
        const float travel = movingUpper->localPosition().x - upperRest.x;
        // The slide has to snap shut between two calls: 0.015 then 0.004 jolts, while 0.015,
        // 0.009, 0.004 does not.
        if (std::exchange(oncekiSlideX, travel) > 0.012f && travel < 0.006f)
            Darbe(0.8f);
    }
}

void WeaponPolishRig::Sifirla()
{
    reloading = false;
    // 1 lies past every effect's length, so all three count as finished.
    shotTime = tepmeT = darbeT = 1;
    inspection = Inspection::Waiting;
    bosta = inceleAgirlik = 0;
    PlaceSlide(0);
    if (feedBlock)
        feedBlock->setLocalPosition(feedRest);
    if (breechPivot)
        breechPivot->setLocalRotation(breechRest);
    Apply({});
}

void WeaponPolishRig::onLateUpdate()
{
    const float dt = clocks::delta();
    MoveSlide(dt);
    MoveFallingMagazine(dt);
    // The two calls above also serve guns that break open; the body offset does not. With time
    // stopped, the last pose stays.
    if (breakAction || dt <= 0)
        return;

    CountIdleTime(dt);
    Offset offset;
    AddKick(offset, dt);
    AddImpact(offset, dt);
    AddInspection(offset, dt);
    Apply(offset);
}

void WeaponPolishRig::MoveSlide(float dt)
{
    constexpr float back = 0.015f;
    if (reloading || shotTime >= slideTime)
        return;
    shotTime += dt;
    // Shoots back linearly in 0.015 s, then eases home over 0.07 s. At 0.0075 s the slide is
    // halfway, at 0.009; the return ends at 0.085 s, inside `slideTime`.
    PlaceSlide(0.018f *
               (shotTime < back ? shotTime / back : 1 - ease::smooth((shotTime - back) / 0.07f)));
}

void WeaponPolishRig::PlaceSlide(float travel) const
{
    if (movingUpper)
        movingUpper->setLocalPosition(upperRest + axis::right * travel);
}

void WeaponPolishRig::CountIdleTime(float dt)
{
    // Time slowed below half speed counts as activity too, so no inspection begins in slow motion.
    if ((oyuncu && oyuncu->IsMoving()) || reloading || clocks::scale() < 0.5f) {
        IncelemeyiBirak();
    } else if (inspection == Inspection::Waiting && (bosta += dt) >= INCELE_BEKLE) {
        bosta = inceleT = 0;
        inspection = Inspection::Running;
    }
}

void WeaponPolishRig::AddKick(Offset& offset, float dt)
{
    constexpr float rise = 0.02f;
    if (tepmeT >= kickTime)
        return;
    tepmeT += dt;
    // Rises linearly, then decays. At `kickTime` about 1% is left, so ending there causes no
    // visible jump.
    const float kick = tepmeT < rise ? tepmeT / rise : std::exp(-20 * (tepmeT - rise));
    offset.turn.x -= 4 * kick;
    offset.position += Vec3(0, 0.002f, -0.007f) * kick;
}

void WeaponPolishRig::AddImpact(Offset& offset, float dt)
{
    if (darbeT >= impactTime)
        return;
    darbeT += dt;
    // A damped cosine starts at full strength and first swings the other way after about 0.03 s.
    const float wobble = std::exp(-26 * darbeT) * std::cos(55 * darbeT) * darbeGuc;
    offset.turn.x -= 2.6f * wobble;
    offset.position.y += 0.004f * wobble;
}

void WeaponPolishRig::AddInspection(Offset& offset, float dt)
{
    if (inspection == Inspection::Waiting)
        return;
    if (inspection == Inspection::Running) {
        inceleT += dt;
        // The weight may fall to 0 at once at the end, because the body's curves have returned to
        // 0 by then.
        inceleAgirlik = inceleT < INCELE_SURE ? moveTowards(inceleAgirlik, 1, dt / 0.2f) : 0;
    } else {
        // `inceleT` stands still here, so the pose reached at the interruption is what fades out.
        inceleAgirlik = moveTowards(inceleAgirlik, 0, dt / 0.15f);
    }
    if (inceleAgirlik <= 0)
        inspection = Inspection::Waiting;

    const Offset look = InspectionAt(inceleT, inceleAgirlik);
    offset.turn += look.turn;
    offset.position += look.position;
    // Also runs in the frame where the weight reaches 0, which puts the slide back at rest. A
    // shot's own slide motion takes precedence.
    if (!reloading && shotTime >= slideTime)
        PlaceSlide(iSurgu.at(inceleT) * inceleAgirlik);
}

WeaponPolishRig::Offset WeaponPolishRig::InspectionAt(float t, float weight)
{
    return {.position = Vec3(iX.at(t), iY.at(t), iZ.at(t)) * weight,
            .turn = Vec3(iPitch.at(t), iYaw.at(t), iRoll.at(t)) * weight};
}

void WeaponPolishRig::InceleOnizle(float t)
{
    // The preview may be asked for before `onCreate` has run.
    if (!restRecorded)
        RecordRest();
    Apply(InspectionAt(t, 1));
}

void WeaponPolishRig::Apply(const Offset& offset)
{
    // At rest the pose is left alone, for the reload clip to write.
    if (offset.position != applied.position || offset.turn != applied.turn)
        object()->setLocalPose(kokPoz + offset.position, euler(offset.turn) * kokRot);
    applied = offset;
}

void WeaponPolishRig::IncelemeyiBirak()
{
    // An inspection that is already fading carries on; only a running one changes state.
    bosta = 0;
    if (inspection == Inspection::Running)
        inspection = Inspection::Fading;
}

void WeaponPolishRig::Darbe(float strength)
{
    darbeT = 0;
    darbeGuc = strength;
}

void WeaponPolishRig::DropMagazine()
{
    // Built on the first drop and reused afterwards. It has no parent, so the world pose can be
    // set as its local one and it does not follow the gun.
    if (!dusen.object) {
        dusen.object = Kopya(*feedBlock, {});
        dusen.object->name = "DusenSarjor";
    }
    dusen.object->setActive(true);
    dusen.object->setLocalPose(feedBlock->position(), feedBlock->rotation(),
                               feedBlock->worldScale());

    const Ref<Camera> camera = Camera::main();
    dusen.velocity = (camera ? camera->object() : object())->right() * 0.35f + axis::down * 0.8f;
    dusen.spin = {rng().range(-420, -260), rng().range(-90, 90), rng().range(160, 320)};
    dusen.life = 0.75f;
}

void WeaponPolishRig::MoveFallingMagazine(float dt)
{
    if (!dusen.object || !dusen.object->isActiveSelf())
        return;
    dusen.life -= dt;
    dusen.object->setActive(dusen.life > 0);
    // Speed is updated before the move. Starting at 0.8 downwards, the magazine falls roughly 3
    // units in its 0.75 s.
    dusen.velocity += axis::down * 9.0f * dt;
    dusen.object->move(dusen.velocity * dt);
    dusen.object->rotateWorld(euler(dusen.spin * dt));
}
