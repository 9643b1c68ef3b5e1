/*
 * Drives the menus as a player would: the HUD editor, settings, credits, graphics, shop, key guide
 * and language flags. A test opens a panel or builds a canvas for it, runs frames so that it lays
 * itself out, taps or presses back, and then reads the visible texts, colours, bounds or stored
 * values. Frames must pass between a change and its check. Language, gold, stored preferences and
 * the pause are shared by the whole program, so the tests set what they rely on and several check
 * that closing a panel lets the game run again.
 */
#include "hud/ayarlar_menu.h"
#include "hud/dil_secici.h"
#include "hud/dil_uygulayici.h"
#include "hud/goruntu_ayar_paneli.h"
#include "hud/hud_yerlesim_editor.h"
#include "hud/hud_yerlesimi.h"
#include "hud/kredi_ekrani.h"
#include "hud/magaza_ui.h"
#include "hud/menu_reklam_butonu.h"
#include "hud/reklam_damgasi.h"
#include "hud/tus_rehberi.h"
#include "online/reklam_yoneticisi.h"
#include "platform/host/screen.h"
#include "platform/input/inject.h"
#include "platform/storage/prefs.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/world_text.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/main_menu_controller.h"
#include "shell/zaman_yonetici.h"
#include "support/test_scene.h"
#include "support/touches.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class Menus : public testing::Test {
protected:
    // The expected captions are Turkish, and some tests switch the language, so each test starts
    // by setting it back.
    void SetUp() override { Dil::SetKod(Dil::Turkce); }

    // Builds the shop on a canvas that takes touches and opens it. The frames at the end let the
    // rows appear before a test looks for them.
    static void openShop()
    {
        ui::overlay("Canvas", 0).touchable().with<MagazaUI>();
        findFirst<MagazaUI>()->MagazaAc();
        runFrames();
    }
};

// An ad network that starts up at once but has no ad to give. An interstitial goes the same way as
// a rewarded ad, so either request ends in the same failure.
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
        // The failure goes through replyLater and not straight to the caller, so the code under
        // test meets it as an answer that comes after its request.
        services::replyLater(reply, services::Failure{"no fill"});
    }
};

}  // namespace

TEST_F(Menus, ADraggedControlIsStoredOnlyOnSaveAndOnlyForItsMode)
{
    const HudYerlesimi::Tanim& stick = HudYerlesimi::Tanimlar.front();
    // The same drag is made twice. Cancel must leave the record empty; Save must store one
    // element, the dragged stick, and none of the untouched controls.
    for (const auto& [button, stored] : {std::pair{"Cancel", 0}, {"Save", 1}}) {
        HudYerlesimEditor::Ac({});
        runFrames();
        // The editor holds the pause while it is open, and either button has to give it back.
        EXPECT_TRUE(ZamanYonetici::Durgun());
        const Vec2 from = middleOf(findObject(stick.id));
        pressAt(from);
        dragTo(from + Vec2(100, 0));
        liftFinger();
        tap(findObject(button));

        EXPECT_FALSE(ZamanYonetici::Durgun());
        ASSERT_EQ(countOf(HudYerlesimi::Oku(HudYerlesimi::Hikaye).ogeler), stored);
    }
    // A drag of 100 is only 0.078 of a screen 1280 wide. The stored move is larger because it is
    // measured on the preview, which is smaller than the screen.
    EXPECT_GT(HudYerlesimi::Oku(HudYerlesimi::Hikaye).ogeler[0].x, stick.konum.x + 0.1f);
    EXPECT_TRUE(HudYerlesimi::Oku(HudYerlesimi::Sonsuz).ogeler.empty());
}

