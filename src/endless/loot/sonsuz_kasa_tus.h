/// Chest button: the one button that offers to open the chest within reach.
#pragma once

#include "platform/scene/component.h"

class Button;
class Image;
class Label;
class SonsuzKasa;

class SonsuzKasaTus : public Component {
public:
    /// A chest within reach asks for the button, which a nearer one keeps.
    static void Bildir(Ref<SonsuzKasa> kasa, float mesafe);
    /// A chest gives the button up, if it has it.
    static void Birak(Ref<SonsuzKasa> kasa);

private:
    /// All that the button's look depends on.
    struct Teklif {
        Ref<SonsuzKasa> kasa;
        int fiyat = 0;
        bool yeterli = false;

        bool operator==(const Teklif&) const = default;
    };

    void onCreate() override;
    void onUpdate() override;
    void Goster(const Teklif& teklif);
    void Tiklandi();

    static inline Ref<SonsuzKasaTus> ornek;

    Ref<SonsuzKasa> hedef;
    Ref<Button> buton;
    Ref<Image> arka;
    Ref<Label> yazi;
    Ref<Label> altYazi;
    Teklif gosterilen;
};
