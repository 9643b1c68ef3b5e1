/// Opaque backdrop of a full-screen page: the page's own colour lets a little of what lies behind
/// it through, and a bright title, a gold count or a flag of the menu still reads there. The
/// backdrop stands just behind the page, shows while the page is open and goes with it.
#pragma once

#include "platform/scene/component.h"

class ModalArka : public Component {
public:
    static constexpr Color renk{0.015f, 0.014f, 0.02f, 1};

    /// Puts the backdrop behind `sayfa`, once, on the page's own parent.
    static void Tak(Ref<Object> sayfa);

    Ref<Object> arka;

private:
    void onEnable() override { Goster(true); }
    void onDisable() override { Goster(false); }
    void onDestroy() override;
    void onLateUpdate() override;
    void Goster(bool acik);
    /// Just behind the page, among the page's siblings.
    void Yerlestir();
};
