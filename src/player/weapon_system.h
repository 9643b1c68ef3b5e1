/// The player's guns: their records, slots and ammunition, and firing and reloading them.
///
/// Slots 0 and 1 hold the loadout, and slot 2 a weapon picked up in the level. An index is a place
/// in `weapons`. An index or slot out of range is ignored.
#pragma once

#include "platform/scene/component.h"
#include "player/weapon_data.h"

#include <array>
#include <string>
#include <vector>

class AlevPuskurtucu;
class Animator;
class AudioSource;
class KampanyaTabancaSesi;
class SilahMekanik;
class WeaponHands;
class WeaponPolishRig;
enum class SilahKarakteri;

class WeaponSystem : public Component {
public:
    using AmmoType = ::AmmoType;
    using WeaponData = ::WeaponData;

    static constexpr std::array ammoTypes{AmmoType::Slug, AmmoType::Cell, AmmoType::Bore,
                                          AmmoType::Rift};

    /// Unlimited ammunition: on in the endless scene only. Magazines still run out.
    static inline bool sinirsizCephane = false;
    /// Raised with the camera's position and direction before each shot, so that enemies may dodge.
    static inline Event<Vec3, Vec3> AteseTepki;

    std::vector<WeaponData> weapons;  ///< Its length is fixed once the component is created.
    std::vector<int> loadout{0, 1};
    int geciciSilah = -1;        ///< The index in slot 2, or -1.
    bool testHepsiAcik = false;  ///< A development switch with no effect on play.
    int startSlug = 40;
    int startCell = 0;
    int startBore = 0;
    int startRift = 0;

    Ref<WeaponHands> hands;
    Ref<Object> muzzlePoint;  ///< For weapons with no `muzzleAnchor`. When empty, the camera.
    Ref<Object> muzzleFlashTemplate;
    LayerMask hitMask = layers::all;

    bool playSounds = true;
    float shotVolume = 0.5f;
    Shared<AudioClip> alevSesi;           ///< The flame's loop,
    Shared<AudioClip> alevBaslangicSesi;  ///< its ignition
    Shared<AudioClip> alevBitisSesi;      ///< and its end.
    Shared<AudioClip> bosSarjorSesi;      ///< The click of an empty gun.
    Shared<AudioClip> silahDegistirSesi;  ///< A change of weapon.

    bool aimAssist = true;
    float aimAssistAci = 6;              ///< Half-angle of its cone.
    float aimAssistGucu = 0.85f;         ///< 1 locks on fully.
    float kosarkenYardimCarpani = 1.6f;  ///< Widens the cone at a run.
    bool isabetAffi = true;              ///< Whether near misses are forgiven.
    float affiAci = 2.2f;                ///< By how many degrees, for a single bullet
    float affiPelletAci = 0.8f;          ///< and for pellets.
    float affiYaricap = 0.5f;            ///< By how many metres.
    bool atisTeshisi = false;            ///< Reports on screen what each ray hit.

    /// The weapon in hand, or null.
    WeaponData* CurrentWeapon();
    const WeaponData* CurrentWeapon() const;
    /// -1 until the first weapon is taken up.
    int CurrentIndex() const { return currentIndex; }
    int AktifSlot() const { return aktifSlot; }
    /// Whether a reload is running.
    bool DolduruyorMu() const { return reloadYapiliyor; }
    /// Whether the weapon in hand is loaded and ready.
    bool AtesEdebilir() const;
    /// Whether its pool holds less than one shot.
    bool CephaneBitti() const;

    /// 999 while ammunition is unlimited.
    int GetAmmo(AmmoType type) const;
    /// A pool holds at most 300.
    void AddAmmo(AmmoType type, int amount);
    /// Whether an unlocked weapon draws on this pool.
    bool BuTipteAcikSilahVar(AmmoType type) const;

    /// A weapon of the loadout gains ammunition; any other goes into slot 2 and is taken up.
    void UnlockWeapon(int index);
    /// Empty when there is no such weapon.
    std::string WeaponName(int index) const;
    /// -1 for an empty slot.
    int SlotIndex(int slot) const;
    /// The name of a slot's weapon, or empty.
    std::string SlotAdi(int slot) const;
    /// False for an empty slot. It does not ask whether the weapon is unlocked.
    bool EquipSlot(int slot);
    void EquipSlotButton(int slot) { EquipSlot(slot); }
    /// Refuses a locked weapon.
    void EquipWeaponIndex(int index);
    /// Takes up the next filled slot.
    void NextWeapon();
    /// Takes up the next unlocked weapon of the list.
    void SonrakiAcikSilah();

    /// What the player carries: which weapons are unlocked, their magazines, the pools, slot 2,
    /// the slot in hand and the weapon in hand, which the wheel may have taken up from no slot.
    struct Yuk {
        std::vector<bool> acik;
        std::vector<int> sarjorda;
        std::array<int, ammoTypes.size()> cephane{};
        int geciciSilah = -1;
        int aktifSlot = 0;
        int eldeki = -1;
    };
    Yuk YukuAl() const;
    /// Gives back what `YukuAl` took, and takes up the weapon that was in hand. A load taken from
    /// another list of weapons is ignored.
    void YukuVer(const Yuk& yuk);

