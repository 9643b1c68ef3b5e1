#include "campaign/chapter1_2/boss_fight.h"
#include "campaign/story/bolge_uyandirici.h"
#include "campaign/story/direk_kosulu.h"
#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"
#include "campaign/story/zincir_kaynak.h"
#include "campaign/story/zincir_pusulasi.h"
#include "campaign/story/zincir_rehberi.h"
#include "content/props/campaign_props.h"
#include "content/props/chain_resource.h"
#include "hud/ui_manager.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/sprite.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "support/bare_player.h"
#include "support/held_axe.h"

namespace {

/// The gate stands 20 m ahead of the player; the posts go where each test wants them.
class ChainGate : public BarePlayer {
protected:
    void addControls() override
    {
        BarePlayer::addControls();
        registerChainResource();
        Dil::SetKod(0);
        const Ref<Object> canvas = ui::overlay("Canvas", 0);
        message = ui::label(canvas, "Mesaj");
        canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
        gate = addChainGate({0, 0, 20});
    }

    Ref<ZincirDiregi> addPost(Vec3 position, ChainPostSetup setup = {})
    {
        setup.sira = countOf(gate->direkler) + 1;
        return addChainPost(gate, position, setup);
    }

    void face(Vec3 point) const
    {
        player->setRotation(lookRotation(flat(point - player->position())));
    }

    Ref<Object> button() const
    {
        return findObject("Canvas/ZincirButonu", Search::IncludeInactive);
    }

    Ref<Label> message;
    Ref<ZincirKapisi> gate;
};

}  // namespace

TEST_F(ChainGate, APostIsStruckFromWithinReachOnTheGroundAndOnlyWhenFaced)
{
    struct Case {
        Vec3 post;
        float yawAway;  ///< Degrees between the view and the post's bearing.
        bool strikeable;
    };
    const Case cases[] = {
        {{0, 5, 3.3f}, 0, true},   // 5 m up, but its reach is measured on the ground
        {{0, 0, 3.5f}, 0, false},  // out of reach
        {{0, 0, 3}, 65, true},
        {{0, 0, 3}, 70, false},  // a cosine of 0.34
    };
    for (const Case& c : cases) {
        const Ref<ZincirDiregi> post = addPost(c.post);
        player->setRotation(euler(0, c.yawAway, 0));
        runFrames(2);
        EXPECT_EQ(post->VurulabilirMi(), c.strikeable) << c.post.z << " m, " << c.yawAway << "°";
        destroyNow(post->object());
        gate->direkler.clear();
    }
}

TEST_F(ChainGate, TheButtonPullsTheFacedPostOnceAndGivesTheControlsBack)
{
    const Ref<ZincirDiregi> post = addPost({1, 0, 2.5f});
    addPost({-40, 0, 40});
    face(post->position());
    const Quat view = player->rotation();
    const Vec3 eyeAt = eye->localPosition();
    runFrames(2);
    ASSERT_TRUE(button()->isActive());

    button()->get<Button>()->clicked.raise();
    button()->get<Button>()->clicked.raise();
    EXPECT_TRUE(post->CekimAktif());
    EXPECT_FALSE(button()->isActive());
    EXPECT_FALSE(body->isEnabled());
    runSeconds(0.1f);
    EXPECT_FLOAT_EQ(clocks::scale(), 0.45f);

    // About a second of real time, whatever the slow motion.
    runSeconds(0.95f);
    EXPECT_TRUE(post->Kirildi());
    runSeconds(0.2f);
    EXPECT_FALSE(post->CekimAktif());
    EXPECT_EQ(clocks::scale(), 1);
    EXPECT_TRUE(body->isEnabled() && look->isEnabled());
    EXPECT_LT(angleBetween(player->rotation(), view), 0.01f);
    EXPECT_NEAR(distance(eye->localPosition(), eyeAt), 0, 1e-4f);
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_EQ(gate->KirilanSayisi(), 1);
    EXPECT_EQ(message->text, "ZİNCİR KOPTU   1 / 2");
}

