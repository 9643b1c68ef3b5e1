#include "platform/animation/key_table.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool sameBits(const LocalPose& a, const LocalPose& b)
{
    return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0 &&
           std::memcmp(&a.scale, &b.scale, sizeof a.scale) == 0;
}

Quat anyTurn(Random& random)
{
    return glm::normalize(
        Quat(random.range(-1, 1), random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)));
}

Vec3 anyPlace(Random& random)
{
    return {random.range(-2, 2), random.range(-2, 2), random.range(-2, 2)};
}

/// Tracks as a clip maker leaves them: most turn over the clip's samples, some move or scale too,
/// some hold one value, and a few have samples of another count.
AnimationClip crowdOfTracks(Random& random, int tracks, int samples)
{
    AnimationClip clip{.name = "Walk", .loops = true};
    for (int i = 0; i < tracks; ++i) {
        AnimationTrack& track = clip.tracks.emplace_back(AnimationTrack{.target = "Bone"});
        const int count = i % 7 == 3 ? 5 : samples;
        const int turns = i % 5 == 4 ? 1 : count;
        for (int k = 0; k < turns; ++k)
            track.rotations.push_back(anyTurn(random));
        if (i % 3 == 0) {
            for (int k = 0; k < count; ++k)
                track.positions.push_back(anyPlace(random));
        } else if (i % 4 == 1) {
            track.positions = {anyPlace(random)};
        }
        if (i % 6 == 2) {
            for (int k = 0; k < count; ++k)
                track.scales.push_back(anyPlace(random));
        }
    }
    return clip;
}

/// Each target's pose as the tracks themselves sample it, and as the table does, from the same
/// start.
void expectTheTracksPose(const AnimationClip& clip, const std::vector<int>& targets, int bones,
                         float phase)
{
    std::vector<LocalPose> byTracks(bones);
    for (int i = 0; i < bones; ++i)
        byTracks[i].position = Vec3(static_cast<float>(i));
    std::vector<LocalPose> byTable = byTracks;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
        clip.tracks[i].sample(phase, byTracks[targets[i]]);
    KeyTable(clip, targets).sample(phase, byTable);
    for (int i = 0; i < bones; ++i)
        EXPECT_TRUE(sameBits(byTable[i], byTracks[i])) << "bone " << i << " at " << phase;
}

TEST(AKeyTable, PosesEveryTargetToTheBitAsItsTracksDo)
{
    Random random(11);
    // Fewer tracks than are worked out at once, more, and not a whole number of such groups; the
    // turns four at a time, with every count of turns left over.
    for (const int tracks : {1, 3, 6, 9, 16, 21, 40}) {
        const AnimationClip clip = crowdOfTracks(random, tracks, 24);
        std::vector<int> targets;
        // Targets in another order than the tracks, with bones that no track drives between.
        for (int i = 0; i < tracks; ++i)
            targets.push_back((i * 7 + 3) % tracks * 2 + 1);
        std::vector<float> phases = {0, 1, 0.5f, 1.0f / 23, 22.0f / 23, 0.99999994f, -0.25f, 1.5f};
        for (int i = 0; i < 200; ++i)
            phases.push_back(random.value());
        for (const float phase : phases)
            expectTheTracksPose(clip, targets, 2 * tracks + 2, phase);
    }
}

TEST(AKeyTable, LeavesTwoTracksOfOneTargetToPoseInTheirOrder)
{
    Random random(2);
    const AnimationClip clip{.tracks = {
                                 {.positions = {{1, 0, 0}, {3, 0, 0}}},
                                 {.positions = {{0, 5, 0}}, .rotations = {{}, anyTurn(random)}},
                                 {.scales = {{2, 2, 2}}},
                             }};
    const std::vector<int> targets = {1, 0, 1};
    for (const float phase : {0.0f, 0.3f, 1.0f})
        expectTheTracksPose(clip, targets, 2, phase);
    std::vector<LocalPose> bones(2);
    KeyTable(clip, targets).sample(0.5f, bones);
    EXPECT_EQ(bones[1].position, Vec3(2, 0, 0));
    EXPECT_EQ(bones[1].scale, Vec3(2));
    EXPECT_EQ(bones[0].position, Vec3(0, 5, 0));
}

TEST(AKeyTable, LeavesWhatNoTrackDrivesAlone)
{
    const AnimationClip clip{.tracks = {{.rotations = {Quat{}, Quat{}}}}};
    std::vector<LocalPose> bones(2, LocalPose{.position = {4, 5, 6}, .scale = Vec3(3)});
    KeyTable(clip, std::vector<int>{1}).sample(0.7f, bones);
    EXPECT_EQ(bones[0].position, Vec3(4, 5, 6));
    EXPECT_EQ(bones[1].position, Vec3(4, 5, 6));
    EXPECT_EQ(bones[1].scale, Vec3(3));
}

}  // namespace
