/// A material's emission, kept while a flash or a glow overwrites it.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

class Material;

struct SavedEmission {
    static SavedEmission of(Shared<Material> material);
    void restore() const;

    Shared<Material> material;
    Color color;
    bool emissive = false;
};
