#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_skor.h"
#include "endless/screens/arka_tehdit_uyarisi.h"
#include "endless/screens/run_screen_kit.h"
#include "endless/screens/sonsuz_hedef.h"
#include "endless/screens/sonsuz_hud.h"
#include "endless/screens/sonsuz_ipucu.h"
#include "endless/screens/sonsuz_modal_hud.h"
#include "endless/screens/sonsuz_tus_rehberi.h"
#include "platform/host/screen.h"
#include "platform/render/material.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_run.h"

#include <bit>
#include <random>

namespace {

using Tehdit = ArkaTehditUyarisi::Tehdit;

/// A run with its own HUD, whose texts are read by what they show.
class RunHud : public BareRun {
protected:
    void SetUp() override
    {
        BareRun::SetUp();
        Dil::SetKod(Dil::Turkce);
    }

    void addHud()
    {
        run->object()->add<SonsuzHUD>();
        runFrames(1);
    }

    /// The HUD's text that `shown` begins, or none.
    static Ref<Label> labelStarting(std::string_view shown)
    {
        for (const Ref<Object>& part : findObject("SonsuzHUD_Canvas")->tree()) {
            const Ref<Label> label = part->get<Label>();
            if (label && !shown.empty() && label->text.starts_with(shown))
                return label;
        }
        return nullptr;
    }

    static bool silverIconShown()
    {
        for (const Ref<Object>& part : findObject("SonsuzHUD_Canvas")->tree()) {
            if (part->name == "GumusIkon")
                return part->isActiveSelf();
        }
        throw std::logic_error("the HUD has no silver icon");
    }

    static float alpha(const char* name) { return findObject(name)->get<UiGroup>()->alpha; }
};

}  // namespace

TEST(ThreatArrows, AGroupIsItsNearestEnemyWithTheCountOfAllWithinItsAngleAcrossTheBack)
{
    const struct {
        const char* what;
        std::vector<Tehdit> threats;
        std::vector<Tehdit> grouped;
    } cases[] = {
        {"five behind, all within 32 degrees of the nearest",
         {{170, 9}, {-175, 6}, {155, 12}, {-160, 7}, {178, 13}},
         {{-175, 6, 5}}},
        {"just beyond the group's angle", {{120, 8}, {152.5f, 9}}, {{120, 8, 1}, {152.5f, 9, 1}}},
        {"four apart, nearest first",
         {{-100, 13}, {110, 4}, {180, 10}, {-140, 7}},
         {{110, 4, 1}, {-140, 7, 1}, {180, 10, 1}, {-100, 13, 1}}},
    };
    for (auto c : cases) {
        ArkaTehditUyarisi::Kumele(c.threats);
        ASSERT_EQ(c.threats.size(), c.grouped.size()) << c.what;
        for (std::size_t i = 0; i < c.grouped.size(); ++i) {
            EXPECT_EQ(c.threats[i].aci, c.grouped[i].aci) << c.what;
            EXPECT_EQ(c.threats[i].mesafe, c.grouped[i].mesafe) << c.what;
            EXPECT_EQ(c.threats[i].adet, c.grouped[i].adet) << c.what;
        }
    }
}

// Grouped in one pass, a horde's threats come out as the pairwise merge of each into the nearest
// group within its angle had them: the same groups, in the same order, with the same counts. The
// angles lie on a half-degree grid, so that many pairs stand exactly at the group's angle, and the
// distances repeat, so that the sort meets ties.
TEST(ThreatArrows, GroupingAHordeInOnePassGivesThePairwiseMergesGroupsToTheBit)
{
    const auto pairwise = [](std::vector<Tehdit> threats) {
        std::ranges::sort(threats, {}, &Tehdit::mesafe);
        for (int i = 0; i < countOf(threats); ++i) {
            for (int j = countOf(threats) - 1; j > i; --j) {
                if (std::abs(deltaAngle(threats[i].aci, threats[j].aci)) <= 32) {
                    threats[i].adet += threats[j].adet;
                    threats.erase(threats.begin() + j);
                }
            }
        }
        return threats;
    };
    std::mt19937 random(36);
    for (int round = 0; round < 400; ++round) {
        std::vector<Tehdit> threats(std::uniform_int_distribution(0, 300)(random));
        const float spread = std::uniform_real_distribution(10.0f, 360.0f)(random);
        for (Tehdit& threat : threats) {
            threat.aci =
                std::round(std::uniform_real_distribution(-spread, spread)(random) * 2) / 2;
            threat.mesafe = 0.5f + float(std::uniform_int_distribution(0, 60)(random)) * 0.25f;
            threat.adet = std::uniform_int_distribution(1, 3)(random);
        }
        const std::vector<Tehdit> expected = pairwise(threats);
        ArkaTehditUyarisi::Kumele(threats);
        ASSERT_EQ(threats.size(), expected.size()) << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(threats[i].aci),
                      std::bit_cast<std::uint32_t>(expected[i].aci))
                << round << ", group " << i;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(threats[i].mesafe),
                      std::bit_cast<std::uint32_t>(expected[i].mesafe))
                << round << ", group " << i;
            EXPECT_EQ(threats[i].adet, expected[i].adet) << round << ", group " << i;
        }
    }
}

