/// Milestones: gold for surviving to fixed minutes. One also opens the next tier and map.
#pragma once

#include "platform/scene/component.h"

#include <array>

class SonsuzKilometre : public Component {
public:
    static constexpr std::array<float, 5> Dakikalar{10, 15, 20, 30, 45};
    static constexpr std::array<int, 5> Oduller{400, 700, 1200, 2500, 5000};

    /// How many were reached in this run, and in the best run ever.
    static int BuKosuda() { return buKosuda; }
    static int EnIyi();
    /// The minute of this run's next one; -1 after the last.
    static float SonrakiDakika();
    /// The minute of the best one ever reached; 0 for none.
    static float EnIyiDakika();

private:
    void onStart() override { buKosuda = 0; }
    void onUpdate() override;

    static inline int buKosuda = 0;
};
