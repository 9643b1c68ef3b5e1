/// The campaign's stored progress through levels 1 to 6. Every change is saved at once.
#pragma once

#include <string_view>

namespace ProgressManager {

/// The number of the last level.
inline constexpr int SonLevel = 6;

/// The level that a scene belongs to, or 0.
int SahnedenLevel(std::string_view sahneAdi);
/// A level's first scene, or empty.
std::string_view LevelSahneAdi(int level);

/// The highest level that may be started. This and the next are kept within 1..6.
int UnlockedLevel();
void SetUnlockedLevel(int level);
int LastPlayedLevel();
void SetLastPlayedLevel(int level);

/// Whether the ending has been seen.
bool KampanyaBitti();
/// Whether the level has been finished.
bool LevelBitirildi(int level);
bool IsLevelUnlocked(int level);
bool HasSaveData();
/// The level that "continue" starts.
int DevamLeveli();

/// Notes a campaign scene's level as the last played.
void SahneyeGoreSenkronla(std::string_view sahneAdi);
/// Unlocks the next level and pays the reward.
void CompleteLevel(int level, int goldReward);

/// The wallet, after `Migrate`.
int Gold();
void AddGold(int amount);
/// Moves an older version's gold into the wallet, once.
void Migrate();

}  // namespace ProgressManager
