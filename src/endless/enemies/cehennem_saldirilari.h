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
    static constexpr float DALGA_YARICAP = 24;
    static constexpr float DALGA_SURE = 2.3f;
    static constexpr float BANT = 1.7f;
    static constexpr Genisleme DALGA{.yaricap = DALGA_YARICAP, .sure = DALGA_SURE, .bant = BANT};

    void onStart() override;
    void onUpdate() override;
    Sequence Dalga(float gecikme);
    Sequence Kirilma();

    float sonrakiDalga = 0;
    float sonrakiKirilma = 0;
};
