/*
 * Drives the HUD in a test room and checks what the player would see. Apart from the grade and
 * follower tests, the suites share the HudRoom fixture: a test changes health, weapons, messages
 * or language, lets frames pass with run, then reads labels, images and textures. The waits go on
 * passing while ZamanYonetici holds the game frozen, which separates what runs on game time from
 * what must work during a pause. Language and clock scale are shared state, so the order of steps
 * within a test matters.
 */
#include "hud/dokunulmazlik_gostergesi.h"
#include "hud/ekran_geri_bildirim.h"
#include "hud/hasar_yon_gostergesi.h"
#include "hud/level_ozet.h"
#include "hud/minimap_follow.h"
#include "hud/olum_ekrani.h"
#include "hud/tus_rehberi.h"
#include "hud/ui_kit_uygulayici.h"
#include "hud/weapon_slot_ui.h"
#include "hud/weapon_wheel.h"
#include "platform/physics/collider.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "player/stil_sayaci.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"
#include "support/frames.h"
#include "support/harmless_walker.h"
#include "support/hud_room.h"

#include <set>

using testing::Contains;

namespace {

using Readouts = HudRoom;
using Overlays = HudRoom;
using DeathScreen = HudRoom;
using Wheel = HudRoom;
using SlotStrip = HudRoom;
using Minimap = HudRoom;
using UiKit = HudRoom;

// The last row has no secrets to find, 0 of 0, and still reaches S with 22 kills, while 24 kills
// with 0 of 3 secrets in more time gets only B.
TEST(LevelGrade, FollowsKillsSecretsAndTime)
{
    const std::pair<LevelSonucu, std::string_view> cases[] = {
        {{30, 2, 4, 200}, "A"}, {{40, 4, 4, 350}, "S"}, {{10, 0, 3, 400}, "C"},
        {{24, 0, 3, 400}, "B"}, {{22, 0, 0, 300}, "S"},
    };
    for (const auto& [result, grade] : cases)
        EXPECT_EQ(DereceBul(result).harf, grade) << result.kills << " kills";
}

TEST_F(Readouts, AmmunitionWarnsOfAnEmptyMagazineAndAnEmptyPool)
{
    constexpr Color orange{1, 0.62f, 0.15f};
    const struct {
        int loaded;
        int reserve;
        std::string text;
        Color color;
    } cases[] = {{12, -1, "12", colors::white},
                 {0, 40, "0 / 40", orange},
                 {0, 0, "0 / 0", {1, 0.22f, 0.18f}},
                 {-1, 5, "", orange}};
    // With a reserve of -1 the loaded count is shown alone, and with -1 loaded the line is empty.
    // The last row follows the red one, so its orange shows that the colour is set anew even when
    // there is no text.
    for (const auto& it : cases) {
        hud.manager->UpdateWeaponInfo("Gun", it.loaded, it.reserve);
        EXPECT_EQ(hud.manager->ammoText->plainText(), it.text);
        EXPECT_EQ(hud.manager->ammoText->color, it.color) << it.text;
    }
}

/// A weapon not yet fired shows the magazine that its first shot fills, which counts shots, not
/// the rounds of the pool: six rounds a magazine at two a shot, from nine, is four shots.
TEST_F(Readouts, AnUnfilledMagazineShowsTheShotsThatItsFirstShotLeaves)
{
    WeaponData& gun = *guns->CurrentWeapon();
    gun.ammoPerShot = 2;
    gun.sarjorKapasite = 6;
    gun.sarjorda = -1;
    // Adding the difference brings the pool to exactly 9, whatever it held, which is 9 / 2 = 4
    // whole shots. No frame runs before the check, so the readout must change within this call.
    guns->AddAmmo(gun.ammoType, 9 - guns->GetAmmo(gun.ammoType));
    EXPECT_EQ(hud.manager->ammoText->plainText(), "4 / 9");
    guns->StartFiring();
    runFrames();
    guns->StopFiring();
    // One shot takes one from the magazine, 4 to 3, but ammoPerShot rounds from the pool, 9 to 7.
    EXPECT_EQ(hud.manager->ammoText->plainText(), "3 / 7");
}

TEST_F(Readouts, EveryWeaponNameKeepsItsReloadMarkOnItsLineInEveryLanguage)
{
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        for (const WeaponData& weapon : weaponRecords()) {
            const std::string name = Dil::Silah(weapon.weaponName) + Dil::T("  [RELOAD...]");
            hud.manager->UpdateWeaponInfo(name, 0, 10);
            EXPECT_TRUE(hud.manager->weaponNameText->fits()) << name;
        }
    }
}

TEST_F(Readouts, TheWeaponNameIsMarkedForJustAsLongAsAReloadRuns)
{
    const std::string name = Dil::Silah(guns->CurrentWeapon()->weaponName);
    const std::string reloading = name + Dil::T("  [RELOAD...]");
    const auto shown = [this] { return hud.manager->weaponNameText->text; };
    // Fires first, so that the magazine lacks a round when the reload is asked for, and returns
    // 0.05 s into that reload.
    const auto reload = [this] {
        guns->StartFiring();
        run("wait 0.05");
        guns->StopFiring();
        guns->ManuelReload();
        run("wait 0.05");
    };

    reload();
    EXPECT_EQ(shown(), reloading);
    // The helper has already used 0.05 s of the reload, so waiting its whole length ends just
    // after it.
    run(fmt::format("wait {}", guns->CurrentWeapon()->reloadSuresi));
    EXPECT_EQ(shown(), name);

    reload();
    ASSERT_EQ(shown(), reloading);
    // Disabling the component cuts the reload short. No frame runs before the check, so the mark
    // must go during the call itself.
    guns->setEnabled(false);
    EXPECT_EQ(shown(), name) << "a reload cut short by a scripted scene";
}