// In each language, at its smallest, its own and its largest size, on a wide and on the smallest
// screen, every handle's name stays inside the handle.
TEST_F(Menus, EveryHandleOfTheEditorHoldsItsNameAtEverySize)
{
    for (const Int2 screenSize : {Int2{1280, 720}, Int2{320, 240}}) {
        screen::resize(screenSize.x, screenSize.y);
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            Dil::SetKod(language);
            for (const float size :
                 {HudYerlesimi::EnKucukBoyut, 1.0f, HudYerlesimi::EnBuyukBoyut}) {
                // Gives every control the size under test at its own place. Both modes get the
                // profile, so each tab has enlarged or shrunken handles to show.
                HudYerlesimi::Profil every;
                for (const HudYerlesimi::Tanim& row : HudYerlesimi::Tanimlar)
                    every.ogeler.push_back({std::string(row.id), row.konum.x, row.konum.y, size});
                for (const std::string_view mode : {HudYerlesimi::Hikaye, HudYerlesimi::Sonsuz})
                    HudYerlesimi::Kaydet(mode, every);
                HudYerlesimEditor::Ac({});
                runFrames();
                for (const std::string_view tab : {"Story", "Endless"}) {
                    tap(findObject(tab));
                    for (const HudYerlesimi::Tanim& row : HudYerlesimi::Tanimlar) {
                        const Ref<Object> handle = findObject(row.id);
                        // A tab need not have a handle for each row; a row without one is passed
                        // over.
                        if (!handle)
                            continue;
                        const Ref<Label> name = handle->getInChildren<Label>();
                        EXPECT_TRUE(name->fits())
                            << name->text << " at " << size << " on " << screenSize.x << "x"
                            << screenSize.y << ", drawn at " << name->drawnSize();
                    }
                }
                // Closes this editor, so that the next turn opens a new one with the newly stored
                // size and language.
                tap(findObject("Cancel"));
            }
        }
    }
}

TEST_F(Menus, TheSettingsPanelCoversWhatTheHudBuiltAfterIt)
{
    const auto canvas = ui::overlay("Canvas", 0);
    ui::node(canvas, "Menu").with<AyarlarMenu>();
    runFrames();
    // A level's compass, made when the level starts, where the panel has its title.
    ui::label(canvas, "Mesafe", "65m").at(0, 260).size(170, 34);
    // The label was added to the canvas after the menu, so the panel has to come forward when it
    // opens to lie over it.
    ASSERT_TRUE(AyarlarMenu::PanelAc());
    runFrames();
    // A covered label still counts as visible here. Whether something lies over it is told by
    // textFaults, which must name this one label and nothing else.
    EXPECT_THAT(ui::visibleTexts(), Contains("65m"));
    // Hidden, and crossing nothing. The pause menu's shade lies behind the panel in a level.
    EXPECT_THAT(ui::textFaults(), testing::ElementsAre("\"65m\" is covered by Menu/AyarPanel"));
}

TEST_F(Menus, TheEditorSavesEveryControlWithItsWholeBodyInside)
{
    // Centred on the very corner, the jump button would be three quarters outside. It is not
    // touched below, so saving must pull it in by itself.
    HudYerlesimi::Kaydet(HudYerlesimi::Hikaye, {.ogeler = {{"jump", 1, 1}}});
    HudYerlesimEditor::Ac({});
    runFrames();
    const Vec2 from = middleOf(findObject("move"));
    pressAt(from);
    // Far more than the width of the screen, so the stick's handle is pressed against the left
    // edge.
    dragTo(from - Vec2(2000, 0));
    liftFinger();
    tap(findObject("Save"));

    const HudYerlesimi::Profil saved = HudYerlesimi::Oku(HudYerlesimi::Hikaye);
    ASSERT_EQ(countOf(saved.ogeler), 2);
    // Each handle is as wide as its control: the stick 168 units, the styled jump button 76.
    for (const HudYerlesimi::Oge& oge : saved.ogeler) {
        // Half of each control as a fraction of 1280: 84 gives 0.066 for the stick, 38 gives 0.030
        // for the button. The stick is measured from the left edge and the button from the right,
        // hence 1 - x.
        const float halfWidth = (oge.id == "move" ? 168 : 76) / 2.0f / 1280;
        EXPECT_NEAR(oge.id == "move" ? oge.x : 1 - oge.x, halfWidth, 0.002f) << oge.id;
    }
    // Half the button's height is 38 of 720, or 0.053, so its centre can be no higher than about
    // 0.947.
    EXPECT_LT(saved.ogeler[0].y, 1 - 0.05f) << "the untouched control is kept inside too";
}

