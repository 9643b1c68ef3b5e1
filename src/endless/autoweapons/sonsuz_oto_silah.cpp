/*
 * Holds the table of auto-weapons and the level of each one taken in this run. SeviyeVer is the
 * way in: it raises the stored level, puts the weapon's component on the player at that level, and
 * then tells the quests. The table ties an id to its name, its description and the function that
 * installs its component, so a new weapon needs a row here. Sifirla clears the levels and the
 * weapons' run-wide counters.
 */
#include "endless/autoweapons/sonsuz_oto_silah.h"

#include "endless/autoweapons/ates_alani.h"
#include "endless/autoweapons/oto_ates_topu.h"
#include "endless/autoweapons/oto_aura.h"
#include "endless/autoweapons/oto_balta.h"
#include "endless/autoweapons/oto_bomba.h"
#include "endless/autoweapons/oto_buz.h"
#include "endless/autoweapons/oto_firewalker.h"
#include "endless/autoweapons/oto_hortum.h"
#include "endless/autoweapons/oto_kalkan.h"
#include "endless/autoweapons/oto_kan_buyusu.h"
#include "endless/autoweapons/oto_kara_delik.h"
#include "endless/autoweapons/oto_kemik.h"
#include "endless/autoweapons/oto_kilic.h"
#include "endless/autoweapons/oto_mayin.h"
#include "endless/autoweapons/oto_ok.h"
#include "endless/autoweapons/oto_taret.h"
#include "endless/autoweapons/oto_yildirim.h"
#include "endless/autoweapons/oto_yorunge.h"
#include "endless/autoweapons/oto_zar.h"
#include "endless/autoweapons/oto_zehir.h"
#include "endless/loot/sonsuz_gorev.h"
#include "platform/core/utility.h"
#include "platform/render/material.h"
#include "shell/dil.h"

#include <map>