TEST_F(Readouts, LowHealthTurnsTheNumberRedAndPulsesOnlyWhileAlive)
{
    constexpr Color red{1, 0.25f, 0.25f};
    const struct {
        int health;
        std::string text;
        Color color;
        bool pulses;
    } cases[] = {{-5, "0", red, false}, {30, "30", red, true}, {31, "31", colors::white, false}};
    // Health below zero is shown as 0, red but without a pulse. The limit counts as low: 30 pulses
    // and 31 does not. The rows share one HUD, so 31 also shows that the red and the pulse are
    // taken back.
    for (const auto& it : cases) {
        hud.manager->UpdateHealthArmor(it.health, 7);
        run("wait 0.1");
        EXPECT_EQ(hud.manager->healthText->text, it.text);
        EXPECT_EQ(hud.manager->healthText->color, it.color) << it.health;
        EXPECT_EQ(hud.manager->lowHealthOverlay->color.a > 0.05f, it.pulses) << it.health;
    }
    EXPECT_EQ(hud.manager->armorText->text, "7");
}

TEST_F(Readouts, ADamageFlashWaitsForTimeToRun)
{
    ZamanYonetici::Durdur("test", true);
    hud.manager->FlashDamage();
    run("wait 1");
    EXPECT_EQ(hud.manager->damageFlash->color.a, 0.28f);
    ZamanYonetici::Durdur("test", false);
    run("wait 0.06");
    // The flash fades by 2.5 for each second of game time: 0.28 - 2.5 * 0.06 = 0.13. The tolerance
    // of 0.02 equals 0.008 s of fading.
    EXPECT_NEAR(hud.manager->damageFlash->color.a, 0.28f - 2.5f * 0.06f, 0.02f);
}

TEST_F(Readouts, ANewMessageGetsItsWholeTimeAndAPauseDoesNotCount)
{
    hud.manager->ShowMessage("first");
    run("wait 1.5");
    hud.manager->ShowMessage("second");
    ZamanYonetici::Durdur("test", true);
    run("wait 3");
    ZamanYonetici::Durdur("test", false);
    // The second message still shows after 1.8 s of running time and is gone by 2.2 s, the 3 s of
    // pause left out. Had the first one's 1.5 s been carried over, it would have vanished before
    // the first check.
    run("wait 1.8\nexpect text second\nwait 0.4\nexpect no-text second");
}

// A boss's turn is read whole: what comes meanwhile waits its turn, and only the latest of it.
TEST_F(Readouts, AHeldMessageKeepsTheLineForItsTimeAndTheLatestWaitingOneFollows)
{
    hud.manager->ShowHeldMessage("held");
    run("wait 0.5");
    hud.manager->ShowMessage("stale");
    hud.manager->ShowMessage("waiting");
    // Counted from its start, the held message still stands at 0.5 + 1.4 = 1.9 s and has given way
    // by 2.1 s. The one that follows gets its own time from when it appears, not from when it was
    // sent, so it is still there at 3.8 s.
    run("wait 1.4\nexpect text held\nwait 0.2\nexpect text waiting\nexpect no-text held");
    run("wait 1.7\nexpect text waiting\nwait 0.2\nexpect no-text waiting");

    hud.manager->ShowHeldMessage("first turn");
    run("wait 1");
    hud.manager->ShowHeldMessage("second turn");
    // A second held message does not queue behind the first: it takes the line at once with a full
    // time of its own, and still stands 2.9 s after the first began.
    run("expect text second turn\nwait 1.9\nexpect text second turn");

    hud.manager->ShowMessage("dropped");
    hud.manager->ClearMessage();
    run("wait 2.5\nexpect no-text dropped");
}

TEST_F(Readouts, TheSummaryCountsUpWhileTheGameIsFrozenAndFitsInEveryLanguage)
{
    // The level's clock stands at about 5.5 s when the freeze begins, and the summary drops the
    // fraction to show 00:05. The freeze keeps that figure the same for all three languages.
    run("wait 5.5");
    ZamanYonetici::Durdur("bolumsonu", true);
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        hud.manager->ShowLevelComplete(31, 1, 2);
        run("wait 3.6");
        EXPECT_THAT(ui::visibleTexts(), testing::IsSupersetOf({"00:05", "31", "1 / 2", "S"}));
        // Each stands on one line, a long row label shrunk to it rather than wrapped, and the
        // rows' labels, left of their figures, shrink together.
        std::set<int> rowLabelSizes;
        for (const Ref<Label>& label : part("LevelOzet")->getAllInChildren<Label>()) {
            EXPECT_TRUE(label->fits()) << label->text;
            // Two lines would stand about twice the drawn size high, so less than one and a half
            // means a single line.
            EXPECT_LT(label->textBounds().height, 1.5f * float(label->drawnSize())) << label->text;
            if (label->alignment == ui::left)
                rowLabelSizes.insert(label->drawnSize());
        }
        EXPECT_EQ(rowLabelSizes.size(), 1u) << "language " << language;
        // Removed at once, so that the next language builds a summary of its own and the lookup by
        // name cannot meet this one.
        destroyNow(findObject("LevelOzet"));
    }
}

