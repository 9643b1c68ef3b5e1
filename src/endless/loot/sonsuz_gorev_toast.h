/// Quest toast: a short notice of three lines and an optional icon.
#pragma once

#include "platform/scene/component.h"

struct Sprite;

class SonsuzGorevToast : public Component {
public:
    static void Metin(std::string_view ustSatir, std::string_view altSatir,
                      std::string_view altSatir2, Shared<Sprite> ikon);
};
