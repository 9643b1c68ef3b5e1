#include "platform/animation/key_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

/// Where a part with so many samples lies between two of them: as `AnimationTrack::sample` has
/// it, the first of the two and the way from it to the next.
struct Between {
    int before;
    float t;
};

Between between(float phase, int samples)
{
    const int last = samples - 1;
    const float place = phase * static_cast<float>(last);
    const int before = clamp(static_cast<int>(place), 0, last - 1);
    return {before, place - static_cast<float>(before)};
}

std::span<const float> numbersOf(const std::vector<Vec3>& samples)
{
    return {&samples.front().x, samples.size() * 3};
}

std::span<const float> numbersOf(const std::vector<Quat>& samples)
{
    return {&samples.front().x, samples.size() * 4};
}

/// Targets worked out in one batch, which waits in `Batch` on the stack before it is laid into
/// the bones: a whole number of fours, and a buffer of a quarter of a kilobyte.
constexpr int perBatch = 16;

/// The numbers of a part: x, y and z, and w for a rotation.
constexpr int mostNumbers = 4;

/// A batch's results, each number of the part in a row of its own, as the table lays them out.
using Batch = float[mostNumbers][perBatch];

/// Four numbers worked out side by side, each as it would be alone: every operation on it is the
/// same operation on each of its four, rounded the same.
using Four = float __attribute__((ext_vector_type(4)));
constexpr int inFour = 4;

Four fourAt(const float* numbers)
{
    Four four;
    std::memcpy(&four, numbers, sizeof four);
    return four;
}

void putFour(float* numbers, Four four)
{
    std::memcpy(numbers, &four, sizeof four);
}

/// The turn between two, as `blendRotations` works it out, number by number and in its order:
/// for one target, or for four side by side.
template <class Number>
void turnBetween(const std::array<Number, 4>& a, const std::array<Number, 4>& b, float t,
                 std::array<Number, 4>& out)
{
    const auto [ax, ay, az, aw] = a;
    const auto [bx, by, bz, bw] = b;
    const float rest = 1 - t;
    const Number dot = (aw * bw + ax * bx) + (ay * by + az * bz);
    const Number toward = dot < 0 ? -t : t;
    const Number x = ax * rest + bx * toward;
    const Number y = ay * rest + by * toward;
    const Number z = az * rest + bz * toward;
    const Number w = aw * rest + bw * toward;
    const Number scale = 1 / __builtin_elementwise_sqrt((w * w + x * x) + (y * y + z * z));
    out = {x * scale, y * scale, z * scale, w * scale};
}

/// The turns of `n` targets between the rows at `from` and `to`, whose numbers (x, y, z, w) lie
/// `stride` apart.
void turnBatch(const float* from, const float* to, int stride, float t, int n, Batch& out)
{
    const float* ax = from;
    const float* ay = ax + stride;
    const float* az = ay + stride;
    const float* aw = az + stride;
    const float* bx = to;
    const float* by = bx + stride;
    const float* bz = by + stride;
    const float* bw = bz + stride;
    // Four at a time where four remain: the square root and the division, each waited for in
    // turn when worked out one target at a time, are most of the cost.
    int j = 0;
    for (; j + inFour <= n; j += inFour) {
        std::array<Four, 4> turned;
        turnBetween<Four>({fourAt(ax + j), fourAt(ay + j), fourAt(az + j), fourAt(aw + j)},
                          {fourAt(bx + j), fourAt(by + j), fourAt(bz + j), fourAt(bw + j)}, t,
                          turned);
        for (int number = 0; number < 4; ++number)
            putFour(&out[number][j], turned[number]);
    }
    for (; j < n; ++j) {
        std::array<float, 4> turned;
        turnBetween<float>({ax[j], ay[j], az[j], aw[j]}, {bx[j], by[j], bz[j], bw[j]}, t, turned);
        for (int number = 0; number < 4; ++number)
            out[number][j] = turned[number];
    }
}

/// The places or scales of `n` targets between the rows at `from` and `to`, as `lerpUnclamped`
/// works them out, whose numbers (x, y, z) lie `stride` apart.
void moveBatch(const float* from, const float* to, int stride, float t, int n, Batch& out)
{
    for (int number = 0; number < 3; ++number) {
        const float* a = from + static_cast<std::ptrdiff_t>(number) * stride;
        const float* b = to + static_cast<std::ptrdiff_t>(number) * stride;
        for (int j = 0; j < n; ++j)
            out[number][j] = a[j] + (b[j] - a[j]) * t;
    }
}

}  // namespace

