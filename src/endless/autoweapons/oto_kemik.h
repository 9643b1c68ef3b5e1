/// Bones: thrown at the nearest enemy, they bounce on to others, weaker each time.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;

class OtoKemik : public Component {
public:
    int seviye = 1;

    static int Sekme(int level) { return level / 2 + 1; }
    static float MermiHizi(int level) { return 12.5f + 5.5f * level; }

private:
    void onUpdate() override;
    /// Of the first strike; each bounce loses a fifth.
    int Hasar() const;
    /// Bones at a throw.
    int Adet() const;
    float Periyot() const;
    Sequence Sek(Ref<HealthSystem> hedef, int hasar, int kalanSekme);

    float sonraki = 0;
};
