/// Runs one play of a level, from its start to its completion or the player's death. Every scene in
/// which the player can die has one, the endless scene included.
#pragma once

#include "platform/scene/component.h"

#include <string_view>

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// The reason that holds the game still while the player lies dead, behind the death screen.
    static constexpr std::string_view OlumSebebi = "olum";

    int enemiesKilled = 0;
    int secretsFound = 0;
    int totalSecrets = 1;
    /// What the purse held when the level began. A start at a checkpoint gives back the one of the
    /// level's first start, so that the gold earned counts what the level brought in before it too.
    int baslangicAltini = 0;

    void OnEnemyKilled() { ++enemiesKilled; }
    void OnSecretFound() { ++secretsFound; }
    /// Records progress, pays gold and freezes the game behind the summary. Only once. Asked for
    /// while the player lies dead, it waits for his revival.
    void OnLevelComplete();
    /// Completes the level in `gecikme` seconds of real time, or on revival if the player dies
    /// first.
    void BossZaferi(float gecikme);
    /// Freezes the game behind the death screen.
    void OnPlayerDied();
    /// Goes on after a revival.
    void OlumSonrasiDevam();
    /// Reloads the scene. In the campaign the checkpoint is forgotten.
    void RestartLevel();
    /// Leaves the summary: for the ending after the fifth level, otherwise by way of an advert.
    void NextLevel();
    /// Loads the scene that follows this one.
    void SonrakiYukle();

    /// Whether the level is completed, or the player dead.
    bool Bitti() const { return levelEnded; }
    /// The gold this play of the level has brought in so far, the tries before a start at its
    /// checkpoint included: its kills and, once completed, its reward, without what the purse held
    /// when the level began.
    int KazanilanAltin() const;

private:
    void onCreate() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    Sequence ZaferiBekle(float gecikme);
    void OzetiGoster() const;
    void ArkaPlanaGecti() const;

    bool levelEnded = false;     ///< Completed, or the player is dead.
    bool oyuncuOlu = false;      ///< The player lies dead, until a revival.
    bool zaferBekliyor = false;  ///< A completion fell due while he did, and awaits a revival.
    bool sonBolumBitti = false;  ///< The ending comes next.
    float _yavasSure = 0;        ///< Real time spent in unbroken slow motion.
};
