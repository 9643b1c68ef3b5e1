/// Which enemies each endless map spawns.
#pragma once

#include <array>
#include <string_view>

namespace creatures {

struct RosterRow {
    std::string_view path;  ///< For `resources::loadTemplate`.
    float agirlik;          ///< How often it is picked, against the other rows.
    float minDakika;        ///< The minute at which it first appears.
};

/// Two walkers, who are also the map's elites and bosses; a runner, a shooter, a heavy and a ghost.
struct Roster {
    std::string_view haritaId;
    std::array<RosterRow, 6> rows;
};

/// The first is also the default.
inline constexpr Roster rosters[] = {
    {"cehennem",
     {{{"Creatures/Huskling", 12, 0},
       {"Creatures/Zombie", 10, 0},
       {"Creatures/Ceh_EmberRunner", 7, 2},
       {"Creatures/Ceh_EmberWretch", 3, 3.5f},
       {"Creatures/Ceh_HuskBrute", 3, 6},
       {"Creatures/Ceh_VoidPriest", 2, 8}}}},
    {"col",
     {{{"Creatures/Col_IskeletSovalye", 12, 0},
       {"Creatures/ColYagmacisi", 9, 0},
       {"Creatures/KumAkincisi", 7, 2},
       {"Creatures/Col_LanetliRahip", 3, 3.5f},
       {"Creatures/Col_IskeletZirhli", 3, 6},
       {"Creatures/TutsuKesisi", 5, 8}}}},
    {"volkan",
     {{{"Creatures/KulMuhafizi", 14, 0},
       {"Creatures/KozDevi", 6, 0},
       {"Creatures/KorSicrayici", 7, 2},
       {"Creatures/KulUluyucusu", 3, 3.5f},
       {"Creatures/CurufKolosu", 2, 6},
       {"Creatures/KulRuhu", 3, 8}}}},
};

}  // namespace creatures
