/// A chain post as a level lays it: on a low dais dressed with spikes, a pile of chain and a
/// brazier, with a column of light beside it that is seen from afar, fades as one comes and goes
/// out once the post is broken; and the steps of the route that break it.
#pragma once

#include "content/levels/level_kit.h"

#include <optional>
#include <vector>

class ZincirDiregi;
class ZincirKapisi;

namespace level {

struct ChainPostSite {
    Vec3 base;  ///< The dais's foot.
    int order;  ///< Which of the gate's locks it holds, 1 to 4.
    Surface dais = Surface::Basalt;
    Vec3 beacon{0, 0, 4.5f};            ///< Where the column of light stands, from the base.
    std::vector<Vec3> chainOver;        ///< Where its chain is slung on its way to the gate.
    bool guarded = true;                ///< It stays locked until the encounter's waves are dead.
    std::vector<Ref<Object>> hellWave;  ///< Its breaking wakes hell, and shows these.
    /// The colour that hell's waking turns the lights and the picture towards, where the level
    /// wants its own.
    std::optional<Color> hellColour;
};

/// The post, holding one of the gate's chains; its ambush is the encounter's ambush.
Ref<ZincirDiregi> chainPost(LevelKit& kit, const Ref<ZincirKapisi>& gate, const Encounter& around,
                            ChainPostSite site);

/// Fights the guards, breaks the post from where the route stands, and fights its ambush.
void breakPost(LevelKit& kit, const Ref<ZincirDiregi>& post, const Encounter& around,
               Vec3 standing);

}  // namespace level
