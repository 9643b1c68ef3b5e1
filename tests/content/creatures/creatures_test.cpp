/*
 * Spawns each enemy template in a test arena and checks it against a table of what that kind
 * should be: bones, collider, animator, attack style and way of dying, and then that its own
 * attack lands. The table drives the first two tests, with the expect helpers dividing the checks
 * by subject, while later ones walk the projectiles, the rosters and the records of distant
 * meshes. Sounds and creatures are registered once for the whole suite, and the templates are then
 * loaded by path. One test registers the creatures again, so a record pointer must not be kept
 * from one test to another.
 */
#include "content/creatures/creatures.h"

#include "content/creatures/rosters.h"
#include "content/sounds/sounds.h"
#include "endless/enemies/sonsuz_mesh_veri.h"
#include "enemies/dusman_ses.h"
#include "enemies/enemy_animator.h"
#include "enemies/finishers/victim.h"
#include "enemies/samurai_klip_surucu.h"
#include "feedback/effects/olum_palet_veri.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "player/projectile.h"
#include "support/arena.h"

#include <gmock/gmock.h>

namespace {

// The body plan picks the skeleton checks: a Spider needs six or more leg nodes, a Biped or Giant
// a humanoid animator, and a Giant alone gets the larger triangle budget. Beast and Floater are
// held to the same rules as each other.
enum class Build { Biped, Spider, Beast, Floater, Giant };
using enum Build;
using Style = EnemyAI::AttackStyle;
using enum InfazTuru;

struct Expected {
    std::string name;
    Build build;
    std::optional<InfazTuru> death;  ///< None where the kind dies in its own way.
    Style style = Style::Melee;
    std::string meshPrefix{};  ///< Where the mesh's name chooses the way of dying.
    bool palette = true;       ///< Whether its name keys a palette of death colours.
    bool samurai = false;      ///< Its driver times the blow, so the clip has no hit frame.
    int renderers = 1;         ///< The cursed samurai's eyes and aura are drawn apart.
};

// Rows are filled by position, so a default has to be written out to reach a later field, as
// BoneLeaper does with its prefix to set `palette`. The first test expects exactly one template
// more under Creatures/ than there are rows here, so adding a template means adding a row.
const Expected enemies[] = {
    {"Huskling", Spider, Orumcek, Style::Melee, "spider"},
    {"HuskBrute", Spider, Orumcek, Style::Melee, "spider"},
    {"Ceh_HuskBrute", Spider, Orumcek, Style::Melee, "spider"},
    {"EmberWretch", Spider, Orumcek, Style::Ranged, "spider"},
    {"Ceh_EmberWretch", Spider, Orumcek, Style::Ranged, "spider"},
    {"EmberRunner", Beast, Kor},
    {"Ceh_EmberRunner", Beast, Kor},
    {"BoneLeaper", Beast, Kor, Style::Leap, "", false},
    {"KorSicrayici", Beast, Kor},
    {"KulUluyucusu", Beast, Kor, Style::Ranged},
    {"VoidPriest", Floater, Bosluk, Style::Ranged},
    {"Ceh_VoidPriest", Floater, Bosluk, Style::Ranged},
    {"TutsuKesisi", Floater, Bosluk},
    {"KulRuhu", Floater, Bosluk},
    {"Zombie", Biped, Zombi, Style::Melee, "zombie"},
    {"Kosucu", Biped, Zombi, Style::Melee, "zombie", false},
    {"Nisanci", Biped, Zombi, Style::Ranged, "", false},
    {"Col_IskeletSovalye", Biped, Iskelet, Style::Melee, "m_skeleton"},
    {"Col_IskeletZirhli", Biped, Iskelet, Style::Melee, "m_skeleton"},
    {"Col_LanetliRahip", Biped, Bosluk, Style::Ranged, "skeleton"},
    {"ColYagmacisi", Biped, Zombi},
    {"KumAkincisi", Biped, Zombi},
    {"KulMuhafizi", Biped, Kor},
    {"KozDevi", Biped, Kor},
    {"CurufKolosu", Biped, Kor},
    {"IronMaw", Giant, std::nullopt},
    {"Samuray", Biped, Iblis, Style::Melee, "samurai", false, true},
    {"LanetliSamuray", Biped, Iblis, Style::Melee, "samurai_cursed", false, true, 4},
    // The hands of the clock and the halo are drawn apart from the skin.
    {"BekciHafif", Biped, Bekci, Style::Melee, "bekci_hafif", true, false, 4},
    {"BekciAgir", Biped, Bekci, Style::Melee, "bekci_agir", true, false, 4},
    {"BekciGeriSarici", Biped, Bekci, Style::Ranged, "bekci_gerisarici", true, false, 4},
};

class Creatures : public Arena {
protected:
    static void SetUpTestSuite()
    {
        registerSounds();
        registerCreatures();
    }

