#include "player/silah_sunumu.h"

#include "platform/scene/tween.h"

namespace {

struct ReloadPose {
    std::string_view weapon;
    Vec3 lift;
    Vec3 tilt;
};

// Every pose lowers the gun and draws it out to the right, so that a reload, which fills a good
// share of any fight, never covers the crosshair: the muzzle tips up and the gun rolls to show its
// side.
constexpr ReloadPose reloadPoses[] = {
    {"Rust Pistol", {0.03f, -0.065f, -0.02f}, {-10, -8, -26}},
    {"Coil Spitter", {0.03f, -0.058f, -0.02f}, {-8, -10, -18}},
    {"Iron Judge", {0.04f, -0.065f, -0.03f}, {-12, -14, -20}},
    {"Red Tithe", {0.03f, -0.065f, -0.02f}, {-8, -12, -24}},
    {"Grave Bore", {0.04f, -0.052f, -0.02f}, {-6, -8, -12}},
    {"Ash Repeater", {0.04f, -0.058f, -0.02f}, {-4, -8, -18}},
    {"Rift Cannon", {0.05f, -0.052f, -0.02f}, {-10, 8, -8}},
    {"Twin Fang", {0.05f, -0.072f, -0.03f}, {-4, -6, -12}},
    {"Zivo Tube", {0.04f, -0.046f, -0.02f}, {6, 10, 8}},
    {"Tostoparlak", {0.04f, -0.058f, -0.02f}, {-9, -10, -14}},
    {"Nail Driver", {0.04f, -0.058f, -0.02f}, {-6, -12, -20}},
    {"Flamethrower", {0.05f, -0.052f, -0.02f}, {-10, 12, 14}},
};
constexpr ReloadPose defaultPose{"", {0.03f, -0.058f, -0.02f}, {-6, -8, -16}};

}  // namespace

SilahSunumu::Poz SilahSunumu::ReloadPozu(const WeaponData& weapon, float k)
{
    const auto found = std::ranges::find(reloadPoses, weapon.weaponName, &ReloadPose::weapon);
    const ReloadPose& pose = found != std::end(reloadPoses) ? *found : defaultPose;
    const float held = ease::smooth(k / 0.18f) - ease::smooth(inverseLerp(0.78f, 1, k));
    // The jolt of the magazine going home.
    const float bump = k > 0.64f && k < 0.78f ? std::sin(pi * (k - 0.64f) / 0.14f) : 0;
    return {.position = pose.lift * held - Vec3(0, 0.009f, 0.014f) * bump,
            .rotation = euler(pose.tilt * held - Vec3(1.5f * bump, 0, 0))};
}
