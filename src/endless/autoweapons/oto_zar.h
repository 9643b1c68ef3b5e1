/// Dice: thrown at random enemies, they hurt by their roll, and each six raises the critical
/// chance.
#pragma once

#include "platform/scene/component.h"

class OtoZar : public Component {
public:
    /// The critical chance gained, and the sixes thrown, in this run.
    static inline float BirikenKritik = 0;
    static inline int AtilanAlti = 0;

    int seviye = 1;

    /// A six has hit.
    void AltiGeldi() const;

private:
    void onStart() override;
    void onUpdate() override;
    /// The damage of a pip.
    int Birim() const;
    /// Dice at a throw.
    int Adet() const;
    /// The critical chance that a six adds.
    float AltiOdulu() const;
    float Periyot() const;

    float sonraki = 0;
    std::vector<Ref<Object>> hedefler;
};