TEST_F(Menus, TheCreditsOpenOnTheirTitleAndRollRightThroughBeforeComingRound)
{
    // Makes a condition that runUntil can ask again and again. It looks for a whole text equal to
    // the given one, and keeps a view of it, so the text must outlive the condition; literals do.
    const auto shows = [](std::string_view text) {
        return [text] { return std::ranges::count(ui::visibleTexts(), text) > 0; };
    };
    const auto title = shows("KREDİLER");
    const auto closing = shows("Oynadığın için teşekkürler.");
    KrediEkrani::Goster();
    runFrames();
    EXPECT_TRUE(title());
    EXPECT_FALSE(closing());

    // The roll is followed in order: the end comes up with the title gone, the end leaves, and
    // only then may the title return.
    ASSERT_TRUE(runUntil(closing, 200));
    EXPECT_FALSE(title());
    // The column comes in again from below once it has gone, not while its end is still shown.
    ASSERT_TRUE(runUntil([&] { return !closing(); }, 60));
    EXPECT_TRUE(runUntil(title, 20));
}

// Through a whole turn of the roll, on a wide and on the smallest screen, no line passes under the
// close button or past an edge of the screen; the lines that come out above the button are faded.
TEST_F(Menus, TheCreditsRollAboveTheCloseButtonAndWithinTheScreen)
{
    for (const Int2 size : {Int2{1280, 720}, Int2{320, 240}}) {
        screen::resize(size.x, size.y);
        KrediEkrani::Goster();
        runFrames();
        const Rect button = findObject("Kapat")->get<UiRect>()->screenBounds();
        bool fadedSeen = false;
        // 240 samples half a second apart follow the roll for two minutes at each screen size.
        for (int sample = 0; sample < 240; ++sample) {
            runSeconds(0.5f);
            // Asserted, so that a bad line stops the test at the first sample instead of being
            // reported again in each one after it.
            ASSERT_THAT(ui::textFaults(), testing::IsEmpty()) << size.x << "x" << size.y;
            for (const ui::SeenArea& area : ui::seenAreas()) {
                // Controls are left out because the button would overlap itself; the credit lines
                // are the objects named Satir.
                if (!area.control && area.object->name == "Satir" && area.bounds.overlaps(button))
                    ADD_FAILURE() << area.object->get<Label>()->plainText()
                                  << " lies under the close button";
            }
            // Remembers whether any line was ever seen below half opacity. Without it the test
            // would pass on a roll that does not fade at all.
            for (const Ref<Label> line : ui::visibleLabels())
                fadedSeen = fadedSeen || line->color.a < 0.5f;
        }
        EXPECT_TRUE(fadedSeen);
        // Closed before the next size, so that the second roll starts anew on the resized screen.
        KrediEkrani::Kapat();
        runFrames();
    }
}

TEST_F(Menus, AnAdStampThatIsNoNumberCountsAsNone)
{
    ReklamDamgasi::OdulVer(1);
    // Shows first that a good stamp does start the cooldown; otherwise the zeros below would prove
    // nothing. The 30 leaves room for time passing between the two calls.
    EXPECT_NEAR(ReklamDamgasi::KalanSoguma(300), 300, 30);
    // The last three are the treacherous ones: common number parsers accept "inf" and "nan", and
    // 1e999 is beyond the range of a double and overflows to infinity. A cooldown reckoned from
    // them might never end.
    for (const char* stamp : {"", "soon", "inf", "nan", "1e999"}) {
        prefs::setString("ZIVO_SonReklamZamani", stamp);
        EXPECT_EQ(ReklamDamgasi::KalanSoguma(300), 0) << stamp;
    }
}

// The fraction is cut, not rounded: 179.5 is 2 × 60 + 59 and a half, shown as 02:59 and not 03:00.
TEST(AdStamp, CountsDownInWholeMinutesAndSeconds)
{
    for (const auto& [seconds, shown] :
         {std::pair{299.5f, "04:59"}, {179.5f, "02:59"}, {59.9f, "00:59"}, {0.0f, "00:00"}})
        EXPECT_EQ(ReklamDamgasi::SureMetni(seconds), shown) << seconds;
}

