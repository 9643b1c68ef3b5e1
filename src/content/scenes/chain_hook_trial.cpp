#include "content/scenes/chain_hook_trial.h"

#include "campaign/story/i_interactable.h"
#include "content/creatures/keeper.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "player/zincir_kanca.h"

namespace {

/// The pedestal whose touch unlocks the hook, as the chapter's own unlock would.
class KancaKaidesi : public Component, public IInteractable {
public:
    void Interact(Ref<Object> /*interactor*/) override
    {
        ZincirKanca::Acik(true);
        if (const Ref<ZincirKanca> kanca = ZincirKanca::Instance())
            kanca->Tanit(8);
    }
};

struct Placed {
    std::string_view kind;
    Vec3 feet;
};

/// Light ones first, then heavy ones, then one beyond the hook's reach.
constexpr Placed enemies[] = {
    {"Creatures/Zombie", {0, 0, 6}},       {"Creatures/Kosucu", {-5, 0, 10}},
    {"Creatures/Nisanci", {4, 0, 14}},     {"Creatures/Zombie", {-3, 2, 16}},  // On the ledge.
    {"Creatures/Zombie", {6, 0, 9}},  // Behind the low wall.
    {"Creatures/CurufKolosu", {-7, 0, 7}}, {"Creatures/HuskBrute", {8, 0, 5}},
    {"Creatures/Zombie", {0, 0, 24}},
};

/// The city's keepers of time, a light one and a heavy one, off to either side of the others.
struct PlacedKeeper {
    BekciTuru kind;
    Vec3 feet;
    float yaw;  ///< Facing the player's start.
};

constexpr PlacedKeeper keepers[] = {
    {BekciTuru::Hafif, {12, 0, 2}, -100},
    {BekciTuru::Agir, {-12, 0, 1}, 95},
};

/// They wait where they stand until the hook or a shot wakes them.
void hold(const Ref<Object>& enemy)
{
    if (const Ref<EnemyAI> brain = enemy->get<EnemyAI>()) {
        brain->sightRange = 0;
        brain->hearRange = 0;
    }
}

}  // namespace

void buildChainHookTrial()
{
    using namespace level;
    LevelKit kit("ZincirAlani", {.sky = "Gok/GeceSehir",
                                 .fog = {0.06f, 0.1f, 0.13f},
                                 .fogDensity = 0.015f,
                                 .ambientSky = {0.34f, 0.44f, 0.5f},
                                 .ambientEquator = {0.24f, 0.3f, 0.34f},
                                 .ambientGround = {0.1f, 0.12f, 0.13f},
                                 .sun = {0.75f, 0.85f, 1},
                                 .sunIntensity = 0.7f});
    kit.floor({-16, -6}, {16, 32}, 0, Surface::Asphalt);
    kit.block({-3, 0, 16.5f}, {6, 2, 4}, Surface::Concrete);
    kit.block({6, 0, 7.5f}, {3, 0.9f, 0.6f}, Surface::Concrete);
    kit.wall({-16, 0, 32}, {16, 0, 32}, 4, Surface::Concrete);
    kit.wall({-16, 0, -6}, {-16, 0, 32}, 4, Surface::Concrete);
    kit.wall({16, 0, -6}, {16, 0, 32}, 4, Surface::Concrete);
    kit.wall({-16, 0, -6}, {16, 0, -6}, 4, Surface::Concrete);
    kit.lamp({-8, 0, 4}, {0.4f, 0.95f, 1});
    kit.lamp({8, 0, 12}, {0.4f, 0.95f, 1});
    kit.lamp({0, 0, 20}, {0.85f, 0.68f, 0.25f});
    kit.underlay(120);
    // Rounds behind the start: the yard holds more than one magazine's worth of enemies.
    kit.supply(Supply::Slug, {-3, 0, -3});
    kit.supply(Supply::Cell, {3, 0, -3});

    const Ref<Object> pedestal = kit.block({1.6f, 0, 1.2f}, {0.6f, 1.1f, 0.6f}, Surface::Steel);
    pedestal->name = "KancaKaidesi";
    pedestal->add<KancaKaidesi>();
    const Ref<Object> glow = Object::create("Isik", pedestal);
    glow->setPosition({1.6f, 1.4f, 1.2f});
    addPointLight(glow, {0.4f, 0.95f, 1}, 1.5f, 4);

    const Ref<Object> player = addPlayable({.start = {0, 0.05f, 0}, .music = "Muzik/Level1"});
    player->getOrAdd<ZincirKanca>();
    for (const Placed& it : enemies)
        hold(clone(resources::loadTemplate(it.kind), it.feet, euler(0, 180, 0)));
    for (const PlacedKeeper& it : keepers)
        hold(addKeeper(it.kind, it.feet, it.yaw));
    kit.finish();
}
