/// The attacks of the volcano's bosses.
#pragma once

#include "endless/enemies/boss_saldiri_taban.h"

/// Magma columns that shoot up on and round the player, and leave pools of embers.
class SaldiriMagmaSutun : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 42;
    static constexpr float TELEGRAF = 1.15f;
    static constexpr float YARICAP = 3;
    static constexpr float KOR_OMUR = 2.5f;

    void onStart() override;
    void onUpdate() override;
    Sequence Sutun(float gecikme, bool ayaga);
    Sequence Yuksel(Vec3 hedef);
    Sequence KorGolu(Vec3 hedef);

    float sonraki = 0;
};

/// Ash storm: a wall that sweeps towards the player, and clouds that drift there.
class SaldiriKulFirtinasi : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 42;

    void onStart() override;
    void onUpdate() override;
    Sequence Duvar();
    Sequence Bulut(float gecikme);

    float sonrakiDuvar = 0;
    float sonrakiBulut = 0;
};

/// Basalt charge: the boss dashes at the player, while rocks fall all round.
class SaldiriBazaltCarpma : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 45;

    void onStart() override;
    void onUpdate() override;
    Sequence Hucum();
    Sequence Atil(Vec3 hedef);
    Sequence Kaya(float gecikme);

    float sonrakiHucum = 0;
    float sonrakiKaya = 0;
    bool hucumda = false;
};

/// The volcano's heart: eruption rings, a dive under the ground, and columns once it is enraged.
class SaldiriVolkanKalbi : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 44;
    static constexpr float HALKA_R = 22;
    static constexpr float HALKA_SURE = 2.2f;
    static constexpr float BANT = 1.8f;
    static constexpr Genisleme HALKA{.yaricap = HALKA_R, .sure = HALKA_SURE, .bant = BANT};

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { destroy(sutun); }
    Sequence Halka(float gecikme);
    Sequence Dalis();

    float sonrakiHalka = 0;
    float sonrakiDalis = 0;
    bool dalista = false;
    Ref<SaldiriMagmaSutun> sutun;
};
