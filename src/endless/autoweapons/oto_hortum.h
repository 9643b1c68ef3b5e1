/// Tornadoes: sets them loose round the player.
#pragma once

#include "platform/scene/component.h"

class OtoHortum : public Component {
public:
    int seviye = 1;

    static int Adet(int level) { return std::min(level / 2, 2) + 1; }

private:
    void onUpdate() override;
    /// At each tick.
    int Hasar() const;
    /// The seconds that a tornado lasts.
    float Omur() const;
    float Periyot() const;

    float sonraki = 0;
};
