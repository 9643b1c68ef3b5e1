/// A loop of music in the making. What runs past its end goes on at its start, so it has no seam.
#pragma once

#include "feedback/sound/synthesis.h"

namespace synth {

class LoopBuffer {
public:
    LoopBuffer(int count, int rate) : samples_(count), rate_(rate) {}

    int indexAt(float seconds) const { return floorToInt(seconds * float(rate_)); }

    /// Adds `count` samples of `recipe(t)`, with t counted from `start`. Both times are seconds.
    void add(float start, int count, auto&& recipe)
    {
        const int first = indexAt(start);
        for (int i = 0; i < count; ++i)
            samples_[(first + i) % samples_.size()] += recipe(float(i) / float(rate_));
    }

    void addThroughout(auto&& recipe) { add(0, countOf(samples_), recipe); }

    /// The samples, scaled so that the highest is `peak`. The buffer is left empty.
    std::vector<float> takeSamples(float peak)
    {
        normalise(samples_, peak);
        return std::move(samples_);
    }

    /// Hands the samples over, scaled so that the highest is `peak`.
    Shared<AudioClip> finish(std::string name, float peak)
    {
        normalise(samples_, peak);
        return AudioClip::create(std::move(name), std::move(samples_), rate_);
    }

private:
    std::vector<float> samples_;
    int rate_;
};

}  // namespace synth
