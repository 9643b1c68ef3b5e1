#include "feedback/sound/synthesis.h"

namespace synth {
namespace {

struct WarmUpList {
    std::vector<LazyClip*> clips;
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
    if (warm == Warm::WithFirstScene)
        immortal<WarmUpList>().clips.push_back(this);
}

LazyClip::~LazyClip()
{
    std::erase(immortal<WarmUpList>().clips, this);
}

const Shared<AudioClip>& LazyClip::operator()()
{
    if (!clip_)
        clip_ = make_();
    return clip_;
}

void warmUp()
{
    for (LazyClip* clip : std::exchange(immortal<WarmUpList>().clips, {}))
        (*clip)();
}

}  // namespace synth
