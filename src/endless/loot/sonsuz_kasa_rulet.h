/// Roulette: pauses the run while a strip of rewards slides to a stop on each one that was won.
#pragma once

#include "endless/loot/sonsuz_kasa_odul.h"
#include "platform/scene/component.h"

class UiRect;

class SonsuzKasaRulet : public Component {
public:
    using Oduller = std::vector<SonsuzKasaOdul::Odul>;

    static bool Acik() { return static_cast<bool>(acikOlan); }
    /// Shows and then applies the first two rewards, and runs `bitisCallback` on closing. False,
    /// with nothing done, for no rewards and while a roulette is open.
    static bool Goster(int kademe, Oduller oduller, std::function<void()> bitisCallback);
    /// The same, but when no roulette can show, the rewards are applied and finished at once.
    static void Ver(int kademe, const Oduller& oduller, const std::function<void()>& bitisCallback);

private:
    void onDestroy() override { Birak(); }

    void Kur(int kademe);
    Ref<UiRect> SeritKur(int sira, int kademe) const;
    Sequence Dondur(int sira, Ref<UiRect> serit);
    void SonucGoster(int sira) const;
    void Kapat();
    void Birak();

    static inline Ref<SonsuzKasaRulet> acikOlan;

    Oduller kazananlar;
    std::function<void()> bitince;
    int duran = 0;  ///< The strips that have stopped.
};