TEST_F(Readouts, TheSummaryGoldIsWhatTheLevelBroughtInNotThePurse)
{
    // The purse holds 5000 before the GameManager is created and gains 243 afterwards. The summary
    // must show the gain, not the sum of 5243.
    Altin::SetMiktar(5000);
    Object::create("GameManager")->add<GameManager>();
    Altin::Ekle(243);
    ZamanYonetici::Durdur("bolumsonu", true);
    hud.manager->ShowLevelComplete(47, 0, 1);
    run("wait 3.6");
    EXPECT_THAT(ui::visibleTexts(), Contains("243"));
    EXPECT_THAT(ui::visibleTexts(), testing::Not(Contains("5243")));
}

// Two fingers on its button, lifted together, move on once: the second would count towards the
// interstitial again, and load the next scene at once under one that the first showed.
TEST_F(Readouts, TheSummaryMovesOnOnceForTwoFingersOnItsButton)
{
    Object::create("GameManager")->add<GameManager>();
    ZamanYonetici::Durdur("bolumsonu", true);
    hud.manager->ShowLevelComplete(3, 0, 1);
    run("wait 3.6");
    const Vec2 button = middleOf(findObject("Devam"));
    for (const int finger : {0, 1})
        inject::press(finger, button);
    // Lets a frame see both fingers down on the button before either is lifted.
    runFrames();
    for (const int finger : {0, 1})
        inject::release(finger);
    run("wait 0.5");
    EXPECT_EQ(prefs::getInt("ZIVO_Gecis_bolum_sonu"), 1);
}

TEST_F(Readouts, TheSummaryClearsAMessageThatTheFrozenGameWouldKeepBehindIt)
{
    hud.manager->ShowMessage("INFERNAL EYE HAS FALLEN! MOVE TO THE EXIT!");
    // Half a second is less than a message's time, and then the clock stops, so the message cannot
    // run out by itself. The empty line at the end is the summary's doing.
    run("wait 0.5");
    ZamanYonetici::Durdur("bolumsonu", true);
    hud.manager->ShowLevelComplete(31, 1, 2);
    run("wait 3.6");
    EXPECT_THAT(ui::visibleTexts(), testing::Contains("31"));
    EXPECT_EQ(hud.manager->messageText->text, "");
}

TEST_F(Overlays, TheMessageLineKeepsClearOfTheStyleMetersLabels)
{
    // Without the meter there would be no labels for the message to run into, and the loops below
    // would prove nothing.
    ASSERT_TRUE(findObject("StilSayaci"));
    for (const int language : {Dil::Turkce, Dil::Ingilizce, Dil::Ispanyolca}) {
        Dil::SetKod(language);
        for (const char* size : {"1280 720", "2400 1080", "1024 768", "1280 1024", "720 1280"}) {
            run(fmt::format("resize {}\nwait 0.1", size));
            // The meter's longest labels, one on each of its lines.
            for (const std::string_view label :
                 {StilSayaci::ETIKET_DEGISIM, StilSayaci::ETIKET_SAVUSTURMA,
                  StilSayaci::ETIKET_HAVADA, StilSayaci::ETIKET_YUMRUK})
                StilSayaci::Ekle(30, label);
            hud.manager->ShowMessage(std::string("INFERNAL EYE") +
                                     Dil::T(" DEVRİLDİ! ÇIKIŞA İLERLE!"));
            run("wait 0.1");
            EXPECT_THAT(ui::textFaults(), testing::IsEmpty()) << size << ", language " << language;
        }
    }
}

// A compass stepped down under a boss's bar lies across the middle of the message line, where
// narrowing cannot clear it: the line steps down beneath it, and back once it has gone.
TEST_F(Overlays, TheMessageLineStepsDownBeneathACompassAcrossItsMiddle)
{
    const Ref<UiRect> line = hud.manager->messageText->rect();
    // Taken before the first resize and compared exactly in each round, so a step down that was
    // not fully undone would show.
    const float placed = line->anchoredPosition.y;
    for (const char* size : {"1280 720", "800 480", "320 240"}) {
        run(fmt::format("resize {}\nwait 0.1", size));
        const Ref<Label> compass = ui::label(hud.canvas, "Mesafe", "69m")
                                       .font(ZivoFont::Baslik(), 20)
                                       .pin(ui::top)
                                       .at(20, -119)
                                       .size(170, 34);
        hud.manager->ShowMessage("ZIPLA!");
        run("wait 0.1");
        EXPECT_THAT(ui::textFaults(), testing::IsEmpty()) << size;
        EXPECT_LT(line->anchoredPosition.y, placed) << size;
        destroyNow(compass->object());
        run("wait 0.1");
        EXPECT_EQ(line->anchoredPosition.y, placed) << size;
    }
}

