/// Chain hook: the player's ability of the last chapter. A press of its round button throws a
/// hook on a chain at the enemy in the aim; it sticks, hurts a little and stuns. A light enemy is
/// then yanked to the player's feet, a heavy one is held stunned where it stands.
///
/// Only the level of the last chapter has it, added to the player after the load, and it does
/// nothing until it is unlocked. The unlock is kept on the device.
///
/// What it takes as a target: an enemy whose brain (`EnemyAI`) is running, or one whose brain is
/// switched off while a component beside it says, through `IZincirHedefi`, that the chain may
/// still catch it (a keeper or the judge of time rewinding his health). Heavy: more than
/// `agirCanEsigi` health, enrage enabled, a campaign boss (`ICampaignBoss`, or the judge of time
/// by his component's type name, "Rumetadra") or a tank.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"
#include "player/zincir_hedefi.h"

#include <array>

class AudioClip;
class AudioSource;
class Collider;
class EnemyAI;
class FinisherSystem;
class HealthSystem;
class Image;
class Label;
class UiRect;
class ZincirCizici;

class ZincirKanca : public Component {
public:
    /// The stored flag of the unlock.
    static constexpr std::string_view ANAHTAR = "ZIVO_ZincirAcik";
    /// At most so many colliders are seen by one search.
    static constexpr int aramaKapasitesi = 48;

    float menzil = 17;             ///< Reach of the search, the aim ray and the throw, in metres.
    float nisanAcisi = 14;         ///< Half-angle of the aim cone at 8 m and beyond, in degrees.
    float yakinNisanAcisi = 30;    ///< And at 3 m and nearer.
    float ucusHizi = 55;           ///< Flight speed of the hook.
    float cekmeSuresi = 0.32f;     ///< Seconds that a pull lasts.
    float birakmaMesafesi = 2.1f;  ///< How far in front of the player a pulled enemy is set down.
    float sersemSure = 1.8f;       ///< Stun after a pull.
    float agirSersemSure = 0.9f;   ///< Stun of a heavy target.
    int hasar = 12;
    float bekleme = 5;  ///< Cooldown in seconds.
    int agirCanEsigi = 160;
    Vec3 elKayma{-0.3f, -0.33f, 0.42f};  ///< The hand point, under the camera.
    /// Set by the level's scripts: presses do nothing and the button is dimmed.
    bool kilit = false;
    /// While set, the search sees this enemy alone.
    Ref<EnemyAI> yalnizHedef;
    float beklemeCarpani = 1;

    Event<> Firlatildi;            ///< A throw has begun.
    Event<Ref<EnemyAI>> Saplandi;  ///< The hook has stuck in an enemy.
    Event<Ref<EnemyAI>> Cekildi;   ///< A pulled enemy has been set down and stunned.

    /// Whether the ability is unlocked; setting it stores it at once.
    static bool Acik();
    static void Acik(bool acik);
    static Ref<ZincirKanca> Instance() { return instance; }

    /// Start-up hook: the player of the last chapter's level gets the ability after each load.
    static void Kur();

    /// A press of the button.
    void Tetikle();
    /// Unlocked, not locked, not busy and cooled down.
    bool Hazir() const;
    bool Mesgul() const { return mesgul; }
    /// Empty until the button is built.
    Ref<UiRect> ButonRect() const;
    void UIGoster(bool goster);
    /// Makes the button pulse for so many seconds of real time.
    void Tanit(float saniye);
    /// Ends the cooldown: the next press throws at once.
    void BeklemeSifirla() { hazirZamani = 0; }

    /// The cooldown that a throw starts, in seconds.
    static float BeklemeSuresi(float bekleme, float carpan);
    /// The half-angle of the aim cone at a distance, in degrees.
    static float NisanLimiti(float mesafe, float yakin, float uzak);
    /// Whether an enemy may be caught: alive, not the player, and its brain running or its
    /// `IZincirHedefi` saying so.
    static bool GecerliHedef(const Ref<EnemyAI>& dusman);
    /// Whether a caught enemy is only stunned where it stands.
    static bool Agir(const EnemyAI& dusman, int canEsigi);

    /// The button's remaining cooldown as a share of the last one, 0..1.
    float BeklemeOrani() const;
    /// The enemy and the point that a throw now would aim at; empty enemy when there is none.
    Ref<EnemyAI> HedefBul(Vec3& nisan) const;

private:
    friend class ZincirKancaDugmesi;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    static void Yuklendi(const std::string& sahne);

    void KancaHazirla();
    void DugmeKur();
    void DugmeTazele();
    void DugmeSigdir();
    Vec3 SerbestNokta() const;
    /// Level, from the player toward the enemy pulled; his own facing when they stand together.
    Vec3 CekmeYonu(Vec3 oyuncu, Vec3 dusman) const;
    /// Where a pulled enemy is set down in front of a player at `oyuncu`, `yukseklik` above the
    /// ground: short of any wall between them.
    Vec3 BirakmaNoktasi(Vec3 oyuncu, Vec3 yon, float yukseklik) const;
    void SesCal(const Shared<AudioClip>& klip, float ses, float perde);

    Sequence Firlat();
    Sequence Cek(Ref<EnemyAI> dusman);
    Sequence GeriCek(float sure);
    void Temizle();

    static inline Ref<ZincirKanca> instance;

    Ref<Object> kamera;
    Ref<Object> el;
    Ref<Object> kancaUcu;
    Ref<ZincirCizici> cizici;
    Ref<HealthSystem> can;
    Ref<FinisherSystem> infaz;
    Ref<AudioSource> kaynak;
    LayerMask engelMaskesi = 0;
    bool mesgul = false;
    float hazirZamani = 0;
    float sonBekleme = 1;
    Ref<EnemyAI> cekilen;
    Ref<Object> saplanan;
    Vec3 saplanmaYerel{0};
    SequenceHandle atis;

    Ref<UiRect> dugme;
    Ref<Image> halkaResmi;
    Ref<Image> ikonResmi;
    Ref<Image> dolguResmi;
    Ref<Label> etiket;
    Vec2 sigdirilanBoy{0};
    float nabizBitis = 0;
    bool dugmeGorunur = true;
};
