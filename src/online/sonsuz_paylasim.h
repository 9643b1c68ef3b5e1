/// Endless sharing: hands a finished run to other programs as a short text.
#pragma once

#include <string>

class SonsuzPaylasim {
public:
    /// Whether some program took the text; silent when none could. `sure` is in seconds.
    static bool KosuyuPaylas(int kill, int seviye, float sure);
    /// Two lines, in the current language.
    static std::string MetinOlustur(int kill, int seviye, float sure);
};