TEST_F(Overlays, NearbyHitsShareAMarkerThatPointsAtThem)
{
    // Seen from a player at the origin facing north, the hits come from 11.3 degrees north of
    // east, due east and 21.8 degrees south of east. The first two are close enough to share a
    // marker and the third gets its own, which makes two images.
    HasarYonGostergesi::Goster({10, 0, 2});
    HasarYonGostergesi::Goster({10, 0, 0});
    HasarYonGostergesi::Goster({10, 0, -4});
    driver().step();
    const Ref<Object> markers = findObject("HasarYonGostergesi");
    EXPECT_EQ(markers->getAllInChildren<Image>().size(), 2u);
    // Rotation about z runs anticlockwise from straight up, so 270 points right, to the east. The
    // shared marker has turned to the later hit: the first alone would have given about 281.
    EXPECT_NEAR(markers->child(0)->localEuler().z, 270, 0.1f);
    run("wait 1.2");
    EXPECT_TRUE(markers->getAllInChildren<Image>().empty());
}

TEST_F(Overlays, TheHurtArcTurnsToAnAttackerInReachAndTheVignetteBeatsBelowAThird)
{
    const Ref<Image> arc = part<Image>("HasarYay");
    const Ref<Image> vignette = part<Image>("CanVinyet");
    // No enemy within 9 m: no arc, however hard the hit.
    clone(harmlessWalker("Far", false), {0, 0, 12}, {});
    health->TakeDamage(10);
    driver().step();
    EXPECT_EQ(arc->color.a, 0);

    clone(harmlessWalker("Near", false), {5, 0, 0}, {});
    health->TakeDamage(10);
    driver().step();
    EXPECT_GT(arc->color.a, 0.9f);
    // The near walker is due east of the player, hence 270. The far one, still 12 m to the north,
    // would have given 0.
    EXPECT_NEAR(arc->object()->localEuler().z, 270, 0.5f);
    run("wait 1");
    EXPECT_EQ(arc->color.a, 0);
    EXPECT_EQ(vignette->color.a, 0);

    // At 30 % it stays clear; below it pulses, and a dead player keeps the last of it.
    health->TakeDamage(50);
    // The hits add up to 10 + 10 + 50 = 70, leaving 30 of 100, where the vignette is still clear.
    // The next 10 leave 20.
    run("wait 0.5");
    EXPECT_EQ(vignette->color.a, 0);
    health->TakeDamage(10);
    run("wait 0.5");
    EXPECT_GT(vignette->color.a, 0.08f);
    health->TakeDamage(100);
    // Read straight after the fatal hit, before another frame can change it.
    const float last = vignette->color.a;
    run("wait 0.5");
    EXPECT_EQ(vignette->color.a, last);
}

TEST_F(Overlays, TheProtectionAndParryOverlaysRunTheirCourseAndLeave)
{
    health->GeciciDokunulmazlik(2);
    DokunulmazlikGostergesi::Goster(health);
    DokunulmazlikGostergesi::Goster(health);
    run("wait 1.9");
    // Goster was called twice, yet one copy of the text must stand: the second call may not stack
    // another overlay on the first.
    EXPECT_EQ(std::ranges::count(ui::visibleTexts(), Dil::T("DOKUNULMAZ")), 1);
    // The protection is over, and the overlay fades for 0.4 s.
    run("wait 0.3");
    // Counted from the start of the protection, this is 1.9 + 0.3 = 2.2 s, inside the fade from
    // 2.0 to 2.4 s. The next check, at 2.5 s, is past it.
    EXPECT_TRUE(findObject("DokunulmazlikGostergesi"));
    run("wait 0.3");
    EXPECT_FALSE(findObject("DokunulmazlikGostergesi"));

    EkranGeriBildirim::Savusturma();
    driver().step();
    const Ref<Object> parry = findObject("EkranGeriBildirim");
    EXPECT_THAT(ui::visibleTexts(), Contains("PARRY!"));
    run("wait 0.2");
    // The flash is shorter than the word, and is off by 0.2 s while PARRY! still stands. By 0.6 s
    // the canvas is switched off but the object stays, so the reference taken above can still be
    // read.
    EXPECT_FALSE(parry->findChild("Flas")->get<Image>()->isEnabled());
    EXPECT_THAT(ui::visibleTexts(), Contains("PARRY!"));
    run("wait 0.4");
    EXPECT_FALSE(parry->get<Canvas>()->isEnabled());
}

TEST_F(DeathScreen, ARevivalShowsTheNewHealthAndIsOfferedOnlyOnce)
{
    health->SenaryoOlumu();
    run("wait 1");
    EXPECT_THAT(ui::visibleTexts(), Contains("5" + Dil::T(" SANİYE")));
    run("tap Teklif\nwait 0.1");
    EXPECT_FALSE(findObject("OlumEkraniKok"));

    // Revives the player directly, without playing the advertisement to its end. The call must set
    // the health, the guns and the clock right by itself, since no frame runs before the checks.
    OlumEkrani::Instance->Dirilt();
    EXPECT_EQ(hud.manager->healthText->text, "60");
    EXPECT_TRUE(health->GeciciDokunulmazMi());
    EXPECT_TRUE(guns->isEnabled());
    EXPECT_EQ(clocks::scale(), 1);

    health->SenaryoOlumu();
    EXPECT_THAT(ui::visibleTexts(), Contains(Dil::T("DİRİLME HAKKI KULLANILDI")));
}

