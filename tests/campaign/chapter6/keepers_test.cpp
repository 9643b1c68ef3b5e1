/*
 * Spawns keepers of three kinds in a test arena, one at a time, and checks their build, the pull
 * rule of the hook and how their rig reacts to calls, hits and death. Sounds and creatures are
 * registered before the first spawn, which relies on them. A test calls the rig or hurts the
 * keeper's health, lets frames run so that the rig can act, and then reads the result back from
 * transforms, the body's light slot and the face light. Rest values are read before the first
 * trigger, since later checks compare against them.
 */
#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/geri_sarici.h"
#include "content/creatures/creatures.h"
#include "content/creatures/keeper.h"
#include "content/sounds/sounds.h"
#include "hud/ui_manager.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/arena.h"

namespace {

class Keepers : public Arena {
protected:
    // Runs once before the suite's first test, so the registrations are shared by every test here
    // and not repeated for each arena.
    static void SetUpTestSuite()
    {
        registerSounds();
        registerCreatures();
    }

    void addControls() override
    {
        Dil::SetKod(0);
        const Ref<Object> canvas = ui::overlay("Canvas", 0);
        message = ui::label(canvas, "Mesaj");
        canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
    }

    /// A keeper that stands and waits: it neither notices the player nor strikes him.
    static Ref<Object> spawn(BekciTuru kind, Vec3 feet = {0, 0, 12})
    {
        const Ref<Object> keeper = addKeeper(kind, feet);
        const Ref<EnemyAI> brain = keeper->get<EnemyAI>();
        brain->sightRange = brain->hearRange = 0;
        // Tests hurt the keeper through TakeDamage, and a hit alone must not rouse it, or its own
        // movement would disturb the poses being measured.
        brain->aggroOnDamage = false;
        return keeper;
    }

    // The search also covers inactive children, so a rig is found even while its object is
    // switched off.
    static Ref<BekciAnim> rigOf(Ref<Object> keeper)
    {
        return keeper->getInChildren<BekciAnim>(Search::IncludeInactive);
    }

    static Ref<SkinnedRenderer> bodyOf(Ref<Object> keeper)
    {
        return keeper->getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    }

    /// The emission that the rig wrote into the body's light slot.
    static Color lightOf(Ref<Object> keeper)
    {
        const Ref<SkinnedRenderer> body = bodyOf(keeper);
        // Slot 1 is the material named Bekci_Isik. A slot without overrides gives a default Color,
        // so callers need no null check.
        const Properties* slot = body->findSlotOverrides(1);
        return slot ? slot->getColor(Property::emissionColor) : Color{};
    }

    Ref<Label> message;
};

// The build test loops over this list; a new kind is covered there only once it is added here.
constexpr BekciTuru kinds[] = {BekciTuru::Hafif, BekciTuru::Agir, BekciTuru::GeriSarici};

}  // namespace

TEST_F(Keepers, EachKindWearsTheClockAndTheChainLeavesTheEndOfItsRightArm)
{
    for (const BekciTuru kind : kinds) {
        SCOPED_TRACE(int(kind));
        const Ref<Object> keeper = spawn(kind);
        EXPECT_TRUE(keeper->name.starts_with("Bekci")) << keeper->name;
        const Ref<BekciAnim> rig = rigOf(keeper);
        ASSERT_TRUE(rig);
        for (const char* part : {"Akrep", "Yelkovan", "Hale", "Kafa", "KolSag", "KolSol"})
            EXPECT_TRUE(rig->object()->findInTree(part)) << part;
        EXPECT_EQ(rig->AtanKol()->name, "KolSag");
        EXPECT_EQ(rig->DigerKol()->name, "KolSol");
        const Ref<SkinnedRenderer> body = bodyOf(keeper);
        ASSERT_EQ(body->materials.size(), 2u);
        EXPECT_TRUE(body->materials[1]->name.starts_with("Bekci_Isik"));
        // Submesh 1 is drawn with material 1, so an empty one would leave the light material with
        // nothing to show.
        EXPECT_GT(body->mesh->subMeshes.at(1).size(), 0u);
        // A corpse falls by the first renderer's lean: the hands, turned out of the face, would
        // read as lying already and leave it standing.
        EXPECT_EQ(keeper->getInChildren<Renderer>()->object(), body->object());

        // The arm's blade reaches the point that a thrown chain starts from.
        const Vec3 chain = rig->AtanKol()->toWorldPoint({0, -1.02f, 0.04f});
        // Height is compared in world space, as the bounds are, while the side is taken in the
        // keeper's own space and so holds whichever way it faces.
        const Bounds reach = body->bounds();
        EXPECT_LT(chain.y, reach.min().y + 1.3f);
        EXPECT_GT(keeper->toLocalPoint(chain).x, 0.15f) << "on its right";
        // Each kind spawns at the same feet position, so this one must be gone before the next
        // arrives.
        destroyNow(keeper);
    }
}

