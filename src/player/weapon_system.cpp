// The gun's life cycle, slots and ammunition.
#include "player/weapon_system.h"

#include "endless/core/sonsuz_silah_seviye.h"
#include "enemies/finishers/finisher_system.h"
#include "hud/ui_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "player/alev_puskurtucu.h"
#include "player/kampanya_tabanca_sesi.h"
#include "player/silah_mekanik.h"
#include "player/stil_sayaci.h"
#include "player/weapon_recoil.h"
#include "shell/dil.h"

namespace {

// Comes right after loadout slots 0 and 1; `NextWeapon` relies on that numbering.
constexpr int geciciSlot = 2;
constexpr int havuzTavani = 300;
constexpr int sinirsizHavuz = 999;
constexpr int yeniSilahCephanesi = 30;
constexpr int ayniSilahCephanesi = 20;  ///< For picking up a weapon of the loadout.
constexpr int gosterilmez = -1;         ///< A count that the HUD leaves out.

void Goster(const WeaponData* w, bool gorunur)
{
    if (w && w->viewModel)
        w->viewModel->setActive(gorunur);
}

void CephaneKapsami(const std::string& sahne)
{
    WeaponSystem::sinirsizCephane = sahne == "SonsuzMod";
}

/// Tests write the rule too, with no game started: it is set again as each scene is built.
struct SahneyleKurulan {
    SahneyleKurulan()
    {
        // The unary plus turns the lambda into a plain function pointer.
        scenes::resetWithEachScene(+[] { CephaneKapsami(scenes::currentName()); });
    }
} const sahneyleKurulan;

}  // namespace

void WeaponSystem::CephaneKapsamiKur()
{
    scenes::followLoads(CephaneKapsami);
}

void WeaponSystem::onCreate()
{
    const Ref<Camera> kamera = getInChildren<Camera>(Search::IncludeInactive);
    cam = kamera ? kamera->object() : object();
    audioSource = SesKaynagiEkle(24);
    basSource = SesKaynagiEkle(28);

    // `GetAmmo` indexes this array by the value of `AmmoType`, so the order here must follow the
    // enum.
    ammo = {startSlug, startCell, startBore, startRift};
    for (WeaponData& w : weapons)
        w.unlocked = false;
    for (const int index : loadout) {
        if (!IndeksGecerli(index))
            continue;
        weapons[index].unlocked = true;
        int& havuz = Havuz(weapons[index].ammoType);
        // Raises a low pool without adding to it: 12 becomes 30, 50 stays 50, and two weapons that
        // share a type are not counted twice.
        havuz = std::max(havuz, yeniSilahCephanesi);
    }
}

void WeaponSystem::onStart()
{
    // Any view model may be active in the scene, so all are hidden before the first one is shown.
    for (const WeaponData& w : weapons)
        Goster(&w, false);
    EquipSlot(0);
    RefreshUI();
}

void WeaponSystem::onUpdate()
{
    // `isFiring` outlasts a single frame, so a held trigger fires again as soon as `nextFireTime`
    // has passed. A gun lowered halfway or more by a finisher holds its fire.
    if (isFiring && clocks::now() >= nextFireTime && FinisherSystem::SilahIndirme() < 0.5f)
        Fire();
    OtomatikReloadKontrol();
    AlevKontrol();
}

void WeaponSystem::onDisable()
{
    // Cleared so that a trigger held at this moment does not go on firing once the component is
    // enabled again.
    isFiring = burstDevam = alevOncekiDurum = false;
    ReloadIptal();
    EquipAnimiDurdur();
    stopAllSequences();
    if (mfHavuz)
        mfHavuz->setActive(false);
    if (alevVFX)
        alevVFX->Ates(false);
    if (kampanyaTabancaSesi)
        kampanyaTabancaSesi->Dongu(nullptr, false);
}