TEST_F(Menus, TheGraphicsPanelRoundsHalvesToEvenAndMarksAQualityLeftToTheDevice)
{
    // Rounding halves upwards would show 49 for 48.5. Both values are exact in a float, so they
    // are true halves.
    for (const auto& [stored, shown] :
         {std::pair{48.5f, "Parlaklık  48"}, {49.5f, "Parlaklık  50"}}) {
        GoruntuAyarlari::ParlaklikAyarla(stored);
        GoruntuAyarPaneli::Ac({});
        runFrames();
        EXPECT_THAT(ui::visibleTexts(), Contains(shown));
        EXPECT_THAT(ui::visibleTexts(), Contains(HasSubstr("(Cihazına göre otomatik)")));
        // Choosing a quality by hand takes the automatic mark away and the defaults bring it back,
        // which the second turn of the loop needs for its first check.
        tap(findObject("Kalite2"));
        EXPECT_THAT(ui::visibleTexts(), Not(Contains(HasSubstr("otomatik"))));
        tap(findObject("Varsayilan"));
        EXPECT_THAT(ui::visibleTexts(), Contains(HasSubstr("otomatik")));
        tap(findObject("Geri"));
    }
}

TEST_F(Menus, TheBackKeyLeavesTheBrightnessPreviewBeforeItClosesTheGraphicsPanel)
{
    int returned = 0;
    GoruntuAyarPaneli::Ac([&] { ++returned; });
    runFrames();
    tap(findObject("Onizleme"));
    EXPECT_THAT(ui::visibleTexts(), Contains("AYARLARA DÖN"));

    // The first press only leaves the preview: the panel is back, the game still paused and the
    // callback not yet due.
    inject::back();
    runFrames();
    EXPECT_THAT(ui::visibleTexts(), Contains("GRAFİK AYARLARI"));
    EXPECT_TRUE(ZamanYonetici::Durgun());

    inject::back();
    runFrames();
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(ZamanYonetici::Durgun());
    // The pause menu must not take the same press as its own.
    EXPECT_TRUE(GoruntuAyarPaneli::GeriTusunuYonetiyor());
    runFrames();
    EXPECT_FALSE(GoruntuAyarPaneli::GeriTusunuYonetiyor());
}

TEST_F(Menus, TheApplierTranslatesHiddenTextsButNoNumbersAndTrimsOnlySigns)
{
    const auto canvas = ui::overlay("Screen", 1);
    // The hidden label has to be translated too, or it would appear in the old language when it is
    // shown later.
    const Ref<Label> hidden = ui::label(canvas, "Hidden", "AYARLAR").hidden();
    // Padding is kept on a screen label, so its text matches no entry and stays Turkish. The world
    // sign is trimmed first and then translated.
    const Ref<Label> padded = ui::label(canvas, "Padded", " AYARLAR ");
    const Ref<WorldText> sign = Object::create("Sign")->add<WorldText>();
    sign->text = "  AYARLAR ";
    Dil::SetKod(Dil::Ingilizce);
    DilUygulayici::Gez();

    EXPECT_EQ(hidden->text, "SETTINGS");
    EXPECT_EQ(padded->text, " AYARLAR ");
    EXPECT_EQ(sign->text, "SETTINGS");
    // Digits, signs and an empty text need no translation; a single letter does. Dash, star and ş
    // all take several bytes in UTF-8, so the answer cannot rest on whether a byte is ASCII.
    for (const auto& [text, numberOnly] : {std::pair{"3 / 10 - 5", true},
                                           {"— · ★", true},
                                           {"", true},
                                           {"KILL 3", false},
                                           {"ş", false}})
        EXPECT_EQ(DilUygulayici::SadeceSayi(text), numberOnly) << text;
}