    // Returns the shared template itself and not a copy: whatever a test changed on it would show
    // in every later clone.
    static Ref<Object> load(std::string_view name)
    {
        return resources::loadTemplate(fmt::format("Creatures/{}", name));
    }

    // Clones the template with its feet at the given point and turned half round, so a model that
    // faces +z looks back towards the origin.
    static Ref<Object> spawn(std::string_view name, Vec3 feet = {0, 0, 25})
    {
        return clone(load(name), feet, euler(0, 180, 0));
    }
};

/// A leg as the corpse counts them: six or more turn it onto its back.
bool countsAsLeg(const Ref<Object>& node)
{
    // Targets for inverse kinematics and the "_end" tips carry the name of their leg, so counting
    // them could lift a two-legged figure to six.
    return node->name.find("Leg") != std::string::npos &&
           node->name.find("IK") == std::string::npos && !node->name.ends_with("_end");
}

/// Whether some vertex of the skin moves with `bone` or a bone under it.
bool isSkinnedTo(const SkinnedRenderer& skin, const Ref<Object>& bone)
{
    // One index serves both lists, so the bounds must come in the order of the skin's bones. An
    // entry that is empty means that no vertex follows that bone, and a bone that merely stands in
    // the hierarchy is therefore not enough.
    const auto moved = skin.mesh->boneBounds();
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        if (skin.bones[i]->isWithin(bone) && moved[i])
            return true;
    }
    return false;
}

void expectBones(Ref<Object> enemy, Build build)
{
    const std::vector<Ref<Object>> nodes = enemy->tree(Search::ActiveOnly);
    // Compared both ways: a spider with five leg nodes fails, and so does a biped with six.
    // Inactive nodes are not counted.
    EXPECT_EQ(std::ranges::count_if(nodes, countsAsLeg) >= 6, build == Spider);
    const Ref<Animator> animator = enemy->getInChildren<Animator>();
    EXPECT_EQ(animator->isHumanoid(), build == Biped || build == Giant);
    if (build == Biped) {
        // The hit shake bends these three; a humanoid without them stands stiff.
        for (const HumanBone role : {HumanBone::Spine, HumanBone::Chest, HumanBone::Head})
            EXPECT_TRUE(animator->bone(role)) << int(role);
    }
    const Ref<SkinnedRenderer> skin = enemy->getInChildren<SkinnedRenderer>();
    // Executions that take the head shrink this bone to nothing.
    const EnemyAI& brain = *enemy->get<EnemyAI>();
    const Ref<Object> head = KafaKemigiBul(brain, TurBul(brain));
    // A keeper breaks like glass, and keeps its head.
    const bool breaks = TurBul(brain) == InfazTuru::Bekci;
    EXPECT_EQ(bool(head), build != Spider && !breaks);
    if (head)
        EXPECT_TRUE(isSkinnedTo(*skin, head)) << head->name;
    EXPECT_LE(skin->bones.size(), 24u);
    if (build == Giant) {
        for (const char* name : {"GolemRock", "Sholder.L", "Sholder.R", "Bone.004", "Bone.004_end"})
            EXPECT_TRUE(enemy->findInTree(name)) << name;
    }
    // Spiders and keepers have no head bone by the check above, so the head's position below must
    // not be read for them.
    if (build == Spider || breaks)
        return;
    // A failed ASSERT leaves only this helper, and the calling test goes on to the collider and
    // the animator.
    ASSERT_TRUE(head);
    // Without a humanoid map the shake finds the head by name alone.
    if (build != Giant)
        EXPECT_EQ(head->name, "Head");
    // The closest point of a collider to a point inside it is that point, so the distance is 0
    // while the brow is covered. A collider that stops 0.05 below the brow gives 0.05 and fails.
    const Vec3 brow = head->position() + axis::up * 0.15f;
    EXPECT_LT(distance(enemy->get<Collider>()->closestPoint(brow), brow), 0.01f);
}

