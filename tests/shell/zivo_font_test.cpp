/*
 * Checks which font titles use by registering different loaders under one resource path. The
 * chosen font is kept for the life of the process, so each test runs in a fresh one, where no
 * earlier choice can decide the result.
 */
#include "shell/zivo_font.h"

#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/ui/font.h"
#include "support/fresh_process.h"

#include <gtest/gtest.h>

namespace {

int warningsWhile(auto&& action)
{
    int warnings = 0;
    // Listens until the function returns, so only warnings logged during the action are counted.
    const LogListener listener(
        [&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    action();
    return warnings;
}

}  // namespace

TEST(ZivoFont, TakesThePixelFontForTitles)
{
    inAFreshProcess([&] {
        int loads = 0;
        resources::add<Font>("Fonts/PressStart2P-Regular", [&] {
            ++loads;
            return Font::pixel();
        });
        EXPECT_EQ(warningsWhile([] { EXPECT_EQ(ZivoFont::Baslik(), Font::pixel()); }), 0);
        // A second lookup would now find no font and raise the count to 2, so this shows that the
        // first result is reused.
        resources::add<Font>("Fonts/PressStart2P-Regular", [&] {
            ++loads;
            return Shared<Font>();
        });
        EXPECT_EQ(ZivoFont::Baslik(), Font::pixel()) << "the first font found is kept";
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(ZivoFont::Govde(), ZivoFont::Govde());
        EXPECT_NE(ZivoFont::Govde(), ZivoFont::Baslik());
    });
}

TEST(ZivoFont, FallsBackToTheBodyFontWithOneWarning)
{
    inAFreshProcess([&] {
        resources::add<Font>("Fonts/PressStart2P-Regular", [] { return Shared<Font>(); });
        std::string said;
        const LogListener listener([&](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning)
                said += std::string(message) + "\n";
        });
        EXPECT_EQ(ZivoFont::Baslik(), ZivoFont::Govde());
        // Asked again while the listener still lives: a repeated warning would appear twice in the
        // text compared below.
        EXPECT_EQ(ZivoFont::Baslik(), ZivoFont::Govde());
        EXPECT_EQ(said,
                  "ZIVO: PressStart2P bulunamadi (Resources/Fonts/PressStart2P-Regular). Sistem "
                  "fontuna dusuldu.\n");
    });
}
