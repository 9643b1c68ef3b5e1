/// Mutations: late in a run, timed spells in which the horde comes thicker, faster or tougher and
/// drops richer gems.
#pragma once

#include "platform/scene/component.h"

class SonsuzMutasyon : public Component {
public:
    /// What the spawner applies to the enemies that it makes now.
    static inline float AralikCarpan = 1;
    static inline int TavanEk = 0;
    static inline float HpCarpan = 1;
    static inline float HizCarpan = 1;
    static inline float ElmasCarpan = 1;

    /// The running mutation's name and cost, as translation keys; empty when none runs.
    static inline std::string AktifAd;
    static inline std::string AktifBedel;
    static inline float Kalan = 0;
    static inline Color AktifRenk = colors::white;

    static void Sifirla();

private:
    static constexpr float ILK_DAKIKA = 11;
    static constexpr float ARALIK_DK = 3;  ///< From the start of one mutation to the next.
    static constexpr float SURE = 60;

    void onStart() override { Sifirla(); }
    void onUpdate() override;
    void onDestroy() override { Sifirla(); }

    void Basla();
    static void Bitir();

    float sonrakiDakika = ILK_DAKIKA;
    int sonTur = -1;
};