namespace SonsuzOtoSilah {

namespace {

// Holds just the weapons that were taken, so its size is their number. The transparent comparison
// lets a string_view be looked up without building a string.
std::map<std::string, int, std::less<>> seviyeler;

// Adds the component at the first level and finds the same one again later. A weapon with a
// SeviyeAyarla is levelled through it, since it may have more to do than store the number, as
// OtoYorunge makes its blades there; the choice is made at compile time.
template <class Weapon>
void Kur(Object& oyuncu, int seviye)
{
    const Ref<Weapon> weapon = oyuncu.getOrAdd<Weapon>();
    if constexpr (requires { weapon->SeviyeAyarla(seviye); })
        weapon->SeviyeAyarla(seviye);
    else
        weapon->seviye = seviye;
}

// The singular has its 1 written in the text, so the count is passed only with the plural.
std::string counted(int count, std::string_view one, std::string_view many)
{
    return count == 1 ? Dil::T(one) : Dil::T(many, count);
}

// clang-format off
constexpr Tanim table[] = {
    {"taret", "TARET", [](int) {
        return Dil::T("EN GÜÇLÜ DÜŞMANI HEDEFLER - ELİT VE BOSS ERİTİCİ");
    }, Kur<OtoTaret>},
    {"cark", "RUH ÇARKI", [](int level) {
        // The number comes from the weapon's own function, so the text matches the blades made: 2
        // at level 1, 4 from level 3.
        return Dil::T("ETRAFINDA DÖNEN {0} BIÇAK - DEĞENİ KESER", OtoYorunge::Adet(level));
    }, Kur<OtoYorunge>},
    {"yildirim", "ZAMAN YILDIRIMI", [](int level) {
        return counted(OtoYildirim::Adet(level), "GÖKTEN 1 YILDIRIM DÜŞER - ALAN HASARI",
                       "GÖKTEN {0} YILDIRIM DÜŞER - ALAN HASARI");
    }, Kur<OtoYildirim>},
    {"bomba", "KOR BOMBASI", [](int) {
        return Dil::T("EN KALABALIK NOKTAYA KOR TOPU - GENİŞ PATLAMA");
    }, Kur<OtoBomba>},
    {"atestopu", "ATEŞ TOPU", [](int level) {
        return counted(OtoAtesTopu::Adet(level), "TAKİP EDEN 1 ATEŞ TOPU - VURDUĞU YERİ TUTUŞTURUR",
                       "TAKİP EDEN {0} ATEŞ TOPU - VURDUĞU YERİ TUTUŞTURUR");
    }, Kur<OtoAtesTopu>},
    {"firewalker", "KÜL YOLU", [](int) {
        return Dil::T("YÜRÜRKEN ARKANDA ALEV İZİ BIRAKIR - İZ BÜYÜR VE SIKLAŞIR");
    }, Kur<OtoFirewalker>},
    {"kalkan", "KALKAN", [](int level) {
        return counted(OtoKalkan::Adet(level), "1 VURUŞU TAMAMEN ENGELLER - BLOKTA ÇEVREYE HASAR",
                       "{0} VURUŞU ENGELLER - BLOKTA ÇEVREYE HASAR");
    }, Kur<OtoKalkan>},
    {"ok", "OK", [](int level) {
        return Dil::T("DÜŞMANI DELİP GEÇEN OK - {0} OK, {1} DELME", OtoOk::Adet(level),
                      OtoOk::Delme(level));
    }, Kur<OtoOk>},
    {"aura", "AURA", [](int) {
        return Dil::T("ETRAFINDA SÜREKLİ ALAN HASARI - ALAN BÜYÜR");
    }, Kur<OtoAura>},
    {"buz", "BUZ PATLAMASI", [](int) {
        return Dil::T("DOLUP PATLAR - YAVAŞLATIR, DONDURUR, DONMUŞA EKSTRA HASAR");
    }, Kur<OtoBuz>},
    {"balta", "DÖNEN BALTALAR", [](int level) {
        return Dil::T("{0} BALTA DÖNER VE DIŞARI FIRLAYIP GERİ GELİR", OtoBalta::Adet(level));
    }, Kur<OtoBalta>},
    {"kilic", "KILIÇ", [](int level) {
        return Dil::T("BAKTIĞIN YÖNE HİLAL SAVURUR - {0} SAVURUŞ, GENİŞ YAY",
                      OtoKilic::Savurus(level));
    }, Kur<OtoKilic>},
    {"zehir", "ZEHİRLİ ŞİŞE", [](int) {
        return Dil::T("YERE ZEHİR BIRAKIR - ALANDA SÜREKLİ HASAR");
    }, Kur<OtoZehir>},
    {"mayin", "MAYIN TARLASI", [](int level) {
        return Dil::T("ARKANA MAYIN DÖŞER - YAKLAŞAN PATLAR ({0} MAYIN)", OtoMayin::Tavan(level));
    }, Kur<OtoMayin>},
    {"hortum", "HORTUM", [](int level) {
        return Dil::T("DÜŞMANLARI SAVURAN {0} HORTUM - KALABALIĞI AÇAR", OtoHortum::Adet(level));
    }, Kur<OtoHortum>},
    {"zar", "ZAR", [](int) {
        // The line break is part of the key, so a translation must be filed under the text with
        // it.
        return Dil::T("1-6 ARASI RASTGELE HASAR\nALTI GELİRSE KALICI KRİTİK ŞANSI");
    }, Kur<OtoZar>},
    {"kanbuyusu", "KAN BÜYÜSÜ", [](int) {
        return Dil::T("ÖLDÜRDÜĞÜN DÜŞMANLAR MAKSİMUM CANINI BÜYÜTÜR");
    }, Kur<OtoKanBuyusu>},
    {"kemik", "KEMİK", [](int level) {
        // The speed is rounded for the text alone.
        return Dil::T("DÜŞMANDAN DÜŞMANA SEKER - {0} SEKME\nMERMİ HIZI {1} M/SN",
                      OtoKemik::Sekme(level), roundToInt(OtoKemik::MermiHizi(level)));
    }, Kur<OtoKemik>},
    {"karadelik", "KARA DELİK", [](int) {
        return Dil::T("DÜŞMANLARI MERKEZE ÇEKER, YIPRATIR VE PATLAR");
    }, Kur<OtoKaraDelik>},
};
// clang-format on

}  // namespace

std::string Tanim::Ad() const
{
    // The table keeps the Turkish key; it is translated at each call.
    return Dil::T(ad);
}

std::span<const Tanim> Tumu()
{
    // The table lives as long as the program, so the span and pointers to its rows stay valid.
    return table;
}

const Tanim* Bul(std::string_view id)
{
    return findBy(table, id, &Tanim::id);
}

int Seviye(std::string_view id)
{
    // Uses find because operator[] would insert a zero for a weapon merely asked about, and
    // AlinanSayisi would then count it.
    const auto found = seviyeler.find(id);
    return found == seviyeler.end() ? 0 : found->second;
}

int AlinanSayisi()
{
    return countOf(seviyeler);
}

void SeviyeVer(const Tanim* t)
{
    // operator[] starts a new weapon at 0, so its first call gives level 1. The level is kept even
    // if no player is found, but then neither the component nor the quests hear of it.
    const int level = ++seviyeler[t->id];
    const Ref<Object> player = findByTag("Player");
    if (!player)
        return;
    // The installer is optional in Tanim and defaults to null.
    if (t->Kur)
        t->Kur(*player, level);
    SonsuzGorev::OtoSeviyeDegisti(t->id, level);
}

void Sifirla()
{
    seviyeler.clear();
    AtesAlani::SayacSifirla();
    // These counters are static and outlive the player's components, so without a reset a new run
    // would start with the last run's totals. Clearing BirikenKritik also gives the dice their
    // full room below the cap again.
    OtoFirewalker::aktifIz = 0;
    OtoKanBuyusu::KazanilanCan = 0;
    OtoZar::AtilanAlti = 0;
    OtoZar::BirikenKritik = 0;
}

Shared<Material> EmisyonMat(Color c, float guc)
{
    return Material::lit(c, guc);
}

}  // namespace SonsuzOtoSilah
