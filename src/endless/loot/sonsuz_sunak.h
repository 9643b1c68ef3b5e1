/// Altar: stand in it to earn a lasting boon, or a bargain if it is cursed. Once used, it slowly
/// recharges. Its statics place the altars of a run, and find room for the chests.
#pragma once

#include "endless/loot/sonsuz_sunak_kart_ui.h"
#include "platform/scene/component.h"

#include <optional>

class AudioSource;
class Renderer;

class SonsuzSunak : public Component {
public:
    /// Where no altar or chest may stand, on a map that has such places.
    static inline std::function<bool(Vec3)> NoktaYasak;

    /// The altars that are ready, in the order they were placed.
    static inline std::vector<Ref<SonsuzSunak>> Aktifler;
    /// The altars placed in this run.
    static inline int ToplamSunak = 0;

    /// Places the run's altars, away from the player's start at `merkez`.
    static void Dagit(Vec3 merkez);
    /// A random point of the ground that the player can reach, clear of him, of the altars and of
    /// `kacin`. Nothing when `deneme` tries have found none.
    static std::optional<Vec3> KonumBul(Vec3 oyuncuPoz, float minOyuncu, float minAra,
                                        std::span<const Vec3> kacin, int deneme);
    /// The ground under `nokta`, if a thing may stand there: inside the arena, allowed, free and
    /// reachable from the player at `oyuncuPoz`.
    static std::optional<Vec3> Zemin(Vec3 oyuncuPoz, Vec3 nokta);
    /// How far the drawn ground under the bottom step of an altar standing at `ayak` rises from its
    /// lowest point to its highest: what its foundation shows above the ground.
    static float Egim(Vec3 ayak);
    /// The altars completed in this run.
    static int AlinanSunak() { return alinanSunak; }

    /// Whether the player has ever been near it.
    bool Kesfedildi() const { return kesfedildi; }
    /// Whether it is cursed.
    bool Pazarlik() const { return lanetli; }
    /// Draws the three cards that it offers.
    std::vector<SonsuzSunakKartUI::Secenek> SecenekUret() const;

private:
    void onStart() override { GorseliKur(); }
    void onUpdate() override;
    void onDestroy() override { std::erase(Aktifler, this); }

    static void Olustur(Vec3 p);
    static void BunyeVer();

    void GorseliKur();
    /// Sets the look on the ground, and makes it solid.
    void Oturt(Ref<Renderer> gate);
    void Boya();
    void Canlandir(float oran, float donusHizi) const;
    void DolumSesi(bool acik);
    void Doldur(float mesafeKare);
    void SarjIlerlet(float mesafeKare);
    void Tamamla();
    void YesileGec();

    static inline int alinanSunak = 0;
    static inline int sunakCanToplami = 0;  ///< The maximum health that this run's boons gave.
    static inline std::vector<Vec3> yerlesikler;

    float dolum = 0;  ///< From 0 to 1. It is kept when the player walks away.
    float sarj = 0;
    bool tamamlandi = false;  ///< Used, and recharging.
    bool lanetli = false;
    bool kesfedildi = false;
    Ref<Renderer> halkaRen;
    Ref<Renderer> dolumRen;
    Ref<Object> kristal;
    std::vector<Ref<Renderer>> yesilParcalar;  ///< The parts that glow in its state's colour.
    Ref<AudioSource> dolumKaynak;
    /// Whether the filling sound was last started; while the game is paused the mix holds it.
    bool dolumCaliyor = false;
};
