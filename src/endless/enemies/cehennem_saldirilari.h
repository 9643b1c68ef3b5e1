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

/// Shock wave: a ring that grows from the nameless one to the wave's full reach, and then goes.
/// It runs its course even when the boss is gone.
class SokDalgaGorsel : public Component {
public:
    static Ref<SokDalgaGorsel> Olustur(Vec3 poz, float yaricap, float sure);

private:
    void onUpdate() override;

    Ref<Object> halka;
    float sure = 0;
    float yas = 0;
    float hedefYaricap = 0;
};