// The warning looks at a share of a large horde in each frame: a round finds every enemy behind
// within its reach, and the arrows show only whole rounds.
TEST_F(RunHud, TheWarningFromBehindCountsEveryEnemyOfAHordeLookedAtAShareAFrame)
{
    const Ref<SonsuzSpawner> spawner = Object::create("Spawner")->add<SonsuzSpawner>();
    spawner->setEnabled(false);
    const auto enemyAt = [&](float angle, float gap) {
        const Ref<Object> enemy = Object::create("Dusman");
        enemy->setPosition(Vec3(std::sin(angle * degToRad), 0, std::cos(angle * degToRad)) * gap);
        spawner->canlilar.push_back(enemy);
    };
    // Three groups behind, each 16 degrees wide and 34 or more from the next, their nearest first,
    // dealt out in turn so that every share of a frame holds some of each; then enemies in front
    // and out of reach.
    const struct {
        float angle;
        int count;
        float nearest;
    } groups[] = {{130, 90, 3}, {180, 120, 4}, {-130, 70, 5}};
    for (const auto& group : groups)
        enemyAt(group.angle, group.nearest);
    for (int i = 1; i < 120; ++i) {
        for (const auto& group : groups) {
            if (i < group.count)
                enemyAt(group.angle - 8 + float(i % 17), 6 + float(i % 8));
        }
    }
    for (int i = 0; i < 40; ++i) {
        enemyAt(float(i % 9) * 10 - 40, 4);
        enemyAt(180, 15 + float(i % 5));
    }
    const auto warning = run_screen::overlay("Canvas", 900).object()->add<ArkaTehditUyarisi>();

    // 360 enemies, a round in 0.12 s, take eight frames of 1/60 s.
    runFrames(7);
    EXPECT_TRUE(warning->Tehditler().empty());
    runFrames(1);
    const std::vector<Tehdit> expected{{130, 3, 90}, {180, 4, 120}, {-130, 5, 70}};
    ASSERT_EQ(warning->Tehditler().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(deltaAngle(warning->Tehditler()[i].aci, expected[i].aci), 0, 0.01f) << i;
        EXPECT_NEAR(warning->Tehditler()[i].mesafe, expected[i].mesafe, 1e-4f) << i;
        EXPECT_EQ(warning->Tehditler()[i].adet, expected[i].adet) << i;
    }

    // The next round keeps the arrows until it is whole, and then counts the same.
    runFrames(7);
    EXPECT_EQ(warning->Tehditler().size(), expected.size());
    runFrames(1);
    ASSERT_EQ(warning->Tehditler().size(), expected.size());
    EXPECT_EQ(warning->Tehditler()[1].adet, 120);
}

// With a best of 50 the 51st kill is a new record, once; when its moment has passed the line
// follows the kills in gold.
TEST_F(RunHud, TheKillThatBeatsTheRecordIsCelebratedOnceAndThenTheLineFollowsTheKills)
{
    SonsuzSkor::Yukle().liste.push_back({.kosuId = "eski", .kill = 50, .seviye = 9, .sure = 600});
    addHud();
    const Ref<Label> record = labelStarting("REKOR: 50");
    ASSERT_TRUE(record);

    run->KillSayisi = 50;
    runFrames(1);
    EXPECT_EQ(record->text, "REKOR: 50");
    run->KillSayisi = 51;
    runFrames(1);
    EXPECT_EQ(record->text, "YENİ REKOR!");
    run->KillSayisi = 52;
    runSeconds(1);
    EXPECT_EQ(record->text, "YENİ REKOR!") << "the moment lasts 2.2 s of game time";
    runSeconds(1.3f);
    EXPECT_EQ(record->text, "REKOR: 52");
    run->KillSayisi = 53;
    runFrames(1);
    EXPECT_EQ(record->text, "REKOR: 53");
    EXPECT_EQ(record->color, (Color{1, 0.85f, 0.25f}));
}

