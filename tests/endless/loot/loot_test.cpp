/*
 * Checks the loot of an endless run: rarity draws, the silver purse, paid chests and their
 * roulette, loot chests, pickups and altars. The fixture starts a bare run on flat ground in
 * Turkish. A test then places something near the player, lets frames or seconds pass and reads the
 * outcome from the visible texts, the purse, the inventory or the pause state. Much of the state
 * is static, such as the purse, the ground function and the lists of active altars and chests, so
 * tests set it directly and the running code picks it up.
 */
#include "content/sounds/sounds.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/loot/loot_kit.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_kasa_dagitici.h"
#include "endless/loot/sonsuz_kasa_rulet.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_pickup.h"
#include "endless/loot/sonsuz_sandik.h"
#include "endless/loot/sonsuz_sunak.h"
#include "endless/loot/sonsuz_sunak_kart_ui.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/ses_karisimi.h"
#include "hud/ui_manager.h"
#include "platform/host/screen.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "platform/ui/inspection.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_run.h"

#include <gmock/gmock.h>
#include <map>

using testing::Contains;
using testing::HasSubstr;

namespace {

class Loot : public BareRun {
protected:
    void SetUp() override
    {
        // The tests look for Turkish captions and card titles, so the language is fixed before
        // anything is built.
        Dil::SetKod(Dil::Turkce);
        // Placement reads the ground's height from this function. A run has its ten altars by the
        // time a test starts, so the flat ground must be in place before the base class sets the
        // run up.
        EnemyAI::SonsuzZemin = [](float, float) { return 0.0f; };
        BareRun::SetUp();
    }

    static void press(std::string_view button) { findObject(button)->get<Button>()->click(); }

    /// Draws until the altar offers this card, and takes it.
    static void take(const SonsuzSunak& altar, std::string_view title)
    {
        // Each call to SecenekUret is a fresh draw, so a wanted card may need several. The option
        // is applied directly: no card screen opens and the altar isn't used up, so one altar can
        // serve repeated takes. After 100 draws FAIL leaves this helper, but the calling test goes
        // on.
        for (int draw = 0; draw < 100; ++draw) {
            for (const auto& option : altar.SecenekUret()) {
                if (option.baslik == title)
                    return option.uygula();
            }
        }
        FAIL() << title << " is never offered";
    }
};

}  // namespace

TEST(Rarity, NamesACrateInTheWordOrderAndAgreementOfEachLanguage)
{
    // Turkish and English put the rarity first, Spanish puts it last. Tier 9 is past the last tier
    // and takes the name of the common crate.
    const struct {
        int kod;
        int tier;
        const char* title;
    } cases[] = {
        {Dil::Turkce, 2, "ENDER  KASA"},         {Dil::Ingilizce, 2, "RARE  CRATE"},
        {Dil::Ispanyolca, 2, "CAJA RARA"},       {Dil::Ispanyolca, 0, "CAJA COMÚN"},
        {Dil::Ispanyolca, 4, "CAJA LEGENDARIA"}, {Dil::Ispanyolca, 9, "CAJA COMÚN"},
    };
    for (const auto& expected : cases) {
        Dil::SetKod(expected.kod);
        EXPECT_EQ(loot::crateTitle(expected.tier), expected.title);
    }
}