void expectCollider(Ref<Object> enemy)
{
    const std::vector<Ref<Collider>> colliders = enemy->getAllInChildren<Collider>();
    // Stops here on any other count, because the lines below index the first collider.
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->object(), enemy);
    EXPECT_FALSE(colliders[0]->isTrigger());
    EXPECT_EQ(enemy->layer(), layers::enemy);
    // Holds only for an enemy spawned with its feet at height zero, as `spawn` does by default.
    EXPECT_NEAR(colliders[0]->bounds().min().y, 0, 0.01f);
    EXPECT_GT(colliders[0]->bounds().max().y, 1.2f) << "automatic aim passes over it";
    // The fire point is optional. Where there is one it has to lie inside the body's collider,
    // which hands such a point back unchanged.
    if (const Ref<Object> muzzle = enemy->get<EnemyAI>()->firePoint)
        EXPECT_EQ(colliders[0]->closestPoint(muzzle->position()), muzzle->position());
}

void expectAnimator(Ref<Object> enemy, const Expected& expected)
{
    const Ref<Animator> animator = enemy->getInChildren<Animator>();
    EXPECT_EQ(animator->object()->parent(), enemy);
    // Exactly one of the two drivers may sit beside the animator: SamuraiKlipSurucu for the
    // samurai rows, EnemyAnimator for the others.
    EXPECT_EQ(bool(animator->get<EnemyAnimator>()), !expected.samurai);
    EXPECT_EQ(bool(animator->get<SamuraiKlipSurucu>()), expected.samurai);
    for (const char* name : {"Hiz", "YuruCarpan"})
        EXPECT_TRUE(animator->hasParameter(name, ParameterType::Float)) << name;
    for (const char* name : {"Saldir", "Vuruldu", "Oldu"})
        EXPECT_TRUE(animator->hasParameter(name, ParameterType::Trigger)) << name;
    const auto clips = animator->graph()->clips();
    const auto attack = std::ranges::find(clips, "Saldiri", &AnimationClip::name);
    ASSERT_NE(attack, clips.end());
    // The whole `||` is the condition of the `?:`. Melee and leaping kinds need one VurusAni event
    // in the clip, neither none nor two, while ranged kinds and the samurai must have none.
    EXPECT_EQ(std::ranges::count((*attack)->events, "VurusAni", &AnimationEvent::name),
              expected.style == Style::Ranged || expected.samurai ? 0 : 1);
}

TEST_F(Creatures, EveryTemplateKeepsTheNameBoneColliderAndAnimatorRules)
{
    EXPECT_EQ(resources::paths<Object>("Creatures/").size(), std::size(enemies) + 1);
    for (const Expected& expected : enemies) {
        SCOPED_TRACE(expected.name);
        ASSERT_TRUE(load(expected.name));
        EXPECT_EQ(load(expected.name)->name, expected.name);
        const Ref<Object> enemy = spawn(expected.name);
        // Asserted together because the checks that follow go through these components without
        // testing them again.
        ASSERT_TRUE(enemy->get<EnemyAI>() && enemy->get<HealthSystem>() && enemy->get<NavAgent>());
        EXPECT_EQ(enemy->get<EnemyAI>()->attackStyle, expected.style);
        EXPECT_FALSE(enemy->get<DusmanSes>()->olum.empty());
        if (expected.death)
            EXPECT_EQ(TurBul(*enemy->get<EnemyAI>()), *expected.death);
        EXPECT_EQ(OlumPaletVeri::Bul(expected.name).has_value(), expected.palette);

        const Ref<SkinnedRenderer> skin = enemy->getInChildren<SkinnedRenderer>();
        EXPECT_EQ(countOf(enemy->getAllInChildren<Renderer>()), expected.renderers);
        EXPECT_THAT(skin->mesh->name, testing::StartsWith(expected.meshPrefix));
        EXPECT_EQ(skin->material()->shader()->name(), "ZIVO/DusmanLit");
        EXPECT_LE(skin->mesh->triangleCount(), expected.build == Giant ? 5000 : 750);
        expectBones(enemy, expected.build);
        expectCollider(enemy);
        expectAnimator(enemy, expected);
    }
}

