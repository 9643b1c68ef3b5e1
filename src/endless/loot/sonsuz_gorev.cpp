#include "endless/loot/sonsuz_gorev.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_meta.h"
#include "feedback/sound/sonsuz_ses.h"
#include "online/sonsuz_basarim.h"
#include "platform/core/utility.h"
#include "platform/storage/prefs.h"
#include "shell/altin.h"
#include "shell/dil.h"

#include <optional>
#include <set>

namespace SonsuzGorev {
namespace {

const std::string claimPrefix = "ZIVO_GOREV_";
const std::string pendingPrefix = "ZIVO_GOREV_BEKLEYEN_";
const std::string newPrefix = "ZIVO_GOREV_YENI_";

/// The stored states, which polling would otherwise read many times a second.
struct Cache {
    std::set<std::string_view> tamamlanan;
    std::set<std::string_view> bekleyen;
};

std::optional<Cache> cached;

/// A store put in place of the old one (another data folder, another game) has states of its own.
void Unut()
{
    cached.reset();
}

Cache& cache()
{
    if (!cached)
        OnbellegiTazele();
    return *cached;
}

}  // namespace

std::string Gorev::ad() const
{
    return Dil::T(adAnahtari);
}

std::string Gorev::aciklama() const
{
    return Dil::T(aciklamaAnahtari);
}

int Gorev::Altini() const
{
    return roundToInt(float(odulAltin) * SonsuzMeta::AltinCarpan());
}

Gorev* Bul(std::string_view id)
{
    return findBy(Tumu(), id, &Gorev::id);
}

int Sayi(std::string_view id)
{
    return prefs::getInt(claimPrefix + std::string(id));
}

bool Tamamlandi(std::string_view id)
{
    return cache().tamamlanan.contains(id);
}

bool Bekliyor(std::string_view id)
{
    return cache().bekleyen.contains(id);
}

bool BekleyenVarMi()
{
    return !cache().bekleyen.empty();
}

bool OtoSilahAcik(std::string_view otoId)
{
    const auto quest = std::ranges::find(Tumu(), otoId, &Gorev::odulOtoId);
    return otoId.empty() || quest == Tumu().end() || Tamamlandi(quest->id);
}

int MaksOtoSayisi()
{
    return int(std::ranges::count_if(SonsuzOtoSilah::Tumu(), [](const auto& weapon) {
        return SonsuzOtoSilah::Seviye(weapon.id) >= weapon.maxSeviye;
    }));
}

void SandikAcildi()
{
    ++SandikSayisi;
}

void BossYenildi()
{
    ++BossSayisi;
}

void EvrimAlindi()
{
    ++EvrimSayisi;
}

void MutasyonAtlatildi()
{
    ++MutasyonSayisi;
}

void ElitYenildi()
{
    ++ElitSayisi;
    Ilerlet(Bul("gr_buz"), 1);
}

void AtesTopuOldurdu()
{
    ++AtesTopuKill;
    Ilerlet(Bul("gr_firewalker"), float(AtesTopuKill));
}

void OtoSeviyeDegisti(std::string_view otoId, int yeniSeviye)
{
    if (otoId == "karadelik")
        Ilerlet(Bul("gr_mayin"), float(yeniSeviye));
    else if (otoId == "taret")
        Ilerlet(Bul("gr_balta"), float(yeniSeviye));
}

void Ilerlet(Gorev* gorev, float ilerleme)
{
    if (!gorev || Tamamlandi(gorev->id))
        return;
    gorev->ilerleme = ilerleme;
    if (ilerleme >= gorev->hedef)
        Tamamla(gorev);
}

void Tamamla(const Gorev* gorev)
{
    if (!gorev || Bekliyor(gorev->id))
        return;
    // The quest and its achievement reach the disk in one save: a quest stored as done is never
    // completed again, so an achievement left out then would be lost for good.
    const prefs::Batch completion;
    cache().bekleyen.insert(gorev->id);
    prefs::setInt(pendingPrefix + gorev->id, 1);
    prefs::setInt(newPrefix + gorev->id, 1);
    prefs::save();

    SonsuzGorevToast::Goster(gorev, !Tamamlandi(gorev->id));
    if (std::ranges::find(BuKosuda, gorev) == BuKosuda.end())
        BuKosuda.push_back(gorev);
    SonsuzSes::Elit();
    SonsuzBasarim::Ac(gorev->id);
}

bool OdulAl(const Gorev* gorev)
{
    if (!gorev || !Bekliyor(gorev->id))
        return false;
    // The claim and its gold reach the disk in one save: a claimed quest pays no more, so gold
    // left for a later flush would be lost to a kill before it.
    const prefs::Batch claim;
    const bool firstClaim = cache().tamamlanan.insert(gorev->id).second;
    cache().bekleyen.erase(gorev->id);
    prefs::setInt(claimPrefix + gorev->id, Sayi(gorev->id) + 1);
    prefs::remove(pendingPrefix + gorev->id);
    prefs::remove(newPrefix + gorev->id);
    prefs::save();

    if (firstClaim && gorev->odulAltin > 0) {
        const int gold = gorev->Altini();
        Altin::Ekle(gold);
        Altin::Yaz();
        if (SonsuzMod::Instance)
            SonsuzMod::Instance->ToplamKazanilanAltin += gold;
    }
    return true;
}

void KosuSifirla()
{
    for (Gorev& quest : Tumu())
        quest.ilerleme = 0;
    AtesTopuKill = ElitSayisi = BossSayisi = SandikSayisi = EvrimSayisi = MutasyonSayisi = 0;
    OnbellegiTazele();
    BuKosuda.clear();
}

void OnbellegiTazele()
{
    prefs::replaced.subscribeIfAbsent(Unut);
    Cache& states = cached.emplace();
    for (const Gorev& quest : Tumu()) {
        if (Sayi(quest.id) > 0)
            states.tamamlanan.insert(quest.id);
        if (prefs::getInt(pendingPrefix + quest.id) > 0)
            states.bekleyen.insert(quest.id);
    }
}

}  // namespace SonsuzGorev
