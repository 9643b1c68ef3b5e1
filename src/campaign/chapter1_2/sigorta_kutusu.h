/// The lift's fuse box: its lamp and its slot glow red until the power fuse is in, then green.
#pragma once

#include "platform/scene/component.h"

class Elevator;
class Light;
class Material;
class Renderer;

class SigortaKutusu : public Component {
public:
    Ref<Elevator> asansor;
    Ref<Light> gosterge;
    Ref<Renderer> slotRenderer;

    void Guncelle(bool guc);

    bool Guclendi() const { return guclendi; }

private:
    void onStart() override;
    void onUpdate() override;

    bool guclendi = false;
    Shared<Material> slotMat;
};