TEST_F(Menus, TheShopSellsAWeaponOnceAndOnlyForEnoughGold)
{
    // Finds the button anew on each call, so that a check after a tap reads the shop as it then
    // stands.
    const auto buttonColor = [](const char* product) {
        return findObject(fmt::format("Urun_{}/SatinAl", product))->get<Image>()->color;
    };
    const auto caption = [](const char* product) {
        return findObject(fmt::format("Urun_{}/SatinAl", product))->findChild("Yazi")->get<Label>();
    };
    constexpr Color forSale{0.65f, 0.5f, 0.1f};
    Altin::SetMiktar(900);
    openShop();
    // A price is shown alike whether the balance reaches it or not; a tap says why it cannot be
    // bought.
    for (const char* product : {"Hush", "Twin Fang"}) {
        EXPECT_EQ(buttonColor(product), forSale) << product;
        EXPECT_EQ(caption(product)->color, colors::white) << product;
    }
    tap(findObject("Urun_Twin Fang/SatinAl"));
    EXPECT_THAT(ui::visibleTexts(), Contains("YETERSİZ ALTIN! (900)"));

    // The second tap falls on a weapon already owned. Charged once, 900 leaves 450; charged twice,
    // nothing would be left.
    for (int i = 0; i < 2; ++i)
        tap(findObject("Urun_Iron Judge/SatinAl"));
    EXPECT_TRUE(Altin::SilahSatinAlindi("Iron Judge"));
    EXPECT_EQ(Altin::Miktar(), 450);
    EXPECT_EQ(caption("Iron Judge")->text, "ALINDI");
    EXPECT_EQ(buttonColor("Iron Judge"), (Color{0.2f, 0.5f, 0.2f}));
    EXPECT_EQ(buttonColor("Hush"), forSale) << "700 is out of reach once 450 is spent";
}

/// On a canvas of 1280 × 720 the title would run into the tabs above the middle: it stands right
/// of them instead, and the eight rows keep the height that the usual header leaves them.
TEST_F(Menus, TheShopsTitleKeepsOffTheTabsWithoutTakingTheRowsHeight)
{
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        SCOPED_TRACE(language);
        Dil::SetKod(language);
        // Built here and not with openShop, because the canvas needs the fixed size of 1280 × 720.
        ui::overlay("Canvas", 0, {1280, 720}).touchable().with<MagazaUI>();
        findFirst<MagazaUI>()->MagazaAc();
        runFrames();
        const Ref<Object> row = findObject("Urun_Iron Judge");
        ASSERT_TRUE(row);
        EXPECT_NEAR(row->get<UiRect>()->width(), 604, 0.01f);
        EXPECT_NEAR(row->get<UiRect>()->height(), 92.5f, 0.01f);
        EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
        // Otherwise the next language would find this shop and its rows as well as its own.
        destroyNow(findObject("Canvas"));
    }
}

TEST_F(Menus, TheShopShowsTheBalanceAgainAfterTwoFailedAds)
{
    Object::create("Ads")->add<ReklamYoneticisi>(
        [](ReklamYoneticisi& it) { it.ag = std::make_shared<NoAds>(); });
    openShop();
    // Clicked twice with no frame between, so that the second request is made before the first
    // failure has been shown.
    for (int i = 0; i < 2; ++i)
        findObject("MagazaReklamButonu")->get<Button>()->click();

    // First waits until a message has taken the balance's place, then gives it time to go. If the
    // second message took the first for the text to put back, the balance would not return.
    ASSERT_TRUE(runUntil([] { return std::ranges::count(ui::visibleTexts(), "ALTIN: 0") == 0; }));
    runSeconds(15);
    EXPECT_THAT(ui::visibleTexts(), Contains("ALTIN: 0"));
}

// The shop's and the menu's ad buttons look at the cooldown every 30 frames of their scene, so
// that they change on the same frames whatever the launch ran before.
TEST_F(Menus, TheAdButtonsKeepTheirBeatFromTheScenesLoad)
{
    // How to build each button's scene and how to bring the button up; the menu's is there from
    // the start. The lambdas capture nothing, so they fit plain function pointers.
    const struct {
        const char* button;
        void (*build)();
        void (*open)();
    } cases[] = {
        {"MagazaReklamButonu", [] { ui::overlay("Canvas", 0).touchable().with<MagazaUI>(); },
         [] { findFirst<MagazaUI>()->MagazaAc(); }},
        {"ReklamButonu",
         [] {
             ui::overlay("Canvas", 0).touchable();
             Object::create("Ad")->add<MenuReklamButonu>();
         },
         [] {}},
    };
    for (const auto& [button, build, open] : cases) {
        std::vector<int> beats[2];
        for (const int before : {0, 1}) {
            // On the second run 13 more frames pass before the load. That is no multiple of 30, so
            // a beat counted from the launch would fall on other frames.
            runFrames(13 * before);
            addTestScene("AdRoom", build);
            scenes::load("AdRoom");
            runFrames(2);
            open();
            Label& caption = *findObject(button)->getInChildren<Label>();
            for (int i = 0; i < 64; ++i) {
                // A marker the button would not write itself. If it is gone after the frame, the
                // caption was written in that frame, and this is a beat.
                caption.text = "-";
                runFrames();
                if (caption.text != "-")
                    beats[before].push_back(scenes::frame());
            }
        }
        EXPECT_EQ(beats[0], beats[1]) << button;
        // After the first two frames, 64 more take in frames 30 and 60 but do not reach 90.
        EXPECT_EQ(countOf(beats[0]), 2) << button;
    }
}

