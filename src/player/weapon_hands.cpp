/*
 * Poses both arms of the hand model on the weapon in use. `Pose` finds the grip points on the
 * weapon's model, sets the fingers, places the shoulders where the profile is calibrated, and then
 * bends each arm with `Solve` so that its palm meets its point. `ReloadPhase` feeds the progress
 * that moves the support hand and opens the fingers, and it stays in force until `ResetReload`.
 * The fingers come before the arms, because sampling the grip clip writes to the whole model.
 */
#include "player/weapon_hands.h"

#include "platform/animation/clip.h"
#include "platform/render/renderer.h"
#include "player/weapon_polish_rig.h"
#include "player/weapon_system.h"

namespace {

/// Corrections to how one weapon is held.
struct GripTuning {
    std::string_view weapon;
    Vec3 handOffset{0};  ///< In the firing hand's frame.
    Vec3 gripShift{0};   ///< This and the next in the camera's.
    Vec3 supportShift{0};
    float triggerCurl = 0.45f;  ///< The share of a fist that the index finger makes.
};

// An entry with only a name still has an effect: it gets the trigger curl of 0.45, while a weapon
// that is not listed gets 1, a full fist.
constexpr GripTuning tunings[] = {
    {.weapon = "Rust Pistol", .handOffset = {-0.01f, 0.004f, 0}},
    {.weapon = "Coil Spitter", .handOffset = {-0.01f, -0.01f, 0}},
    {.weapon = "Iron Judge", .handOffset = {-0.02f, -0.04f, 0}},
    {.weapon = "Red Tithe", .handOffset = {-0.01f, -0.004f, 0}},
    {.weapon = "Grave Bore", .gripShift = {0, -0.035f, -0.01f}, .supportShift = {0, -0.025f, 0}},
    {.weapon = "Nail Driver", .gripShift = {0, -0.05f, -0.01f}},
    {.weapon = "Zivo Tube", .supportShift = {0, -0.02f, -0.1f}},
    {.weapon = "Ash Repeater"},
    {.weapon = "Rift Cannon"},
    {.weapon = "Twin Fang"},
    {.weapon = "Tostoparlak"},
    {.weapon = "Flamethrower"},
    {.weapon = "Hush"},
};

constexpr int shortReloadStyle = 1;

GripTuning tuningOf(std::string_view weapon)
{
    const auto found = std::ranges::find(tunings, weapon, &GripTuning::weapon);
    return found != std::end(tunings) ? *found : GripTuning{.triggerCurl = 1};
}

/// Where the support hand is at one moment of a reload.
struct Stop {
    float phase;
    Vec3 point;
};

// Needs at least two stops in ascending order, the first at phase 0, and a phase in 0..1, which
// `ReloadPhase` ensures. The search finds the first stop later than the phase. At phase 1 there is
// none, so the last stop is used. With stops at 0.24 and 0.4, phase 0.32 lies halfway between
// them.
Vec3 follow(std::initializer_list<Stop> path, float phase)
{
    const Stop* to =
        std::min(std::ranges::upper_bound(path, phase, {}, &Stop::phase), path.end() - 1);
    const Stop* from = to - 1;
    return lerp(from->point, to->point, ease::smooth(inverseLerp(from->phase, to->phase, phase)));
}

/// How far the fingers open, in 0..1, at a moment of a reload.
float gripAmount(int style, float phase)
{
    if (style == shortReloadStyle)
        return phase > 0.2f && phase < 0.6f ? 0.6f : 0;
    // The fingers open and close in two sine humps, which peak at 0.8 at phases 0.06 and 0.73,
    // while `SupportTarget` moves the hand to the socket and then on to the action.
    if (phase < 0.12f)
        return 0.8f * std::sin(pi * phase / 0.12f);
    return phase > 0.68f && phase < 0.78f ? 0.8f * std::sin(pi * (phase - 0.68f) / 0.1f) : 0;
}

struct Arm {
    Ref<Object> upper;
    Ref<Object> lower;
    Ref<Object> hand;

