/// Damage feedback: a strong red flash of the whole screen, in real time.
#pragma once

#include "platform/scene/component.h"

class Image;

class HasarGeriBildirim : public Component {
public:
    static inline Ref<HasarGeriBildirim> Instance;

    float flasSure = 0.45f;  ///< Base length of the fade.
    Color flasRenk{0.75f, 0.03f, 0.03f};

    /// `siddet` is clamped to 0..1. Nothing happens in a scene without this component.
    static void Goster(float siddet);

private:
    void onCreate() override;
    Sequence FlasAkis(float siddet);

    Ref<Image> vinyet;
    SequenceHandle co;
};
