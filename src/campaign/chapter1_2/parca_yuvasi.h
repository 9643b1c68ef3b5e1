/// A slot of the lift, for one of its two parts: used while the player carries that part, it
/// takes it, lights green and tells the lift. The power fuse's slot also sets off the alarm.
#pragma once

#include "campaign/story/i_interactable.h"
#include "platform/scene/component.h"

class Elevator;
class Light;

class ParcaYuvasi : public Component, public IInteractable {
public:
    enum class Tur { Anahtar, Sigorta };

    Tur tur = Tur::Sigorta;
    Ref<Elevator> asansor;
    Ref<Object> kapaliGorsel;  ///< The empty slot,
    Ref<Object> acikGorsel;    ///< and the slot with its part in.
    Ref<Light> gosterge;

    void Interact(Ref<Object> interactor) override;

    bool Takildi() const { return takildi; }
    /// For a scene started again past the lift: its part is in, with nothing said or played.
    void TakiliBasla();

private:
    void onStart() override;

    bool takildi = false;
};
