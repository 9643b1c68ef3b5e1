/// Boss dressing: the look of the volcano's bosses, and the materials of their attacks.
#pragma once

#include "platform/scene/component.h"

class Material;

namespace BossGorunum {

/// Tints a creature and gives it horns, plates or satellites. Styles 0 to 3 are the four bosses;
/// any other is the crater's guardian. Call it once.
void Uygula(Ref<Object> go, int sira);

/// A boss grown past the size of its kind begins to fade farther from the eye, in proportion, up to
/// a bound, with all it wears: call it after dressing it.
void YakinSolmaBuyut(Ref<Object> go);

/// A new lit material that glows when `guc` is above 0. It has two sides, so that it suits rings.
Shared<Material> OpakEmisif(Color renk, float guc);

/// Embers, ash and lava, each with its telegraph. They are shared: never edit one.
const Shared<Material>& KorMat();
const Shared<Material>& KorTelMat();
const Shared<Material>& KulMat();
const Shared<Material>& KulTelMat();
const Shared<Material>& LavMat();
const Shared<Material>& LavTelMat();

/// Orbit: carries tumbling parts round its object, in that object's own units.
class Yorunge : public Component {
public:
    std::vector<Ref<Object>> parcalar;
    float hiz = 60;  ///< Degrees a second.
    float yaricap = 1.4f;
    float yuk = 2;

private:
    void onUpdate() override;
};

}  // namespace BossGorunum