TEST_F(Creatures, EveryKindClosesInAndLandsItsOwnAttack)
{
    bakeMesh();
    for (const Expected& expected : enemies) {
        SCOPED_TRACE(expected.name);
        // Refilled before each kind, so that the loss measured below belongs to this enemy and not
        // to the ones before it.
        health->Dirilt(health->maxHealth);
        const Ref<Object> enemy = spawn(expected.name, {0, 0, 9});
        const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
        // With touch damage at zero, merely walking into the player costs nothing and the loss has
        // to come from the attack.
        brain->touchDamage = 0;
        runUntil([&] { return lost(health) > 0; });
        // The run stops at the first loss of health, so exactly one blow or shot is compared with
        // `attackDamage`.
        EXPECT_EQ(lost(health), brain->attackDamage);
        destroyNow(enemy);
        // A shot still in flight outlives its shooter and could hit the player during the next
        // kind's turn.
        for (const Ref<Projectile>& shot : findAll<Projectile>())
            destroyNow(shot->object());
    }
}

TEST_F(Creatures, AShotLightsWhereItBreaksForAMoment)
{
    const std::vector<std::string> shots = resources::paths<Object>("Projectiles/");
    ASSERT_FALSE(shots.empty());
    for (const std::string& path : shots) {
        SCOPED_TRACE(path);
        const Ref<Object> shot = resources::loadTemplate(path);
        const Ref<Object> burst =
            clone(shot->get<Projectile>()->impactEffectTemplate, Vec3(0, 1, 5), Quat());
        const Ref<Light> flash = burst->get<Light>();
        ASSERT_TRUE(flash);
        runFrames(1);
        EXPECT_TRUE(flash->isEnabled());
        EXPECT_GT(flash->intensity, 1);
        runSeconds(0.2f);
        EXPECT_EQ(flash->intensity, 0);
        runSeconds(0.3f);
        // A Ref turns false once its object is destroyed. The burst must therefore have removed
        // itself about half a second after it was cloned.
        EXPECT_FALSE(burst) << "the burst outlives its shards";
    }
}

TEST_F(Creatures, EachRosterOpensWithTwoWalkersAndGainsAShooterAndAHeavy)
{
    for (const creatures::Roster& roster : creatures::rosters) {
        SCOPED_TRACE(roster.haritaId);
        int shooters = 0, heavies = 0;
        for (const creatures::RosterRow& row : roster.rows) {
            const Ref<Object> enemy = resources::loadTemplate(row.path);
            // A shooter is told by its reach of 10 or more, not by `attackStyle`, and a heavy by
            // 150 health or more. One row can count as both.
            const bool shoots = enemy->get<EnemyAI>()->attackRange >= 10;
            const bool isHeavy = enemy->get<HealthSystem>()->maxHealth >= 150;
            shooters += shoots;
            heavies += isHeavy;
            EXPECT_EQ(enemy->localScale(), Vec3(1));
            // Comparing addresses picks out rows 0 and 1, which works because the rows lie side by
            // side in one array.
            if (&row < &roster.rows[2])
                EXPECT_TRUE(row.minDakika == 0 && !shoots && !isHeavy) << row.path;
        }
        EXPECT_GT(shooters, 0);
        EXPECT_GT(heavies, 0);
    }
}

