/// Endless mode: the run controller. It owns the run's clock, kill count and end, scales the
/// enemies and pays the run's gold. Its existence is what tells the whole game that the endless
/// rules apply.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;

class SonsuzMod : public Component {
public:
    static inline Ref<SonsuzMod> Instance;
    static bool Aktif() { return static_cast<bool>(Instance); }

    /// The terms of the enemy health and damage curves, over the run's minutes.
    float hpTaban = 0.55f;
    float hpDogrusal = 0.42f;
    float hpKare = 0.03f;
    float gecKare = 0.085f;
    float hasarTaban = 0.75f;
    float hasarDogrusal = 0.11f;
    float hasarKare = 0.004f;
    float tabanMiknatisYaricap = 3.2f;

    float Sure = 0;  ///< The run clock, in seconds of game time.
    int KillSayisi = 0;
    bool Bitti = false;  ///< The player is dead and has not been revived.
    int ToplamKazanilanAltin = 0;

    Ref<Object> Oyuncu() const { return oyuncu; }
    /// The run clock in minutes.
    float Dakika() const { return Sure / 60; }
    /// Multipliers for the enemies that are made now.
    float HpCarpan() const;
    float DusmanHasarCarpan() const;
    /// Gems within this radius fly to the player.
    float MiknatisYaricap() const;

    void KillEkle();
    void ElitYenildi();
    void OyuncuOldu();
    /// Resumes the run after a revive.
    void Dirildi();
    /// Makes the named hand weapon the only one.
    void BaslangicSilahiniUygula(std::string_view ad);
    /// Writes this run to the local record table.
    void SkorYaz();
    /// Pays the gold that kills have accrued; `ara` marks a pay-out in mid-run.
    void AltinOdulVer(bool ara = false);
    /// Protects the player for a moment after a modal screen closes.
    static void ModalSonrasiKoruma();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onApplicationPause(bool duraklatildi) override;

    void OyuncuyuHazirla();
    void KaliciGucleriUygula();
    void CanYenile();
    /// Saves the run locally and submits it to both leaderboards. Repeating it is harmless.
    void SkorlariGonder();

    Ref<Object> oyuncu;
    Ref<HealthSystem> oyuncuCan;
    std::string kosuId;
    /// Each fallen elite makes all later enemies stronger by these fractions.
    float elitHpBonus = 0;
    float elitHasarBonus = 0;
    int altinVerilenKill = 0;  ///< The kill count at the last gold pay-out.
    float altinBirikim = 0;    ///< Kill gold not yet paid, before its multipliers.
    float skorSayac = 0;       ///< Seconds to the next save.
    float rejenBirikim = 0;    ///< Regenerated health that does not make a whole point yet.
};
