/// The square's gate: keeps the judge's barrier up from the start of the level until the keepers
/// guarding the square have been beaten, then lowers it, once.
#pragma once

#include "platform/scene/component.h"

class BolgeTetik;
class Rumetadra;

class MeydanKapisi : public Component {
public:
    Ref<Rumetadra> boss;
    Ref<BolgeTetik> muhafizTetigi;

    bool Acildi() const { return acildi; }

private:
    Ref<Object> Bariyer() const;
    void onStart() override;
    void onUpdate() override;

    bool acildi = false;
};
