/*
 * Defines the permanent powers in one constant table and stores just a level for each in the
 * preferences. Prices and bonuses are worked out from that level on every call, so nothing is
 * cached and a purchase counts at once. Buying takes the gold first and raises the level only if
 * that succeeded.
 */
#include "endless/loot/sonsuz_meta.h"

#include "platform/core/math.h"
#include "platform/storage/prefs.h"
#include "shell/altin.h"
#include "shell/dil.h"

namespace SonsuzMeta {
namespace {

constexpr float priceExponent = 1.6f;
constexpr float uncappedPriceExponent = 1.85f;
constexpr int priceStep = 10;

// The shop lists the powers in this order. The amounts in the effect texts are written out a
// second time in the bonus functions below, so the two must change together: "zirh" promises 6
// health a level here, and EkMaxCan multiplies by 6.
constexpr Guc powers[] = {
    {.id = "zirh",
     .ad = "KAN ZIRHI",
     .aciklama = "KOŞUYA DAHA KALIN BİR DERİYLE BAŞLA",
     .maxSeviye = 5,
     .tabanFiyat = 500,
     .etki = [](int s) { return Dil::T("BAŞLANGIÇ CANI +{0}", 6 * s); }},
    {.id = "goz",
     .ad = "KESKİN GÖZ",
     .aciklama = "MERMİLERİN NEREYE GİDECEĞİNİ BİLİYOR",
     .maxSeviye = 5,
     .tabanFiyat = 630,
     .etki = [](int s) { return Dil::T("SİLAH HASARI +%{0}", 2 * s); }},
    {.id = "ayak",
     .ad = "ÇEVİK AYAK",
     .aciklama = "ÖLÜM YETİŞEMEZSE ÖLDÜREMEZ",
     .maxSeviye = 4,
     .tabanFiyat = 550,
     .etki = [](int s) { return Dil::T("HAREKET HIZI +%{0}", 2 * s); }},
    {.id = "avci",
     .ad = "ALTIN AVCISI",
     .aciklama = "CESETLERİN CEBİNİ DAHA İYİ KARIŞTIRIR",
     .maxSeviye = 5,
     .tabanFiyat = 750,
     .etki = [](int s) { return Dil::T("ALTIN KAZANIMI +%{0}", 6 * s); }},
    {.id = "cekim",
     .ad = "MIKNATIS ÇEKİRDEĞİ",
     .aciklama = "ELMASLAR SANA KOŞAR, SEN ONLARA DEĞİL",
     .maxSeviye = 4,
     .tabanFiyat = 450,
     .etki = [](int s) { return Dil::T("TOPLAMA YARIÇAPI +%{0}", 8 * s); }},
    {.id = "yenile",
     .ad = "YENİLEME HAKKI",
     .aciklama = "BEĞENMEDİĞİN 3 KARTI YENİDEN DAĞIT",
     .maxSeviye = 3,
     .tabanFiyat = 650,
     .etki = [](int s) { return Dil::T("KOŞU BAŞI YENİLEME {0}", s + 1); }},
    {.id = "yoket",
     .ad = "SANSÜR MÜHRÜ",
     .aciklama = "BİR GÜCÜ KOŞU BOYUNCA HAVUZDAN SİL",
     .maxSeviye = 3,
     .tabanFiyat = 700,
     .etki = [](int s) { return Dil::T("KOŞU BAŞI YOK ETME {0}", s); }},
    {.id = "miras",
     .ad = "KADİM MİRAS",
     .aciklama = "HER KOŞUDA BİRAZ DAHA FAZLASINI TAŞIRSIN",
     .maxSeviye = 999,
     .tabanFiyat = 1500,
     .etki = [](int s) { return Dil::T("HASAR +%{0}", float(s) / 10); },
     .sonsuz = true},
};

std::string levelKey(std::string_view id)
{
    // The id is part of the storage key, so renaming one loses the levels that players bought
    // under it.
    return "ZIVO_SonsuzMeta_" + std::string(id);
}

}  // namespace

std::string Guc::Ad() const
{
    return Dil::T(ad);
}

std::string Guc::Aciklama() const
{
    return Dil::T(aciklama);
}

std::span<const Guc> Gucler()
{
    return powers;
}

int Seviye(std::string_view id)
{
    return prefs::getInt(levelKey(id));
}

int Fiyat(const Guc& g)
{
    const int level = Seviye(g.id);
    if (level >= g.maxSeviye)
        return 0;
    const float growth =
        std::pow(float(level + 1), g.sonsuz ? uncappedPriceExponent : priceExponent);
    // Grows with a power of the next level and is rounded to a multiple of 10. "zirh" costs 500 at
    // first; its second level is 2^1.6 * 500, about 1516, which becomes 1520.
    return priceStep * roundToInt(growth * float(g.tabanFiyat) / priceStep);
}

bool SatinAl(const Guc& g)
{
    const int level = Seviye(g.id);
    // The price and the level reach the disk in one save, never the one without the other.
    const prefs::Batch purchase;
    // The cap is tested first, because Fiyat is 0 there and must not be taken for a free purchase.
    if (level >= g.maxSeviye || !Altin::Harca(Fiyat(g)))
        return false;
    prefs::setInt(levelKey(g.id), level + 1);
    prefs::save();
    return true;
}

float HasarBonus()
{
    return float(Seviye("goz")) * 0.02f;
}

float MirasBonus()
{
    // A tenth of a percent a level: level 5 gives 0.005, shown in the shop as 0.5.
    return float(Seviye("miras")) * 0.001f;
}

float HizBonus()
{
    return float(Seviye("ayak")) * 0.02f;
}

float MiknatisBonus()
{
    return float(Seviye("cekim")) * 0.08f;
}

int EkMaxCan()
{
    return Seviye("zirh") * 6;
}

float AltinCarpan()
{
    return 1 + float(Seviye("avci")) * 0.06f;
}

}  // namespace SonsuzMeta
