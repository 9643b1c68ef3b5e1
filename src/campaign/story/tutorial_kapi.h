/// Tutorial door: the warm-up's exit. Used once, it rises out of the way and stays open.
#pragma once

#include "campaign/story/i_interactable.h"
#include "platform/scene/component.h"

class TutorialKapi : public Component, public IInteractable {
public:
    static constexpr float ACILMA_YUKSEKLIGI = 4.4f;
    static constexpr float ACILMA_SURESI = 0.7f;

    /// Called once, as the door begins to open.
    std::function<void()> acildi;

    bool Acik() const { return acik; }
    void Interact(Ref<Object> interactor) override;

private:
    Sequence Ac();

    bool acik = false;
};