    bool isWhole() const { return upper && lower && hand; }
    float upperLength() const { return distance(upper->position(), lower->position()); }
    float lowerLength() const { return distance(lower->position(), hand->position()); }
    float length() const { return upperLength() + lowerLength(); }
};

/// Draws the shoulder towards a target that is out of reach.
void Eris(const Arm& arm, Vec3 target)
{
    // An arm 0.5 long whose target is 0.8 away has its shoulder moved to 0.49 from the target, on
    // the same line. The 2% left over keeps the elbow slightly bent. A shoulder already within
    // that distance stays where it is.
    if (arm.isWhole() && arm.length() > 0.01f)
        arm.upper->setPosition(target +
                               clampLength(arm.upper->position() - target, 0.98f * arm.length()));
}

/// Bends the arm so that its hand is at the target, with the elbow towards the pole.
void Solve(const Arm& arm, Vec3 target, Quat handRotation, Vec3 pole)
{
    constexpr float tiny = 1e-4f;
    if (!arm.isWhole())
        return;
    const Vec3 shoulder = arm.upper->position();
    const float a = arm.upperLength();
    const float b = arm.lowerLength();
    // A bone or a distance of no length gives no direction to turn to, so the arm keeps its pose.
    if (std::min({a, b, distance(target, shoulder)}) < tiny)
        return;

    const Vec3 along = normalized(target - shoulder);
    Vec3 bend = normalized(projectOnPlane(pole - shoulder, along));
    // The pole lies on the line from shoulder to target and gives no side to bend to, so one is
    // made from the up axis.
    if (bend == Vec3(0))
        bend = normalized(cross(along, axis::up));
    // Kept between the folded and the stretched arm, so that the triangle below can close. A
    // target farther off is pointed at but not touched.
    const float reach = clamp(distance(target, shoulder), std::abs(a - b) + tiny, a + b - tiny);
    // The law of cosines gives how far along the line the elbow lies, and the root gives how far
    // off it. With both bones 0.3 and a reach of 0.5, x is 0.25 and the elbow stands sqrt(0.09 -
    // 0.0625) = 0.17 to the side.
    const float x = (a * a + reach * reach - b * b) / (2 * reach);
    const Vec3 toElbow = along * x + bend * std::sqrt(std::max(0.0f, a * a - x * x));

    arm.upper->rotateWorld(rotationBetween(arm.lower->position() - shoulder, toElbow));
    // Read again, because turning the upper arm has moved the elbow and the hand. The hand's own
    // rotation is set last for the same reason.
    const Vec3 elbow = arm.lower->position();
    arm.lower->rotateWorld(
        rotationBetween(arm.hand->position() - elbow, shoulder + along * reach - elbow));
    arm.hand->setRotation(handRotation);
}

}  // namespace

void WeaponHands::ReloadPhase(float phase)
{
    reloading = true;
    reloadPhase = clamp01(phase);
}

void WeaponHands::ResetReload()
{
    reloading = false;
    reloadPhase = 0;
}

void WeaponHands::onDisable()
{
    ResetReload();
    // No grip amount is negative, so the next `CloseFingers` is sure to sample the clip again.
    lastGrip = -1;
    if (mesh)
        mesh->setEnabled(false);
}

void WeaponHands::Pose()
{
    if (!weapons || !viewCamera || !mesh)
        return;
    const WeaponData* weapon = weapons->CurrentWeapon();
    // The check on the index also guards the lookup in `profiles` below.
    const bool shown = weapon && weapons->CurrentIndex() < countOf(profiles) && weapon->viewModel &&
                       weapon->viewModel->isActive();
    mesh->setEnabled(shown);
    if (!shown)
        return;

    const Profile& profile = profiles[weapons->CurrentIndex()];
    const GripTuning tuning = tuningOf(weapon->weaponName);
    Grips grips = FindGrips(*weapon, profile);
    // The shifts are given along the camera's axes, so they are turned into the world before they
    // are added.
    grips.right += transformVector(viewCamera->worldMatrix(), tuning.gripShift);
    grips.support += transformVector(viewCamera->worldMatrix(), tuning.supportShift);

    CloseFingers(profile.style);
    // Takes the resting grip and not the moving reload target, so a reload does not drag the
    // shoulder about.
    if (profile.calibratedGrip)
        PlaceShoulders(grips.support);
    PoseFiringHand(grips, profile, tuning.handOffset);
    IsaretUygula(tuning.triggerCurl);
    PoseSupportHand(grips, profile);
}

