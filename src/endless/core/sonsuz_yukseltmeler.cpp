/*
 * Chooses the cards for a level-up and resets the run's upgrade state. `KartAdaylari` gathers a
 * pool of rings, auto-weapons, locked guns and a level for the gun in hand, draws up to three at
 * random, and puts an earned evolution in front. Candidates point into the ring, weapon and
 * passive tables instead of copying rows, so an offer must not be used after `Sifirla` rebuilds
 * the passives. The remaining functions read stats under other names or help with guns and the
 * player.
 */
#include "endless/core/sonsuz_yukseltmeler.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sahne_sifirlama.h"
#include "endless/core/sonsuz_pasifler.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_meta.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace SonsuzYukseltmeler {

namespace {

using Adaylar = std::vector<Aday>;

constexpr int offerSize = 3;
constexpr int mostRingsDrawn = 2;
constexpr int mostGunsDrawn = 2;
constexpr int autoWeaponSlots = 4;
constexpr int longestGunDrought = 4;
constexpr int ammoGift = 60;
constexpr float fastestAutoFire = 2.5f;

/// Offers in a row that held no new hand weapon.
int silahsizSeviye = 0;

bool isBanished(const Aday& candidate)
{
    return Yasakli.contains(AdayId(candidate));
}

void transfer(Adaylar& from, int index, Adaylar& to)
{
    to.push_back(std::move(from[index]));
    // Later candidates shift down by one, so indices collected earlier are stale after this.
    from.erase(from.begin() + index);
}

/// Moves up to `count` candidates, chosen at random.
void draw(Adaylar& from, int count, Adaylar& to)
{
    for (; count > 0 && !from.empty(); --count)
        transfer(from, rng().rangeInt(0, countOf(from)), to);
}

void addRings(Adaylar& pool)
{
    Adaylar rings;
    for (const SonsuzYuzuk::Tanim& ring : SonsuzYuzuk::Tumu()) {
        if (SonsuzYuzuk::Uygun(&ring))
            rings.push_back({.yuzuk = &ring});
    }
    // Removed before the draw, so that a banished ring does not take one of the two places.
    std::erase_if(rings, isBanished);
    draw(rings, mostRingsDrawn, pool);
}

void addAutoWeapons(Adaylar& pool)
{
    const bool slotFree = SonsuzOtoSilah::AlinanSayisi() < autoWeaponSlots;
    for (const SonsuzOtoSilah::Tanim& weapon : SonsuzOtoSilah::Tumu()) {
        const int level = SonsuzOtoSilah::Seviye(weapon.id);
        // The slot limit applies only to new weapons: with four owned, those can still grow to
        // their maximum but no fifth is offered.
        const bool canGrow = level == 0 ? slotFree : level < weapon.maxSeviye;
        if (canGrow && SonsuzGorev::OtoSilahAcik(weapon.id))
            pool.push_back({.oto = &weapon});
    }
}

void addGunUnlocks(Adaylar& pool, std::span<const WeaponData> weapons)
{
    Adaylar locked;
    for (int i = 0; i < countOf(weapons); ++i) {
        if (!weapons[i].unlocked)
            locked.push_back({.silahMi = true, .silahIndex = i, .silahAdi = SilahAdi(weapons[i])});
    }
    draw(locked, mostGunsDrawn, pool);
}

void addGunLevel(Adaylar& pool, Ref<WeaponSystem> ws)
{
    const WeaponData* inHand = ws ? ws->CurrentWeapon() : nullptr;
    if (!inHand || SonsuzSilahSeviye::MaksMi(inHand->weaponName))
        return;
    // The stat is drawn now and travels with the card, so the text and the effect can refer to the
    // same one.
    pool.push_back({.silahIndex = ws->CurrentIndex(),
                    .silahAdi = inHand->weaponName,
                    .silahYukseltme = true,
                    .silahStat = SonsuzSilahSeviye::RastgeleStat(*inHand)});
}

Adaylar gatherPool(Ref<WeaponSystem> ws)
{
    Adaylar pool;
    addRings(pool);
    addAutoWeapons(pool);
    addGunUnlocks(pool, SilahListesi(ws));
    addGunLevel(pool, ws);
    std::erase_if(pool, isBanished);
    // Counted after the banished cards are gone. At most one limit break is added, so a pool of
    // one gives an offer of two cards, not three.
    if (countOf(pool) < offerSize && !LimitPasifler.empty())
        pool.push_back({.pasif = &rng().pick(LimitPasifler)});
    return pool;
}

void drawGunUnlock(Adaylar& pool, Adaylar& offer)
{
    std::vector<int> guns;
    for (int i = 0; i < countOf(pool); ++i) {
        if (pool[i].silahMi)
            guns.push_back(i);
    }
    // `guns` holds positions in the pool, so the picked value is itself the index to move.
    if (!guns.empty())
        transfer(pool, rng().pick(guns), offer);
}

void leadWithEvolution(Adaylar& offer)
{
    const auto earned = std::ranges::find_if(EvrimPasifler, [](Pasif& row) {
        // The level check keeps a taken evolution from coming back, provided that whoever applies
        // it raises `seviye`.
        return row.seviye <= 0 && row.sart && row.sart() && !isBanished({.pasif = &row});
    });
    if (earned == EvrimPasifler.end())
        return;
    offer.insert(offer.begin(), Aday{.pasif = &*earned});
    // The last card makes room. A gun forced by the drought rule was drawn first, so it is not the
    // one dropped.
    if (countOf(offer) > offerSize)
        offer.pop_back();
}

}  // namespace

