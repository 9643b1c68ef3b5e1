/// Endless sharing: hands a finished run to other programs as a short text.
#pragma once

#include <string>

class SonsuzPaylasim {
public:
    /// Silent when nothing can take the text. `sure` is in seconds.
    static void KosuyuPaylas(int kill, int seviye, float sure);
    /// Two lines, in the current language.
    static std::string MetinOlustur(int kill, int seviye, float sure);
};
