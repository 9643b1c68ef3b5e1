/// Ambusher: plays dead on the floor, then rises and gives chase when the player comes near.
#pragma once

#include "platform/scene/component.h"

class AudioClip;

class PusuDusman : public Component {
public:
    float uyanmaMesafesi = 6.5f;  ///< The distance that wakes it.
    float kalkmaSuresi = 0.7f;    ///< Seconds to get up.
    float yatisAcisi = 84;
    float yatisYukseklik = 0;  ///< How far the lying body is lowered.
    Shared<AudioClip> uyanmaSesi;
    float sesSeviyesi = 0.7f;

    /// Makes it rise without a sound.
    void VurulduUyan() { rising = true; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void Pose(float upright);
    void SetAwake(bool awake);

    Ref<Object> govde;
    Ref<Object> oyuncu;
    Quat ayakRot;  ///< The body's local pose when it stands.
    Vec3 ayakPoz{0};
    bool rising = false;
    float t = 0;  ///< Seconds into the rise.
};
