#include "shell/progress_manager.h"

#include "platform/core/math.h"
#include "platform/storage/prefs.h"
#include "shell/altin.h"

#include <array>

namespace {

using ProgressManager::SonLevel;

constexpr std::string_view AcikLevelAnahtari = "unlockedLevel";
constexpr std::string_view SonOynananAnahtari = "lastPlayedLevel";
constexpr std::string_view SonBolumAnahtari = "ZIVO_SonBolumBitti";
constexpr std::string_view EskiAltinAnahtari = "totalGold";

struct Bolum {
    int level;
    std::string_view sahne;
};

/// A level begins with the first of its scenes.
constexpr std::array<Bolum, 7> Bolumler{{
    {1, "Level1_Vitrin"},
    {2, "Level2"},
    {3, "Level3"},
    {4, "Level4"},
    {5, "Level5Giris"},
    {5, "Level5"},
    {6, "Level6"},
}};

bool _l6Kontrol = false;

int LevelOku(std::string_view anahtar)
{
    return clamp(prefs::getInt(anahtar, 1), 1, SonLevel);
}

void LevelYaz(std::string_view anahtar, int level)
{
    prefs::setInt(anahtar, clamp(level, 1, SonLevel));
    prefs::save();
}

/// True the first time that it is asked for this flag on this installation.
bool IlkKez(std::string_view bayrak)
{
    if (prefs::getInt(bayrak, 0) == 1)
        return false;
    prefs::setInt(bayrak, 1);
    return true;
}

/// Opens the sixth level to players who finished the campaign before it existed.
void L6Gecisi()
{
    if (std::exchange(_l6Kontrol, true))
        return;
    // Another store is another installation, to be looked at afresh.
    prefs::replaced.subscribe(+[] { _l6Kontrol = false; });
    if (!IlkKez("ZIVO_L6Gecis"))
        return;
    if (ProgressManager::KampanyaBitti())
        prefs::setInt(AcikLevelAnahtari, SonLevel);
    prefs::save();
}

}  // namespace

int ProgressManager::SahnedenLevel(std::string_view sahneAdi)
{
    const auto bolum = std::ranges::find(Bolumler, sahneAdi, &Bolum::sahne);
    return bolum == Bolumler.end() ? 0 : bolum->level;
}

std::string_view ProgressManager::LevelSahneAdi(int level)
{
    const auto bolum = std::ranges::find(Bolumler, level, &Bolum::level);
    return bolum == Bolumler.end() ? std::string_view() : bolum->sahne;
}

int ProgressManager::UnlockedLevel()
{
    L6Gecisi();
    return LevelOku(AcikLevelAnahtari);
}

void ProgressManager::SetUnlockedLevel(int level)
{
    LevelYaz(AcikLevelAnahtari, level);
}

int ProgressManager::LastPlayedLevel()
{
    return LevelOku(SonOynananAnahtari);
}

void ProgressManager::SetLastPlayedLevel(int level)
{
    LevelYaz(SonOynananAnahtari, level);
}

bool ProgressManager::KampanyaBitti()
{
    return prefs::getInt("ZIVO_KampanyaBitti", 0) == 1;
}

bool ProgressManager::LevelBitirildi(int level)
{
    return level >= SonLevel ? prefs::getInt(SonBolumAnahtari, 0) == 1 : UnlockedLevel() > level;
}

bool ProgressManager::IsLevelUnlocked(int level)
{
    return UnlockedLevel() >= level;
}

bool ProgressManager::HasSaveData()
{
    return prefs::has(SonOynananAnahtari) || UnlockedLevel() > 1;
}

int ProgressManager::DevamLeveli()
{
    // Every level below the highest unlocked one is finished, so there is nothing to resume there.
    return KampanyaBitti() ? SonLevel : std::max(LastPlayedLevel(), UnlockedLevel());
}

void ProgressManager::SahneyeGoreSenkronla(std::string_view sahneAdi)
{
    if (const int level = SahnedenLevel(sahneAdi); level > 0)
        SetLastPlayedLevel(level);
}

void ProgressManager::CompleteLevel(int level, int goldReward)
{
    // Before anything of this level is written, for the migration saves as it goes.
    Migrate();
    const int acik = UnlockedLevel();
    if (level >= SonLevel)
        prefs::setInt(SonBolumAnahtari, 1);
    else if (level >= acik)
        prefs::setInt(AcikLevelAnahtari, clamp(level + 1, 1, SonLevel));
    Altin::Ekle(goldReward);
    // The level and its reward reach the disk in one save, at once: a crash on the summary screen
    // keeps both, and never the one without the other.
    Altin::Yaz();
    prefs::save();
}

int ProgressManager::Gold()
{
    Migrate();
    return Altin::Miktar();
}

void ProgressManager::AddGold(int amount)
{
    Migrate();
    Altin::Ekle(amount);
}

void ProgressManager::Migrate()
{
    if (!IlkKez("ZIVO_GoldMigrated_v2"))
        return;
    if (const int eski = prefs::getInt(EskiAltinAnahtari, 0); eski > 0)
        Altin::Ekle(eski);
    prefs::remove(EskiAltinAnahtari);
    prefs::save();
}
