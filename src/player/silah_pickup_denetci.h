/// Weapon-pickup auditor: as a level starts, sees to it that each bought weapon which the player
/// does not hold has exactly one pickup within reach.
#pragma once

#include "platform/scene/component.h"

class SilahPickupDenetci : public Component {
public:
    float spawnYaricap = 22;  ///< How far from the player a missing pickup may be put.
    bool gunlukYaz = true;    ///< Whether to log what was changed.

private:
    struct Tally {
        int created = 0;
        int closed = 0;
        int moved = 0;
    };

    void onStart() override;

    Sequence Denetle();
    void KeepOne(const std::string& weapon, const std::vector<Ref<Object>>& pickups,
                 Tally& tally) const;
    bool CreatePickup(const std::string& weapon, Vec3 center) const;
    void Log(std::string_view line) const;
};
