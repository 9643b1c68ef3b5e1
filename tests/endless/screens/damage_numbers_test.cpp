#include "endless/screens/sonsuz_hasar_yazi.h"
#include "platform/host/screen.h"
#include "platform/render/material.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/ui/world_text.h"
#include "support/bare_run.h"

namespace {

/// The player looks along +z from the origin, with the run's rules in place. His gun fires by
/// itself at what stands in his crosshair, so the enemies that count their hits stand aside.
class DamageNumbers : public BareRun {
protected:
    /// The numbers on show, in the order they were made.
    std::vector<Ref<WorldText>> shown() const
    {
        std::vector<Ref<WorldText>> numbers;
        for (const Ref<Object>& child : run->object()->children()) {
            if (child->name == "HasarYazi" && child->isActiveSelf())
                numbers.push_back(child->get<WorldText>());
        }
        return numbers;
    }

    /// A hit as the enemy's health reports it, after armour and the run's factors.
    static void hit(Ref<HealthSystem> enemy, int amount, bool lethal = false)
    {
        SonsuzHasarYazi::Goster(enemy, enemy->position(), amount, lethal);
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const Ref<WorldText>& number : shown())
            texts.push_back(number->text);
        return texts;
    }
};

}  // namespace

TEST(DamageNumberFormat, LargeValuesAreShortenedWithOneDecimalBelowTenThousand)
{
    const std::pair<int, std::string_view> cases[] = {
        {999, "999"},    {1'000, "1.0K"},   {1'260, "1.3K"},     {9'999, "10.0K"},
        {15'700, "15K"}, {999'999, "999K"}, {2'500'000, "2.5M"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SonsuzHasarYazi::Bicim(value), text) << value;
}

TEST_F(DamageNumbers, QuickHitsOnOneEnemyCountUpInOneNumberThatOutlivesTheLastHit)
{
    const Ref<HealthSystem> enemy = addDummy({3, 0, 5}, 100'000);
    for (int i = 0; i < 10; ++i) {
        hit(enemy, 30);
        runSeconds(0.4f);
    }
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"300"});

    // The last hit came 0.4 s ago: it still stands 0.55 s after it, and is gone at 0.85 s.
    runSeconds(0.14f);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"300"});
    runSeconds(0.35f);
    EXPECT_TRUE(shown().empty());

    // A hit later than the window after the last one starts a number of its own.
    hit(enemy, 30);
    runSeconds(0.47f);
    hit(enemy, 40);
    runFrames();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"30", "40"}));
}

TEST_F(DamageNumbers, HeavyAndLethalHitsStandOutInTheirColours)
{
    const Ref<HealthSystem> enemy = addDummy({3, 0, 5}, 1'000);
    hit(enemy, 199);
    runFrames();
    const Ref<WorldText> number = shown().at(0);
    EXPECT_THAT(number->color.rgb(), isNear(Vec3(0.95f, 0.95f, 0.92f)));
    hit(enemy, 1);  // A fifth of the enemy's health, all told.
    runFrames();
    EXPECT_THAT(number->color.rgb(), isNear(Vec3(1, 0.84f, 0.22f)));
    enemy->TakeDamage(2'000);
    runFrames();
    EXPECT_THAT(number->color.rgb(), isNear(Vec3(1, 0.45f, 0.12f)));
}

TEST_F(DamageNumbers, NoNumberForHitsBehindTheViewTooFarOrBeyondThePool)
{
    hit(addDummy({0, 0, -5}), 10);
    hit(addDummy({0, 0, 43}), 10);
    runFrames();
    EXPECT_TRUE(shown().empty());

    for (int i = 0; i < 29; ++i)
        hit(addDummy({static_cast<float>(i - 14), 0, 20}), i + 1);
    runFrames();
    const std::vector<std::string> texts = shownTexts();
    EXPECT_EQ(texts.size(), 28u);
    EXPECT_EQ(std::ranges::count(texts, "29"), 0);
}

TEST_F(DamageNumbers, ANumberIsReadOverTheSeeThroughEffectsBeforeItsEnemy)
{
    screen::resize(320, 180);
    camera->postProcessing = false;
    // A flame that fills the view, between the player and the enemy.
    const Ref<Object> flame = createShape(Shape::Quad, {}, {}, Material::sprite(colors::red));
    flame->setLocalPose({0, eyeHeight, 0.6f}, {}, Vec3(4));
    addDummy({0, 0, 2})->TakeDamage(100'000);
    runFrames();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_FALSE(shown()[0]->castsShadows);

    const Shared<Texture> picture = render::screenshot();
    int lit = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x)
            lit += picture->pixel(x, y).g > 0.3f ? 1 : 0;
    }
    EXPECT_GT(lit, 10) << "the number is hidden behind the flame";
}

TEST_F(DamageNumbers, ALethalNumberIsReadOnAGroundOfItsOwnOrange)
{
    screen::resize(320, 180);
    camera->postProcessing = false;
    // The hell plain's sky is the orange of a lethal hit: only a dark rim sets the number apart.
    const Color orange{1, 0.45f, 0.12f};
    const Ref<Object> sky = createShape(Shape::Quad, {}, {}, Material::sprite(orange));
    sky->setLocalPose({0, eyeHeight, 6}, {}, Vec3(40));
    addDummy({0, 0, 2})->TakeDamage(100'000);
    runFrames();
    ASSERT_EQ(shown().size(), 1u);

    const Shared<Texture> picture = render::screenshot();
    int dark = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const Color seen = picture->pixel(x, y);
            dark += std::max({seen.r, seen.g, seen.b}) < 0.25f ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10) << "the number melts into the sky";
}

/// The top middle of the screen holds the run's clock and its banners: a number rising into it
/// waits just under them, while one beside them rises on out of sight.
TEST_F(DamageNumbers, ANumberRisingIntoTheBannersStopsUnderThem)
{
    const Ref<HealthSystem> ahead = addDummy({0, 3, 8}, 100'000);
    const Ref<HealthSystem> aside = addDummy({6, 3, 8}, 100'000);
    hit(ahead, 30);
    hit(aside, 30);
    runSeconds(0.6f);
    ASSERT_EQ(shown().size(), 2u);
    const Vec3 held = camera->worldToViewport(shown()[0]->object()->position());
    const Vec3 free = camera->worldToViewport(shown()[1]->object()->position());
    EXPECT_NEAR(held.y, 0.72f, 0.01f);
    EXPECT_GT(free.y, 0.85f);
}