WeaponData* WeaponSystem::CurrentWeapon()
{
    // The pointer leads into `weapons` and must not be kept across a change of that container's
    // size. It is null while no valid weapon is held.
    return IndeksGecerli(currentIndex) ? &weapons[currentIndex] : nullptr;
}

const WeaponData* WeaponSystem::CurrentWeapon() const
{
    return IndeksGecerli(currentIndex) ? &weapons[currentIndex] : nullptr;
}

SilahKarakteri WeaponSystem::Karakter(const WeaponData& w)
{
    return WeaponRecoil::KarakterSec(w.pellets, w.patlamaYaricap, w.fireRate, w.damage,
                                     w.burstSayisi);
}

bool WeaponSystem::AtesEdebilir() const
{
    const WeaponData* w = CurrentWeapon();
    // Only a magazine count of exactly 0 blocks the shot. A negative count means that it has not
    // been set yet, and `RefreshUI` shows such a magazine as loaded.
    return w && !reloadYapiliyor && !(w->SarjorluMu() && w->sarjorda == 0) && !CephaneBitti();
}

bool WeaponSystem::CephaneBitti() const
{
    const WeaponData* w = CurrentWeapon();
    // Measured against the cost of one shot: 2 rounds left at 3 per shot count as empty.
    return w && GetAmmo(w->ammoType) < w->ammoPerShot;
}

int WeaponSystem::GetAmmo(AmmoType type) const
{
    // The real pool is left untouched under the unlimited rule, so its count returns when the rule
    // is lifted.
    return sinirsizCephane ? sinirsizHavuz : ammo[static_cast<int>(type)];
}

void WeaponSystem::AddAmmo(AmmoType type, int amount)
{
    // 290 plus 20 gives 300; the excess is lost.
    Havuz(type) = std::min(Havuz(type) + amount, havuzTavani);
    RefreshUI();
}

int WeaponSystem::KalanAtis(const WeaponData& w) const
{
    // Rounds down, so 7 rounds at 2 per shot make 3 shots. The lower bound of 1 prevents a
    // division by zero.
    return GetAmmo(w.ammoType) / std::max(w.ammoPerShot, 1);
}

int WeaponSystem::DoluSarjor(const WeaponData& w) const
{
    // Counted in shots, not rounds: a magazine of 12 with 7 rounds left at 2 per shot loads 3.
    return std::min(w.sarjorKapasite, KalanAtis(w));
}

bool WeaponSystem::BuTipteAcikSilahVar(AmmoType type) const
{
    return std::ranges::any_of(
        weapons, [&](const WeaponData& w) { return w.unlocked && w.ammoType == type; });
}

void WeaponSystem::UnlockWeapon(int index)
{
    if (!IndeksGecerli(index))
        return;
    WeaponData& w = weapons[index];
    w.unlocked = true;
    // A loadout weapon has its own slot already, so it only brings ammunition and the weapon in
    // hand stays.
    if (std::ranges::count(loadout, index) > 0) {
        AddAmmo(w.ammoType, ayniSilahCephanesi);
        return;
    }
    geciciSilah = index;
    // With an empty pool, `GeciciKontrol` would drop the new weapon at once.
    if (GetAmmo(w.ammoType) <= 0)
        AddAmmo(w.ammoType, yeniSilahCephanesi);
    EquipSlot(geciciSlot);
}

WeaponSystem::Yuk WeaponSystem::YukuAl() const
{
    Yuk yuk{.cephane = ammo,
            .geciciSilah = geciciSilah,
            .aktifSlot = aktifSlot,
            .eldeki = currentIndex};
    // Both lists run parallel to `weapons`, one entry per weapon in the same order, which
    // `YukuVer` depends on.
    for (const WeaponData& w : weapons) {
        yuk.acik.push_back(w.unlocked);
        yuk.sarjorda.push_back(w.sarjorda);
    }
    return yuk;
}

