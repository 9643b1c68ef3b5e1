#include "campaign/story/kontrol_noktasi_durumu.h"

#include "campaign/story/key_inventory.h"
#include "hud/minimap_controller.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"
#include "player/magaza_silah_pickup.h"
#include "player/pickup_system.h"
#include "player/silah_pickup.h"
#include "player/weapon_system.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi.h"

#include <algorithm>

namespace {

/// A pickup lies this near where it lay when the checkpoint was taken: pickups only turn, and
/// settle a little onto the floor as they start.
constexpr float AyniYer = 0.5f;

}  // namespace

struct KontrolNoktasiDurumu::Durum {
    std::string sahne;
    Vec3 konum{0};
    WeaponSystem::Yuk silahlar;
    std::set<DoorAndKeySystem::KeyType> anahtarlar;
    int zirh = 0;
    std::vector<std::uint8_t> gorulen;
    std::vector<Vec3> kalanlar;  ///< Where the pickups still lay.
    std::vector<std::string> alinanSilahlar;
    std::vector<std::string> yatanSilahlar;  ///< Those of the shop's own guns that still lay.
    int olduren = 0;
    int sirlar = 0;
    int baslangicAltini = 0;  ///< The purse when the level first began.
};

namespace {

std::optional<KontrolNoktasiDurumu::Durum> durum;

/// The checkpoint that the scene starts at, when the state was taken there.
const KontrolNoktasiDurumu::Durum* BuNoktanin()
{
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    if (!durum || !nokta || durum->sahne != scenes::currentName() || durum->konum != *nokta)
        return nullptr;
    return &*durum;
}

}  // namespace

void KontrolNoktasiDurumu::onStart()
{
    KontrolNoktasi::kaydedildi.subscribe(this, &KontrolNoktasiDurumu::Kaydet);
    const Durum* const eski = BuNoktanin();
    if (eski) {
        OyuncuyaVer(*eski);
        AlinanlariKaldir(*eski);
        SayilariVer(*eski);
    }
    seviyeninkiler = findAll<PickupSystem>(Search::IncludeInactive);
}

void KontrolNoktasiDurumu::Kaydet()
{
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    if (!nokta)
        return;
    Durum yeni{.sahne = std::string(scenes::currentName()), .konum = *nokta};
    OyuncudanAl(yeni);
    KalanlariAl(yeni);
    SayilariAl(yeni);
    durum = std::move(yeni);
}

/// His guns, keys and armour, and the map he had seen.
void KontrolNoktasiDurumu::OyuncuyaVer(const Durum& eski)
{
    if (const Ref<WeaponSystem> silahlar = get<WeaponSystem>())
        silahlar->YukuVer(eski.silahlar);
    if (const Ref<KeyInventory> cep = get<KeyInventory>()) {
        for (const DoorAndKeySystem::KeyType anahtar : eski.anahtarlar)
            cep->AddKey(anahtar);
    }
    if (const Ref<HealthSystem> saglik = get<HealthSystem>()) {
        saglik->currentArmor = std::min(eski.zirh, saglik->maxArmor);
        saglik->UpdatePlayerUI();
    }
    if (const Ref<MinimapController> harita = findFirst<MinimapController>())
        harita->GorulenVer(eski.gorulen);
}

void KontrolNoktasiDurumu::OyuncudanAl(Durum& yeni)
{
    if (const Ref<WeaponSystem> silahlar = get<WeaponSystem>())
        yeni.silahlar = silahlar->YukuAl();
    if (const Ref<KeyInventory> cep = get<KeyInventory>())
        yeni.anahtarlar = cep->Keys();
    if (const Ref<HealthSystem> saglik = get<HealthSystem>())
        yeni.zirh = saglik->currentArmor;
    if (const Ref<MinimapController> harita = findFirst<MinimapController>())
        yeni.gorulen = harita->Gorulen();
}

/// The supplies and bought guns that he had taken stay gone.
void KontrolNoktasiDurumu::AlinanlariKaldir(const Durum& eski)
{
    // Gone at once: the player starts in the checkpoint's zone, which takes it again before
    // anything destroyed later would have gone.
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>(Search::IncludeInactive)) {
        const Vec3 yer = pickup->position();
        if (std::ranges::none_of(eski.kalanlar,
                                 [&](Vec3 kalan) { return distance(kalan, yer) <= AyniYer; }))
            destroyNow(pickup->object());
    }
    for (const Ref<MagazaSilahPickup>& pickup :
         findAll<MagazaSilahPickup>(Search::IncludeInactive)) {
        if (std::ranges::count(eski.alinanSilahlar, pickup->silahAdi) > 0)
            pickup->AlinmisSay();
    }
    // A gun of the shop's own goes as it is taken, so those that still lay are what was kept.
    for (const Ref<SilahPickup>& pickup : findAll<SilahPickup>(Search::IncludeInactive)) {
        if (std::ranges::count(eski.yatanSilahlar, pickup->silahAdi) == 0)
            destroyNow(pickup->object());
    }
}

void KontrolNoktasiDurumu::KalanlariAl(Durum& yeni)
{
    for (const Ref<PickupSystem>& pickup : seviyeninkiler) {
        // One taken in this frame is gone as the frame ends, and what it gave is counted.
        if (pickup && !pickup->Alindi())
            yeni.kalanlar.push_back(pickup->position());
    }
    for (const Ref<MagazaSilahPickup>& pickup :
         findAll<MagazaSilahPickup>(Search::IncludeInactive)) {
        if (pickup->Alindi())
            yeni.alinanSilahlar.push_back(pickup->silahAdi);
    }
    for (const Ref<SilahPickup>& pickup : findAll<SilahPickup>(Search::IncludeInactive)) {
        if (!pickup->Alindi())
            yeni.yatanSilahlar.push_back(pickup->silahAdi);
    }
}

/// The level's counts of kills and secrets, and the purse it began with.
void KontrolNoktasiDurumu::SayilariVer(const Durum& eski)
{
    if (!GameManager::Instance)
        return;
    GameManager::Instance->enemiesKilled = eski.olduren;
    GameManager::Instance->secretsFound = eski.sirlar;
    GameManager::Instance->baslangicAltini = eski.baslangicAltini;
}

void KontrolNoktasiDurumu::SayilariAl(Durum& yeni)
{
    if (!GameManager::Instance)
        return;
    yeni.olduren = GameManager::Instance->enemiesKilled;
    yeni.sirlar = GameManager::Instance->secretsFound;
    yeni.baslangicAltini = GameManager::Instance->baslangicAltini;
}