    /// Holds the trigger. An empty or reloading gun lets go of it by itself.
    void StartFiring();
    void StopFiring();
    void ManuelReload();
    /// Shows the weapon in hand and its ammunition on the HUD.
    void RefreshUI();
    /// Lowers the gun out of sight while a boss stages its death, and raises it again once that
    /// is over: when the boss's object is gone or switched off, or after a few seconds at most.
    void BossOlumundeIndir(Ref<Object> boss);
    /// The gun's sound channel, made on first use.
    Ref<KampanyaTabancaSesi> KampanyaSesKanali();

    /// Shots a second, with an endless run's bonus and cap.
    static float EfektifAtisHizi(const WeaponData& weapon);
    /// Whether the clip's name ends in "_campaign", which sends it through the sound channel.
    static bool KampanyaKlibi(const Shared<AudioClip>& clip);
    /// Start-up hook: keeps `sinirsizCephane` in step with the scene.
    static void CephaneKapsamiKur();

private:
    /// A view model that is being moved, and the pose to which it returns.
    struct DinlenmePozu {
        Ref<Object> vm{};
        Vec3 poz{0};
        Quat rot{};

        static DinlenmePozu Al(Ref<Object> vm);
        /// Puts the model back and lets go of it.
        void Birak();
        void Indir(float inik) const;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    bool IndeksGecerli(int index) const { return index >= 0 && index < countOf(weapons); }
    int& Havuz(AmmoType type) { return ammo[static_cast<int>(type)]; }
    /// How many shots the weapon's pool still allows, and how many of them its magazine takes.
    int KalanAtis(const WeaponData& w) const;
    int DoluSarjor(const WeaponData& w) const;
    void Equip(int index);
    bool MermisiOlanSilahaGec(const WeaponData& emptyWeapon);
    void GeciciKontrol();
    std::string SilahAdiKisa() const;
    static SilahKarakteri Karakter(const WeaponData& w);
    Ref<AudioSource> SesKaynagiEkle(int priority);
    void TekSesCal(const Shared<AudioClip>& clip, float volume);

    // Firing.
    void Fire();
    bool CephaneKapisi(WeaponData& w);
    void AtisSesi(const WeaponData& w);
    void KendiSesiniCal(const WeaponData& w);
    void NamluEfektleri(const WeaponData& w, Ref<Object> namlu);
    Sequence MFKapat();
    Vec3 AimAssistYon(Vec3 baseDirection, float range) const;
    void SacmalariAt(const WeaponData& w, Ref<Object> namlu);
    Sequence BurstKalan(int index, int count);

    // Reloading.
    void OtomatikReloadKontrol();
    void ReloadBaslat(WeaponData& w);
    Sequence Reload(WeaponData* w);
    void ReloadPozunuTut(const WeaponData& w);
    void ReloadPozla(const WeaponData& w, float k);
    void ReloadPozunuBirak();
    void ReloadIptal();
    Ref<AudioSource> ReloadKaynagi(float seviye, float perde);
    void ReloadSesiCal(const Shared<AudioClip>& clip, float volume, float duration = 0);
    void ReloadFazSesleri(const WeaponData& w, float phase, int& next);

    // The view model.
    Sequence EquipKaldir(int index);
    void EquipAnimiDurdur();
    Sequence BossOlumuSonrasiKaldir(Ref<Object> boss);
    void VMAtisOynat(const WeaponData& w);
    void VMReloadTut(const WeaponData& w);
    static Sequence VMAnimDur(Ref<Animator> animator, float duration);
    static void VMDinlen(const WeaponData& w);

    // The flamethrower.
    void AlevKontrol();
    bool AlevKanaldanMi() const;
    void AlevKur(const WeaponData& w);

    std::array<int, ammoTypes.size()> ammo{};
    int currentIndex = -1;
    int aktifSlot = 0;
    float nextFireTime = 0;
    bool isFiring = false;
    bool burstDevam = false;
    Ref<Object> cam;

    Ref<AudioSource> audioSource;
    Ref<AudioSource> basSource;   ///< The low layer of a synthesised shot.
    Ref<AudioSource> hizliKanal;  ///< For long shots, each of which cuts off the last.
    Ref<AudioSource> reloadAudio;
    Ref<KampanyaTabancaSesi> kampanyaTabancaSesi;

    bool reloadYapiliyor = false;
    SequenceHandle reloadCo;
    DinlenmePozu reloadVm;
    Ref<SilahMekanik> reloadMek;
    Ref<WeaponPolishRig> reloadRig;
    Ref<Animator> reloadAnimator;
    std::string reloadAnimationState;

    SequenceHandle vmAnimCo;
    SequenceHandle equipCo;
    DinlenmePozu equipVm;
    SequenceHandle bossOlumuCo;
    Ref<Object> mfHavuz;  ///< The one copy of `muzzleFlashTemplate`.
    SequenceHandle mfKapatCo;

    Ref<AlevPuskurtucu> alevVFX;
    bool alevOncekiDurum = false;
};
