/*
 * Checks which language Dil settles on at first start, what text and numbers it gives in its three
 * languages, and when it announces a change. The tests steer it through the device's language and
 * the ZIVO_Dil preference, then read its answers and listen to Degisti.
 */
#include "shell/dil.h"

#include "platform/host/device.h"
#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FirstStart {
    const char* deviceLanguage;
    std::optional<int> stored;
    int expected;
};

class DilAtFirstStart : public testing::TestWithParam<FirstStart> {};

}  // namespace

TEST_P(DilAtFirstStart, TakesTheStoredChoiceOrElseTheDevicesLanguage)
{
    device::facts().language = GetParam().deviceLanguage;
    if (GetParam().stored)
        prefs::setInt("ZIVO_Dil", *GetParam().stored);
    EXPECT_EQ(Dil::Kod(), GetParam().expected);
}

// A stored code is brought into the range 0 to 2: 7 becomes 2 on a Turkish device and -1 becomes 0
// on a Spanish one, so neither result can come from the device's language.
INSTANTIATE_TEST_SUITE_P(, DilAtFirstStart,
                         testing::Values(FirstStart{"tr", {}, 0}, FirstStart{"de", {}, 1},
                                         FirstStart{"es", {}, 2}, FirstStart{"tr", 7, 2},
                                         FirstStart{"es", -1, 0}));

TEST(Dil, SpeaksTheChosenLanguage)
{
    const struct {
        int kod;
        const char* ayarlar;
        const char* hasar;
        const char* sayi;
        const char* secilen;
    } cases[] = {
        {Dil::Turkce, "AYARLAR", "HASAR +%0,5", "1,5", "tr"},
        {Dil::Ingilizce, "SETTINGS", "DAMAGE +0.5%", "1.5", "en"},
        {Dil::Ispanyolca, "AJUSTES", "DAÑO +0,5%", "1,5", "es"},
    };
    device::facts().language = "tr";
    for (const auto& expected : cases) {
        Dil::SetKod(expected.kod);
        EXPECT_EQ(Dil::T("AYARLAR"), expected.ayarlar);
        EXPECT_EQ(Dil::T("HASAR +%{0}", 0.5f), expected.hasar);
        EXPECT_EQ(Dil::Sayi(1.5f, "0.0"), expected.sayi);
        EXPECT_EQ(Dil::M("tr", "en", "es"), expected.secilen);
        // The trailing space makes this a different key, and a key without a translation comes
        // back unchanged.
        EXPECT_EQ(Dil::T("AYARLAR "), "AYARLAR ");
        EXPECT_EQ(Dil::T(""), "");
    }
}

TEST(Dil, TurkishKeepsTheDevicesCultureExceptInSayi)
{
    device::facts().language = "en";
    // Spanish writes 0,5, so passing through it shows that its culture does not linger: T returns
    // to the device's point while Sayi keeps the comma.
    Dil::SetKod(Dil::Ispanyolca);
    Dil::SetKod(Dil::Turkce);
    EXPECT_EQ(Dil::T("HASAR +%{0}", 0.5f), "HASAR +%0.5");
    EXPECT_EQ(Dil::Sayi(0.5f, "0.0"), "0,5");
}

TEST(Dil, AnnouncesOnlyRealChangesAfterStoringThem)
{
    std::vector<int> storedWhenHeard;
    Dil::Degisti.subscribe(Object::create("Listener"),
                           [&] { storedWhenHeard.push_back(prefs::getInt("ZIVO_Dil", -1)); });

    // The second 1 is silent, 5 is stored as 2, the 2 after it changes nothing, and -3 is stored
    // as 0.
    for (const int kod : {1, 1, 5, 2, -3})
        Dil::SetKod(kod);
    EXPECT_EQ(storedWhenHeard, (std::vector{1, 2, 0}));
}
