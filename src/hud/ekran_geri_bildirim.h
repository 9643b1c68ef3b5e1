/// Screen feedback: full-screen flashes with a caption.
#pragma once

#include "platform/scene/component.h"

class EkranGeriBildirim : public Component {
public:
    static void Savusturma();
};