TEST_F(ChainGate, EachBrokenPostRaisesTheGateAlongItsCurveAndDropsItsLock)
{
    std::vector<Ref<ZincirDiregi>> posts;
    for (int i = 0; i < 4; ++i)
        posts.push_back(addPost({-30.0f + 20 * i, 0, 40}));
    runFrames();
    const Ref<Object> thirdLock = gate->kilitler[2];

    const float heights[] = {1.942f, 2.418f, 2.996f, 4.9f};
    // Broken out of order: the lock that falls is the post's own.
    const int order[] = {0, 1, 3, 2};
    for (int k = 0; k < 4; ++k) {
        posts[order[k]]->Kir();
        EXPECT_NEAR(gate->HedefY(), heights[k], 1e-3f) << k + 1 << " broken";
    }
    runSeconds(0.3f);
    EXPECT_FALSE(thirdLock->parent());
    EXPECT_FALSE(thirdLock->get<RigidBody>()->isKinematic);
    // Its box is its own size, not a cube of a metre.
    const Vec3 box = thirdLock->get<BoxCollider>()->size();
    EXPECT_LT(std::max({box.x, box.y, box.z}), 0.9f);
    runSeconds(3.2f);
    EXPECT_TRUE(thirdLock->get<RigidBody>()->isKinematic);
    EXPECT_NEAR(gate->object()->localPosition().y, 4.9f, 0.01f);
}

TEST_F(ChainGate, AFallenLockLyingInTheGatewayHoldsNoOneOnTheWayBack)
{
    const Ref<ZincirDiregi> post = addPost({-10, 0, 40});
    runFrames();
    const Ref<Object> lock = gate->kilitler[0];
    post->Kir();
    runSeconds(3.5f);
    ASSERT_TRUE(lock->get<RigidBody>()->isKinematic);
    // However it came to rest: here standing on its end in the middle of the gateway, higher than
    // a step.
    const Ref<BoxCollider> box = lock->get<BoxCollider>();
    const float scale = lock->worldScale().y;
    ASSERT_GT(box->size().y * scale, 0.5f);
    lock->setPose({0, (box->size().y / 2 - box->center().y) * scale, 17.5f}, Quat());
    runFrames(2);
    const Vec3 lying = lock->position();

    // Straight back across it, out through the gateway.
    player->setPosition({lying.x, 0, lying.z + 1.2f});
    runFrames(2);
    const Ref<CharacterController> feet = player->get<CharacterController>();
    for (int i = 0; i < 30; ++i) {
        feet->move({0, 0, -0.1f});
        runFrames(1);
    }
    EXPECT_LT(player->position().z, lying.z - 1.2f);
}

TEST_F(ChainGate, TheLastOfThreePostsOpensItFullyAtTheCurvesThirdStep)
{
    std::vector<Ref<ZincirDiregi>> posts;
    for (const float x : {-20.0f, 0.0f, 20.0f})
        posts.push_back(addPost({x, 0, 40}));
    runFrames();
    const Ref<ZincirRehberi> guide = gate->rehber;
    for (const Ref<ZincirDiregi>& post : posts)
        post->Kir();
    EXPECT_TRUE(gate->TamamenAcik());
    EXPECT_NEAR(gate->HedefY(), 2.996f, 1e-3f);
    EXPECT_EQ(guide->Hedef(), gate->object());
    EXPECT_TRUE(gate->get<NavObstacle>()->isEnabled());
    runSeconds(0.5f);
    EXPECT_FALSE(gate->get<NavObstacle>()->isEnabled());
    EXPECT_EQ(message->text, "MÜHÜR KIRILDI - ARENA AÇIK");

    const std::string before = message->text;
    gate->Interact(player);
    EXPECT_EQ(message->text, before);
}

