/// A level's music: the track on its object, quiet and muffled until an enemy hunts the player.
/// With no track, it cross-fades between a calm and a combat loop.
#pragma once

#include "platform/scene/component.h"

class AudioLowPass;
class AudioSource;

class MusicManager : public Component {
public:
    static inline Ref<MusicManager> Instance;

    float combatVolume = 0.32f;  ///< The levels of the two loops.
    float calmVolume = 0.18f;
    float fadeSpeed = 1.2f;
    float calmDelay = 4;  ///< Real seconds without a hunter before it calms down.
    /// The filter's cut-off and the track's level, in calm and in combat.
    float sakinKesim = 5000;
    float savasKesim = 22000;
    float sakinParcaVol = 0.28f;
    float savasParcaVol = 0.34f;

    /// Holds or releases a reason for silence. The music pauses while any is held.
    void Sustur(std::string_view sebep, bool acik);
    void BossDovusu(bool acik) { Sustur("boss", acik); }

    /// Dips the music to the share `miktar` of its level, unless it is lower already. It comes back
    /// at `birakmaHizi`.
    static void Duck(float miktar, float birakmaHizi);
    static float DuckCarpan() { return duckSeviye; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void CheckCombat();
    void FollowWithTrack(float level, float step);
    void FollowWithLoops(float level, float step);

    static inline float duckSeviye = 1;
    static inline float duckBirakmaHizi = 3.8f;

    Ref<AudioSource> calmSource, combatSource;
    Ref<AudioSource> anaKaynak;
    Ref<AudioLowPass> filtre;
    std::set<std::string> susturanlar;
    bool inCombat = false;
    float lastCombatTime = 0;
};
