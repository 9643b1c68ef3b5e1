/*
 * Checks the translation of text already on screen: Cevir on single captions, and the keeper set
 * up by Kur on live labels, which it must find, translate and later put back into Turkish.
 */
#include "shell/dil_ui_koruyucu.h"

#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/frames.h"

#include <gtest/gtest.h>

TEST(LanguageKeeper, TranslatesACaptionAndKeepsWhatSurroundsIt)
{
    Dil::SetKod(Dil::Ingilizce);
    const std::pair<const char*, const char*> cases[] = {{"  DEVAM ET", "  CONTINUE"},
                                                         {"ALTIN : 250", "GOLD: 250"},
                                                         {"SEVİYE 12", "LEVEL 12"},
                                                         {": 3", ": 3"}};
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(DilUIKoruyucu::Cevir(shown), expected);
}

TEST(LanguageKeeper, CatchesLateLabelsWhilePausedSparesNamesAndRestoresTurkish)
{
    Dil::SetKod(Dil::Ingilizce);
    DilUIKoruyucu::Kur();
    // With the clock at zero, the keeper can only catch the labels made below if its search does
    // not depend on game time.
    clocks::setScale(0);
    const auto canvas = ui::overlay("Canvas", 0);
    const Ref<Label> title = ui::label(canvas, "Adim", "AYARLAR");
    // The caption is the same as the title's, so only the parent's name can be what spares it.
    const Ref<Label> name = ui::label(ui::node(canvas, "BossIsim"), "Text", "AYARLAR");
    runSeconds(0.8f);
    EXPECT_EQ(title->text, "SETTINGS");
    EXPECT_EQ(name->text, "AYARLAR");

    // Even a label that is switched off gets its Turkish text back, and within SetKod itself, as
    // no frame runs before the check.
    title->object()->setActive(false);
    Dil::SetKod(Dil::Turkce);
    EXPECT_EQ(title->text, "AYARLAR");
}