TEST_F(ChainGate, TheReminderRepeatsFasterCloseToTheGateAndTellsWhereTheNearestPostIs)
{
    addPost({30, 0, 30});
    struct Case {
        float distance;
        int reminders;  ///< In 12 s.
    };
    const Case cases[] = {{4, 5}, {7, 2}, {10.5f, 0}};
    for (const Case& c : cases) {
        player->setPosition({0, 0, 20 - c.distance});
        int heard = 0;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            message->text.clear();
            runFrames();
            heard += message->text.starts_with("ZİNCİRLERİ KIR");
        }
        EXPECT_EQ(heard, c.reminders) << c.distance << " m";
        runSeconds(7);
    }
    player->setPosition({0, 0, 16});
    runSeconds(3);
    gate->Interact(player);
    // North-east of the player, 33.1 m away on the ground.
    EXPECT_EQ(message->text, "ZİNCİRLERİ KIR   0 / 1\nKUZEYDOGU YONUNDE - 33 m");
}

TEST(ChainGateBearing, NamesTheEightDirectionsWithHalvesToEven)
{
    struct Case {
        float dx;
        float dz;
        std::string_view name;
    };
    const Case cases[] = {
        {0, 1, "KUZEY"},
        {1, 1, "KUZEYDOGU"},
        {1, 0, "DOGU"},
        {1, -1, "GUNEYDOGU"},
        {0, -1, "GUNEY"},
        {-1, -1, "GUNEYBATI"},
        {-1, 0, "BATI"},
        {-1, 1, "KUZEYBATI"},
        // 22.5° lies halfway: it goes to the even index, north.
        {std::tan(22.5f * degToRad), 1, "KUZEY"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZincirKapisi::YonAdi(c.dx, 5, c.dz), c.name) << c.dx << ", " << c.dz;
}

TEST_F(ChainGate, ABrokenPostGoesDarkLetsItsChainFallAndWakesHellOnce)
{
    const Ref<Object> ambush = Object::create("Pusu");
    ambush->setActive(false);
    const Ref<BolgeUyandirici> zone = addWakeZone({50, 0, 50}, 1);
    const Ref<Light> lamp = addPointLight(Object::create("Lamba"), colors::white, 1, 5);
    const Ref<ZincirDiregi> post =
        addPost({5, 0, 5}, {.pusuDusmanlari = {ambush}, .cehennemUyansin = true});
    runFrames();
    // The chain glows hot in a material of its own, which its fall cools and fades.
    const Shared<Material> iron = post->zincir->halkaMat;
    ASSERT_TRUE(iron);
    EXPECT_NE(iron, ZincirKaynak::Yukle()->halkaMat);
    EXPECT_GT(iron->emission().r, 0.3f);
    EXPECT_FALSE(post->zincir->Halkalar().empty());

    post->Kir();
    post->Kir();
    EXPECT_EQ(message->text, "ZİNCİR KOPTU   1 / 1");
    EXPECT_TRUE(ambush->isActive());
    EXPECT_TRUE(zone->Uyandi());
    EXPECT_EQ(findAll<PostVolume>().size(), 1u);
    EXPECT_EQ(post->govdeRenderer->material()->emission(), colors::black);
    runSeconds(2.3f);
    // Hell's word follows the gate's, which would have hidden it at once, when the lights are red.
    EXPECT_EQ(message->text, "CEHENNEM UYANDI");
    EXPECT_FALSE(post->akkorIsik->isEnabled());
    EXPECT_NEAR(findFirst<PostVolume>()->weight, 1, 1e-4f);
    EXPECT_NEAR(lamp->color.g, lerp(1.0f, 0.22f, 0.85f), 0.01f);
    // Its ends lie on the post and the gate; all between reaches the floor.
    const std::vector<Vec3>& chain = post->zincir->noktalar;
    for (int i = 2; i < countOf(chain) - 2; ++i)
        EXPECT_NEAR(chain[i].y, 0.06f, 1e-3f) << "point " << i;
    EXPECT_EQ(iron->emission(), colors::black);
    EXPECT_EQ(iron->color().a, 1);
    runSeconds(4);
    EXPECT_LT(iron->color().a, 0.5f);
    EXPECT_EQ(iron->blend, Blend::Alpha);
    EXPECT_TRUE(post->zincir->isEnabled());
    runSeconds(2);
    EXPECT_FALSE(post->zincir->isEnabled());
}

TEST_F(ChainGate, AChainIsSlungOverTheWallsOnItsWayAndSagsBetweenThem)
{
    const Vec3 wallTop{10, 6, 40};
    const Ref<ZincirDiregi> post = addPost({20, 0, 60}, {.zincirYolu = {wallTop}});
    const std::vector<Vec3>& chain = post->zincir->noktalar;
    ASSERT_GE(chain.size(), 16u);
    EXPECT_EQ(chain.front(), post->zincirUcu->position());
    EXPECT_EQ(chain.back(), gate->zincirKanca->position());
    const auto onWall = std::ranges::find(chain, wallTop);
    ASSERT_NE(onWall, chain.end());
    // Each span hangs well below the straight line between its two supports.
    const auto middle = [](Vec3 a, Vec3 b) { return (a.y + b.y) / 2; };
    const auto wall = onWall - chain.begin();
    EXPECT_LT(chain[wall / 2].y, middle(chain.front(), wallTop) - 0.5f);
    EXPECT_LT(chain[(wall + countOf(chain) - 1) / 2].y, middle(wallTop, chain.back()) - 0.5f);
}

TEST_F(ChainGate, AGuardedPostStaysLockedUntilItsGuardsAreDead)
{
    const Ref<HealthSystem> guard = addDummy({10, 0, 0}, 10);
    const Ref<HealthSystem> fallen = addDummy({12, 0, 0}, 10);
    fallen->TakeDamage(99);
    const Ref<ZincirDiregi> post = addPost({0, 0, 2}, {.muhafizlar = {guard, fallen}});
    const Ref<ZincirDiregi> free = addPost({-6, 0, 2}, {.muhafizlar = {fallen}});
    runFrames(2);
    EXPECT_TRUE(free->isEnabled());
    EXPECT_FALSE(post->VurulabilirMi());
    EXPECT_EQ(post->akkorIsik->color, (Color{0.25f, 0.28f, 0.35f, 1}));
    EXPECT_EQ(message->text, "ÖNCE MUHAFIZLARI TEMİZLE");

    guard->TakeDamage(99);
    runFrames();
    EXPECT_TRUE(post->get<DirekKosulu>()->Acildi());
    EXPECT_TRUE(post->VurulabilirMi());
    EXPECT_EQ(message->text, "MÜHÜR ZAYIFLADI");
}

// Near chains and far ones, high and low on the screen: the axe never leaves the hand.
TEST_F(ChainGate, TheAxeIsHeldInTheFistThroughTheWholeSwing)
{
    const Ref<FinisherSystem> finisher = player->add<FinisherSystem>();
    finisher->weaponHolder = Object::create("Gun", eye);
    giveArmsAndAxe(*finisher, eye);
    for (const Vec3 chain : {Vec3(0, 0, 2.5f), Vec3(0.8f, 3, 3), Vec3(-1, -1, 1.5f)}) {
        const Ref<ZincirDiregi> post = addPost(chain);
        face(post->position());
        runFrames();
        post->BaltayiSavur();
        float worst = 0;
        int shown = 0;
        for (int frame = 0; post->CekimAktif() && frame < 120; ++frame) {
            runFrames();
            if (finisher->axeRig->isActive()) {
                worst = std::max(worst, fistFromHaft(*finisher));
                ++shown;
            }
        }
        EXPECT_LT(worst, 0.035f) << chain.y << ", " << chain.z;
        EXPECT_GT(shown, 30);
        EXPECT_FALSE(finisher->finisherArms->isActive());
        destroyNow(post->object());
        gate->direkler.clear();
    }
}

TEST_F(ChainGate, AStuckPullIsUndoneAfterSixSeconds)
{
    const Ref<ZincirDiregi> post = addPost({0, 0, 2.5f});
    face(post->position());
    runFrames();
    post->BaltayiSavur();
    post->stopAllSequences();  // as when its sequence is lost
    runSeconds(5.5f);
    EXPECT_FALSE(body->isEnabled());
    runSeconds(0.6f);
    EXPECT_FALSE(post->CekimAktif());
    EXPECT_TRUE(body->isEnabled() && look->isEnabled());
    EXPECT_EQ(clocks::scale(), 1);
    EXPECT_TRUE(post->VurulabilirMi());
}

TEST_F(ChainGate, TheCompassDistanceStartsClearOfItsArrowWhicheverWayItPoints)
{
    addPost({0, 0, 88});
    runSeconds(0.5f);
    const Ref<Object> compass = findObject("Canvas/ZincirPusulasi");
    const Ref<UiRect> arrow = compass->findChild("Ok")->get<UiRect>();
    const Ref<Label> metres = compass->findChild("Mesafe")->get<Label>();
    ASSERT_EQ(metres->text, "88m");
    // The drawn triangle of the arrow's picture: its tip and the two ends of its base.
    const Vec2 triangle[] = {{0, 17}, {-8.2f, -12.9f}, {8.2f, -12.9f}};
    for (const float yaw : {0.0f, 45.0f, 90.0f, -90.0f, 180.0f}) {
        player->setRotation(euler(0, yaw, 0));
        runFrames();
        float arrowRight = -infinity;
        for (const Vec2 corner : triangle)
            arrowRight = std::max(arrowRight, arrow->toScreen(corner).x);
        const float textLeft = metres->screenTextBounds().min().x;
        EXPECT_GT(textLeft, arrowRight) << "facing " << yaw;
    }
}

// Turned aside, a head about as wide as it is tall has three corners alike, and reads as pointing
// the way of one of its base corners: behind the player and to his right, it read as pointing left.
TEST(ChainCompassArrow, HasOneTipFarBeyondItsOtherCorners)
{
    const Texture& picture = *ZincirPusulasi::OkSprite()->texture;
    std::vector<Vec2> drawn;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y).a > 0.5f)
                drawn.push_back({x + 0.5f, y + 0.5f});
        }
    }
    ASSERT_FALSE(drawn.empty());
    Vec2 middle{0};
    for (const Vec2 texel : drawn)
        middle += texel / float(drawn.size());
    // How far the picture reaches towards its tip, up, and towards anything else.
    float tip = 0;
    float otherCorners = 0;
    for (const Vec2 texel : drawn) {
        const Vec2 out = texel - middle;
        const float offUp = glm::degrees(std::acos(std::clamp(out.y / length(out), -1.f, 1.f)));
        if (offUp < 30)
            tip = std::max(tip, length(out));
        else if (offUp > 60)
            otherCorners = std::max(otherCorners, length(out));
    }
    EXPECT_GT(tip, 1.4f * otherCorners);
}