void WeaponSystem::YukuVer(const Yuk& yuk)
{
    // A load saved for a different number of weapons is refused whole, before anything has been
    // changed.
    if (yuk.acik.size() != weapons.size() || yuk.sarjorda.size() != weapons.size())
        return;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        weapons[i].unlocked = yuk.acik[i];
        weapons[i].sarjorda = yuk.sarjorda[i];
    }
    // The ammunition and the temporary weapon go in before equipping, because `SlotIndex` and the
    // HUD refresh in `Equip` read them.
    ammo = yuk.cephane;
    geciciSilah = IndeksGecerli(yuk.geciciSilah) ? yuk.geciciSilah : -1;
    // The held weapon is restored by its index, since it need not be the one in the active slot.
    // If it is no longer valid or unlocked, the saved slot is tried, then slot 0.
    if (IndeksGecerli(yuk.eldeki) && weapons[yuk.eldeki].unlocked &&
        SlotIndex(yuk.aktifSlot) >= 0) {
        aktifSlot = yuk.aktifSlot;
        Equip(yuk.eldeki);
    } else if (!EquipSlot(yuk.aktifSlot)) {
        EquipSlot(0);
    }
}

std::string WeaponSystem::WeaponName(int index) const
{
    return IndeksGecerli(index) ? weapons[index].weaponName : "";
}

int WeaponSystem::SlotIndex(int slot) const
{
    if (slot == geciciSlot)
        return geciciSilah;
    // -1 stands for an empty or unknown slot and fails `IndeksGecerli` in the callers.
    return slot >= 0 && slot < countOf(loadout) ? loadout[slot] : -1;
}

std::string WeaponSystem::SlotAdi(int slot) const
{
    return WeaponName(SlotIndex(slot));
}

bool WeaponSystem::EquipSlot(int slot)
{
    const int index = SlotIndex(slot);
    if (!IndeksGecerli(index))
        return false;
    aktifSlot = slot;
    Equip(index);
    return true;
}

void WeaponSystem::EquipWeaponIndex(int index)
{
    if (!IndeksGecerli(index) || !weapons[index].unlocked)
        return;
    // A weapon chosen by index (the wheel) that sits in a slot makes that slot the one in hand,
    // so the slot strip and the slot cycling follow the weapon actually held.
    for (int slot = 0; slot <= geciciSlot; ++slot) {
        if (SlotIndex(slot) == index) {
            aktifSlot = slot;
            break;
        }
    }
    Equip(index);
}

void WeaponSystem::NextWeapon()
{
    const int slotSayisi = geciciSilah >= 0 ? 3 : 2;
    // Tries the other slots first and the current one last: from slot 1 of three the order is 2,
    // 0, 1. Empty slots are passed over.
    for (int i = 1; i <= slotSayisi; ++i) {
        if (EquipSlot((aktifSlot + i) % slotSayisi))
            return;
    }
}

void WeaponSystem::SonrakiAcikSilah()
{
    // The last step comes back to the current weapon, which is equipped again if no other is
    // unlocked. `aktifSlot` is not changed.
    for (int i = 1; i <= countOf(weapons); ++i) {
        const int index = (currentIndex + i) % countOf(weapons);
        if (weapons[index].unlocked) {
            Equip(index);
            return;
        }
    }
}

bool WeaponSystem::MermisiOlanSilahaGec(const WeaponData& emptyWeapon)
{
    for (int i = 1; i <= countOf(weapons); ++i) {
        const int index = (currentIndex + i) % countOf(weapons);
        const WeaponData& aday = weapons[index];
        // Weapons of the same ammunition type draw on the same pool, so they are no help when it
        // has run out.
        if (aday.unlocked && aday.ammoType != emptyWeapon.ammoType && KalanAtis(aday) > 0) {
            Equip(index);
            return true;
        }
    }
    return false;
}

