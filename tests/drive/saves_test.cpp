// A save kept by one script is what the next starts from: the game's own files as it last wrote
// them, and the state that the script saw as it kept them.
#include "platform/storage/prefs.h"
#include "shell/altin.h"
#include "tools/drive/driver.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class KeptSave : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = fs::temp_directory_path() / "mirvane-kept-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string failureOf(const DriveOptions& options, std::string_view script)
    {
        try {
            Driver(options, output).run(script);
            return "no failure";
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    fs::path folder;
    std::ostringstream output;
};

TEST_F(KeptSave, StartsALaterRunAsTheGameLeftItOnTheDisk)
{
    const fs::path save = folder / "after";
    {
        Driver first(DriveOptions{}, output);
        Altin::SetMiktar(514);
        Altin::Yaz();
        prefs::setInt("unsaved", 1);
        first.run("keep " + save.string());
        // What the game writes after the keep is not in it.
        Altin::Ekle(1);
        Altin::Yaz();
    }
    DriveOptions options;
    options.savedData = save;
    {
        Driver second(options, output);
        EXPECT_EQ(Altin::Miktar(), 514);
        EXPECT_FALSE(prefs::has("unsaved"));
        second.run(R"(
expect kept.gold == 514
expect gold == $kept.gold
expect gold < $kept.gold+1
expect gold > $kept.gold-1
expect kept.scene == $scene
)");
        second.run("keep " + save.string());
    }
    // Kept again, a save holds the state of its own run, not of the one before.
    Driver third(options, output);
    third.run("expect kept.gold == 514\nexpect kept.kept == null");
}

TEST_F(KeptSave, IsNeededWhereAScriptStartsFromOne)
{
    DriveOptions options;
    options.savedData = folder / "never kept";
    EXPECT_THAT(failureOf(options, ""), HasSubstr("there is no save in"));
    EXPECT_THAT(failureOf(options, ""), HasSubstr("never kept"));
    options.launch.dataFolder = folder;
    EXPECT_THAT(failureOf(options, ""), HasSubstr("leave out --data-dir"));
}

}  // namespace