TEST_F(ChainGate, TheGuideGlidesOverTheNearestPostAndTheCompassFadesNearIt)
{
    const Ref<ZincirDiregi> near = addPost({0, 0, 12.5f});
    const Ref<ZincirDiregi> far = addPost({-20, 0, 0});
    // The guide looks again every 0.6 s, and glides for 0.55 s.
    runSeconds(1.3f);
    const Ref<ZincirRehberi> guide = gate->rehber;
    EXPECT_EQ(guide->Hedef(), near->object());
    EXPECT_NEAR(flatDistance(guide->position(), near->position()), 0, 1e-3f);
    EXPECT_NEAR(guide->position().y, 3.4f, 0.36f);

    const Ref<Object> compass = findObject("Canvas/ZincirPusulasi");
    const Ref<Label> metres = compass->findChild("Mesafe")->get<Label>();
    EXPECT_EQ(metres->text, "12m");  // 12.5 goes to the even neighbour
    player->setPosition({0, 0, -1});
    runFrames(2);
    EXPECT_EQ(metres->text, "14m");
    player->setPosition({0, 0, 12.5f - 6.9f});
    runSeconds(0.5f);
    EXPECT_EQ(compass->get<UiGroup>()->alpha, 0);
    player->setPosition({0, 0, 12.5f - 7});
    runSeconds(0.5f);
    EXPECT_EQ(compass->get<UiGroup>()->alpha, 1);
    // The near post lies straight ahead; the arrow turns right as the player turns left.
    player->setRotation(euler(0, -90, 0));
    runFrames();
    EXPECT_NEAR(compass->findChild("Ok")->localEuler().z, 270, 0.1f);

    near->Kir();
    EXPECT_EQ(guide->Hedef(), far->object());
    EXPECT_TRUE(guide->Kayiyor());
    runSeconds(0.6f);
    EXPECT_FALSE(guide->Kayiyor());
    EXPECT_NEAR(flatDistance(guide->position(), far->position()), 0, 1e-3f);
}

