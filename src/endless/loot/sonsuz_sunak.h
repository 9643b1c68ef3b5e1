/// Altar: stand in it to earn a lasting boon, or a bargain if it is cursed.
#pragma once

#include "platform/scene/component.h"

class SonsuzSunak : public Component {
public:
    /// Where no altar or chest may stand, on a map that has such places.
    static inline std::function<bool(Vec3)> NoktaYasak;

    /// The altars that are ready, in the order they were placed.
    static inline std::vector<Ref<SonsuzSunak>> Aktifler;

    /// Places the run's altars round a point.
    static void Dagit(Vec3 merkez);
    /// The altars completed in this run.
    static int AlinanSunak();
    /// How many were placed in this run.
    static inline int ToplamSunak = 0;

    /// Whether the player has ever been near it.
    bool Kesfedildi() const;
    /// Whether it is cursed.
    bool Pazarlik() const;
};
