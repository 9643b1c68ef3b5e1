/// One of the lift's two parts, floating where it lies: the cabin key or the power fuse. Taking it
/// puts it in the player's pocket for the lift, may wake a zone of sleeping zombies, and tells him
/// where it goes.
#pragma once

#include "platform/scene/component.h"

class BolgeUyandirici;
class Elevator;

class AsansorAnahtari : public Component {
public:
    enum class ParcaTuru { Anahtar, Sigorta };

    ParcaTuru tur = ParcaTuru::Sigorta;
    Ref<Elevator> asansor;
    Ref<BolgeUyandirici> tuzakBolge;  ///< Sprung by taking the part.
    float donusHizi = 90;             ///< Degrees a second about the vertical.
    float salinimYuksekligi = 0.25f;
    float salinimHizi = 2;    ///< Radians a second.
    std::string alindiMetni;  ///< When empty, that of the part's kind.

    /// Shows what was taken, and where it goes, over the HUD.
    void Mesaj();

    bool Alindi() const { return alindi; }

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void Al();

    Vec3 basPos{0};
    bool alindi = false;
};