// Past the open gate the way goes on, and an arrow back to it would turn the player round.
TEST_F(ChainGate, TheCompassLeadsToTheGateAndLeavesOnceThePlayerHasComeToIt)
{
    const Ref<ZincirDiregi> post = addPost({-30, 0, 0});
    const Ref<UiGroup> compass = findObject("Canvas/ZincirPusulasi")->get<UiGroup>();
    const Ref<Label> metres = findObject("Canvas/ZincirPusulasi/Mesafe")->get<Label>();
    // Close to the gate while a post still holds: the compass goes on pointing at the post.
    player->setPosition({0, 0, 16});
    runSeconds(0.5f);
    EXPECT_EQ(compass->alpha, 1);

    player->setPosition({0, 0, -10});
    post->Kir();
    runSeconds(0.5f);
    EXPECT_EQ(compass->alpha, 1);
    EXPECT_EQ(metres->text, "30m");
    player->setPosition({0, 0, 15});
    runSeconds(0.5f);
    EXPECT_EQ(compass->alpha, 0);
    for (const Vec3 beyond : {Vec3{0, 0, 40}, Vec3{0, 0, -10}}) {
        player->setPosition(beyond);
        runSeconds(0.5f);
        EXPECT_EQ(compass->alpha, 0) << "at z " << beyond.z;
    }
}