TEST_F(DeathScreen, TheCountdownSaysOneSecondInTheSingular)
{
    Dil::SetKod(Dil::Ingilizce);
    health->SenaryoOlumu();
    const auto showing = [](const std::string& text) {
        return [text] { return std::ranges::count(ui::visibleTexts(), text) > 0; };
    };
    EXPECT_TRUE(runUntil(showing("2 SECONDS"), 5));
    // The count changes once a second, so 1.2 s leaves room for the very next text only.
    EXPECT_TRUE(runUntil(showing("1 SECOND"), 1.2f));

    const struct {
        int language;
        std::string one, two;
    } forms[] = {
        {Dil::Turkce, "1 SANİYE", "2 SANİYE"},
        {Dil::Ingilizce, "1 SECOND", "2 SECONDS"},
        {Dil::Ispanyolca, "1 SEGUNDO", "2 SEGUNDOS"},
    };
    for (const auto& form : forms) {
        Dil::SetKod(form.language);
        EXPECT_EQ(OlumEkrani::SayacYazisi(1), form.one);
        EXPECT_EQ(OlumEkrani::SayacYazisi(2), form.two);
    }
}

TEST_F(DeathScreen, TakesOffTheLastMessageThatTheFrozenGameWouldKeepUnderItsTitle)
{
    hud.manager->ShowMessage("CLEAR THE GUARDS FIRST");
    run("wait 0.5");
    health->SenaryoOlumu();
    // The offer counts down from 5 after a fade of less than a second, so it has run out by 6.2 s.
    run("wait 6.2");
    EXPECT_THAT(ui::visibleTexts(), testing::Not(Contains("CLEAR THE GUARDS FIRST")));
}

TEST_F(DeathScreen, WhenTheOfferRunsOutTheLevelCanBeRestarted)
{
    const Ref<Object> fallen = player;
    health->SenaryoOlumu();
    run("wait 6.2");
    tap(findObject("Buton_" + Dil::T("YENİDEN BAŞLA")));
    run("wait 0.2");
    // A Ref turns false when its object is destroyed. The scene has the same name before and
    // after, so this is what proves that the level was loaded again.
    EXPECT_FALSE(fallen);
    EXPECT_EQ(scenes::currentName(), "HudRoom");
    EXPECT_EQ(clocks::scale(), 1);
}

TEST_F(DeathScreen, AnOfferTakenDuringTheFadeAndThenSkippedIsMadeAfresh)
{
    const auto showing = [](const std::string& text) {
        return [text] { return std::ranges::count(ui::visibleTexts(), text) > 0; };
    };
    health->SenaryoOlumu();
    // The tap comes 0.2 s into the fade and does not cut it short: the screen still stands at 0.4
    // s and is gone by 0.8 s.
    run("wait 0.2\ntap Teklif\nwait 0.2");
    EXPECT_TRUE(findObject("OlumEkraniKok")) << "the fade runs to its end";
    run("wait 0.4");
    EXPECT_FALSE(findObject("OlumEkraniKok")) << "and no countdown follows it";

    run("tap ReklamKapat");
    EXPECT_TRUE(runUntil(showing(Dil::T("REKLAM İZLE - AYAĞA KALK")), 3));
    // The count starts from 5 again. Closing the advertisement gives the offer back but revives
    // nobody: the player stays dead and the clock stays at 0.
    EXPECT_TRUE(runUntil(showing("5" + Dil::T(" SANİYE")), 1));
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(clocks::scale(), 0);
}

TEST_F(Wheel, LiftingOnASliceTakesItsWeaponAndTheMiddleCancels)
{
    const Ref<WeaponWheel> wheel = part<WeaponWheel>("WeaponWheelSystem");
    // One whole gesture. The press opens the wheel and slows time to 0.12, and lifting must
    // restore 1 whether or not a weapon was taken.
    const auto choose = [&](bool thenCancel) {
        pressAt(part("CarkButonu")->screenPosition());
        EXPECT_EQ(clocks::scale(), 0.12f);
        dragTo(wheel->DilimEkranNoktasi(1));
        if (thenCancel)
            dragTo(wheel->CarkEkranMerkezi());
        liftFinger();
        EXPECT_EQ(clocks::scale(), 1);
        return guns->CurrentIndex();
    };
    // The cancelled gesture goes first, while weapon 0 is in hand. After the other one weapon 1
    // would be held already, and a cancel could not be told from a choice.
    EXPECT_EQ(choose(true), 0);
    EXPECT_EQ(choose(false), 1);
}

TEST_F(Wheel, AShortSlideChoosesByDirectionButDisablingTakesNothing)
{
    const Ref<WeaponWheel> wheel = part<WeaponWheel>("WeaponWheelSystem");
    const Vec2 button = part("CarkButonu")->screenPosition();
    pressAt(button);
    // The slide is measured from the button, where the finger went down. Ten pixels light nothing;
    // sixty straight down light slice 1 by their direction.
    dragTo(button - Vec2(0, 10));
    EXPECT_NE(part<Image>("Dilim_1")->color, wheel->dilimSecili);
    dragTo(button - Vec2(0, 60));
    EXPECT_EQ(part<Image>("Dilim_1")->color, wheel->dilimSecili);

    // Switched off in mid-gesture with slice 1 lit, the wheel must close and restore the clock,
    // and the lift that follows must not take the weapon.
    wheel->setEnabled(false);
    liftFinger();
    EXPECT_EQ(guns->CurrentIndex(), 0);
    EXPECT_EQ(clocks::scale(), 1);
    EXPECT_FALSE(findObject("SilahCarki"));
}

