#include "feedback/sound/synthesis.h"

#include "platform/core/heap.h"

#include <array>

namespace synth {
namespace {

struct Registry {
    std::vector<LazyClip*> all;
    std::vector<LazyClip*> toWarm;
};

}  // namespace

void normalise(std::span<float> samples, float peak)
{
    // The search keeps a highest for each of several lanes, so that it runs wide; the highest of
    // them all is the same.
    constexpr std::size_t lanes = 8;
    std::array<float, lanes> highestIn{};
    std::size_t i = 0;
    for (; i + lanes <= samples.size(); i += lanes) {
        for (std::size_t lane = 0; lane < lanes; ++lane)
            highestIn[lane] = std::max(highestIn[lane], std::abs(samples[i + lane]));
    }
    float highest = 0;
    for (const float lane : highestIn)
        highest = std::max(highest, lane);
    for (; i < samples.size(); ++i)
        highest = std::max(highest, std::abs(samples[i]));
    if (highest == 0)
        return;
    const float scale = peak / highest;
    for (float& sample : samples)
        sample *= scale;
}

LazyClip::LazyClip(std::function<Shared<AudioClip>()> make, Warm warm) : make_(std::move(make))
{
    Registry& registry = immortal<Registry>();
    registry.all.push_back(this);
    if (warm == Warm::WithFirstScene)
        registry.toWarm.push_back(this);
}

LazyClip::LazyClip(std::string name, int rate, std::function<std::vector<float>()> samples,
                   Warm warm)
    : LazyClip(
          [this, name = std::move(name), rate] {
              return AudioClip::create(name, aside_.valid() ? aside_.get() : samples_(), rate);
          },
          warm)
{
    samples_ = std::move(samples);
}

LazyClip::~LazyClip()
{
    Registry& registry = immortal<Registry>();
    std::erase(registry.all, this);
    std::erase(registry.toWarm, this);
}

const Shared<AudioClip>& LazyClip::operator()()
{
    if (!clip_)
        clip_ = make_();
    return clip_;
}

void LazyClip::makeAside()
{
    if (samples_ && !clip_ && !aside_.valid())
        aside_ = std::async(std::launch::async, [make = samples_] {
            std::vector<float> samples = make();
            // What the making dropped goes back to the system as it ends, not whenever the game
            // next hands back, which would make it count or not by the thread's timing.
            heap::handBack();
            return samples;
        });
}

void warmUp()
{
    for (LazyClip* clip : std::exchange(immortal<Registry>().toWarm, {}))
        (*clip)();
}

std::vector<Shared<AudioClip>> everyClip()
{
    std::vector<Shared<AudioClip>> clips;
    for (LazyClip* clip : immortal<Registry>().all)
        clips.push_back((*clip)());
    return clips;
}

}  // namespace synth
