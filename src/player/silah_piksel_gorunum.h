/// Pixel weapon look: gives what the camera carries the game's pixel-textured materials.
#pragma once

#include "platform/scene/component.h"

class Material;
class Renderer;

class SilahPikselGorunum : public Component {
public:
    /// Start-up hook: makes one in every scene while pixel textures are on.
    static void Kur();
    /// Swaps a renderer's materials for their counterparts.
    static void Cevir(Ref<Renderer> renderer);
    /// The pixel copy of an opaque lit material, made once. Any other is its own counterpart.
    static Shared<Material> Es(const Shared<Material>& material);

private:
    void onUpdate() override;

    int sonSayi = -1;  ///< How many renderers there were at the last conversion.
    float sonraki = 0;
};