TEST_F(Wheel, EveryWeaponsSliceStandsApartFromTheNext)
{
    for (WeaponData& weapon : guns->weapons)
        weapon.unlocked = true;
    const Ref<WeaponWheel> wheel = part<WeaponWheel>("WeaponWheelSystem");
    wheel->CarkAc();
    const int count = countOf(guns->weapons);
    ASSERT_TRUE(hud.canvas->findInTree(fmt::format("Dilim_{}", count - 1)));
    const float side = part("Dilim_0")->width();
    for (int i = 0; i < count; ++i) {
        const Vec2 here = part(fmt::format("Dilim_{}", i))->anchoredPosition;
        const Vec2 next = part(fmt::format("Dilim_{}", (i + 1) % count))->anchoredPosition;
        // Two squares of this side are apart once their centres differ by more than the side along
        // either axis, so the larger difference decides: with a side of 100, differences of 60 and
        // 110 are enough. The remainder in the line above tests the last slice against the first.
        EXPECT_GT(std::max(std::abs(here.x - next.x), std::abs(here.y - next.y)), side) << i;
    }
    wheel->CarkKapat();
}

TEST_F(Wheel, APassiveGuideMakesWayForTheOpenWheel)
{
    TusRehberi::Ac({{"CarkButonu", "WHEEL", "Hold, slide, release"}}, "", "", false, {});
    const Ref<UiGroup> guide = TusRehberi::Aktif->get<UiGroup>();
    run("wait 0.5");
    // The guide must be fully visible first, or the 0 below could be mistaken for a guide that
    // never appeared.
    ASSERT_EQ(guide->alpha, 1);

    pressAt(part("CarkButonu")->screenPosition());
    run("wait 0.05");
    EXPECT_EQ(guide->alpha, 0) << "the balloons would hide the slices";
    liftFinger();
    run("wait 0.5");
    EXPECT_EQ(guide->alpha, 1);
}

TEST_F(SlotStrip, ShowsAPickedUpWeaponWithItsAmmunitionInCapitalsOfNoLanguage)
{
    // In Turkish the capital of i keeps its dot, so capitals made by that language's rules would
    // not give the plain NAIL expected below.
    Dil::SetKod(Dil::Turkce);
    const Ref<WeaponSlotUI> strip = part<WeaponSlotUI>("WeaponWheelSystem");
    const auto nailDriver =
        std::ranges::find(guns->weapons, "Nail Driver", &WeaponData::weaponName);
    ASSERT_NE(nailDriver, guns->weapons.end());
    run("wait 0.3");
    EXPECT_EQ(strip->slotYazilari[0]->text, "RUST");
    EXPECT_FALSE(strip->slotButonlari[2]->object()->isActive());

    guns->UnlockWeapon(int(nailDriver - guns->weapons.begin()));
    run("wait 0.3");
    ASSERT_TRUE(strip->slotButonlari[2]->object()->isActive());
    EXPECT_EQ(strip->slotYazilari[2]->text,
              fmt::format("NAIL\n{}", guns->GetAmmo(nailDriver->ammoType)));
}

TEST_F(SlotStrip, MarksTheSlotInHandAfterAWeaponIsChosenOnTheWheel)
{
    const Ref<WeaponSlotUI> strip = part<WeaponSlotUI>("WeaponWheelSystem");
    const Ref<WeaponWheel> wheel = part<WeaponWheel>("WeaponWheelSystem");
    const auto nailDriver =
        std::ranges::find(guns->weapons, "Nail Driver", &WeaponData::weaponName);
    ASSERT_NE(nailDriver, guns->weapons.end());
    guns->UnlockWeapon(int(nailDriver - guns->weapons.begin()));
    // Unlocking also puts the weapon in hand, so slot 2 is the active one before the wheel is
    // used.
    ASSERT_EQ(guns->AktifSlot(), 2);

    // The first slice, straight above the middle, is the pistol of the first slot.
    pressAt(part("CarkButonu")->screenPosition());
    dragTo(wheel->DilimEkranNoktasi(0));
    liftFinger();
    ASSERT_EQ(guns->CurrentIndex(), guns->SlotIndex(0));
    run("wait 0.3");
    EXPECT_EQ(guns->AktifSlot(), 0);
    EXPECT_EQ(strip->slotButonlari[0]->get<Image>()->color, strip->aktifRenk);
    EXPECT_EQ(strip->slotButonlari[2]->get<Image>()->color, strip->pasifRenk);
}

TEST_F(Minimap, ShowsTheLevelNorthUpAndClearsTheFogRoundThePlayer)
{
    run("wait 1");
    // The flat carpet leaves only a trace of its red in the dark ground of the plan.
    const Texture& map = *hud.minimap->mapImage->texture;
    // Red less green is 0 for any grey, so brightness does not count, only a tint of red.
    const auto redness = [&](Vec2 at) { return map.sample(at).r - map.sample(at).g; };
    // The carpet lies in the north-east quarter. The next two samples are where it would appear if
    // the picture were upside down or mirrored.
    EXPECT_GT(redness({0.75f, 0.75f}), 0.1f);
    EXPECT_LT(redness({0.75f, 0.25f}), 0.05f);
    EXPECT_LT(redness({0.25f, 0.75f}), 0.05f);

    const Texture& fog = *hud.minimap->fogImage->texture;
    EXPECT_EQ(fog.sample({0.5f, 0.5f}).a, 0);
    EXPECT_GT(fog.sample({0.1f, 0.1f}).a, 0.9f);
}