TEST(Rarity, FollowsItsWeightsAndLuckAboveTheBase)
{
    // A base tier cuts off the tiers below it and the rest share the whole by their weights. With
    // luck 1 and base 2, 0.1, 0.04 and 0.008 are left, a sum of 0.148, so the first gets 0.1 /
    // 0.148 = 0.676. A base of 7 counts as the top tier.
    struct Case {
        float luck;
        int base;
        std::array<float, 5> shares;
    };
    // At a share near 0.6 the standard deviation over 20,000 rolls is about 0.0035, so the
    // tolerance of 0.012 is more than three of them. Fewer rolls would need a wider tolerance.
    constexpr int rolls = 20'000;
    for (const Case& it :
         {Case{1, 0, {0.601f, 0.251f, 0.1f, 0.04f, 0.008f}},
          Case{5, 0, {0.323f, 0.26f, 0.201f, 0.156f, 0.06f}},
          Case{1, 2, {0, 0, 0.676f, 0.27f, 0.054f}}, Case{1, 7, {0, 0, 0, 0, 1}}}) {
        std::array<float, 5> seen{};
        // at() throws on a tier outside 0 to 4, so a bad draw fails the test instead of writing
        // past the array.
        for (int i = 0; i < rolls; ++i)
            seen.at(int(SonsuzNadirlikVeri::Cek(it.luck, it.base))) += 1.0f / rolls;
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.012f), it.shares));
    }
}

TEST(Purse, CarriesFractionsAndRaisesPricesByTier)
{
    // The rewards add up to 0.45, 0.90 and 1.35, while the purse shows whole silver: 0, 0, then 1.
    // Dropping the fraction after each kill would leave it at 0 for good.
    for (const int balance : {0, 0, 1}) {
        SonsuzKese::OldurmeOdulu(0.45f);
        EXPECT_EQ(SonsuzKese::Gumus(), balance);
    }
    EXPECT_FALSE(SonsuzKese::Harca(2));
    // Each opened common crate adds 9, which is 30 percent of the first price of 30. The legendary
    // price checked afterwards is still 500 after these four openings.
    for (const int price : {30, 39, 48, 57}) {
        EXPECT_EQ(SonsuzKese::EnUcuzKasaFiyati(), price);
        SonsuzKese::KasaAcildi(Nadirlik::Sikca);
    }
    EXPECT_EQ(SonsuzKese::KasaFiyati(Nadirlik::Efsanevi), 500);
}

TEST_F(Loot, ABoughtChestPausesForItsRouletteAndThenGivesAnItem)
{
    // The chest stands within reach while the purse is empty, so its button says that the silver
    // is short, and Ac opens no roulette.
    const Ref<SonsuzKasa> chest = SonsuzKasa::Olustur({0, 0, 2}, 0, false);
    runFrames(3);
    EXPECT_THAT(ui::visibleTexts(), Contains("YETERSİZ GÜMÜŞ"));
    chest->Ac();
    EXPECT_FALSE(SonsuzKasaRulet::Acik());

    SonsuzKese::Ekle(35);
    runFrames();
    press("SonsuzKasaTus/Buton");
    // The price of 30 is taken from the 35 at the press, before the roulette has shown its result.
    EXPECT_EQ(SonsuzKese::Gumus(), 5);
    // After 4.5 s the strip has stopped but the result hasn't been handed out: the game is still
    // paused and the inventory empty. Half a second later the item is given, the chest is gone and
    // the pause is over.
    runSeconds(4.5f);
    EXPECT_TRUE(ZamanYonetici::Durgun());
    EXPECT_EQ(SonsuzEnvanter::FarkliSayisi(), 0);
    const Vec2 marker = findObject("Pencere")->get<UiRect>()->screenPosition();
    // The strip comes to rest with its child 28 under the middle of the window.
    EXPECT_TRUE(findObject("Pencere/Serit")->child(28)->get<UiRect>()->containsScreenPoint(marker));

    runSeconds(0.5f);
    EXPECT_FALSE(chest);
    EXPECT_FALSE(ZamanYonetici::Durgun());
    EXPECT_EQ(SonsuzEnvanter::FarkliSayisi(), 1);
}

