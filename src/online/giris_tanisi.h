/// Sign-in diagnosis: sifts the log for the lines that explain a failed games-service sign-in.
#pragma once

#include "platform/core/log.h"

#include <string>
#include <vector>

class GirisTanisi {
public:
    /// The games service's short name in the game's own log lines.
    static constexpr std::string_view ETIKET = "Profil";

    void Dinle(LogLevel duzey, std::string_view mesaj);
    /// `kaba`, followed by the most telling error heard, or else by the last few lines.
    std::string HataDetay(const std::string& kaba) const;

private:
    std::vector<std::string> tani;
    std::string sonEklentiHatasi;
};
