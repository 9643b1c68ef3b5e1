/// Full-screen diagnosis: an overlay of development builds that shows whether the game really
/// fills the display.
#pragma once

#include "platform/scene/component.h"

#include <string>

class Label;

class TamEkranTeshis : public Component {
public:
    /// Start-up hook, after the first scene. It does nothing in a release build.
    static void Kur();
    /// The overlay's lines, as things stand.
    static std::string Metin();

private:
    void onStart() override;
    Sequence Yenile(Ref<Label> yazi);
};