namespace {

/// A level with a boss, whose fight is there from the start as the compass is.
class ChainGateBeforeABoss : public ChainGate {
protected:
    void addControls() override
    {
        fight = Object::create("Boss")->add<BossFight>();
        ChainGate::addControls();
    }

    Ref<BossFight> fight;
};

}  // namespace

// A boss's bar takes the top of the screen: the compass steps down under it and back once it goes.
TEST_F(ChainGateBeforeABoss, TheCompassStepsDownUnderTheBarWhileItShows)
{
    addPost({0, 0, 40});
    runSeconds(0.5f);
    ASSERT_TRUE(fight->barKok);
    const Ref<UiRect> compass = findObject("Canvas/ZincirPusulasi")->get<UiRect>();
    const Ref<UiRect> bar = fight->barKok->get<UiRect>();
    const float upTop = compass->screenBounds().max().y;

    fight->barKok->setActive(true);
    runFrames();
    EXPECT_LT(compass->screenBounds().max().y, bar->screenBounds().min().y);

    fight->barKok->setActive(false);
    runFrames();
    EXPECT_FLOAT_EQ(compass->screenBounds().max().y, upTop);
}

namespace {

struct Checkpoint {
    std::optional<Vec3> where;
    std::string_view scene;  ///< Empty for this one.
    bool gateOpen;
};

/// The level starts again at a checkpoint, with two posts out in the field and the gate shutting
/// off the ground from z 21 on.
class ChainGateAtACheckpoint : public ChainGate, public testing::WithParamInterface<Checkpoint> {
protected:
    virtual Checkpoint checkpoint() const { return GetParam(); }

