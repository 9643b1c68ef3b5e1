/// End-of-run summary.
#pragma once

#include "platform/scene/component.h"

class SonsuzKosuOzeti : public Component {
public:
    /// Opens it, unless it is open.
    static void Goster();
    static bool AcikMi();
};
