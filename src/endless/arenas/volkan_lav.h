/// Volcano lava: burns the player and the enemies who stand in it, or fly over it.
#pragma once

#include "platform/scene/component.h"

class SonsuzSpawner;

class VolkanLav : public Component {
private:
    void onStart() override;
    void onUpdate() override;
    void OyuncuyuYak(Object& oyuncu);

    Ref<SonsuzSpawner> spawner;
    float sayac = 0;     ///< Seconds to the next burn.
    float sonUyari = 0;  ///< The game time of the last warning.
};