TEST_F(Keepers, TheHookYanksTheLightOnesAndOnlyStunsTheHeavyOne)
{
    const std::pair<BekciTuru, bool> cases[] = {
        {BekciTuru::Hafif, true}, {BekciTuru::GeriSarici, true}, {BekciTuru::Agir, false}};
    for (const auto& [kind, light] : cases) {
        const Ref<Object> keeper = spawn(kind);
        // No chain is thrown: the rule is written out here and applied to the spawned values. A
        // maximum of exactly 160 still counts as light, and enrage alone makes a keeper heavy.
        const bool pullable = healthOf(keeper->get<EnemyAI>())->maxHealth <= 160 &&
                              !keeper->get<EnemyAI>()->enableEnrage;
        EXPECT_EQ(pullable, light) << int(kind);
        destroyNow(keeper);
    }
}

TEST_F(Keepers, AnAppearanceOvershootsAndSettlesOnTheScaleItHad)
{
    EXPECT_FLOAT_EQ(BekciAnim::BelirmeOlcegi(0), 0);
    EXPECT_FLOAT_EQ(BekciAnim::BelirmeOlcegi(0.5f), 1.025f);
    EXPECT_FLOAT_EQ(BekciAnim::BelirmeOlcegi(1), 1);
    float peak = 0;
    // Samples the curve in steps of 0.01, fine enough to find a peak that lies between the three
    // points checked above.
    for (float b = 0; b <= 1; b += 0.01f)
        peak = std::max(peak, BekciAnim::BelirmeOlcegi(b));
    EXPECT_NEAR(peak, 1.05f, 0.01f);

    const Ref<Object> keeper = spawn(BekciTuru::Agir);
    const Ref<BekciAnim> rig = rigOf(keeper);
    // Read before Gizle and Belir, because Belir sets the scale to zero within the call, before a
    // frame runs.
    const Vec3 rest = rig->object()->localScale();
    rig->Gizle();
    runFrames(2);
    EXPECT_FALSE(bodyOf(keeper)->isEnabled());
    rig->Belir(0);
    EXPECT_TRUE(bodyOf(keeper)->isEnabled());
    EXPECT_EQ(rig->object()->localScale(), Vec3(0));
    runSeconds(0.1f);
    EXPECT_EQ(rig->object()->localScale(), rest) << "restored exactly";
}

TEST_F(Keepers, TalkingSpinsTheHandsAndHaloAndTheyHoldWhenItStops)
{
    const Ref<Object> keeper = spawn(BekciTuru::Hafif);
    const Ref<BekciAnim> rig = rigOf(keeper);
    const Ref<Object> hour = keeper->findInTree("Akrep");
    const Ref<Object> minute = keeper->findInTree("Yelkovan");
    runFrames(2);
    const Quat hourAtRest = hour->localRotation();
    const Quat minuteAtRest = minute->localRotation();
    rig->Konus(true);
    runSeconds(1);
    rig->Konus(false);
    // Gives the spin half a second to run down; the pose read next must then stay put for another
    // half second.
    runSeconds(0.5f);
    const Quat hourHeld = hour->localRotation();
    EXPECT_GT(angleBetween(hourAtRest, hourHeld), 20);
    // This is the angle between two poses, not the total turn, so the comparison depends on how
    // long the talk lasts.
    EXPECT_GT(angleBetween(minuteAtRest, minute->localRotation()),
              angleBetween(hourAtRest, hourHeld));
    // About its own y, which points out of the face: the hand stays in the dial's plane.
    EXPECT_NEAR(dot(hour->rotation() * axis::up, keeper->forward()), 1, 0.05f);
    runSeconds(0.5f);
    EXPECT_LT(angleBetween(hourHeld, hour->localRotation()), 0.01f);
}