/// A picked-up weapon is dropped with its last round.
void WeaponSystem::GeciciKontrol()
{
    // Under the unlimited rule `GetAmmo` is never 0, so the weapon is kept.
    if (!IndeksGecerli(geciciSilah) || GetAmmo(weapons[geciciSilah].ammoType) > 0)
        return;
    // Cleared before equipping, so the slot already counts as empty when slot 0 is taken up.
    geciciSilah = -1;
    if (aktifSlot == geciciSlot)
        EquipSlot(0);
}

void WeaponSystem::Equip(int index)
{
    const WeaponData& yeni = weapons[index];
    // Has to be read before `currentIndex` changes, or the old weapon could not be hidden or
    // compared. `index` must be valid, as it is not checked here.
    const WeaponData* onceki = CurrentWeapon();
    SonsuzSilahSeviye::AktifOzelKademe = SonsuzSilahSeviye::OzelKademe(yeni.weaponName);
    ReloadIptal();
    if (onceki != &yeni)
        StilSayaci::SilahDegisti();

    // Hiding comes before showing, so equipping the same weapon again leaves it visible.
    Goster(onceki, false);
    currentIndex = index;
    Goster(&yeni, true);
    VMDinlen(yeni);

    // The sound and the raise play only on a real change, not for the first weapon or the same one
    // again.
    if (onceki && onceki != &yeni) {
        TekSesCal(silahDegistirSesi, 0.75f);
        // A raise still under way is stopped first, so two never move weapons at the same time.
        EquipAnimiDurdur();
        if (const auto mekanik =
                onceki->viewModel ? onceki->viewModel->get<SilahMekanik>() : nullptr)
            mekanik->Sifirla();
        equipCo = start(EquipKaldir(index));
    }
    RefreshUI();
}

void WeaponSystem::RefreshUI()
{
    const WeaponData* w = CurrentWeapon();
    if (!w || !UIManager::Instance)
        return;
    const int havuz = sinirsizCephane ? gosterilmez : GetAmmo(w->ammoType);
    std::string ad = Dil::Silah(w->weaponName);
    // Without a magazine the pool takes the main count and the second one is left out.
    if (!w->SarjorluMu()) {
        UIManager::Instance->UpdateWeaponInfo(ad, havuz, gosterilmez);
        return;
    }
    if (reloadYapiliyor)
        ad += Dil::T("  [RELOAD...]");
    // A magazine not set yet, below 0, is shown with what it would hold when filled from the pool.
    UIManager::Instance->UpdateWeaponInfo(ad, w->sarjorda < 0 ? DoluSarjor(*w) : w->sarjorda,
                                          havuz);
}

std::string WeaponSystem::SilahAdiKisa() const
{
    const std::string ad = Dil::Silah(WeaponName(currentIndex));
    return ad.empty() ? Dil::T("SİLAH") : text::toUpper(ad);
}

Ref<AudioSource> WeaponSystem::SesKaynagiEkle(int priority)
{
    const Ref<AudioSource> kaynak = object()->add<AudioSource>();
    kaynak->priority = priority;
    return kaynak;
}

void WeaponSystem::TekSesCal(const Shared<AudioClip>& clip, float volume)
{
    if (!clip || !audioSource)
        return;
    // Pitch belongs to the shared source rather than to the clip, so it is set back before each
    // sound.
    audioSource->pitch = 1;
    audioSource->playOneShot(clip, volume);
}

Ref<KampanyaTabancaSesi> WeaponSystem::KampanyaSesKanali()
{
    // Created on first use as a child of this object, then reused by later calls.
    if (!kampanyaTabancaSesi) {
        const Ref<Object> kanal = Object::create("Campaign Weapon Audio", object());
        kampanyaTabancaSesi = kanal->add<KampanyaTabancaSesi>();
    }
    return kampanyaTabancaSesi;
}

bool WeaponSystem::KampanyaKlibi(const Shared<AudioClip>& clip)
{
    // The clip's name alone decides, by its ending; a null clip gives false.
    return clip && clip->name().ends_with("_campaign");
}