TEST_F(RunHud, TheClockRunsPastAnHourAndTheMilestoneTurnsBrightForItsLastHalfMinute)
{
    addHud();
    const auto countdown = [] { return findObject("EsikYazi")->get<Label>(); };
    constexpr Color pale{0.72f, 0.66f, 0.46f};
    constexpr Color bright{1, 0.82f, 0.28f};
    for (const auto& [seconds, shown, color] :
         {std::tuple{569.5f, "EŞİK  0:31", pale}, {570.5f, "EŞİK  0:30", bright}}) {
        run->Sure = seconds;
        runFrames(1);
        EXPECT_EQ(countdown()->text, shown);
        EXPECT_EQ(countdown()->color, color) << shown;
    }
    run->Sure = 3599.5f;
    runFrames(1);
    EXPECT_TRUE(labelStarting("59:59"));
    run->Sure = 3600;
    runFrames(1);
    EXPECT_TRUE(labelStarting("60:00"));
}

TEST_F(RunHud, SilverAndTheChestsPriceShowWhatThePurseCanBuy)
{
    addHud();
    EXPECT_FALSE(silverIconShown()) << "no silver, no icon";
    const Ref<Label> price = labelStarting("KASA ");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->color, (Color{0.62f, 0.6f, 0.56f}));

    SonsuzKese::Ekle(SonsuzKese::EnUcuzKasaFiyati());
    runFrames(1);
    EXPECT_TRUE(silverIconShown());
    EXPECT_TRUE(labelStarting(std::to_string(SonsuzKese::Gumus())));
    EXPECT_EQ(price->color, (Color{0.86f, 0.8f, 0.52f})) << "affordable";
}

