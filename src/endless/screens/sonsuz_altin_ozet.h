/// Gold summary: what a run has paid, shown after the death screen.
#pragma once

#include "platform/scene/component.h"

class SonsuzAltinOzet : public Component {
public:
    /// Marks it as due.
    static void Ertele();
    /// Forgets that it is due.
    static void BayrakSifirla();
    /// Shows it if it is due.
    static void GosterErtelenmis();
};
