#include "player/silah_sunumu.h"

#include "platform/scene/tween.h"

namespace {

struct ReloadPose {
    std::string_view weapon;
    Vec3 lift;
    Vec3 tilt;
};

constexpr ReloadPose reloadPoses[] = {
    {"Rust Pistol", {-0.13f, 0.22f, 0.1f}, {5, -18, -28}},
    {"Coil Spitter", {-0.1f, 0.18f, 0.07f}, {2, -20, -18}},
    {"Iron Judge", {-0.1f, 0.14f, 0.05f}, {-4, -32, -20}},
    {"Red Tithe", {-0.12f, 0.18f, 0.08f}, {2, -25, -24}},
    {"Grave Bore", {-0.06f, 0.06f, 0.04f}, {0, -15, -12}},
    {"Ash Repeater", {-0.08f, 0.1f, 0.06f}, {8, -15, -18}},
    {"Rift Cannon", {-0.04f, 0.1f, 0.1f}, {-12, 15, -8}},
    {"Twin Fang", {-0.1f, 0.16f, 0.1f}, {10, -24, -12}},
    {"Zivo Tube", {-0.03f, 0.04f, 0.12f}, {18, 18, 8}},
    {"Tostoparlak", {-0.08f, 0.12f, 0.08f}, {-9, -24, -14}},
    {"Nail Driver", {-0.06f, 0.12f, 0.08f}, {4, -30, -20}},
    {"Flamethrower", {-0.06f, 0.02f, 0.1f}, {-10, 25, 20}},
};
constexpr ReloadPose defaultPose{"", {-0.1f, 0.14f, 0.06f}, {8, -16, -16}};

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