TEST_F(Loot, TheButtonNamesTheNewChestEvenAtTheSamePrice)
{
    // Ten openings bring this tier's price up to 260, the price of an unopened tier 3 chest. With
    // equal prices, a button that refreshed on a price change alone would keep the old name.
    for (int i = 0; i < 10; ++i)
        SonsuzKese::KasaAcildi(Nadirlik::Nadir);
    SonsuzKasa::Olustur({0, 0, 3}, 1, false);
    runFrames(3);
    EXPECT_THAT(ui::visibleTexts(), Contains("NADİR   260 GÜMÜŞ"));
    // This chest is nearer than the first, 1 away against 3, so the button passes to it.
    SonsuzKasa::Olustur({0, 0, 1}, 3, false);
    runFrames(3);
    EXPECT_THAT(ui::visibleTexts(), Contains("DESTANSI   260 GÜMÜŞ"));
}

/// The silver is a quarter over the tier's price. The bargaining curse's gold factor is for gold,
/// which no chest of a run pays, so it leaves the silver as it is.
TEST_F(Loot, WithEveryItemTakenChestsPaySilverThatNoCurseChanges)
{
    // Each pass gives one more level to an item that can still take one. The loop ends when the
    // draw finds none and returns null.
    while (const auto* item = SonsuzKasaOdul::RastgeleEsya(Nadirlik::Efsanevi))
        SonsuzEnvanter::SeviyeVer(item);
    // One opening raises the common price from 30 to 39, and a quarter more is 48.75, paid as 49.
    // The curse's factor of 1.6 would make it 78.
    SonsuzKese::KasaAcildi(Nadirlik::Sikca);
    EXPECT_EQ(SonsuzKasaOdul::Cek(0).miktar, 49);
    SonsuzLanetUI::AltinCarpan = 1.6f;
    EXPECT_EQ(SonsuzKasaOdul::Cek(0).miktar, 49);
}

TEST_F(Loot, LootChestsOpenOneAfterTheOther)
{
    // From the twelfth minute a loot chest's crate is of tier 3, the DESTANSI title expected
    // below.
    run->Sure = 12 * 60;
    // Both chests are within reach at once, so the second has to wait for the first one's screen
    // and roulette. Times(1) would catch two screens standing together.
    SonsuzSandik::Olustur({0, 0, 1});
    SonsuzSandik::Olustur({1, 0, 0});
    for (const int opened : {1, 2}) {
        ASSERT_TRUE(runUntil([] { return findObject("DevamBtn") != nullptr; }));
        EXPECT_THAT(ui::visibleTexts(), Contains("DESTANSI  KASA").Times(1));
        press("DevamBtn");
        ASSERT_TRUE(runUntil([] { return !SonsuzKasaRulet::Acik(); }));
        EXPECT_EQ(SonsuzGorev::SandikSayisi, opened);
    }
    EXPECT_FALSE(SonsuzSandik::MesgulMu());
    EXPECT_FALSE(ZamanYonetici::Durgun());
}

TEST_F(Loot, PickupsHealExpireAndShareSixLights)
{
    health->currentHealth = 50;
    // At 1.3 the medkit is picked up within two frames and heals 25. The shields further down lie
    // at 1.6, out of reach, so they stay on the ground.
    SonsuzPickup::Olustur({0, 0, 1.3f}, SonsuzPickup::Tur::Medkit);
    runFrames(2);
    EXPECT_EQ(health->currentHealth, 75);

    for (int i = 0; i < 7; ++i)
        SonsuzPickup::Olustur({0, 0, 1.6f}, SonsuzPickup::Tur::Kalkan);
    // Tells whether the pickup has a light at all, not how bright it is.
    const auto isLit = [](Ref<SonsuzPickup> it) { return bool(it->getInChildren<Light>()); };
    EXPECT_EQ(std::ranges::count_if(findAll<SonsuzPickup>(), isLit), 6);
    // A pickup lasts 20 s. Armor still at 0 shows that the shields expired and weren't collected.
    runSeconds(20.1f);
    EXPECT_FALSE(findFirst<SonsuzPickup>());
    EXPECT_EQ(health->currentArmor, 0);
}

