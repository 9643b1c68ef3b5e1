/// Step sound: the player's footsteps, from the set of clips that suits the ground.
#pragma once

#include "platform/audio/audio_source.h"

class CharacterController;

class AdimSesi : public Component {
public:
    using Clips = std::vector<Shared<AudioClip>>;

    Clips fayans;                ///< Tiles, and any ground that has no set.
    Clips hali;                  ///< Carpet.
    Clips ahsap;                 ///< Wood.
    Clips toprak;                ///< Earth.
    Clips tas;                   ///< Stone.
    float yuruAdimBoyu = 1.15f;  ///< The stride when walking,
    float kosAdimBoyu = 1.55f;   ///< and when running.
    float kosEsigi = 3.5f;       ///< Any faster is running.
    float ses = 0.42f;
    float perdeSapma = 0.09f;  ///< How far the pitch strays.

private:
    using Surface = Clips AdimSesi::*;

    void onCreate() override;
    void onUpdate() override;

    void Walk(float walked);
    void PlayStep(float level, float pitch);
    Surface SurfaceBelow() const;

    Ref<CharacterController> cc;
    Ref<AudioSource> kaynak;
    Vec3 oncekiPoz{0};
    float birikenMesafe = 0;  ///< Walked since the last step.
    bool havadaydi = false;   ///< The next touch of the ground is a landing.
    int sonIndeks = -1;
    Surface sonZemin = &AdimSesi::fayans;
    float zeminSayac = 0;  ///< Counts down to the next look at the ground.
};
