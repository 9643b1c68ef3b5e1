#include "hud/hud_yerlesim_editor.h"
#include "hud/kredi_ekrani.h"
#include "hud/magaza_ui.h"
#include "hud/reklam_damgasi.h"
#include "hud/tus_rehberi.h"
#include "online/reklam_yoneticisi.h"
#include "platform/storage/prefs.h"
#include "platform/ui/inspection.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "support/touches.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::Not;

namespace {

class Menus : public testing::Test {
protected:
    void SetUp() override { Dil::SetKod(Dil::Turkce); }

    static void openShop()
    {
        ui::overlay("Canvas", 0).touchable().with<MagazaUI>();
        findFirst<MagazaUI>()->MagazaAc();
        runFrames();
    }
};

struct NoAds : services::AdNetwork {
    using AdReply = services::Reply<Shared<services::Ad>>;

    void initialise(const std::vector<std::string>&, std::function<void()> done) override
    {
        done();
    }
    void loadInterstitial(const std::string& id, AdReply reply) override
    {
        loadRewarded(id, reply);
    }
    void loadRewarded(const std::string&, AdReply reply) override
    {
        services::replyLater(reply, services::Failure{"no fill"});
    }
};

}  // namespace

TEST_F(Menus, ADraggedControlIsStoredOnlyOnSaveAndOnlyForItsMode)
{
    const HudYerlesimi::Tanim& stick = HudYerlesimi::Tanimlar.front();
    for (const auto& [button, stored] : {std::pair{"Cancel", 0}, {"Save", 1}}) {
        HudYerlesimEditor::Ac({});
        runFrames();
        EXPECT_TRUE(ZamanYonetici::Durgun());
        const Vec2 from = middleOf(findObject(stick.id));
        pressAt(from);
        dragTo(from + Vec2(100, 0));
        liftFinger();
        tap(findObject(button));

        EXPECT_FALSE(ZamanYonetici::Durgun());
        ASSERT_EQ(countOf(HudYerlesimi::Oku(HudYerlesimi::Hikaye).ogeler), stored);
    }
    EXPECT_GT(HudYerlesimi::Oku(HudYerlesimi::Hikaye).ogeler[0].x, stick.konum.x + 0.1f);
    EXPECT_TRUE(HudYerlesimi::Oku(HudYerlesimi::Sonsuz).ogeler.empty());
}

TEST_F(Menus, TheEditorSavesEveryControlWithItsWholeBodyInside)
{
    HudYerlesimi::Kaydet(HudYerlesimi::Hikaye, {.ogeler = {{"jump", 1, 1}}});
    HudYerlesimEditor::Ac({});
    runFrames();
    const Vec2 from = middleOf(findObject("move"));
    pressAt(from);
    dragTo(from - Vec2(2000, 0));
    liftFinger();
    tap(findObject("Save"));

    const HudYerlesimi::Profil saved = HudYerlesimi::Oku(HudYerlesimi::Hikaye);
    ASSERT_EQ(countOf(saved.ogeler), 2);
    for (const HudYerlesimi::Oge& oge : saved.ogeler) {
        const Vec2 half = HudYerlesimi::TanimBul(oge.id)->boyut / 2.0f / Vec2(1280, 720);
        EXPECT_NEAR(oge.id == "move" ? oge.x : 1 - oge.x, half.x, 0.01f) << oge.id;
    }
    EXPECT_LT(saved.ogeler[0].y, 1 - 0.05f) << "the untouched control is kept inside too";
}

TEST_F(Menus, TheCreditsOpenOnTheirTitleAndComeRoundAgain)
{
    const auto titleShows = [] { return std::ranges::count(ui::visibleTexts(), "KREDİLER") > 0; };
    KrediEkrani::Goster();
    runFrames();
    EXPECT_TRUE(titleShows());
    runSeconds(10);
    EXPECT_FALSE(titleShows());
    EXPECT_TRUE(runUntil(titleShows, 60));
}

TEST_F(Menus, AnAdStampThatIsNoNumberCountsAsNone)
{
    ReklamDamgasi::OdulVer(1);
    EXPECT_NEAR(ReklamDamgasi::KalanSoguma(300), 300, 30);
    for (const char* stamp : {"", "soon", "inf", "nan", "1e999"}) {
        prefs::setString("ZIVO_SonReklamZamani", stamp);
        EXPECT_EQ(ReklamDamgasi::KalanSoguma(300), 0) << stamp;
    }
}

TEST_F(Menus, TheShopSellsAWeaponOnceAndOnlyForEnoughGold)
{
    Altin::SetMiktar(900);
    openShop();
    tap(findObject("Urun_Twin Fang/SatinAl"));
    EXPECT_THAT(ui::visibleTexts(), Contains("YETERSİZ ALTIN! (900)"));

    for (int i = 0; i < 2; ++i)
        tap(findObject("Urun_Iron Judge/SatinAl"));
    EXPECT_TRUE(Altin::SilahSatinAlindi("Iron Judge"));
    EXPECT_EQ(Altin::Miktar(), 450);
}

TEST_F(Menus, TheShopShowsTheBalanceAgainAfterTwoFailedAds)
{
    Object::create("Ads")->add<ReklamYoneticisi>(
        [](ReklamYoneticisi& it) { it.ag = std::make_shared<NoAds>(); });
    openShop();
    for (int i = 0; i < 2; ++i)
        findObject("MagazaReklamButonu")->get<Button>()->click();

    ASSERT_TRUE(runUntil([] { return std::ranges::count(ui::visibleTexts(), "ALTIN: 0") == 0; }));
    runSeconds(15);
    EXPECT_THAT(ui::visibleTexts(), Contains("ALTIN: 0"));
}

TEST_F(Menus, AGuideThatReplacesAnotherKeepsThePauseUntilItIsTapped)
{
    int closed = 0;
    for (const int weight : {10, 1})
        TusRehberi::Ac({{"Missing", "UNSEEN", ""}}, "", "", true,
                       [&, weight] { closed += weight; });
    runFrames();
    tapAt({600, 300});
    runSeconds(1);
    EXPECT_TRUE(ZamanYonetici::Durgun());
    EXPECT_THAT(ui::visibleTexts(), Not(Contains("UNSEEN")));

    tapAt({600, 300});
    runSeconds(0.3f);
    EXPECT_FALSE(ZamanYonetici::Durgun());
    EXPECT_EQ(closed, 1);
}