TEST_F(Loot, NothingIsPlacedOnCliffsOrForbiddenGround)
{
    // Past x = 60 the ground jumps by 20, a cliff, and past z = 100 a point is forbidden though
    // the ground there is flat. The two rules are thus tested apart.
    EnemyAI::SonsuzZemin = [](float x, float) { return x > 60 ? 20.0f : 0.0f; };
    SonsuzSunak::NoktaYasak = [](Vec3 p) { return p.z > 100; };
    SonsuzSunak::Dagit({});
    std::vector<Vec3> points;
    for (const Ref<SonsuzSunak>& altar : SonsuzSunak::Aktifler)
        points.push_back(altar->position());
    // The bounds below would hold for an empty list too, so a minimum of altars is required first.
    ASSERT_GE(points.size(), 6u);
    // value() throws when no spot is found, so a failed search can't pass unnoticed.
    for (int i = 0; i < 100; ++i)
        points.push_back(SonsuzSunak::KonumBul({}, 20, 0, {}, 40).value());
    for (const Vec3 point : points) {
        EXPECT_LE(point.x, 60);
        EXPECT_LE(point.z, 100);
    }
}

TEST_F(Loot, WithNoRoomLeftTheChestPlacerWaitsInsteadOfDroppingOneAnywhere)
{
    SonsuzSunak::NoktaYasak = [](Vec3) { return true; };
    // The loop runs over a copy, because destroying a chest takes it out of Aktifler.
    for (const Ref<SonsuzKasa>& chest : std::vector(SonsuzKasa::Aktifler))
        destroyNow(chest->object());
    const Ref<SonsuzKasaDagitici> placer = run->get<SonsuzKasaDagitici>();
    const int failed = placer->YerBulunamadi();
    runSeconds(20);
    EXPECT_TRUE(SonsuzKasa::Aktifler.empty());
    // The bounds fit a try about every 8 s: two fall within the 20 s, and once the ground is free
    // again one more comes within 8.1 s and places a single chest.
    EXPECT_GE(placer->YerBulunamadi(), failed + 2);

    SonsuzSunak::NoktaYasak = nullptr;
    runSeconds(8.1f);
    EXPECT_EQ(SonsuzKasa::Aktifler.size(), 1u);
}

// Paid chests are drawn rarer as the run goes on, and a loot chest's crates step up at 5, 12 and
// 20 minutes.
TEST_F(Loot, CrateTiersGrowWithTheRunClock)
{
    // The paid shares shift smoothly, so they hardly differ between 11.99 and 12 minutes, while
    // the loot tier jumps from 2 to 3. The steps include their own minute: exactly 5 minutes
    // already gives tier 2.
    struct Case {
        float minute;
        std::array<float, 5> paid;
        int loot;
    };
    constexpr int rolls = 20'000;
    for (const Case& it :
         {Case{0, {0.833f, 0.167f, 0, 0, 0}, 1}, Case{5, {0.388f, 0.309f, 0.19f, 0.113f, 0}, 2},
          Case{11.99f, {0, 0.326f, 0.334f, 0.244f, 0.097f}, 2},
          Case{12, {0, 0.325f, 0.334f, 0.244f, 0.097f}, 3},
          Case{20, {0, 0.275f, 0.338f, 0.259f, 0.128f}, 4}}) {
        run->Sure = it.minute * 60;
        std::array<float, 5> seen{};
        for (int i = 0; i < rolls; ++i)
            seen.at(SonsuzKasaDagitici::KademeCek()) += 1.0f / rolls;
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.012f), it.paid)) << it.minute;
        EXPECT_EQ(SonsuzSandik::ElitKademe(), it.loot) << it.minute;
    }
}

