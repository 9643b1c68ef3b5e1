/*
 * Holds the table that enemies are built from, and the finishing steps that a few of its rows
 * name. `registerCreatures` walks the table through `bestiary()` and registers one template per
 * row; `buildEnemy` then turns the row into a model, collider, agent, health, brain and voice. A
 * row's `finish` runs after those, so it can adjust or replace what they set up, but must leave
 * the object usable for the layer assignment that follows.
 */
#include "content/creatures/bestiary.h"

#include "content/creatures/keeper.h"
#include "content/creatures/lanetli_samuray.h"
#include "content/creatures/samurai.h"
#include "endless/enemies/sonsuz_hayalet_suzulme.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_wobble.h"
#include "enemies/kosucu_zombi.h"
#include "enemies/samurai_klip_surucu.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"

namespace creatures {

namespace {

/// Low enough that shots aimed at a walker's chest still meet the body.
constexpr float hoverHeight = 0.3f;

void hover(Object&, Object& model)
{
    // Lifts the model and not the root, so the collider and the agent, which sit on the root, stay
    // on the ground.
    model.setLocalPosition(axis::up * hoverHeight);
    model.add<EnemyWobble>()->pulseAmount = 0;
}

void haunt(Object&, Object& model)
{
    // Unlike `hover`, this leaves the model's position alone and only hands the height to the
    // component.
    model.add<SonsuzHayaletSuzulme>()->yukseklik = hoverHeight;
}

void sprint(Object& root, Object&)
{
    root.add<KosucuZombi>();
}

/// The whole object grows, so that its stagger marker still floats above its head.
void tower(Object& root, Object& model)
{
    // Set on the root, this reaches the model too, whereas `Kind::size` scales the model alone. A
    // stride twice as long covers twice the ground, so the animator's reference speed, which
    // `addModel` took from the unscaled gait, is doubled to match. The agent's speed stays as the
    // row gives it.
    constexpr float scale = 2;
    root.setLocalScale(scale);
    model.get<EnemyAnimator>()->referansHiz *= scale;
}

/// Plays the samurai's own clips: two cuts, a reaction to each side and three sidesteps.
/// Their driver times each blow to its swing, so the clips carry no hit frame.
void duel(Object&, Object& model)
{
    // Read first, because the next line destroys the component that holds it. It is the figure's
    // gait speed times the kind's size.
    const float pace = model.get<EnemyAnimator>()->referansHiz;
    destroyNow(model.get<EnemyAnimator>());
    // Replaces the graph that `addModel` made. `reachOf` samples whatever graph the finished
    // template holds, so bounds measured for such a kind follow these clips.
    model.get<Animator>()->setGraph(samuraiGraph());
    const Ref<SamuraiKlipSurucu> driver = model.add<SamuraiKlipSurucu>();
    driver->referansHiz = pace;
    driver->kosuHizi = samuraiFullRun;
    driver->sesSaldiriKlip = resources::load<AudioClip>("Ses/Samuray/Kesis");
    driver->sesDodgeKlip = resources::load<AudioClip>("Ses/Samuray/Kacis");
}

void curse(Object& root, Object& model)
{
    // Comes first, so the clips and their driver are already on the model when the root gets its
    // own component.
    duel(root, model);
    root.add<LanetliSamuray>();
}

// Gives no range, so `Attack`'s default of 2 holds: the agent stops at 2 * 0.85 = 1.7 and touch
// harms within 2 * 0.7 = 1.4.
constexpr Attack nip{.damage = 6, .cooldown = 1, .touch = 3};
constexpr Attack crush{.damage = 20, .range = 2.4f, .cooldown = 1.9f, .touch = 7};
constexpr Attack cut{.damage = 12, .range = 2.3f, .cooldown = 1.7f, .touch = 3};
// The range of 7 is the distance of the leap. Stopping and touching go by `armsLength`, which
// falls back to the default 2 for a leaper, so it still closes in to 1.7.
constexpr Attack pounce{.damage = 12, .range = 7, .cooldown = 2.4f, .touch = 3, .leaps = true};

// A non-empty `shot` is what makes `addBrain` call `addGun`, which loads "Projectiles/" plus that
// name. With a range of 14 the shooter stops at 11.9 and has 9.8 as its ideal distance, while its
// touch range stays 1.4. The view is kept in the table, so pass a literal.
constexpr Attack shooting(std::string_view shot, int damage, float range)
{
    return {.damage = damage, .range = range, .cooldown = 2.6f, .touch = 3, .shot = shot};
}

// A third number makes `addHull` build a box. The larger of width and length also stretches the
// near fade: 1.4 / 1.2 is about 1.17, so this kind gets its own copy of the material.
constexpr Hull spiderHull{1.2f, 1.25f, 1.4f};
constexpr Hull wretchHull{1, 1.7f, 1.3f};
constexpr Hull bruteHull{1.8f, 1.9f, 2};
constexpr Hull houndHull{0.8f, 1.4f, 1.8f};
// Without a length this is a capsule, of radius 0.65. The width sets the agent's radius as well,
// so widening a hull also changes how its owner navigates.
constexpr Hull broadHull{1.3f, 2.1f};
constexpr Hull ghostHull{1, 2.4f};

// clang-format off
constexpr Kind kinds[] = {
    // name               figure            voice         health speed
    {"Huskling",           huskling,         "Orumcek",     30, 3.4f, {.damage = 8}, spiderHull},
    {"HuskBrute",          huskBrute,        "IriOrumcek", 180, 2.4f, crush, bruteHull, 1.45f, true},
    {"EmberWretch",        emberWretch,      "Orumcek",     40, 3.0f, shooting("KorTopu", 9, 14), wretchHull},
    {"EmberRunner",        emberRunner,      "Kor",         30, 6.0f, nip, houndHull},
    {"BoneLeaper",         boneLeaper,       "Kor",         50, 4.0f, pounce, houndHull},
    {"VoidPriest",         voidPriest,       "Bosluk",      80, 2.6f, shooting("BoslukKuresi", 14, 17), ghostHull, 1, false, hover},
    {"IronMaw",            stoneGiant,       "Dev",        650, 2.6f, {30, 3.4f, 2.2f, 10}, {1.6f, 2}, 1, true, tower},
    {"Zombie",             zombie,           "Zombi",       45, 2.6f},
    {"Kosucu",             runningZombie,    "Zombi",       30, 6.2f, nip, {}, 1, false, sprint},
    {"Nisanci",            marksman,         "Yagmaci",     40, 2.4f, shooting("KorTopu", 10, 18), {1, 1.85f}},

    {"Ceh_EmberRunner",    emberRunner,      "Kor",         22, 4.6f, nip, houndHull},
    {"Ceh_EmberWretch",    emberWretch,      "Orumcek",     40, 2.8f, shooting("KorTopu", 8, 13), wretchHull},
    {"Ceh_HuskBrute",      huskBrute,        "IriOrumcek", 170, 2.3f, crush, bruteHull, 1.45f},
    {"Ceh_VoidPriest",     voidPriest,       "Bosluk",      75, 2.8f, shooting("BoslukKuresi", 11, 15), ghostHull, 1, false, haunt},

    {"Col_IskeletSovalye", skeletonKnight,   "Iskelet",     36, 3.1f, {.damage = 9}},
    {"ColYagmacisi",       marauder,         "Yagmaci",     50, 2.8f, {.damage = 11}, {1.2f, 1.95f}},
    {"KumAkincisi",        sandRaider,       "Yagmaci",     26, 4.6f, nip},
    {"Col_LanetliRahip",   cursedPriest,     "Bosluk",      45, 2.4f, shooting("LanetKuresi", 9, 14), {0.9f, 2.15f}},
    {"Col_IskeletZirhli",  armouredSkeleton, "Iskelet",    190, 2.2f, crush, {1.4f, 2.25f}, 1.15f},
    {"TutsuKesisi",        incenseMonk,      "Bosluk",      85, 3.2f, {.damage = 12}, {1.1f, 2.3f}, 1, false, haunt},

    {"KulMuhafizi",        ashGuard,         "Iblis",       42, 3.0f, {.range = 2.3f}, {1, 2.1f}},
    {"KozDevi",            cinderGiant,      "Dev",         60, 2.5f, {.damage = 13, .cooldown = 1.6f}, broadHull, 1.08f},
    {"KorSicrayici",       emberLeaper,      "Kor",         26, 4.7f, nip, {1.1f, 1.3f, 1.4f}},
    {"KulUluyucusu",       ashHowler,        "Kor",         50, 2.8f, shooting("Diken", 9, 14), {1, 1.9f, 1.7f}},
    {"CurufKolosu",        slagColossus,     "Dev",        220, 2.0f, crush, {1.7f, 2.35f}, 1.2f},
    {"KulRuhu",            ashSpirit,        "Bosluk",      65, 3.7f, {}, ghostHull, 1, false, haunt},

    {"Samuray",            samurai,          "Yagmaci",     70, 3.2f, cut, {0.9f, 1.95f}, 1, false, duel},
    {"LanetliSamuray",     cursedSamurai,    "Iblis",      110, 3.2f, {.damage = 15, .range = 2.3f, .cooldown = 1.5f, .touch = 3}, {0.9f, 1.95f}, 1, false, curse},

    {"BekciHafif",         lightKeeper,      "Bekci",      lightKeeperHealth, 3.4f, {.damage = 11, .range = 2.5f, .cooldown = 1.5f, .touch = 3}, {0.9f, 2.3f}, 1, false, finishLightKeeper},
    {"BekciAgir",          heavyKeeper,      "BekciIri",   heavyKeeperHealth, 2.2f, {.damage = 22, .range = 2.7f, .cooldown = 2.0f, .touch = 6}, {1.3f, 2.5f}, 1.1f, false, finishHeavyKeeper},
    {"BekciGeriSarici",    rewinderKeeper,   "Bekci",      rewinderHealth,    3.0f, shooting("ZamanOku", 10, 15), {0.9f, 2.3f}, 1, false, finishRewinder},
};
// clang-format on

}  // namespace

// The templates' builders keep references to these rows, so the array must last as long as the
// program. `distantMeshes` looks rows up by "Creatures/" plus the name and uses the result
// unchecked: rename a row only together with its roster path.
std::span<const Kind> bestiary()
{
    return kinds;
}

}  // namespace creatures
