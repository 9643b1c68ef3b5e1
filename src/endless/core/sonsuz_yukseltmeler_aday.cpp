/// What each kind of candidate card says, and what picking it does.
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace SonsuzYukseltmeler {

namespace {

// Only the label of a new ring uses this. SonsuzYuzuk::SlotVar counts with a constant of its own,
// so a change to the number of slots must be made in both places.
constexpr int ringSlots = 4;

std::string levelStep(int level)
{
    return fmt::format("{}{} > {}", Dil::T("SV "), level, level + 1);
}

std::string ringLabel(const SonsuzYuzuk::Tanim& ring)
{
    const int level = SonsuzYuzuk::Seviye(ring.id);
    // Names the slot that a new ring would fill: with two worn, it reads 3/4.
    const std::string slot = fmt::format("{}/{}", SonsuzYuzuk::DoluSlot() + 1, ringSlots);
    return Dil::T("YÜZÜK") + "   " + (level > 0 ? levelStep(level) : slot);
}

// The first kind that matches decides. A gun level matches none of them and ends as Nadir, since
// both passive tests are false for a null `pasif`.
Nadirlik rarityOf(const Aday& a)
{
    if (a.yuzuk)
        return SonsuzYuzuk::Seviye(a.yuzuk->id) > 0 ? Nadirlik::Destansi : Nadirlik::Efsanevi;
    if (a.oto)
        return SonsuzOtoSilah::Seviye(a.oto->id) > 0 ? Nadirlik::Ender : Nadirlik::Destansi;
    if (a.silahMi)
        return Nadirlik::Destansi;
    if (a.EvrimMi())
        return Nadirlik::Efsanevi;
    return a.LimitMi() ? Nadirlik::Sikca : Nadirlik::Nadir;
}

// `index` must be valid: Aday::Uygula gets here only once SilahKaydi has found the gun. The other
// guns are locked last, when the new one is already equipped.
void switchToGun(Ref<WeaponSystem> ws, int index)
{
    ws->UnlockWeapon(index);
    ws->EquipWeaponIndex(index);
    SonsuzSilahSeviye::Uygula(ws->weapons[index]);
    SilahaCephaneBas(ws);
    KapasiteyeSigdir(ws, index);
}

void takePassive(Pasif& passive)
{
    // Runs before the level rises, so the effect still sees the old level.
    passive.uygula();
    ++passive.seviye;
    if (passive.evrim)
        SonsuzGorev::EvrimAlindi();
    // Only the step from 0 to 1 adds an entry, so a passive is listed once. The list keeps its
    // address: the passive must not move while it is listed.
    if (passive.seviye == 1)
        Alinanlar.push_back(&passive);
}

}  // namespace

// The prefix keeps the kinds apart. A gun level's id leaves out the stat, so cards for two stats
// of one gun share an id.
std::string AdayId(const Aday& a)
{
    if (a.silahYukseltme)
        return "silahsv_" + a.silahAdi;
    if (a.yuzuk)
        return fmt::format("yuzuk:{}", a.yuzuk->id);
    if (a.oto)
        return fmt::format("oto:{}", a.oto->id);
    if (a.silahMi)
        return fmt::format("silah:{}", a.silahIndex);
    return a.pasif ? "pasif:" + a.pasif->id : "";
}

std::string Aday::Baslik() const
{
    if (yuzuk)
        return Dil::T(yuzuk->ad);
    if (oto)
        return oto->Ad();
    if (silahMi || silahYukseltme)
        return Dil::Silah(silahAdi);
    return pasif ? pasif->ad : "?";
}

std::string Aday::Etiket() const
{
    if (oto) {
        const int level = SonsuzOtoSilah::Seviye(oto->id);
        return level == 0 ? Dil::T("OTOMATİK SİLAH") : levelStep(level);
    }
    if (yuzuk)
        return ringLabel(*yuzuk);
    if (EvrimMi())
        return Dil::T("E V R İ M");
    if (LimitMi())
        return fmt::format("{}  {}", Dil::T("GANİMET"), pasif->seviye + 1);
    if (silahMi)
        return Dil::T("YENİ SİLAH");
    return levelStep(SonsuzSilahSeviye::Seviye(GercekSilahAdi(silahIndex)));
}

int Aday::Nadirligi() const
{
    return static_cast<int>(rarityOf(*this));
}

std::string Aday::Aciklama(Ref<WeaponSystem> ws) const
{
    if (yuzuk)
        return yuzuk->aciklama(SonsuzYuzuk::Seviye(yuzuk->id) + 1);
    if (oto)
        return oto->aciklama(SonsuzOtoSilah::Seviye(oto->id) + 1);
    if (pasif)
        return pasif->aciklama(pasif->seviye + 1);
    if (silahMi)
        return Dil::T("DOĞRUDAN ELİNE GEÇER - TEK SİLAH TAŞIRSIN");
    const WeaponData* weapon = SilahKaydi(ws, silahIndex);
    return weapon ? SonsuzSilahSeviye::KartAciklamasi(*weapon, silahStat) : "";
}

void Aday::Uygula(Ref<WeaponSystem> ws) const
{
    // `silahIndex` is 0 unless set, so the card of a ring or a passive may find the first gun here
    // too. That is why the tests below ask for the kind as well as for `weapon`.
    WeaponData* weapon = SilahKaydi(ws, silahIndex);
    if (yuzuk)
        SonsuzYuzuk::SeviyeVer(yuzuk);
    else if (oto)
        SonsuzOtoSilah::SeviyeVer(oto);
    else if (pasif)
        takePassive(*pasif);
    else if (silahYukseltme && weapon)
        SonsuzSilahSeviye::SeviyeVer(*weapon, silahStat);
    else if (silahMi && weapon)
        switchToGun(ws, silahIndex);
    // A gun level refills the magazine to its new size, and a gun taken is loaded once it is in
    // hand: either way the HUD shows the magazine as it is at once.
    if (weapon && (silahYukseltme || silahMi))
        ws->RefreshUI();
}

}  // namespace SonsuzYukseltmeler