    void addControls() override
    {
        const Checkpoint c = checkpoint();
        if (c.where)
            KontrolNoktasi::Kaydet(c.scene.empty() ? scenes::currentName() : c.scene, *c.where);
        ChainGate::addControls();
        gate->muhurluAlan = Bounds::between({-10, -2, 21}, {10, 10, 60});
        for (const Vec3 post : {Vec3{-30, 0, 0}, Vec3{30, 0, 10}})
            addPost(post);
        if (c.where)
            player->setPosition(*c.where);
    }

    void TearDown() override { KontrolNoktasi::Temizle(); }
};

class ChainGateBeyondIt : public ChainGateAtACheckpoint {
protected:
    Checkpoint checkpoint() const override { return {Vec3{0, 0, 40}, {}, true}; }
};

}  // namespace

// Only a checkpoint of this scene in the ground behind the gate tells that its chains were broken.
TEST_P(ChainGateAtACheckpoint, StartsOpenOnlyWhenTheCheckpointLiesBeyondIt)
{
    EXPECT_EQ(gate->TamamenAcik(), GetParam().gateOpen);
    EXPECT_EQ(gate->get<NavObstacle>()->isEnabled(), !GetParam().gateOpen);
    runSeconds(0.5f);
    EXPECT_EQ(findObject("Canvas/ZincirPusulasi")->get<UiGroup>()->alpha,
              GetParam().gateOpen ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainGateAtACheckpoint,
                         testing::Values(Checkpoint{Vec3{0, 0, 40}, {}, true},
                                         Checkpoint{Vec3{0, 0, 5}, {}, false},
                                         Checkpoint{Vec3{-40, 0, 40}, {}, false},
                                         Checkpoint{std::nullopt, {}, false},
                                         Checkpoint{Vec3{0, 0, 40}, "Tutorial", false}));

// Restarted beyond the gate, the player finds it as he left it, open, and nothing leads him back.
TEST_F(ChainGateBeyondIt, StandsOpenWithNothingLeadingBack)
{
    // As high as two broken posts raise it: the second step of the curve.
    EXPECT_NEAR(gate->object()->localPosition().y, 2.418f, 1e-3f);
    for (const Ref<Object>& lock : gate->kilitler)
        EXPECT_FALSE(lock->isActive());
    EXPECT_EQ(gate->rehber->Hedef(), gate->object());
    EXPECT_FALSE(button()->isActive());

    // Not even for the moment that it would take to fade.
    const Ref<UiGroup> compass = findObject("Canvas/ZincirPusulasi")->get<UiGroup>();
    EXPECT_EQ(compass->alpha, 0);
    // Back at the gate and through it: no reminder to break chains, no arrow.
    player->setPosition({0, 0, 17});
    runSeconds(7);
    EXPECT_EQ(message->text, "");
    player->setPosition({0, 0, 0});
    runSeconds(0.5f);
    EXPECT_EQ(compass->alpha, 0);

    // The posts stand as the player left them, broken, dark and without their chains; none can
    // be struck, or broken again.
    for (const Ref<ZincirDiregi>& post : gate->direkler) {
        EXPECT_TRUE(post->Kirildi());
        EXPECT_FALSE(post->akkorIsik->isEnabled());
        EXPECT_FALSE(post->zincir->isEnabled());
        EXPECT_LT(post->govdeRenderer->material()->color().r, 0.2f);
        player->setPosition(post->position() + Vec3{0, 0, -2});
        face(post->position());
        runFrames(2);
        EXPECT_FALSE(post->VurulabilirMi());
        EXPECT_FALSE(button()->isActive());
    }
    gate->direkler[0]->Kir();
    runSeconds(1);
    EXPECT_EQ(message->text, "");
    EXPECT_FALSE(gate->kilitler[0]->get<RigidBody>());
}
