/*
 * Watches the run's clock and pays out each survival milestone once. The number reached in this
 * run doubles as the index of the next one, in both the minutes and the rewards. Every payout also
 * compares that number with the stored best, and the fifteen-minute one goes on to the tier and
 * the map.
 */
#include "endless/loot/sonsuz_kilometre.h"

#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "endless/loot/sonsuz_meta.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ui_manager.h"
#include "platform/storage/prefs.h"
#include "player/camera_shake.h"
#include "shell/altin.h"
#include "shell/dil.h"

namespace {

constexpr const char* ANAHTAR = "ZIVO_KILOMETRE";
// Must equal an entry of Dakikalar, or the tier and map are never opened.
constexpr float unlockMinute = 15;

/// Returns whether the count is a new best.
bool recordBest(int reached)
{
    if (SonsuzKilometre::EnIyi() >= reached)
        return false;
    prefs::setInt(ANAHTAR, reached);
    prefs::save();
    return true;
}

void unlockTierAndMap()
{
    const std::string hint = Dil::T("HAZIRLIK EKRANINDAN SEÇ");
    if (SonsuzKat::HedefeUlasildi())
        SonsuzGorevToast::Metin(Dil::T("YENİ KAT AÇILDI"), SonsuzKat::Ad(SonsuzKat::Aktif() + 1),
                                hint, nullptr);
    // Opens the next map as well as returning it; null means that there was none to open, so
    // nothing is announced.
    const auto* map = SonsuzHaritaVeri::SonrakiniAc();
    if (!map)
        return;
    UIManager::Announce(Dil::T("YENİ HARİTA AÇILDI: {0}", map->ad));
    SonsuzGorevToast::Metin(Dil::T("YENİ HARİTA AÇILDI"), map->ad, hint,
                            SonsuzHaritaVeri::Onizleme(*map));
}

}  // namespace

int SonsuzKilometre::EnIyi()
{
    return prefs::getInt(ANAHTAR);
}

float SonsuzKilometre::SonrakiDakika()
{
    return buKosuda < countOf(Dakikalar) ? Dakikalar[buKosuda] : -1;
}

float SonsuzKilometre::EnIyiDakika()
{
    // Caps the stored count at the table's length before it serves as an index. A best of 3 gives
    // Dakikalar[2], which is 20.
    const int best = std::min(EnIyi(), countOf(Dakikalar));
    return best > 0 ? Dakikalar[best - 1] : 0;
}

void SonsuzKilometre::onUpdate()
{
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    const float minute = SonrakiDakika();
    if (!run || run->Bitti || minute < 0 || run->Dakika() < minute)
        return;

    // The milestone's gold, the best reached and what it opens reach the disk in one save, at once.
    const prefs::Batch milestone;
    // Has to come before the increment, while the index still points at the milestone just passed.
    // At 15 minutes, 700 with a power multiplier of 1.12 and a tier multiplier of 1 pays 784.
    const int gold =
        roundToInt(SonsuzMeta::AltinCarpan() * float(Oduller[buKosuda]) * SonsuzKat::AltinCarpan());
    ++buKosuda;
    Altin::Ekle(gold);
    Altin::Yaz();
    run->ToplamKazanilanAltin += gold;

    SonsuzGorevToast::Metin(Dil::T(recordBest(buKosuda) ? "YENİ EŞİK" : "EŞİK GEÇİLDİ"),
                            Dil::T("{0} DAKİKA DAYANDIN", roundToInt(minute)),
                            Dil::T("+{0} ALTIN", gold), nullptr);
    SonsuzSes::Sandik();
    CameraShake::Request(0.35f, 0.25f);
    if (approximately(minute, unlockMinute))
        unlockTierAndMap();
}
