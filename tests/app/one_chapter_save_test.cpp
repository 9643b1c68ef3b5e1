// A save written by the game when it had one chapter, made here by hand as that game wrote it: the
// preferences in one table whose value column keeps each value's own type. The game of six
// chapters must read all of it, open the second chapter that it had unlocked, and keep the rest.

#include "platform/storage/detail/prefs_file.h"
#include "platform/storage/prefs.h"
#include "player/mobile_look_controller.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/progress_manager.h"
#include "support/driven_game.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using prefs::detail::Value;

/// What the first chapter's game had stored after its chapter was finished, a gun bought, the
/// warm-up played, a few endless runs made and the settings changed.
const std::map<std::string, Value> oneChapterSave{
    {"unlockedLevel", 2},
    {"lastPlayedLevel", 1},
    {"ZIVO_Altin", 730},
    {"ZIVO_Silah_Iron Judge", 1},
    {"ZIVO_GoldMigrated_v2", 1},
    {"ZIVO_L6Gecis", 1},
    {"ZIVO_PrologIzlendi", 1},
    {"ZIVO_TutorialBitti", 1},
    {"ZIVO_Dil", 0},
    {"masterVolume", 0.6f},
    {"sfxVolume", 0.5f},
    {"ZIVO_MuzikVol", 0.3f},
    {"ZIVO_Sens", 1.75f},
    {"ZIVO_SensOlcekGoc", 1},
    {"ZIVO_GrafikKalitesi", 0},
    {"ZIVO_KaliteElle", 1},
    {"ZIVO_FPS", 30},
    {"ZIVO_KOSU_SAYISI", 3},
    {"ZIVO_SonsuzMeta_zirh", 2},
    {"ZIVO_K_GOLGE", 1},
};

void execute(sqlite3* file, const std::string& sql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
}

/// Writes the save with the statements of that game, value by value.
void writeSave(const fs::path& path)
{
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    execute(file, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT "
                  "EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;");
    for (const auto& [key, value] : oneChapterSave) {
        const std::string literal = std::visit(
            [](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, std::string>)
                    return fmt::format("'{}'", held);
                else if constexpr (std::is_same_v<Held, float>)
                    return fmt::format("{:.2f}", held);
                else
                    return fmt::format("{}", held);
            },
            value);
        execute(file, fmt::format("INSERT INTO prefs VALUES ('{}', {})", key, literal));
    }
    sqlite3_close(file);
}

/// The folder outlives the game, which saves into it as it stops.
struct SaveFolder {
    TemporaryFolder data;
};

class OneChapterSave : public SaveFolder, public DrivenGame {
protected:
    void SetUp() override
    {
        writeSave(data / "prefs.db");
        options.launch.dataFolder = data.path();
    }
};

}  // namespace

TEST_F(OneChapterSave, LoadsWithNothingLostAndContinuesIntoTheChapterItOpened)
{
    run(R"(
load MainMenu
wait 1
expect gold == 730
expect text ALTIN: 730
tap BolumSec
expect text BÖLÜM 1  ✓
expect text BÖLÜM 2
expect no-text BÖLÜM 3
expect text KİLİTLİ
tap Geri
tap DevamEt
wait 3
expect scene == "Level2"
)");
    EXPECT_EQ(Dil::Kod(), 0);
    EXPECT_TRUE(Altin::SilahSatinAlindi("Iron Judge"));
    EXPECT_FLOAT_EQ(MobileLookController::SensCarpani(), 1.75f);
    EXPECT_EQ(ProgressManager::UnlockedLevel(), 2);

    ASSERT_TRUE(prefs::save());
    const prefs::detail::Values stored =
        prefs::detail::File::openWritable(data / "prefs.db").read();
    for (const auto& [key, value] : oneChapterSave) {
        const auto kept = stored.find(key);
        ASSERT_NE(kept, stored.end()) << key << " is gone";
        if (key == "lastPlayedLevel")
            EXPECT_EQ(kept->second, Value(2)) << "continue did not note the chapter it opened";
        else
            EXPECT_EQ(kept->second, value) << key;
    }
}
