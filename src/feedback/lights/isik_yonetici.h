/// Light manager: switches the point lights nearest the player on and the rest off, with no fade.
/// It stands down in a scene that has an `IsikLOD`.
#pragma once

#include "platform/scene/component.h"

class Light;

class IsikYonetici : public Component {
public:
    int maxAktif = 10;

private:
    void onStart() override;
    void onUpdate() override;
    void Sec();

    Ref<Object> oyuncu;
    std::vector<Ref<Light>> tumIsiklar;
    float sayac = 0;
};
