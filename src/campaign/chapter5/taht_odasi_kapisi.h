/// The throne room's door: the first time the player walks in, it puts the enemies that followed
/// him back outside, raises a barrier out of the floor behind him, and keeps a checkpoint just
/// inside. The king who waits further in is never touched by it.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class TahtOdasiKapisi : public Component {
public:
    static constexpr float BariyerDerinligi = 6.5f;
    static constexpr float KalkisSuresi = 0.9f;
    /// How far into the room the checkpoint lies, along the world's z axis.
    static constexpr float IcerisiMesafesi = 6;

    Ref<Object> bariyer;  ///< Hidden at its closed place until the door closes.
    float arenaZ = 141;   ///< From this z on an enemy counts as inside the room.
    Ref<Object> geriBirakma;
    Shared<AudioClip> kapanmaSesi;

    bool Kapandi() const { return kapandi; }
    /// Shuts it as if it had closed long ago: the barrier stands and nobody is moved.
    void KapaliBasla();
    /// Lowers the barrier out of the way for good, and the door stays as it is.
    void Ac();

    /// The barrier's height above its target `s` of the way through its rise, before it lands.
    static float KalkisYolu(float s);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    Sequence Kapat();
    int OdayiBosalt() const;
    Sequence BariyeriKaldir();
    void KontrolNoktasiKaydet() const;

    bool kapandi = false;
};
