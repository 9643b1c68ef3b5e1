#include "feedback/sound/synthesis.h"

namespace synth {
namespace {

struct Registry {
    std::vector<LazyClip*> all;
    std::vector<LazyClip*> toWarm;
};

}  // namespace

void normalise(std::span<float> samples, float peak)
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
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