TEST_F(Creatures, TheHordeHasDistantAndFarMeshesThatKeepTheirBonesAndEyes)
{
    for (const creatures::Roster& roster : creatures::rosters) {
        for (const creatures::RosterRow& row : roster.rows) {
            SCOPED_TRACE(row.path);
            // Inactive objects are searched too, because this reads the template itself and not a
            // spawned clone.
            const Shared<Mesh> mesh = resources::loadTemplate(row.path)
                                          ->getInChildren<SkinnedRenderer>(Search::IncludeInactive)
                                          ->mesh;
            const SonsuzMeshVeri::Kayit* record = SonsuzMeshVeri::Bul(mesh);
            ASSERT_TRUE(record);
            // The lookup must lead to the same record from the full mesh and from either of its
            // coarser ones.
            EXPECT_EQ(SonsuzMeshVeri::Bul(record->lod1), record);
            EXPECT_LE(record->lod1->triangleCount(), 400);
            EXPECT_LT(record->lod1->triangleCount(), mesh->triangleCount());
            // Equal bind poses let the same bones drive either mesh, so one can be swapped for the
            // other on a living figure.
            EXPECT_EQ(record->lod1->bindPoses, mesh->bindPoses);
            EXPECT_THAT(record->lod1->glow, testing::Contains(testing::Gt(1)));
            EXPECT_TRUE(record->sinir.contains(mesh->bounds().center));
            // The far mesh is worth its place, and a far figure is still known by its eyes.
            ASSERT_TRUE(record->lod2);
            EXPECT_EQ(SonsuzMeshVeri::Bul(record->lod2), record);
            // Whole-number arithmetic rounds down: a distant mesh of 399 triangles allows 299 for
            // the far one.
            EXPECT_LE(record->lod2->triangleCount(), record->lod1->triangleCount() * 3 / 4);
            EXPECT_EQ(record->lod2Ucgen, record->lod2->triangleCount());
            EXPECT_EQ(record->lod2->bindPoses, mesh->bindPoses);
            EXPECT_THAT(record->lod2->glow, testing::Contains(testing::Gt(1)));
        }
    }
}

TEST_F(Creatures, TheDistantMeshesAreFoundInTheAssetRegisteredLast)
{
    const Shared<Mesh> mesh =
        load("Zombie")->getInChildren<SkinnedRenderer>(Search::IncludeInactive)->mesh;
    ASSERT_TRUE(SonsuzMeshVeri::Bul(mesh));

    // As another suite's set-up does: the records are made again, while the meshes stay shared.
    registerCreatures();
    // Holding the asset keeps its list alive while `record` is compared with the entries by
    // address.
    const Shared<SonsuzMeshVeri> now = resources::load<SonsuzMeshVeri>(SonsuzMeshVeri::YOL);
    const SonsuzMeshVeri::Kayit* record = SonsuzMeshVeri::Bul(mesh);
    ASSERT_TRUE(record);
    // Not a record of the asset that was let go, which the spawner would read freed.
    EXPECT_TRUE(std::ranges::any_of(now->kayitlar, [&](const auto& it) { return &it == record; }));
    EXPECT_EQ(record->mesh, mesh);
    EXPECT_EQ(SonsuzMeshVeri::Bul(record->lod1), record);
}

TEST_F(Creatures, TheZombieHasThreeMeshesOnOneSkeleton)
{
    Shared<Mesh> finer = spawn("Zombie")->getInChildren<SkinnedRenderer>()->mesh;
    EXPECT_EQ(resources::load<Mesh>("Zombi/LOD0"), finer);
    for (const char* path : {"Zombi/LOD1", "Zombi/LOD2"}) {
        const Shared<Mesh> coarser = resources::load<Mesh>(path);
        EXPECT_THAT(coarser->name, testing::StartsWith("zombie"));
        EXPECT_LT(coarser->triangleCount(), finer->triangleCount());
        EXPECT_EQ(coarser->bindPoses, finer->bindPoses);
        // Each mesh becomes the measure for the next, so the triangle counts must fall at every
        // step and not just below LOD0.
        finer = coarser;
    }
}

}  // namespace
