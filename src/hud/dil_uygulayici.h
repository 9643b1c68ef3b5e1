/// Language applier: translates the texts that a scene was built with, hidden ones too. It outlives
/// the scenes.
#pragma once

#include "platform/scene/component.h"

class DilUygulayici : public Component {
public:
    /// Start-up hook, after the first scene.
    static void Kur();
    /// One pass over every label and world text.
    static void Gez();
    /// Whether a text has no letter, and so nothing to translate.
    static bool SadeceSayi(std::string_view s);

private:
    void Basla();
    Sequence Uygula();

    static inline Ref<DilUygulayici> ins;
};