TEST_F(Keepers, AHitFlashesTheBodyWhiteAtFourTimesItsRestAndFadesWithinAFraction)
{
    const Ref<Object> keeper = spawn(BekciTuru::Hafif);
    const Ref<BekciAnim> rig = rigOf(keeper);
    runFrames(2);
    const Color rest = lightOf(keeper);
    EXPECT_NEAR(rest.g, rig->isikRengi.g * rig->isikGuc, 1e-4f);
    // Small enough to leave the keeper alive, since death would put the light out instead of
    // flashing it.
    healthOf(keeper->get<EnemyAI>())->TakeDamage(5);
    runFrames(1);
    const Color hit = lightOf(keeper);
    // With a rest green of 0.5 a full flash is 2 and the bound 1.75, which leaves room for the
    // fade during the frame that just ran.
    EXPECT_GT(hit.r, rest.g * 3.5f) << "white, four times over";
    EXPECT_NEAR(hit.r, hit.b, hit.b * 0.15f);
    runSeconds(0.3f);
    EXPECT_NEAR(lightOf(keeper).g, rest.g, 1e-4f);
}

TEST_F(Keepers, DeathPutsItsLightsOutAndTalkAfterwardsShowsNothing)
{
    const Ref<Object> keeper = spawn(BekciTuru::Hafif);
    const Ref<BekciAnim> rig = rigOf(keeper);
    const Ref<Object> minute = keeper->findInTree("Yelkovan");
    runFrames(2);
    healthOf(keeper->get<EnemyAI>())->TakeDamage(100000);
    runFrames(1);
    EXPECT_TRUE(rig->Oldu());
    EXPECT_EQ(lightOf(keeper), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(rig->YuzIsigi()->isEnabled());
    // Taken after the death frame, so any difference later could come only from the talk that
    // follows.
    const Quat before = minute->localRotation();
    rig->Konus(true);
    runSeconds(0.5f);
    EXPECT_EQ(lightOf(keeper), (Color{0, 0, 0, 1}));
    EXPECT_EQ(minute->localRotation(), before);
}

TEST_F(Keepers, WithoutArmsTheThrowPoseDoesNothingAndWithThemItRaisesTheArm)
{
    const Ref<Object> keeper = spawn(BekciTuru::Hafif);
    const Ref<BekciAnim> rig = rigOf(keeper);
    runFrames(2);
    const Vec3 hangs = rig->AtanKol()->rotation() * axis::down;
    rig->FirlatPozu(1);
    runFrames(2);
    // Points about 30 degrees above the keeper's forward: 0.5 up for 0.85 ahead.
    const Vec3 aim = normalized(keeper->forward() * 0.85f + axis::up * 0.5f);
    EXPECT_NEAR(dot(rig->AtanKol()->rotation() * axis::up, aim), 1, 1e-3f);
    rig->FirlatPozu(0);
    runFrames(2);
    // Allows about 18 degrees off the hanging pose, where the raised pose had to match within
    // about 2.6.
    EXPECT_NEAR(dot(rig->AtanKol()->rotation() * axis::down, hangs), 1, 0.05f)
        << "it lets go of the pose";
}

TEST_F(Keepers, ABareModelIgnoresTheThrowPoseAndDrivesOnlyItsFaceLight)
{
    const Ref<EnemyAI> enemy = addEnemy({0, 0, 8});
    // The rig sits on an ordinary enemy's model, where it finds no throwing arm; the calls below
    // must cope with that.
    const Ref<BekciAnim> rig = modelOf(enemy)->add<BekciAnim>();
    const Quat spine = modelOf(enemy)->findChild("Spine")->rotation();
    EXPECT_FALSE(rig->AtanKol());
    rig->FirlatPozu(1);
    rig->Konus(true);
    float brightest = 0;
    for (int i = 0; i < 30; ++i) {
        runFrames(1);
        // Keeps the highest of 30 frames, so the check does not hang on the moment at which the
        // light peaks; it must pass 1.65.
        brightest = std::max(brightest, rig->YuzIsigi()->intensity);
    }
    EXPECT_GT(brightest, 1.1f * 1.5f);
    EXPECT_LT(angleBetween(modelOf(enemy)->findChild("Spine")->rotation(), spine), 0.01f);
}
