/// Modal HUD: fades the HUD away under the run's modal screens, hides the run's own under the
/// pause panel, and fades that and the build strip too once the run is over, under the death
/// screen and the summary.
#pragma once

#include "platform/scene/component.h"

class UiGroup;

class SonsuzModalHud : public Component {
public:
    /// Start-up hook.
    static void Kur();
    /// Whether a modal screen holds the game, with no pause panel over it.
    static bool ModalAcik();

private:
    void onUpdate() override;
    void FindMissingGroups();

    Ref<UiGroup> anaGrup;
    Ref<UiGroup> xpGrup;
    Ref<UiGroup> hudGrup;
    Ref<UiGroup> seritGrup;
    float alfa = 1;
    float arama = 0;  ///< Seconds to the next search.
};
