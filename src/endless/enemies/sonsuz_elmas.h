/// Gem: the experience that a kill leaves on the ground. It flies to a player who comes near.
#pragma once

#include "platform/scene/component.h"

class SonsuzElmas : public Component {
public:
    /// With this many lying about, the oldest is merged into its neighbour to make room.
    static constexpr int MAX_AKTIF = 300;

    int deger = 1;
    bool kirmiziMi = false;  ///< A strong enemy's. It only looks different.

    static void Olustur(Vec3 poz, int deger, bool kirmizi = false);
    /// Makes every gem fly to the player, from any distance.
    static void HepsiniCek();
    /// The gems that lie about, the oldest first. A gem leaves it, and the spares, as it is
    /// destroyed with its scene, so that none of a scene's gems is ever found in the next.
    static const std::vector<Ref<SonsuzElmas>>& Aktifler() { return aktifler; }

private:
    void onUpdate() override;
    void onDestroy() override;

    static Ref<SonsuzElmas> Al();
    static void EnEskiyiBirlestir();
    void Giydir();
    void Topla();
    void Birak();

    static inline std::vector<Ref<SonsuzElmas>> aktifler;
    static inline std::vector<Ref<SonsuzElmas>> havuz;
    static inline Ref<Object> kok;
    static inline int sayacKimlik = 0;

    int kimlik = 0;  ///< Spreads the checks of far gems over the frames.
    bool cekiliyor = false;
    float hiz = 0;
};
