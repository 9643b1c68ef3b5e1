/// Gauntlet sounds, each synthesised on first use and then kept.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/utility.h"

class AudioClip;
class AudioSource;
class Object;

namespace GauntletSes {

Shared<AudioClip> Yumruk();      ///< A punch.
Shared<AudioClip> Catirti();     ///< The crackle of a charged blow.
Shared<AudioClip> Bas();         ///< A low thump.
Shared<AudioClip> Ugultu();      ///< The hum of a charge, which loops.
Shared<AudioClip> Savusturma();  ///< A parry.
Shared<AudioClip> Sekme();       ///< A ricochet off a shield.

/// Plays a clip once through the `AudioManager`, if there is one.
void Cal(const Shared<AudioClip>& klip, float ses, float pitchVar);
/// Starts the hum at volume 0 on a new object, which the caller fades and destroys.
Ref<AudioSource> UgultuKur(Ref<Object> parent);

}  // namespace GauntletSes