TEST_F(Menus, AGuideThatReplacesAnotherKeepsThePauseUntilItIsTapped)
{
    int closed = 0;
    // The second guide replaces the first before a frame has run. The weights tell the callbacks
    // apart: a total of 1 means that the second ran once and the first, worth 10, did not. The
    // weight is captured by value, as the loop variable is gone when a guide closes.
    for (const int weight : {10, 1})
        TusRehberi::Ac({{"Missing", "UNSEEN", ""}}, "", "", true,
                       [&, weight] { closed += weight; });
    runFrames();
    // A tap this soon after opening does not close the guide: a second later the game is still
    // paused. The same tap repeated then does close it.
    tapAt({600, 300});
    runSeconds(1);
    EXPECT_TRUE(ZamanYonetici::Durgun());
    EXPECT_THAT(ui::visibleTexts(), Not(Contains("UNSEEN")));

    tapAt({600, 300});
    runSeconds(0.3f);
    EXPECT_FALSE(ZamanYonetici::Durgun());
    EXPECT_EQ(closed, 1);
}

TEST_F(Menus, TheChosenLanguagesFlagAloneIsLitAndFramedInGold)
{
    Dil::SetKod(Dil::Ingilizce);
    const auto canvas = ui::overlay("Canvas", 0).touchable();
    const Ref<MainMenuController> menu = Object::create("Menu")->add<MainMenuController>();
    menu->anaPanel = ui::node(canvas, "Ana").stretch();
    canvas->object()->add<DilSecici>();
    runFrames();

    const Ref<Object> row = findObject("DilSecici");
    ASSERT_TRUE(row);
    const auto flags = row->getAllInChildren<Image>();
    std::vector<Ref<Image>> bayraklar, cerceveler;
    // Sorts the row's images by name: the flags are called Bayrak, and what is left are the
    // frames. Both lists keep the row's order, which the loop below uses as the language code.
    for (const Ref<Image>& image : flags)
        (image->object()->name == "Bayrak" ? bayraklar : cerceveler).push_back(image);
    ASSERT_EQ(bayraklar.size(), 3u);
    ASSERT_EQ(cerceveler.size(), 3u);
    for (int kod = 0; kod < 3; ++kod) {
        SCOPED_TRACE(kod);
        const bool chosen = kod == Dil::Ingilizce;
        EXPECT_EQ(cerceveler[kod]->isEnabled(), chosen);
        // The flags of the other languages are greyed and partly see-through.
        EXPECT_EQ(bayraklar[kod]->color, chosen ? colors::white : Color::grey(0.55f, 0.75f));
        // The frame stands out all round the flag, in a colour of its own.
        const Rect frame = cerceveler[kod]->rect()->screenBounds();
        const Rect flag = bayraklar[kod]->rect()->screenBounds();
        EXPECT_TRUE(all(lessThan(frame.min(), flag.min())) &&
                    all(greaterThan(frame.max(), flag.max())));
        EXPECT_EQ(cerceveler[kod]->color, Color(1, 0.82f, 0.25f));
    }

    // The flag of the language in use changes nothing.
    tap(bayraklar[Dil::Ingilizce]->object());
    EXPECT_FALSE(scenes::isLoadPending());
    EXPECT_EQ(Dil::Kod(), Dil::Ingilizce);
}