WeaponHands::Grips WeaponHands::FindGrips(const WeaponData& weapon, const Profile& profile)
{
    const Object& model = *weapon.viewModel;
    // The search for the rig runs only when the model has changed since the last pose. `cila` may
    // be null, and then the points are used as they are.
    if (std::exchange(posedModel, weapon.viewModel) != weapon.viewModel)
        cila = model.getInChildren<WeaponPolishRig>(Search::IncludeInactive);

    const bool blends = profile.blendSource && profile.blendIndex >= 0;
    // Shape weights run from 0 to 100. At 50, t is 0.5 and each point moves by half its delta, so
    // the hands follow the part that the shape deforms.
    const float t = blends ? profile.blendSource->shapeWeight(profile.blendIndex) / 100 : 0;
    const auto place = [&](Vec3 rest, Vec3 delta) {
        const Vec3 point = rest + delta * t;
        return model.toWorldPoint(cila ? cila->NoktaUygula(point) : point);
    };
    const Quat body = model.rotation() * (cila ? cila->OfsetRot() : Quat());
    // Only the firing hand's frame turns with the deforming grip; the support hand uses
    // `weaponFrame`. A missing axis or a weight of 0 means no twist.
    const bool twists = t > 0 && lengthSquared(profile.rightAxis) > 1e-5f;
    const Quat twist =
        twists ? rotationBetween(profile.rightAxis, profile.rightAxis + profile.rightAxisDelta * t)
               : Quat();
    return {
        .right = place(profile.right, profile.rightDelta),
        .support = place(profile.support, profile.supportDelta),
        .socket = place(profile.socket, profile.socketDelta),
        .action = place(profile.action, profile.actionDelta),
        .weaponFrame = body * profile.basis,
        .firingFrame = body * twist * profile.basis,
    };
}

Vec3 WeaponHands::SupportTarget(const Grips& grips, int style) const
{
    if (!reloading)
        return grips.support;
    // A point below the socket in the weapon's own frame, so it follows the weapon as it tilts.
    // Both paths start and end at the resting grip, so the hand does not jump when a reload begins
    // or finishes.
    const Vec3 dropped = grips.socket + grips.weaponFrame * Vec3(-0.05f, -0.2f, -0.06f);
    if (style == shortReloadStyle)
        return follow({{0, grips.support},
                       {0.24f, grips.socket},
                       {0.4f, dropped},
                       {0.62f, grips.socket},
                       {0.82f, grips.action},
                       {1, grips.support}},
                      reloadPhase);

    const Vec3 racked = grips.action + grips.weaponFrame * axis::back * 0.035f;
    // Repeating `dropped` and `racked` at two phases makes the hand wait there between them.
    return follow({{0, grips.support},
                   {0.12f, grips.socket},
                   {0.3f, dropped},
                   {0.48f, dropped},
                   {0.68f, grips.socket},
                   {0.78f, grips.action},
                   {0.84f, racked},
                   {0.87f, racked},
                   {0.94f, grips.action},
                   {1, grips.support}},
                  reloadPhase);
}

void WeaponHands::CloseFingers(int style)
{
    const float grip = reloading ? gripAmount(style, reloadPhase) : 0;
    if (gripPose && !approximately(grip, lastGrip)) {
        // A grip of 0.8 samples the clip at 0.4 of its length.
        gripPose->sampleOnto(*object(), grip * 0.5f * gripPose->length);
        lastGrip = grip;
        // The fist angles must be read straight after sampling, before `IsaretUygula` curls the
        // finger. Read later, they would shrink each time: 90 degrees at a share of 0.45 becomes
        // 40.5, then 18.2.
        IsaretOnbellek();
    }
    if (!isaret)
        IsaretOnbellek();
}