// The hell plain's sun stands behind the top right corner of the view: a drop shadow alone leaves
// the top and left of the pale letters against the glare, where a rim all round keeps them apart.
TEST_F(RunHud, TheCornersPaleNumbersKeepARimAgainstABrightSky)
{
    screen::resize(1280, 720);
    camera->postProcessing = false;
    const Ref<Object> sky =
        createShape(Shape::Quad, {}, {}, Material::sprite(Color{0, 1, 0}));  // Unlike any text.
    sky->setLocalPose({0, eyeHeight, 3}, {}, Vec3(20));
    addHud();
    SonsuzKese::Ekle(43'119);
    runFrames(2);

    const Shared<Texture> picture = render::screenshot();
    const auto skyAt = [&](int x, int y) {
        const Color seen = picture->pixel(x, y);
        return seen.r < 0.2f && seen.g > 0.8f;
    };
    const auto letterMeetsSky = [&](int x, int y) {
        return picture->pixel(x, y).r > 0.45f &&
               (skyAt(x - 1, y) || skyAt(x + 1, y) || skyAt(x, y - 1) || skyAt(x, y + 1));
    };
    for (const char* shown : {"43119", "KASA "}) {
        const Ref<Label> label = labelStarting(shown);
        ASSERT_TRUE(label) << shown;
        const Rect area = label->rect()->screenBounds();
        int touching = 0;
        for (int y = floorToInt(area.min().y); y < ceilToInt(area.max().y); ++y) {
            for (int x = floorToInt(area.min().x); x < ceilToInt(area.max().x); ++x)
                touching += letterMeetsSky(x, y) ? 1 : 0;
        }
        EXPECT_EQ(touching, 0) << shown << ": letters that meet the sky";
    }
}

// The card screen fades the HUD away within a ninth of a second; a pause that is not a modal
// screen's, such as the set-up's, fades nothing.
TEST_F(RunHud, TheHudFadesUnderTheModalScreensOnlyAndComesBackAsFast)
{
    run_screen::overlay("Canvas", 0);
    addHud();
    Object::create("SonsuzModalHud")->add<SonsuzModalHud>();
    runFrames(2);
    for (const char* reason : {"lanet", "duraklat"}) {
        ZamanYonetici::Durdur(reason, true);
        runSeconds(0.2f);
        EXPECT_EQ(alpha("Canvas"), 1) << reason;
        ZamanYonetici::Durdur(reason, false);
    }

    ZamanYonetici::Durdur("kart", true);
    runSeconds(0.06f);
    EXPECT_GT(alpha("Canvas"), 0);
    EXPECT_FALSE(findObject("Canvas")->get<UiGroup>()->blocksTouches) << "below a half";
    runSeconds(0.06f);
    EXPECT_EQ(alpha("Canvas"), 0);
    EXPECT_EQ(alpha("XPKutu"), 0);
    EXPECT_EQ(alpha("SonsuzHUD_Canvas"), 1) << "only the pause panel hides the run's HUD";

    ZamanYonetici::Durdur("kart", false);
    runSeconds(0.12f);
    EXPECT_EQ(alpha("Canvas"), 1);
    EXPECT_TRUE(findObject("Canvas")->get<UiGroup>()->blocksTouches);
}

// The start tip shows once ever; the silver tip waits until the chest tip has been on the screen.
TEST_F(RunHud, EachTipShowsOnceEverAndTheSilverTipWaitsForTheChestTip)
{
    SonsuzKese::Ekle(SonsuzKese::EnUcuzKasaFiyati());
    const auto showTips = [] {
        const Ref<Object> tips = Object::create("SonsuzIpucu");
        tips->add<SonsuzIpucu>();
        return tips->getInChildren<Label>();
    };
    Ref<Label> tip = showTips();
    run->Sure = 2;
    runSeconds(0.5f);
    EXPECT_EQ(tip->text, Dil::T("SOL: HAREKET   SAĞ: NİŞAN AL\n"
                                "NİŞANGAHA GİREN DÜŞMANA SİLAHIN KENDİ ATEŞ EDER"));
    EXPECT_TRUE(SonsuzIpucu::Goruldu("baslangic"));
    runSeconds(7);
    EXPECT_FALSE(SonsuzIpucu::Goruldu("gumus")) << "the chest tip has not been seen";

    destroyNow(findObject("SonsuzIpucu"));
    prefs::setInt("ZIVO_Ipucu_kasa", 1);
    tip = showTips();
    runSeconds(0.5f);
    EXPECT_EQ(tip->text, Dil::T("KASA AÇACAK KADAR GÜMÜŞÜN VAR\nKASALARI MİNİ HARİTADA ARA"));
}

// Half a second of play without a pause; without the dash button, six.
TEST_F(RunHud, TheControlsGuideWaitsForUninterruptedPlayAndShowsOnceEver)
{
    Object::create("SonsuzTusRehberi")->add<SonsuzTusRehberi>();
    run->Sure = 1;
    runSeconds(0.4f);
    ZamanYonetici::Durdur("duraklat", true);
    runFrames(1);
    ZamanYonetici::Durdur("duraklat", false);
    runSeconds(5.8f);
    EXPECT_TRUE(findObject("SonsuzTusRehberi")) << "the pause started the wait again";
    EXPECT_NE(prefs::getInt("ZIVO_Rehber_SonsuzTuslar"), 1);

    runSeconds(0.5f);
    EXPECT_FALSE(findObject("SonsuzTusRehberi"));
    EXPECT_EQ(prefs::getInt("ZIVO_Rehber_SonsuzTuslar"), 1);
    EXPECT_TRUE(SonsuzIpucu::Goruldu("baslangic")) << "the guide says what the start tip says";
    EXPECT_TRUE(ZamanYonetici::Kilitli("rehber"));
}

TEST_F(RunHud, TheNextMilestoneIsTheGoalWhenItIsNearestAndPromisesItsGold)
{
    run->Sure = 450;
    const std::optional<SonsuzHedef::Hedef> goal = SonsuzHedef::Sirada();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->baslik, "10 DAKİKA DAYAN");
    EXPECT_EQ(goal->aciklama, "EŞİĞİ GEÇ VE +400 ALTIN KAZAN");
    EXPECT_EQ(goal->sayac, "07:30 / 10:00");
    EXPECT_FLOAT_EQ(goal->oran, 0.75f);
    EXPECT_FALSE(goal->ikon);
}
