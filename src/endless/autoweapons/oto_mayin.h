/// Minefield: lays mines round the player.
#pragma once

#include "platform/scene/component.h"

class Mayin;

class OtoMayin : public Component {
public:
    int seviye = 1;

    /// The most mines that lie at one time.
    static int Tavan(int level) { return 2 * level + 3; }

private:
    void onUpdate() override;
    int Hasar() const;
    /// Of a blast.
    float Yaricap() const;
    float Periyot() const;

    float sonraki = 0;
    std::vector<Ref<Mayin>> aktif;
};
