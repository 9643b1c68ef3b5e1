/// What the cursed seal leaves behind a checkpoint past it: in a level started there, the seal is
/// gone and the temple gate it opened stands open.
#pragma once

#include "platform/scene/component.h"

class KontrolNoktasiGerisi;
class LanetMuhru;
class TapinakKapisi;

class MuhurGerisi : public Component {
public:
    /// Before the pieces that it sets, so that they start as it leaves them.
    static constexpr int executionOrder = -50;

    Ref<KontrolNoktasiGerisi> gerisi;
    Ref<LanetMuhru> muhur;
    Ref<TapinakKapisi> kapi;

private:
    void onStart() override;
};
