/// Pressure controller: raises a run's pressure beyond the spawner's own curves, either by the
/// clock or by how little the player is being hurt.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class HealthSystem;
class SonsuzMod;
class SonsuzSpawner;

class SonsuzBaskiDenetci : public Component {
public:
    static inline bool Acik = true;
    /// Follows the clock. Off, it adapts to the player, by the fields below.
    static inline bool SabitEgri = true;

    /// Pressure rises below, and falls above, these shares of his health lost a second.
    float oranAlt = 0.06f;
    float oranUst = 0.14f;
    float doluCanli = 30;  ///< With more enemies alive, the cap rises rather than the rate.
    /// The limits of the four outputs.
    float spawnTavan = 3;
    int tavanEkTavan = 45;
    float ekTavan = 1;
    float frenTaban = 1;
    float pencere = 30;  ///< Seconds in a measuring window.
    float baslangicDk = 8;
    float artisAdim = 1.15f;
    float azalisAdim = 0.87f;

    /// The factor on the spawn rate, the addition to the cap, and the factors on enemy health and
    /// damage. Outside a run they are neutral.
    static float SpawnHizEk() { return spawnHizEk; }
    static int TavanEk() { return tavanEk; }
    static float HpEk() { return hpEk; }
    static float HasarEk() { return hasarEk; }
    static void Sifirla();

private:
    void onCreate() override { Sifirla(); }
    void onUpdate() override;
    void onDestroy() override;

    void EgriyiIzle(float dk) const;
    void Olc(const SonsuzMod& mod);
    void HasarKanca();
    void PencereyiKapat();
    void Azalt() const;
    void Artir(float adim, float ortalamaCanli) const;

    static inline float spawnHizEk = 1;
    static inline int tavanEk = 0;
    static inline float hpEk = 1;
    static inline float hasarEk = 1;

    Ref<SonsuzSpawner> spawner;
    Ref<HealthSystem> oyuncuCan;
    bool kancaBagli = false;  ///< Whether the player's damage reaches `HasarKanca`.
    /// The window so far: its length, its samples of the live count, and the damage taken.
    float sayac = 0;
    float canliToplam = 0;
    int canliOrnek = 0;
    long long pencereHasar = 0;
    std::optional<float> oranEma;  ///< The damage rate, smoothed over the windows.
};
