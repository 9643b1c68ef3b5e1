/*
 * Puts a recording function in place of the device's vibrator and compares the pulses that arrive,
 * as pairs of milliseconds and strength. Direct calls come first, then camera shakes, the stored
 * switch, and last shots fired on the range. The tests share one static list of pulses, which
 * feltPulses empties and hands back, so it has to be called after the setup and just before the
 * action under test.
 */
#include "feedback/titresim.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"
#include "player/camera_shake.h"
#include "player/firing_range.h"

#include <gmock/gmock.h>

namespace {

using Pulse = std::pair<int, int>;

/// Collects the pulses that reach the device.
std::vector<Pulse>& feltPulses()
{
    // Static, so the captureless lambda can reach it and the returned reference stays valid. Each
    // call returns the same list, so an earlier result is emptied too.
    static std::vector<Pulse> pulses;
    pulses.clear();
    device::setVibrationTarget([](int ms, int strength) { pulses.emplace_back(ms, strength); });
    return pulses;
}

TEST(Titresim, APulseKeepsToTheSwitchAndToTheDevicesRangeOfStrength)
{
    struct Case {
        int stored;
        int ms;
        int strength;
        std::vector<Pulse> felt;
    };
    // Strength is clamped to 1–255, so 0 becomes 1 and 300 becomes 255, while a duration of 0 or
    // less drops the pulse altogether.
    const Case cases[] = {
        {.stored = 1, .ms = 16, .strength = 150, .felt = {{16, 150}}},
        {.stored = 1, .ms = 10, .strength = 0, .felt = {{10, 1}}},
        {.stored = 1, .ms = 10, .strength = 300, .felt = {{10, 255}}},
        {.stored = 1, .ms = 0, .strength = 150, .felt = {}},
        {.stored = 1, .ms = -5, .strength = 150, .felt = {}},
        {.stored = 0, .ms = 16, .strength = 150, .felt = {}},
        // Only 1 means on.
        {.stored = 2, .ms = 16, .strength = 150, .felt = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << ' ' << c.ms << ' ' << c.strength);
        prefs::setInt("ZIVO_Titresim", c.stored);
        std::vector<Pulse>& felt = feltPulses();
        Titresim::Titret(c.ms, c.strength);
        EXPECT_EQ(felt, c.felt);
    }
}

/// A shake is felt by its strength; pulses come at most every 0.06 s, and a shake that loses to
/// the one running is not felt at all.
TEST(Titresim, AShakeIsFeltByItsStrengthAndNotMoreOftenThanTheHandCanTell)
{
    prefs::setInt("ZIVO_Titresim", 1);
    const Ref<CameraShake> shake = Object::create("Camera")->add<CameraShake>();
    runFrames();
    struct Case {
        float strength;
        std::vector<Pulse> felt;
    };
    // Each step of the scale is tested at its lowest strength: 0.08, 0.18, 0.38 and 0.7. The
    // values 0.079 and 0.379 fall just short of a step and get the result below it, and 1.2 shows
    // that the top step has no further one above.
    const Case cases[] = {
        {0.079f, {}},         {0.08f, {{10, 70}}}, {0.18f, {{18, 120}}}, {0.379f, {{18, 120}}},
        {0.38f, {{30, 185}}}, {0.7f, {{55, 255}}}, {1.2f, {{55, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        // Outlasts both the previous 0.2 s shake and the 0.06 s gap between pulses, so neither can
        // swallow this case's pulse.
        runSeconds(0.5f);
        std::vector<Pulse>& felt = feltPulses();
        shake->Shake(0.2f, c.strength);
        EXPECT_EQ(felt, c.felt);
    }

    runSeconds(0.5f);
    std::vector<Pulse>& felt = feltPulses();
    shake->Shake(1, 1);
    runFrames();
    // As strong as the running shake but too soon after its pulse, so it is not felt.
    shake->Shake(1, 1);
    runSeconds(0.1f);
    // By now the 0.06 s gap has passed, but a strength of 0.5 loses to the 1 s shake of strength 1
    // that is still running. Only the first pulse remains.
    shake->Shake(0.2f, 0.5f);
    EXPECT_THAT(felt, testing::ElementsAre(Pulse{55, 255}));
    destroy(shake->object());
}

TEST(Titresim, TheSwitchIsStoredAsOneOrZeroAndOnWhenNothingIsStored)
{
    // Read before this test writes anything, so it relies on a store with no value left in it.
    EXPECT_TRUE(Titresim::Acik());
    Titresim::SetAcik(false);
    // The fallback of −1 tells a stored 0 from nothing stored.
    EXPECT_EQ(prefs::getInt("ZIVO_Titresim", -1), 0);
    EXPECT_FALSE(Titresim::Acik());
    Titresim::SetAcik(true);
    EXPECT_EQ(prefs::getInt("ZIVO_Titresim", -1), 1);
}

using ShotPulse = FiringRange;

TEST_F(ShotPulse, EveryShotOfTheHandWeaponPulsesAsItsCharacterKicks)
{
    struct Case {
        const char* character;
        WeaponData weapon;
        Pulse felt;
    };
    // The character is only a label for failures. What sets the pulse is the weapon's data: rate
    // of fire, pellets, damage or blast radius, with the fields left out keeping their defaults.
    const Case cases[] = {
        {"pistol", {.damage = 30, .fireRate = 2}, {18, 120}},
        {"automatic", {.damage = 30, .fireRate = 10}, {12, 90}},
        {"shotgun", {.fireRate = 1, .pellets = 6}, {24, 165}},
        {"energy", {.damage = 120, .fireRate = 1}, {18, 120}},
        {"heavy", {.fireRate = 1, .patlamaYaricap = 3}, {28, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        arm({c.weapon});
        // Taken after arming, so that only what the tap causes is counted; ElementsAre then
        // demands exactly one pulse, from the automatic too.
        std::vector<Pulse>& felt = feltPulses();
        tap();
        EXPECT_THAT(felt, testing::ElementsAre(c.felt));
        // The player goes before the next case arms, so one weapon's state cannot carry over into
        // another's shot.
        destroy(player);
        runFrames();
    }
}

}  // namespace
