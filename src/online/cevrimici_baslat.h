/// Online start-up: the gate that every online feature waits at.
#pragma once

#include <functional>

class CevrimiciBaslat {
public:
    /// Tells `callback` whether the online platform is usable: at once when that is known, else
    /// when the launch's one check ends. The first call starts the check; a failure is final.
    static void Hazir(std::function<void(bool)> callback);
};