KeyTable::KeyTable(const AnimationClip& clip, std::span<const int> targets)
{
    std::vector<int> sorted(targets.begin(), targets.end());
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) != sorted.end()) {
        inOrder_ = &clip;
        orderTargets_.assign(targets.begin(), targets.end());
        return;
    }
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        if (!track.positions.empty())
            add(Part::Position, targets[i], numbersOf(track.positions), 3);
        if (!track.rotations.empty())
            add(Part::Rotation, targets[i], numbersOf(track.rotations), 4);
        if (!track.scales.empty())
            add(Part::Scale, targets[i], numbersOf(track.scales), 3);
    }
}

void KeyTable::add(Part part, int target, std::span<const float> samples, int width)
{
    const int count = countOf(samples) / width;
    if (count == 1) {
        Steady& steady = steady_.emplace_back(Steady{.target = target, .part = part});
        std::copy_n(samples.begin(), width, &steady.value.x);
        return;
    }
    auto found = std::ranges::find_if(
        columns_, [&](const Columns& it) { return it.part == part && it.samples == count; });
    if (found == columns_.end())
        found = columns_.insert(found, Columns{.part = part, .samples = count});
    // Lay the column in among those already there: the values grow by one in every row's every
    // number.
    Columns& columns = *found;
    const int before = countOf(columns.targets);
    const int after = before + 1;
    std::vector<float> values(static_cast<std::size_t>(count) * width * after);
    for (int row = 0; row < count; ++row) {
        for (int number = 0; number < width; ++number) {
            const std::size_t from = (static_cast<std::size_t>(row) * width + number) * before;
            const std::size_t to = (static_cast<std::size_t>(row) * width + number) * after;
            std::copy_n(columns.values.begin() + static_cast<std::ptrdiff_t>(from), before,
                        values.begin() + static_cast<std::ptrdiff_t>(to));
            values[to + before] = samples[static_cast<std::size_t>(row) * width + number];
        }
    }
    columns.values = std::move(values);
    columns.targets.push_back(target);
}

void KeyTable::sample(float phase, std::span<LocalPose> bones) const
{
    if (inOrder_) {
        for (std::size_t i = 0; i < orderTargets_.size(); ++i)
            inOrder_->tracks[i].sample(phase, bones[orderTargets_[i]]);
        return;
    }
    for (const Steady& steady : steady_) {
        LocalPose& bone = bones[steady.target];
        if (steady.part == Part::Rotation)
            bone.rotation = steady.value;
        else
            (steady.part == Part::Position ? bone.position : bone.scale) =
                Vec3(steady.value.x, steady.value.y, steady.value.z);
    }
    for (const Columns& columns : columns_)
        sampleColumns(columns, phase, bones);
}

void KeyTable::sampleColumns(const Columns& columns, float phase, std::span<LocalPose> bones)
{
    const Between at = between(phase, columns.samples);
    const int count = countOf(columns.targets);
    const int width = columns.part == Part::Rotation ? 4 : 3;
    const float* from =
        columns.values.data() + static_cast<std::ptrdiff_t>(at.before) * width * count;
    const float* to = from + static_cast<std::ptrdiff_t>(width) * count;
    for (int first = 0; first < count; first += perBatch) {
        const int n = std::min(perBatch, count - first);
        Batch out;
        if (columns.part == Part::Rotation)
            turnBatch(from + first, to + first, count, at.t, n, out);
        else
            moveBatch(from + first, to + first, count, at.t, n, out);
        for (int j = 0; j < n; ++j) {
            LocalPose& bone = bones[columns.targets[first + j]];
            if (columns.part == Part::Rotation) {
                bone.rotation.x = out[0][j];
                bone.rotation.y = out[1][j];
                bone.rotation.z = out[2][j];
                bone.rotation.w = out[3][j];
            } else {
                (columns.part == Part::Position ? bone.position : bone.scale) =
                    Vec3(out[0][j], out[1][j], out[2][j]);
            }
        }
    }
}
