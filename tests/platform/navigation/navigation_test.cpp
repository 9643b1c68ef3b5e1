/*
 * Bakes a walkable mesh from simple scenery and checks that paths, queries, agents and obstacles
 * respect it. Scenery is built before bake() is called, since the mesh is queried straight
 * afterwards. Agents are then moved by running frames, and their positions are compared with
 * places worked out by hand from the block sizes. Obstacles are added after baking, so they have
 * to change a mesh that already exists.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

namespace {

void bake()
{
    Object::create("Navigation")->add<NavSurface>();
}

Ref<NavAgent> addAgent(Vec3 position)
{
    const Ref<Object> object = Object::create("Agent");
    object->setPosition(position);
    return object->add<NavAgent>();
}

/// A floor 40 m wide, split at z = 0 by a wall with a doorway from x = 8 to 12.
void buildTwoRooms()
{
    addFloor(40);
    // The blocks are given by centre and size, so this one fills x from -20 to 8 and the next x
    // from 12 to 20. Both are 1 m thick, with faces at z = -0.5 and 0.5.
    addBlock({-6, 2, 0}, {28, 4, 1});
    addBlock({16, 2, 0}, {8, 4, 1});
    bake();
}

TEST(Navigation, AnAgentWalksRoundAWallFacingItsWayAndStopsShort)
{
    buildTwoRooms();
    const Ref<NavAgent> agent = addAgent({0, 0, -5});
    agent->stoppingDistance = 2;
    ASSERT_TRUE(agent->setDestination({0, 0, 5}));
    // The straight line is 10 m, but the way leads through the doorway. Clearing the wall's corner
    // by half a metre gives about 9.4 + 2 + 9.4 = 20.8 m.
    EXPECT_NEAR(agent->remainingDistance(), 21, 1);

    runSeconds(1.5f);
    EXPECT_NEAR(length(agent->velocity()), agent->speed, 0.1f);
    EXPECT_LT(angleBetween(agent->forward(), agent->velocity()), 5);
    runSeconds(6);
    EXPECT_NEAR(distance(agent->position(), Vec3(0, 0, 5)), 2, 0.15f);
    EXPECT_THAT(agent->velocity(), isNear(Vec3(0)));
}

TEST(Navigation, AStoppedAgentKeepsItsPathAndADisabledOneLetsGo)
{
    buildTwoRooms();
    const Ref<NavAgent> agent = addAgent({0, 0, -5});
    agent->setDestination({5, 0, -5});
    agent->isStopped = true;
    runSeconds(1);
    EXPECT_THAT(agent->position(), isNear({0, 0, -5}));
    agent->isStopped = false;
    // The agent drops its path on arrival, so the loss of the path serves as the sign that it got
    // there.
    EXPECT_TRUE(runUntil([&] { return !agent->hasPath(); }, 4));
    EXPECT_THAT(agent->position(), isNear({5, 0, -5}, 0.1f));

    EXPECT_TRUE(NavAgent::anyRunning());
    agent->setEnabled(false);
    EXPECT_FALSE(NavAgent::anyRunning());
    // A disabled agent must leave its object alone: the height of 1 m stays as set, and no
    // destination is taken. Once enabled again, it settles on the floor at 0 plus the base offset
    // of 0.5.
    agent->object()->setPosition({-9, 1, 9});
    runFrames(5);
    EXPECT_FALSE(agent->setDestination(Vec3(0)));
    EXPECT_THAT(agent->position(), isNear({-9, 1, 9}));
    agent->baseOffset = 0.5f;
    agent->setEnabled(true);
    runFrames();
    EXPECT_THAT(agent->position(), isNear({-9, 0.5f, 9}));
    // An agent switched off with its object is off the mesh too.
    agent->object()->setActive(false);
    EXPECT_FALSE(NavAgent::anyRunning());
}

TEST(Navigation, WallsStopRaysMovesAndShovesButNotWarps)
{
    buildTwoRooms();
    // The hit lies at z = -1 and not at the wall's face at -0.5, because the mesh ends about half
    // a metre short of solids.
    EXPECT_THAT(navigation::raycast({0, 0, -5}, {0, 0, 5}).value(), isNear({0, 0, -1}, 0.3f));
    EXPECT_FALSE(navigation::raycast({10, 0, -5}, {10, 0, 5}));

    const Ref<NavAgent> agent = addAgent({0, 0, -3});
    agent->move({0, 0, 5});
    EXPECT_NEAR(agent->position().z, -1, 0.3f);
    // This moves the object behind the agent's back to z = 0.5, within the wall. The next frame
    // has to bring it back to the near side.
    agent->object()->move({1, 0, 1.5f});
    runFrames();
    EXPECT_THAT(agent->position(), isNear({1, 0, -1}, 0.3f));
    EXPECT_TRUE(agent->warp({0, 0.3f, 5}));
    EXPECT_THAT(agent->position(), isNear({0, 0, 5}));
    EXPECT_FALSE(agent->warp({99, 0, 0}));
}

TEST(Navigation, AGateCutsThePathUntilItOpens)
{
    buildTwoRooms();
    const Ref<Object> gate = Object::create("Gate");
    // The quarter turn lays the obstacle's 6.4 m length along x, from 6.8 to 13.2, which more than
    // covers the doorway.
    gate->setPose({10, 1.7f, 0}, euler(0, 90, 0));
    const Ref<NavObstacle> obstacle = gate->add<NavObstacle>();
    obstacle->size = {0.8f, 3.4f, 6.4f};
    EXPECT_EQ(navigation::findPath({10, 0, -5}, {10, 0, 5}).status, PathStatus::Partial);

    const Ref<NavAgent> agent = addAgent({10, 0, -5});
    agent->setDestination({10, 0, 5});
    runSeconds(4);
    EXPECT_LT(agent->position().z, -0.5f);

    obstacle->setEnabled(false);
    EXPECT_EQ(navigation::findPath({10, 0, -5}, {10, 0, 5}).status, PathStatus::Complete);
    // No new destination is set here. The agent that was held up must find the way through by
    // itself.
    runSeconds(4);
    EXPECT_THAT(agent->position(), isNear({10, 0, 5}, 0.2f));
}

TEST(Navigation, ALongSlantedObstacleIsCarvedWhereItStands)
{
    addFloor(80);
    bake();
    const Ref<Object> fence = Object::create("Fence");
    fence->setLocalPose(Vec3(0), euler(0, 45, 0), {2, 2, 70});
    fence->add<NavObstacle>();
    // The fence runs 35 m each way along the diagonal x = z, and 22 along both axes is 31 m out,
    // still inside it. The mirrored points lie in the box that bounds the fence along the axes, so
    // carving that box instead would remove them.
    for (const float along : {-22.0f, 7.0f, 22.0f}) {
        EXPECT_FALSE(navigation::nearestPoint({along, 0, along}, 1));
        EXPECT_TRUE(navigation::nearestPoint({along, 0, -along}, 1));
    }
}

TEST(Navigation, StairsLeadToAnUpperFloorAboveTheLowerOne)
{
    addFloor(60);
    // Step i is centred on y = 0 and 0.5 * i high, so its top is at 0.25 * i. The sixteenth
    // reaches 4 m and ends at z = 8.25, where the upper floor begins at the same height.
    for (int i = 1; i <= 16; ++i)
        addBlock({0, 0, 0.5f * static_cast<float>(i)}, {4, 0.5f * static_cast<float>(i), 0.5f});
    addBlock({0, 3.75f, 16.25f}, {20, 0.5f, 16});
    bake();
    // Both floors are within the 4 m reach, so the nearer one must win: from y = 1 they are 1 and
    // 3 m away, from y = 3 it is the reverse.
    EXPECT_THAT(navigation::nearestPoint({5, 1, 15}, 4).value(), isNear({5, 0, 15}));
    EXPECT_THAT(navigation::nearestPoint({5, 3, 15}, 4).value(), isNear({5, 4, 15}));

    const Ref<NavAgent> agent = addAgent({5, 0, 15});
    agent->setDestination({5, 4, 15});
    runSeconds(14);
    EXPECT_THAT(agent->position(), isNear({5, 4, 15}, 0.2f));
}

TEST(Navigation, OnlyStaticSolidsAreBakedAndTheyHaveNoInside)
{
    addFloor(60);
    // The block is 8 m high, so a mesh that took it for hollow would find floor and headroom
    // inside. Its middle is 5 m from the nearest side, beyond the search radius of 3.
    addBlock({-15, 4, 0}, {10, 8, 10});
    addColliderAt<BoxCollider>({15, 1, 0}, Vec3(4));
    addBlock({0, 1, 15}, Vec3(4))->setTrigger(true);
    bake();
    EXPECT_FALSE(navigation::nearestPoint({-15, 0, 0}, 3));
    EXPECT_TRUE(navigation::nearestPoint({15, 0, 0}, 0.2f));
    EXPECT_TRUE(navigation::nearestPoint({0, 0, 15}, 0.2f));
}

TEST(Navigation, APackChasesAMovingTargetOverHillsWithItsFeetOnTheGround)
{
    addHills();
    bake();
    const auto onHills = [](float x, float z) { return Vec3(x, hillHeight(x, z), z); };
    std::vector<Ref<NavAgent>> pack;
    for (int i = 0; i < 6; ++i)
        pack.push_back(addAgent(onHills(-30 + 2 * static_cast<float>(i), -30)));

    Vec3 target(0);
    for (int frame = 0; frame < 1200; ++frame) {
        // The target moves 1 m along x in 60 frames. Every agent gets a new destination each
        // frame, so finding a path again must not cost it its progress.
        target = onHills(static_cast<float>(frame) / 60, 0);
        for (const Ref<NavAgent>& agent : pack)
            agent->setDestination(target);
        runFrames();
        const Vec3 feet = pack.front()->position();
        ASSERT_NEAR(feet.y, hillHeight(feet.x, feet.z), 0.05f);
    }
    for (const Ref<NavAgent>& agent : pack) {
        EXPECT_LT(distance(agent->position(), target), 4);
        EXPECT_TRUE(agent == pack[0] || distance(agent->position(), pack[0]->position()) > 0.7f);
    }
}

TEST(Navigation, TheMeshComesAndGoesWithItsScene)
{
    scenes::add("Rooms", [] {
        // The agent is created before there is a mesh, and must still be on it once the scene has
        // loaded.
        addAgent({0, 0, -5});
        buildTwoRooms();
    });
    scenes::add("Bare", [] { addAgent({0, 3, 0}); });
    scenes::load("Rooms");
    scenes::finishPendingLoad();
    EXPECT_FALSE(navigation::vertices().empty());
    EXPECT_TRUE(findFirst<NavAgent>()->isOnMesh());

    scenes::load("Bare");
    runFrames(3);
    const Ref<NavAgent> agent = findFirst<NavAgent>();
    EXPECT_TRUE(navigation::vertices().empty());
    EXPECT_FALSE(agent->setDestination({5, 0, 5}));
    EXPECT_THAT(agent->position(), isNear({0, 3, 0}));
}

}  // namespace
