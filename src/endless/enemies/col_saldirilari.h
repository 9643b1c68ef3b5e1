/// The attacks of the desert's bosses.
#pragma once

#include "endless/enemies/boss_saldiri_taban.h"

/// Sand wave: parallel strips that erupt together.
class SaldiriKumDalga : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 42;
    static constexpr float TELEGRAF = 1.25f;
    static constexpr float SERIT_BOY = 26;
    static constexpr float SERIT_EN = 3;
    static constexpr float ARALIK = 5.6f;

    void onStart() override;
    void onUpdate() override;
    Sequence DalgaSeti();

    float sonraki = 0;
};

/// Poison pools, spat on and round the player.
class SaldiriZehirGolu : public BossSaldiriTaban {
private:
    static constexpr float MENZIL = 42;
    static constexpr int GOL_TAVAN = 9;
    static constexpr float TELEGRAF = 0.9f;
    static constexpr float YARICAP = 3;
    static constexpr float OMUR = 4.5f;
    static constexpr float KENE_ARALIK = 0.55f;

    void onStart() override;
    void onUpdate() override;
    Sequence Tukur(float gecikme);
    Sequence ZehirGol(Vec3 merkez);
    void Kenele() const { HasarVer(0.35f); }

    float sonraki = 0;
    int aktifGoller = 0;
};

/// Sun beams that sweep round the boss, and rest in between.
class SaldiriGunesIsini : public BossSaldiriTaban {
private:
    static constexpr float BOY = 15;
    static constexpr float YARIM_EN = 1.35f;
    static constexpr float YANMA = 6;
    static constexpr float DINLENME = 2.5f;
    static constexpr float KENE_ARALIK = 0.45f;

    void onStart() override;
    void onUpdate() override;
    void IsinlariKur(int adet);
    void IsinGoster(bool ac);
    void Dondur();
    Vec3 IsinYonu(int sira) const;
    bool OyuncuyaDegiyor() const;

    /// Root objects, so that the boss's scale does not reach them.
    std::vector<Ref<Object>> isinlar;
    float aci = 0;
    float fazZamani = 0;  ///< When burning and resting next change places.
    bool yaniyor = false;
    float sonKene = 0;
};

/// The desert's curse: sand waves and poison pools together, each at a slower pace.
class SaldiriColLaneti : public BossSaldiriTaban {
private:
    void onStart() override;
    void onUpdate() override { Esitle(); }
    void onDestroy() override;
    void Esitle() const;

    Ref<SaldiriKumDalga> kum;
    Ref<SaldiriZehirGolu> zehir;
};
