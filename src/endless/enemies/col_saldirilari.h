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

class ZehirGol;

/// Poison pools, spat on and round the player.
class SaldiriZehirGolu : public BossSaldiriTaban {
public:
    /// One sting of a pool.
    void Kenele() const { HasarVer(0.35f); }

private:
    static constexpr float MENZIL = 42;
    static constexpr int GOL_TAVAN = 9;
    static constexpr float TELEGRAF = 0.9f;
    static constexpr float YARICAP = 3;

    void onStart() override;
    void onUpdate() override;
    Sequence Tukur(float gecikme);

    float sonraki = 0;
    /// The pools that were alive when the last was spat, warning or stinging. One list for every
    /// spitter, so that two bosses spitting at once still leave the player no more than the cap,
    /// also when the second comes while the first's pools are down. Those that are gone drop out
    /// at the next spit, also when a scene took them.
    static inline std::vector<Ref<ZehirGol>> aktifGoller;
};

/// Poison pool: a ring while it warns, then a pool that stings whoever stands in it. A pool
/// whose spitter is gone keeps its look and its time, but stings no more. It goes by itself.
class ZehirGol : public Component {
public:
    static constexpr float OMUR = 4.5f;  ///< Seconds it stings for, after its warning.
    static constexpr float KENE_ARALIK = 0.55f;

    static Ref<ZehirGol> Olustur(Vec3 poz, float yaricap, float telegraf,
                                 Ref<SaldiriZehirGolu> sahip);
    bool Aktif() const { return aktif; }

private:
    void onUpdate() override;
    void Ac();
    void Sok();

    Ref<SaldiriZehirGolu> sahip;
    Ref<Object> gorsel;
    float yaricap = 0;
    float telegraf = 0;
    float yas = 0;
    float sonKene = -infinity;
    bool aktif = false;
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
