/*
 * Builds upgrade card faces on an overlay laid out for 1920x1080 and checks them as a player meets
 * them: the words fit, the width follows the window's shape, and the info panel opens without
 * choosing the card. The last test needs no face; it compares a candidate's text with what
 * applying it does. Language and window size are global, so each test sets the language its words
 * depend on, and the tests that resize put the size back. Cards are destroyed at once, so the next
 * one is built on an overlay without them.
 */
#include "endless/core/sonsuz_kart_yuzu.h"

#include "content/weapons/weapon_records.h"
#include "endless/core/sonsuz_pasifler.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "platform/host/screen.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "support/bare_player.h"
#include "support/touches.h"

namespace {

using SonsuzYukseltmeler::Aday;

class CardFace : public BarePlayer {
    void addControls() override {}
};

}  // namespace

TEST_F(CardFace, AGunCardsInfoOpensWithoutSelectingItAndEveryTextFits)
{
    const Ref<WeaponSystem> gun = Object::createTemplate("Gun")->add<WeaponSystem>(armWeaponSystem);
    const Ref<Object> screen = ui::overlay("Cards", 0, {1920, 1080}, 1).touchable();
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        const Aday candidate{.silahMi = true, .silahIndex = 2, .silahAdi = "GRAVE BORE"};
        const SonsuzKartYuzu face = SonsuzKartYuzu::Kart(screen, candidate, 0.5f, gun);
        const Ref<Object> card = face.kart->object();
        face.Tazele(SonsuzKartYuzu::Vurgu::Secili, false);
        // Turns any click that reaches the card into a failure. It also covers the tap that closes
        // the panel further down.
        face.kart->clicked.subscribe([] { ADD_FAILURE() << "the card was selected"; });

        tap(card->findChild("BilgiTusu"));
        EXPECT_TRUE(card->findChild("BilgiPanel")->isActive());
        // Runs while the info panel is open, so the panel's own text is measured together with the
        // face.
        for (const Ref<Label>& label : card->getAllInChildren<Label>())
            EXPECT_TRUE(label->fits()) << label->text;
        tap(card->findChild("BilgiPanel"));
        EXPECT_FALSE(card->findChild("BilgiPanel")->isActive());
        destroyNow(card);
    }
}

// About a quarter of the screen's width less a margin, at most 450. On a window narrower than 5:4
// the card keeps the width it has on a 5:4 screen.
TEST_F(CardFace, ACardTakesAboutAQuarterOfTheScreensWidthInEveryShape)
{
    // The uncapped rows agree with 0.26 of the width less 24, taken at a height of 1080: 4:3 is
    // 1440 wide and gives 350.4, 5:4 is 1350 wide and gives 327. At 1920 the same sum would be
    // 475.2, so the cap of 450 holds.
    const struct {
        Int2 screen;
        float width;
    } cases[] = {{{1920, 1080}, 450}, {{1440, 1080}, 350.4f}, {{800, 600}, 350.4f},
                 {{1280, 1024}, 327}, {{720, 1280}, 327},     {{600, 1000}, 327}};
    const Vec2 before = screen::size();
    const Ref<Object> screen = ui::overlay("Cards", 0, {1920, 1080}, 1).touchable();
    for (const auto& [size, width] : cases) {
        screen::resize(size.x, size.y);
        const SonsuzKartYuzu face = SonsuzKartYuzu::Kart(screen, Aday{}, 0.5f, nullptr);
        EXPECT_NEAR(face.kart->object()->get<UiRect>()->sizeDelta.x, width, 0.01f)
            << size.x << "x" << size.y;
        destroyNow(face.kart->object());
    }
    screen::resize(int(before.x), int(before.y));
}

// A card is narrowest at 4:3 and widest from 16:9 on. Its description has the longest lines of
// the card, and those of the rings that raise all of one's damage are among the longest.
TEST_F(CardFace, EveryRingsCardFitsItsWordsInEveryLanguageFromFourThirdsToTwentyOneNinths)
{
    const Vec2 before = screen::size();
    const Ref<Object> screen = ui::overlay("Cards", 0, {1920, 1080}, 1).touchable();
    for (const Int2 size : {Int2{1440, 1080}, Int2{2520, 1080}}) {
        screen::resize(size.x, size.y);
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            Dil::SetKod(language);
            for (const SonsuzYuzuk::Tanim& ring : SonsuzYuzuk::Tumu()) {
                SCOPED_TRACE(
                    fmt::format("{}x{}, language {}, {}", size.x, size.y, language, ring.id));
                const SonsuzKartYuzu face =
                    SonsuzKartYuzu::Kart(screen, Aday{.yuzuk = &ring}, 0.5f, nullptr);
                // A fit check alone would pass on a face that left the description out, so one
                // label must also carry exactly these words.
                const std::string words = ring.aciklama(1);
                bool shown = false;
                for (const Ref<Label>& label : face.kart->object()->getAllInChildren<Label>()) {
                    EXPECT_TRUE(label->fits()) << label->text;
                    shown = shown || label->text == words;
                }
                EXPECT_TRUE(shown) << words;
                destroyNow(face.kart->object());
            }
        }
    }
    Dil::SetKod(Dil::Turkce);
    screen::resize(int(before.x), int(before.y));
}

TEST_F(CardFace, TheHealthLimitBreakShrinksAndGivesWhatItsCardSays)
{
    Dil::SetKod(Dil::Turkce);
    // Rebuilds the rows so that the picks start from a fresh level. It has to come before the
    // candidate takes a pointer into the vector, since the assignment may replace the elements.
    SonsuzYukseltmeler::LimitPasifler = SonsuzYukseltmeler::LimitKur();
    const Aday candidate{.pasif = &SonsuzYukseltmeler::LimitPasifler[3]};
    // Each pick is worth one less than the one before. The text is read before applying, because
    // it announces the next pick and not the last.
    for (const int amount : {12, 11, 10}) {
        const int before = health->currentHealth;
        EXPECT_EQ(candidate.Aciklama({}), fmt::format("MAKSİMUM CAN +{} VE ANINDA İYİLEŞ", amount));
        candidate.Uygula({});
        EXPECT_EQ(health->currentHealth, before + amount);
    }
    // Three picks of the same row leave one entry in the list, not three.
    EXPECT_EQ(SonsuzYukseltmeler::Alinanlar.size(), 1U);
}