TEST_F(Loot, AnAltarKeepsItsFillAndOffersThreeCards)
{
    ASSERT_EQ(SonsuzSunak::Aktifler.size(), 10u);
    const Ref<Object> altar = SonsuzSunak::Aktifler.front()->object();
    // The altar fills for 2 s at a distance of 4, rests for 2 s at 9 and fills for 1.1 s more, 3.1
    // s in all, so no cards yet. Another 0.2 s opens them. Filling from afar would open them too
    // early, and losing the fill while away too late.
    for (const auto& [away, seconds] : {std::pair(4.0f, 2.0f), {9, 2}, {4, 1.1f}}) {
        altar->setPosition({0, 0, away});
        runSeconds(seconds);
    }
    EXPECT_FALSE(SonsuzSunakKartUI::AcikMi());
    runSeconds(0.2f);
    EXPECT_THAT(ui::visibleTexts(), Contains("SEÇMEK İÇİN DOKUN").Times(3));
    EXPECT_TRUE(ZamanYonetici::Durgun());
    press("SunakKart");
    EXPECT_FALSE(ZamanYonetici::Durgun());
    EXPECT_EQ(SonsuzSunak::Aktifler.size(), 9u);
}

/// An ad button's offer reads as one whole line, made smaller where a language needs it.
void expectOneLine(std::string_view button, std::string_view offer)
{
    const Ref<Label> label = findObject(button)->getInChildren<Label>();
    ASSERT_TRUE(label) << button;
    // The offer is given in Turkish, which is also the key that Dil::T translates from.
    EXPECT_EQ(label->plainText(), Dil::T(offer));
    EXPECT_TRUE(label->fits()) << button;
    // A second line would bring the text to about twice the letter size, so anything under 1.5
    // times is one line.
    EXPECT_LT(label->textBounds().height, 1.5f * static_cast<float>(label->drawnSize())) << button;
}

// On a landscape window and on one taller than wide, where the altar's cards and a loot chest's
// screen scale with the width as the HUD does, both stand whole, and their ad buttons say their
// offer on one line.
TEST_F(Loot, AnAltarsCardsAndALootChestStandWholeWithTheirOffersOnOneLineInEveryShapeAndLanguage)
{
    // The window's size outlasts this test, so it is put back at the end.
    const Vec2 before = screen::size();
    SonsuzSunak::Dagit({});
    ASSERT_FALSE(SonsuzSunak::Aktifler.empty());
    for (const Int2 size : {Int2{1280, 720}, Int2{720, 1280}, Int2{1024, 768}, Int2{320, 240}}) {
        screen::resize(size.x, size.y);
        for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", size.x, size.y, language));
            Dil::SetKod(language);
            // The cards are shown without filling an altar, and the screen gets just the options,
            // so the front altar serves all twelve passes of four sizes and three languages.
            SonsuzSunakKartUI::Goster(SonsuzSunak::Aktifler.front()->SecenekUret());
            runFrames(2);
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
            expectOneLine("SunakReklamBtn", "REKLAM İZLE - 2 ARMAĞAN SEÇ");
            // Taller than wide, the three cards stand as far apart as on the narrowest landscape,
            // and the screen scales to fill its width with them.
            std::vector<Rect> cards;
            for (const Ref<Object>& part : findObject("SunakKartEkrani")->tree()) {
                if (part->name == "SunakKart")
                    cards.push_back(part->get<UiRect>()->screenBounds());
            }
            ASSERT_EQ(cards.size(), 3);
            // At 720 wide the three cards must span more than 648 pixels.
            if (size.x < size.y)
                EXPECT_GT(cards[2].max().x - cards[0].min().x, 0.9f * float(size.x));
            EXPECT_GE(cards[0].min().x, 0);
            EXPECT_LE(cards[2].max().x, float(size.x));
            EXPECT_FALSE(cards[0].overlaps(cards[1]) || cards[1].overlaps(cards[2]));
            press("SunakKart");
            ASSERT_FALSE(SonsuzSunakKartUI::AcikMi());
            // The short shield after a choice, and its caption, are over.
            runSeconds(2);

            SonsuzSandik::Olustur({0, 0, 1});
            ASSERT_TRUE(runUntil([] { return findObject("DevamBtn") != nullptr; }));
            EXPECT_EQ(ui::textFaults(), std::vector<std::string>{});
            expectOneLine("ReklamBtn", "REKLAM İZLE - 2 KASA AÇ");
            expectOneLine("DevamBtn", "TEK KASA AÇ");
            press("DevamBtn");
            ASSERT_TRUE(runUntil([] { return !SonsuzKasaRulet::Acik(); }));
        }
    }
    screen::resize(int(before.x), int(before.y));
}

