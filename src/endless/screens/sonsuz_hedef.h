/// Next goal: the weapon unlock, quest or milestone that the player is nearest to.
#pragma once

#include "platform/core/utility.h"

#include <optional>
#include <string>

struct Sprite;

namespace SonsuzHedef {

/// Its texts are translated.
struct Hedef {
    std::string baslik;
    std::string aciklama;
    std::string sayac;  ///< As in "120 / 200".
    float oran = 0;
    Shared<Sprite> ikon{};
};

/// Nothing once every goal has been reached.
std::optional<Hedef> Sirada();

}  // namespace SonsuzHedef
