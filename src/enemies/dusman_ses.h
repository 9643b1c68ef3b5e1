/// Enemy voice: cries, mutters, shouts and groans, each drawn from a list of clips.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

class AudioClip;
class AudioSource;
class EnemyAI;

class alignas(cacheLineSize) DusmanSes : public Component, public IHavuzSifirlanir {
    // A horde's voices lie apart in memory: what each frame reads fills the component's second
    // line, where it spread over its fourth and fifth.
    bool oldu = false;      ///< It has given its death cry.
    bool farkEtti = false;  ///< It has cried at the sight of the player.
    float bekleyisT = 0;    ///< Counts down to the next mutter.
    Ref<Object> oyuncu;
    Ref<EnemyAI> ai;

public:
    using Clips = std::vector<Shared<AudioClip>>;

    float bekleyisMesafesi = 24;
    Clips fark;      ///< On first noticing the player.
    Clips bekleyis;  ///< Idle mutters.
    Clips saldiri;
    Clips hasar;
    Clips olum;
    float sesSeviyesi = 0.75f;
    float menzil = 22;
    float perdeSapmasi = 0.12f;
    float perdeCarpani = 1;
    float bekleyisMin = 4;
    float bekleyisMax = 11;

    void HavuzSifirla() override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void Say(const Clips& clips, float loudness);
    void CryOut();
    void DrawPause() { bekleyisT = rng().range(bekleyisMin, bekleyisMax); }

    Ref<AudioSource> kaynak;
};
