/// Paid chest: opened with silver, for an item. A few are free.
#pragma once

#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "platform/scene/component.h"

class Light;
class Renderer;

class SonsuzKasa : public Component {
public:
    /// Every enabled chest, in the order they were enabled.
    static inline std::vector<Ref<SonsuzKasa>> Aktifler;

    static Ref<SonsuzKasa> Olustur(Vec3 poz, int kademe, bool bedava);

    /// The least rarity of its reward.
    Nadirlik Nadirligi() const { return static_cast<Nadirlik>(kademe); }
    bool Bedava() const { return bedava; }
    int Fiyat() const;

    /// Pays for it and starts the roulette. Does nothing with too little silver.
    void Ac();
    void Yok() { destroy(object()); }

private:
    void onEnable() override { Aktifler.emplace_back(this); }
    void onDisable() override { std::erase(Aktifler, this); }
    void onUpdate() override;

    void GovdeKur();
    void IsikKur(Color vurgu);
    void GorunurlukSina(Vec3 oyuncuPoz);

    int kademe = 0;
    bool bedava = false;
    bool aciliyor = false;
    std::vector<Ref<Renderer>> boyalar;
    Ref<Light> isik;
    float bobbing = 0;  ///< Seconds of spin.
    bool gorselAcik = true;
    float menzilSayac = 0;  ///< Counts down to the next test of its visibility.
};
