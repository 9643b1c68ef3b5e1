/// The attacks of the hell plain's bosses.
#pragma once

#include "endless/enemies/boss_saldiri_taban.h"

/// Slams: rings that explode on and round the player.
class SonsuzBossSaldiri : public BossSaldiriTaban {
private:
    static constexpr float TELEGRAF = 1.1f;
    static constexpr float YARICAP = 4.2f;
    static constexpr float MENZIL = 34;

    void onStart() override;
    void onUpdate() override;
    Sequence Carpma(float gecikme);

    float sonraki = 0;
};

/// The nameless one: sends out shock waves, and blinks to the player's side.
class SaldiriIsimsiz : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 40;
    static constexpr Genisleme DALGA{.yaricap = 24, .sure = 2.3f, .bant = 1.7f};

    void onStart() override;
    void onUpdate() override;
    Sequence Dalga(float gecikme);
    Sequence Kirilma();

    float sonrakiDalga = 0;
    float sonrakiKirilma = 0;
};