/// The picture is drawn as a plan: what rises from the ground is outlined brightly, and the ground,
/// the tops of things and the empty sky beyond the level stay dark.
TEST_F(Minimap, OutlinesWhatStandsOnTheGround)
{
    createShape(Shape::Cube, "Pillar", {}, Material::lit(Color::grey(0.4f)))
        ->setLocalPose({-12.5f, 1.5f, -12.5f}, {}, {4, 3, 4});
    run("wait 1");
    const Texture& map = *hud.minimap->mapImage->texture;
    const auto brightness = [&](Vec2 at) { return map.sample(at).luminance(); };
    // The level runs from -25 to 25, so the pillar's middle is at (-12.5 + 25) / 50 = 0.25 and its
    // edges, 2 to either side, are at 0.21 and 0.29. These two samples lie on its west and north
    // edges; the others are its top and the bare ground west of it.
    EXPECT_GT(brightness({0.21f, 0.25f}), 0.5f);
    EXPECT_GT(brightness({0.25f, 0.291f}), 0.5f);
    EXPECT_LT(brightness({0.25f, 0.25f}), 0.2f);
    EXPECT_LT(brightness({0.1f, 0.25f}), 0.2f);
}

// However long the launch ran before its scene, and however slow its frames, the map's first
// picture waits for the scene's fifth frame.
TEST_F(Minimap, TheFirstPictureWaitsForTheFifthFrameOfItsScene)
{
    scenes::load("HudRoom");
    frame::step(testFrameLength);
    const auto blank = hud.minimap->mapImage->texture;
    // With frames of 0.7 s, a picture that waited for a time instead of a number of frames would
    // come at another frame. The limit of 20 ends the loop if none comes.
    while (hud.minimap->mapImage->texture == blank && scenes::frame() < 20)
        frame::step(0.7f);
    EXPECT_EQ(scenes::frame(), 5);
}

// Before its first picture the map showed a black square for its first frames: now the whole
// corner waits unseen, its frame still active for what is placed beside it.
TEST_F(Minimap, IsSeenOnlyOnceItsFirstPictureIsTaken)
{
    scenes::load("HudRoom");
    const auto blank = hud.minimap->mapImage->texture;
    bool shown = false;
    for (int frame = 0; frame < 120 && !shown; ++frame) {
        frame::step(testFrameLength);
        const Ref<UiGroup> group = hud.minimap->get<UiGroup>();
        shown = !group || group->alpha > 0;
        // A hidden map passes; a shown one must have a texture other than the one it started with.
        EXPECT_TRUE(!shown || hud.minimap->mapImage->texture != blank) << "frame " << frame;
        EXPECT_TRUE(findObject("MinimapFrame")) << "frame " << frame;
    }
    // Without this the test would also pass for a map that stayed hidden for all 120 frames.
    EXPECT_TRUE(shown);
}

/// In a building of two storeys the map shows the one the player stands on, each photographed
/// from under its own ceiling, each with a fog of its own that the other storey does not clear.
TEST_F(Minimap, ShowsTheStoreyThatThePlayerStandsOn)
{
    // An upper floor of blue over the west half, and under it a ceiling over the whole ground
    // floor, which the ground floor's camera stands under.
    const Ref<Object> upperFloor =
        createShape(Shape::Cube, "UpperFloor", {}, Material::lit(colors::blue));
    // The slab's top is at 4.9 + 0.1 = 5, the height given for the second storey in katlar. It
    // covers x from -25 to -1.
    upperFloor->setLocalPose({-13, 4.9f, 0}, {}, {24, 0.2f, 50});
    upperFloor->add<BoxCollider>();
    createShape(Shape::Cube, "GroundCeiling", {}, Material::lit(Color::grey(0.5f)))
        ->setLocalPose({0, 4, 0}, {}, {50, 0.2f, 50});
    hud.minimap->katlar = {0, 5};
    // Below the ceiling, whose underside is at 3.9. From above it the ceiling would hide the
    // ground floor.
    hud.minimap->minimapCamera->object()->setPosition({0, 3.5f, 0});
    run("wait 1\nteleport 10 0.1 0\nwait 0.5");
    const Texture& ground = *hud.minimap->mapImage->texture;
    const auto blueness = [](const Texture& map, Vec2 at) {
        return map.sample(at).b - map.sample(at).g;
    };
    EXPECT_EQ(hud.minimap->Kat(), 0);
    EXPECT_GT(ground.sample({0.75f, 0.75f}).r - ground.sample({0.75f, 0.75f}).g, 0.1f);
    EXPECT_LT(blueness(ground, {0.25f, 0.5f}), 0.05f);
    const Shared<Texture> groundFog = hud.minimap->fogImage->texture;
    // The player at x = 10 is (10 + 25) / 50 = 0.7 across the map; upstairs, at x = -10, he is at
    // 0.3.
    EXPECT_EQ(groundFog->sample({0.7f, 0.5f}).a, 0);

    // Up on the blue floor, west of the middle.
    run("teleport -10 5.1 0\nwait 0.5");
    EXPECT_EQ(hud.minimap->Kat(), 1);
    const Texture& upper = *hud.minimap->mapImage->texture;
    EXPECT_NE(&upper, &ground);
    EXPECT_GT(blueness(upper, {0.3f, 0.5f}), 0.1f);
    const Texture& upperFog = *hud.minimap->fogImage->texture;
    EXPECT_NE(&upperFog, groundFog.get());
    EXPECT_EQ(upperFog.sample({0.3f, 0.5f}).a, 0);
    // What the ground floor cleared is still dark upstairs.
    EXPECT_GT(upperFog.sample({0.7f, 0.5f}).a, 0.9f);
    EXPECT_EQ(groundFog->sample({0.7f, 0.5f}).a, 0);
    // Both storeys' fogs are kept for a checkpoint.
    EXPECT_EQ(hud.minimap->Gorulen().size(), std::size_t(2 * 96 * 96));

    run("teleport 5 0.1 0\nwait 0.5");
    EXPECT_EQ(hud.minimap->Kat(), 0);
    // Back downstairs the very same textures return, so the storey keeps its picture and what was
    // cleared of its fog.
    EXPECT_EQ(hud.minimap->mapImage->texture.get(), &ground);
    EXPECT_EQ(hud.minimap->fogImage->texture, groundFog);
}

