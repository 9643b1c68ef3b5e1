/// Formations: announced waves of enemies that arrive all at once, in a shape.
#pragma once

#include "platform/scene/component.h"

class SonsuzSpawner;

class SonsuzFormasyon : public Component {
public:
    enum class Desen {
        Kusatma,  ///< A ring.
        Duvar,    ///< A wall, two rows deep.
        Sel,      ///< A flood from one side.
        Pense,    ///< A pincer.
    };

    /// The formations completed in this run.
    static inline int BuKosuda = 0;

    static Desen SecDesen(float dk);
    /// Announces a shape, and a moment later spawns it round the player.
    Sequence Calistir(Desen desen);

private:
    static constexpr float ILK_DAKIKA = 2;

    void onStart() override;
    void onUpdate() override;
    Sequence Uret(std::vector<Vec3> noktalar);

    Ref<SonsuzSpawner> spawner;
    float sonraki = ILK_DAKIKA * 60;  ///< On the run's clock.
};