TEST_F(Loot, AnAltarsFillingSoundHoldsWhileTheGameIsPaused)
{
    registerSounds();
    SesKarisimi::Kur();
    const Ref<Object> altar = SonsuzSunak::Aktifler.front()->object();
    // At this distance the altar fills. Half a second is well short of the 3.2 s or so that would
    // open the cards and pause the game by themselves.
    altar->setPosition({0, 0, 4});
    runSeconds(0.5f);
    const Ref<AudioSource> filling = altar->get<AudioSource>();
    ASSERT_TRUE(filling);
    EXPECT_TRUE(filling->isPlaying());

    ZamanYonetici::Durdur("duraklat", true);
    runFrames(2);
    // A sound that was stopped and started anew would lose its position, so the time is compared
    // exactly during the pause and must move on after it.
    const float held = filling->time();
    runSeconds(0.5f);
    EXPECT_FALSE(filling->isPlaying());
    EXPECT_EQ(filling->time(), held);
    ZamanYonetici::Durdur("duraklat", false);
    runFrames(2);
    EXPECT_TRUE(filling->isPlaying());
    EXPECT_GT(filling->time(), held);
}

TEST_F(Loot, BargainsThatCostHealthShowItOnTheHud)
{
    const Ref<Label> readout = ui::label(ui::overlay("Canvas", 0), "Can");
    Object::create("Hud")->add<UIManager>([&](UIManager& hud) { hud.healthText = readout; });
    // The bargains are among the draws of the third altar.
    const Ref<SonsuzSunak> cursed = SonsuzSunak::Aktifler.at(2);
    take(*cursed, "KAN PAZARLIĞI");
    EXPECT_THAT(readout->text, HasSubstr("85"));
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 1.2f);
    // This bargain halves the health: 85 / 2 is 42.5, shown as 42.
    take(*cursed, "AÇGÖZLÜLÜK");
    EXPECT_THAT(readout->text, HasSubstr("42"));
}

// Every altar used in the run takes from the boons that follow: the second gives its gain divided
// by 1.08, the sixth by 1.4.
TEST_F(Loot, EachAltarUsedWeakensTheBoonsAfterIt)
{
    // A copy, since used altars leave Aktifler and the indices would shift.
    const std::vector altars = SonsuzSunak::Aktifler;
    // The card adds 5 percent, divided by 1 plus 0.08 for each earlier altar: 0.05 / 1.08 = 0.0463
    // for the second and 0.05 / 1.4 = 0.0357 for the sixth.
    const std::map<int, float> speedUps{{1, 1.05f}, {2, 1.0462963f}, {6, 1.0357143f}};
    for (int use = 1; use <= 6; ++use) {
        altars.at(use - 1)->object()->setPosition({0, 0, 4});
        runSeconds(3.3f);
        // The altar counts as used when its cards open, before one is chosen.
        ASSERT_EQ(SonsuzSunak::AlinanSunak(), use);
        press("SunakKart");
        if (!speedUps.contains(use))
            continue;
        // Read after the press, as the card just taken may itself have changed the speed. The
        // ratio leaves out whatever was gained earlier.
        const float before = SonsuzStat::HareketHizi();
        take(*altars.front(), "HIZ");
        EXPECT_NEAR(SonsuzStat::HareketHizi() / before, speedUps.at(use), 1e-5f) << use;
    }
}

TEST_F(Loot, BoonsAddOnlySoMuchMaximumHealth)
{
    for (int i = 0; i < 9; ++i)
        take(*SonsuzSunak::Aktifler.front(), "BÜNYE");
    EXPECT_EQ(health->maxHealth, 220);
}