TEST_F(Minimap, TheWindowStopsAtTheEdgeAndAFarTargetStaysOnTheBorder)
{
    hud.minimap->yerelGorunum = true;
    hud.minimap->gorusAlani = 25;
    hud.minimap->worldMin = {0, -25};
    hud.minimap->HedefAyarla({500, 0, 0}, true);
    run("wait 1");
    const float width = hud.minimap->mapImage->rect()->width();
    // The view covers half the map. Centred on the player, who stands on the western edge, it
    // would run from -0.25 to 0.25, so it is moved to start at 0. From south to north he is at
    // 0.5, and it runs from 0.25 to 0.75 unmoved.
    EXPECT_EQ(hud.minimap->mapImage->uvRect, (Rect{0, 0.25f, 0.5f, 0.5f}));
    EXPECT_NEAR(hud.minimap->playerMarker->anchoredPosition.x, -width / 2, 0.01f);
    // The target at x = 500 is far outside the window, so its mark is held at 0.44 of the width
    // from the middle, just inside the border at 0.5.
    EXPECT_NEAR(part("MinimapHedef")->anchoredPosition.x, width * 0.44f, 0.01f);
}

/// Both hold their object straight above the player, looking down. One looks for the player once,
/// when it starts, and keeps north at the top; the other looks until it finds him, and turns with
/// him.
TEST(MinimapFollowers, HoverOverThePlayerLookingDown)
{
    const Ref<Object> early = Object::create("Early");
    early->add<MinimapFollow>();
    const Ref<Object> marker = Object::create("Marker");
    marker->add<MinimapTakip>();
    // These frames run before there is a player. The early follower looks now, finds nobody and
    // stays at the origin, while the marker goes on looking.
    runFrames();
    const Ref<Object> player = Object::create("Player");
    player->tag = "Player";
    player->setPose({3, 1, 4}, euler(0, 90, 0));
    const Ref<Object> above = Object::create("Above");
    above->add<MinimapFollow>();
    runFrames();
    EXPECT_THAT(early->position(), isNear({}));
    // MinimapFollow keeps 25 above the player and MinimapTakip 18, so with him at height 1 they
    // stand at 26 and 19.
    EXPECT_THAT(above->position(), isNear({3, 26, 4}));
    EXPECT_THAT(marker->position(), isNear({3, 19, 4}));
    for (const Ref<Object>& follower : {above, marker})
        EXPECT_THAT(follower->forward(), isNear(axis::down)) << follower->name;
    EXPECT_THAT(above->up(), isNear(axis::forward));
    EXPECT_THAT(marker->up(), isNear(axis::right));

    player->setPose({-2, 0, 7}, euler(0, 200, 0));
    runFrames();
    EXPECT_THAT(above->position(), isNear({-2, 25, 7}));
    EXPECT_THAT(above->up(), isNear(axis::forward));
    EXPECT_THAT(marker->up(), isNear(player->forward()));
}

TEST_F(UiKit, DressesFlatPanelsAndButtonsButNotBackdropsOrScraps)
{
    const auto canvas = ui::overlay("Screen", 1);
    const Ref<Image> panel = ui::image(canvas, "Panel").size(400, 200);
    const Ref<Image> button = ui::button(canvas, "Button");
    const Ref<Image> leftFlat[] = {ui::image(canvas, "Backdrop").stretch(),
                                   ui::image(canvas, "Faint", {0, 0, 0, 0.2f}).size(400, 200),
                                   ui::button(canvas, "Tiny").size(30, 30)};
    // The dressing must also reach screens that open while the game is frozen.
    ZamanYonetici::Durdur("test", true);
    run("wait 0.1");

    EXPECT_FALSE(UIKitUygulayici::DuzBeyaz(panel->sprite));
    EXPECT_NE(panel->sprite, button->sprite);
    EXPECT_EQ(button->pixelsPerUnitMultiplier, 0.375f);
    // An empty sprite means that the kit passed the image over: one fills the screen, one is only
    // 0.2 opaque and one is 30 by 30.
    for (const Ref<Image>& image : leftFlat)
        EXPECT_FALSE(image->sprite) << image->object()->name;
}

}  // namespace