/// Tests and the drive tool write the run's upgrades with no game started too.
const HerSahneKurulurkenSifirla<Sifirla> sahneyleSifirlanir;

void Kur()
{
    HerSahnedeSifirla<Sifirla>();
}

void Sifirla()
{
    SonsuzStat::Sifirla();
    Alinanlar.clear();
    // One reroll is granted even at meta level 0, while banishing has to be bought.
    YenilemeHakki = SonsuzMeta::Seviye("yenile") + 1;
    YokEtmeHakki = SonsuzMeta::Seviye("yoket");
    Yasakli.clear();
    silahsizSeviye = 0;
    // Rebuilding the tables clears the levels taken and picks up the current language.
    LimitPasifler = LimitKur();
    EvrimPasifler = EvrimKur();
    SonsuzOtoSilah::Sifirla();
}

std::vector<Aday> KartAdaylari(Ref<WeaponSystem> ws)
{
    Adaylar pool = gatherPool(ws);
    Adaylar offer;
    // After four offers without a new gun, the fifth takes one if the pool has any. If it has
    // none, the count goes on and the next offer tries again.
    if (silahsizSeviye >= longestGunDrought)
        drawGunUnlock(pool, offer);
    draw(pool, offerSize - countOf(offer), offer);
    // Each call counts as an offer, a reroll included, so do not call this just to look.
    silahsizSeviye = std::ranges::any_of(offer, &Aday::silahMi) ? 0 : silahsizSeviye + 1;
    leadWithEvolution(offer);
    return offer;
}

float OtoAtisHizi()
{
    // Auto-weapons stop at 2.5, while `SaldiriHizCarpan` returns the same channel without this
    // cap.
    return std::min(SonsuzStat::AtisHizi(), fastestAutoFire);
}

float HizCarpan()
{
    return SonsuzStat::HareketHizi();
}

float HasarCarpan()
{
    return SonsuzStat::Hasar();
}

float SaldiriHizCarpan()
{
    return SonsuzStat::AtisHizi();
}

float MiknatisCarpan()
{
    return SonsuzStat::Miknatis();
}

float RejenCanSaniye()
{
    return SonsuzStat::Rejen();
}

float OtoHasar()
{
    return SonsuzStat::OtoHasar();
}

std::span<WeaponData> SilahListesi(Ref<WeaponSystem> ws)
{
    // A null system gives an empty list, so loops over it do nothing and index lookups return
    // null.
    return ws ? ws->weapons : std::span<WeaponData>();
}

WeaponData* SilahKaydi(Ref<WeaponSystem> ws, int index)
{
    const std::span<WeaponData> weapons = SilahListesi(ws);
    return index >= 0 && index < countOf(weapons) ? &weapons[index] : nullptr;
}

int AcikSilahSayisi(Ref<WeaponSystem> ws)
{
    return static_cast<int>(std::ranges::count_if(SilahListesi(ws), &WeaponData::unlocked));
}

void SilahaCephaneBas(Ref<WeaponSystem> ws)
{
    // Every ammo type gets the gift, not just that of the gun in hand. The caller must pass an
    // existing weapon system.
    for (const AmmoType type : WeaponSystem::ammoTypes)
        ws->AddAmmo(type, ammoGift);
}

void KapasiteyeSigdir(Ref<WeaponSystem> ws, int korunan)
{
    const std::span<WeaponData> weapons = SilahListesi(ws);
    // The count is taken again at each step, so locking stops once one gun is left. With guns 0, 1
    // and 3 open and 1 protected, 0 and then 3 are locked. If `korunan` matches no open gun, the
    // last open one stays.
    for (int i = 0; i < countOf(weapons) && AcikSilahSayisi(ws) > 1; ++i) {
        if (i != korunan)
            weapons[i].unlocked = false;
    }
}

std::string SilahAdi(const WeaponData& weaponData)
{
    // For display only: gun levels are keyed by the raw `weaponName`, which `GercekSilahAdi`
    // returns.
    return weaponData.weaponName.empty() ? Dil::T("SİLAH") : text::toUpper(weaponData.weaponName);
}

std::string GercekSilahAdi(int index)
{
    const WeaponData* weapon = SilahKaydi(findFirst<WeaponSystem>(), index);
    return weapon ? weapon->weaponName : "";
}

Ref<HealthSystem> OyuncuCan()
{
    const Ref<Object> player = findByTag("Player");
    // Null when there is no player, so callers must check, as `growHealth` does.
    return player ? player->get<HealthSystem>() : nullptr;
}

}  // namespace SonsuzYukseltmeler
