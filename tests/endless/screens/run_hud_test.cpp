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
