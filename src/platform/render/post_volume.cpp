/*
 * Folds the enabled volumes into one set of grading values. Enabling and disabling keep a shared
 * list, which blending reads afresh at each call.
 */
#include "platform/render/post_volume.h"

#include "platform/render/detail/running.h"

namespace {

void apply(const PostVolume& volume, Grading& grading)
{
    // A setting without a value keeps what lower volumes left. From a saturation of 0, a wanted
    // -75 at weight 0.5 gives -37.5.
    const auto blend = [&](auto& value, const auto& wanted) {
        if (wanted)
            value = lerp(value, *wanted, volume.weight);
    };
    blend(grading.exposure, volume.exposure);
    blend(grading.contrast, volume.contrast);
    blend(grading.saturation, volume.saturation);
    blend(grading.colorFilter, volume.colorFilter);
    blend(grading.gamma, volume.gamma);
    blend(grading.shadowTone, volume.shadowTone);
    blend(grading.highlightTone, volume.highlightTone);
    blend(grading.toneBalance, volume.toneBalance);
    blend(grading.bloomIntensity, volume.bloomIntensity);
    blend(grading.bloomThreshold, volume.bloomThreshold);
    blend(grading.bloomScatter, volume.bloomScatter);
    blend(grading.bloomIterations, volume.bloomIterations);
    blend(grading.vignette, volume.vignette);
    blend(grading.vignetteColor, volume.vignetteColor);
}

}  // namespace

Grading PostVolume::blended()
{
    // A copy, so that sorting leaves the shared list in the order of enabling.
    std::vector<PostVolume*> volumes = gpu::running().volumes;
    // Stable, so of two with equal priority the one enabled later applies last.
    std::ranges::stable_sort(volumes, {}, &PostVolume::priority);
    Grading grading = defaultGrading;
    for (const PostVolume* volume : volumes)
        apply(*volume, grading);
    return grading;
}

void PostVolume::onEnable()
{
    gpu::running().volumes.push_back(this);
}

void PostVolume::onDisable()
{
    std::erase(gpu::running().volumes, this);
}
