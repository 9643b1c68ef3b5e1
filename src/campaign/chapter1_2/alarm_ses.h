/// The alarm's own sounds, computed on first use and kept for the run: the crackle of the power
/// coming back, the siren's loop and the heavy door of a ward. A scene may bring a siren of its
/// own; these are what plays without one.
#pragma once

#include "platform/audio/audio_clip.h"

#include <functional>
#include <string>

class AlarmSes {
public:
    static constexpr int Ornekleme = 44'100;

    /// "elektrik", 0.5 s.
    static Shared<AudioClip> Elektrik();
    /// "siren", 2 s, a loop.
    static Shared<AudioClip> SirenLoop();
    /// "kapiAc", 1.2 s.
    static Shared<AudioClip> KapiAcilma();

    /// One value of the bank's noise, in −1..1. All three clips draw from the one stream, so what
    /// they hold depends on the order in which they are first asked for.
    static float Gurultu();
    /// ⌈`sure` × 44 100⌉ samples of `f(t)`, each clamped to ±1.
    static Shared<AudioClip> Uret(std::string ad, float sure, const std::function<float(float)>& f);
};
