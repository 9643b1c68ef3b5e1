/// Bloom and colour grading of the whole picture.
#pragma once

#include "platform/scene/component.h"

#include <optional>

template <template <class> class Setting>
struct GradingOf {
    Setting<float> exposure{};    ///< In stops.
    Setting<float> contrast{};    ///< From −100 to 100.
    Setting<float> saturation{};  ///< From −100 to 100.
    Setting<Color> colorFilter{};
    Setting<float> gamma{};  ///< Above 0 it lifts the dark and middle tones.

    Setting<Color> shadowTone{};  ///< The two tones are neutral at a grey of 0.5.
    Setting<Color> highlightTone{};
    Setting<float> toneBalance{};  ///< From −100 to 100, towards the highlights' tone.

    Setting<float> bloomIntensity{};  ///< At 0 bloom costs nothing.
    Setting<float> bloomThreshold{};
    Setting<float> bloomScatter{};     ///< From 0 to 1: how far the glow spreads.
    Setting<float> bloomIterations{};  ///< How many times the glow is halved in size, at most.

    Setting<float> vignette{};  ///< From 0 to 1.
    Setting<Color> vignetteColor{};
};

using Grading = GradingOf<std::type_identity_t>;

/// What holds where no volume says otherwise.
inline constexpr Grading defaultGrading{.colorFilter = colors::white,
                                        .shadowTone = Color::grey(0.5f),
                                        .highlightTone = Color::grey(0.5f),
                                        .bloomIntensity = 0.7f,
                                        .bloomThreshold = 1,
                                        .bloomScatter = 0.65f,
                                        .bloomIterations = 4,
                                        .vignetteColor = colors::black};

/// Overrides the settings that it has a value for, everywhere: `volume->saturation = -75`, and
/// `volume->saturation.reset()` to let go. Volumes apply from the lowest priority up, each moving
/// the result towards its values by its weight.
class PostVolume : public BuiltinComponent, public GradingOf<std::optional> {
public:
    /// The outcome of all running volumes.
    static Grading blended();

    float priority = 0;
    float weight = 1;

private:
    void onEnable() override;
    void onDisable() override;
};