void WeaponHands::PlaceShoulders(Vec3 support) const
{
    if (upperR)
        upperR->setPosition(viewCamera->toWorldPoint({0.3f, -0.3f, -0.08f}));
    const Arm left{upperL, foreL, handL};
    if (!left.isWhole())
        return;

    const Vec3 grip = viewCamera->toLocalPoint(support);
    // The left shoulder slides with the depth of the grip before the camera: at 0.52, halfway
    // between 0.42 and 0.62, it is at (-0.07, -0.335, 0.245). The clamp below then keeps the grip
    // within 97% of the arm's length.
    const Vec3 shoulder = lerp(Vec3(-0.02f, -0.29f, 0.27f), Vec3(-0.12f, -0.38f, 0.22f),
                               inverseLerp(0.42f, 0.62f, grip.z));
    upperL->setPosition(
        viewCamera->toWorldPoint(grip + clampLength(shoulder - grip, 0.97f * left.length())));
}

void WeaponHands::PoseFiringHand(const Grips& grips, const Profile& profile, Vec3 offset) const
{
    // A mirrored model has a negative scale, and the sign must not flip the palm offset.
    const float scale = std::abs(object()->worldScale().x);
    const Quat turn =
        grips.firingFrame * (profile.calibratedGrip ? profile.rightGrip : euler(0, -90, 8));
    const Vec3 palm = profile.calibratedGrip ? Vec3(0.025f, 0.085f, 0) * scale : Vec3(0, 0.075f, 0);
    // `Solve` places the wrist, so the offset from wrist to palm is taken off, and it is the palm
    // that lands on the grip.
    const Vec3 wrist = grips.right - turn * (palm + offset * scale);

    const Arm arm{upperR, foreR, handR};
    if (profile.calibratedGrip)
        Eris(arm, wrist);
    Solve(arm, wrist, turn, viewCamera->toWorldPoint({0.62f, -0.6f, -0.15f}));
}

void WeaponHands::PoseSupportHand(const Grips& grips, const Profile& profile) const
{
    const float scale = std::abs(object()->worldScale().x);
    const Quat plainGrip = aroundAxis(-80, axis::forward) * aroundAxis(-90, axis::up);
    Quat turn = grips.weaponFrame * (profile.calibratedGrip ? profile.supportGrip : plainGrip);
    // The sine is 0 at both ends of the reload and 1 halfway, so the hand turns to the reload pose
    // and back without a snap.
    if (reloading)
        turn = slerp(turn, grips.weaponFrame * euler(0, 90, -5), std::sin(pi * reloadPhase));
    const Vec3 palm =
        profile.calibratedGrip ? Vec3(-0.025f, 0.085f, 0) * scale : Vec3(0, 0.075f, 0);
    const Vec3 wrist = SupportTarget(grips, profile.style) - turn * palm;

    const Arm arm{upperL, foreL, handL};
    if (profile.calibratedGrip)
        Eris(arm, wrist);
    Solve(arm, wrist, turn, viewCamera->toWorldPoint({-0.42f, -0.58f, 0.12f}));
}

void WeaponHands::IsaretOnbellek()
{
    if (!handR)
        return;
    if (!isaret) {
        isaret = {handR->findInTree("f_index.01.R"), handR->findInTree("f_index.02.R"),
                  handR->findInTree("f_index.03.R")};
        // One missing bone empties the list. An empty list still counts as looked up, so the
        // search is not repeated and both loops over it do nothing.
        if (std::ranges::any_of(*isaret, std::logical_not()))
            isaret->clear();
    }
    for (int i = 0; i < countOf(*isaret); ++i)
        isaretYumruk[i] = (*isaret)[i]->localEuler();
}

void WeaponHands::IsaretUygula(float curl) const
{
    for (int i = 0; isaret && i < countOf(*isaret); ++i) {
        const Vec3 fist = isaretYumruk[i];
        // Each joint further out curls a little more: 0.45, 0.53 and 0.61. `deltaAngle` takes the
        // short way round, so 350 degrees is scaled as -10 and not as most of a full turn.
        const float share = clamp01(curl + 0.08f * static_cast<float>(i));
        (*isaret)[i]->setLocalRotation(euler(share * deltaAngle(0, fist.x), fist.y, fist.z));
    }
}
