/// What the files of recipes share: how a recipe becomes a resource.
#pragma once

#include "content/kit/sound.h"

#include <functional>
#include <string>

namespace sounds {

inline constexpr float usualPeak = 0.9f;

/// The clip is named after its path, and is brought to `peak`.
void add(const std::string& path, std::function<sfx::Sound()> recipe, float peak = usualPeak);

void registerDiner();
void registerDuel();
void registerEffects();
void registerGuns();
void registerHospital();
void registerKeepers();
void registerPrologue();
void registerSteps();
void registerTemple();
void registerVoices();

}  // namespace sounds
