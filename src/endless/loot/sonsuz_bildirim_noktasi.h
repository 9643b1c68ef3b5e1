/// Notification dot: marks a button while a quest's reward waits to be claimed.
#pragma once

#include "platform/scene/component.h"

class SonsuzBildirimNoktasi : public Component {
public:
    /// Gives an object the dot, unless it has one. Empty for no object.
    static Ref<SonsuzBildirimNoktasi> Ekle(Ref<Object> hedef);

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Object> nokta;
    float sayac = 0;  ///< Real seconds to the next check.
};
