/*
 * Holds the catalogue of items as a constant table, with its lookups and two helpers that change
 * maximum health. The inventory runs an item's action once for each level gained, so the amounts
 * in the actions are for one level, while the descriptions take the level and show the total
 * reached with it. Items without an action work through their id, which the inventory code looks
 * up, so changing an id here cuts the item off from its effect. Many numbers in the descriptions
 * repeat formulas that live in that code, and the two must be changed together.
 */
#include "endless/core/sonsuz_esya_veri.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "platform/core/utility.h"
#include "player/health_system.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace SonsuzEsyaVeri {

namespace {

using enum Kategori;
using enum Nadirlik;
using SonsuzStat::Carp;
using SonsuzStat::Ekle;
using SonsuzStat::Kanal;

// Judges the weapon in hand at the moment of asking, so the items that depend on it come and go
// with a weapon change. Without a weapon system or a current weapon the answer is false.
bool SarjorluSilahVar()
{
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    return guns && guns->CurrentWeapon() && guns->CurrentWeapon()->SarjorluMu();
}

// Keeps at most one decimal, for values that are whole at some levels and not at others: the time
// bend lasts 3.5 seconds at level 1 and 5 at level 2.
std::string tenths(float value)
{
    return Dil::Sayi(value, "0.#");
}

// An item with no action is read by the inventory at the moment that it matters.
constexpr Tanim items[] = {
    {.id = "kesin_uc",
     .ad = "KESKİN UÇ",
     .nadirlik = Sikca,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("SİLAH HASARI +%{0}", 11 * s); },
     .uygula = [] { Ekle(Kanal::Hasar, 0.11f); }},
    {.id = "hizli_tetik",
     .ad = "HIZLI TETİK",
     .nadirlik = Sikca,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("ATIŞ HIZI +%{0}", roundToInt(9.5f * s)); },
     .uygula = [] { Ekle(Kanal::AtisHizi, 0.095f); }},
    {.id = "yagli_yatak",
     .ad = "YAĞLI YATAK",
     .nadirlik = Sikca,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // Turns a gain in speed into the time saved, which grows more slowly: at level 5 the
             // speed is 1.7 times as high, and 100 - 100 / 1.7 shows as 41%.
             return Dil::T("DOLDURMA %{0} DAHA HIZLI", roundToInt(100 - 100 / (1 + 0.14f * s)));
         },
     .uygula = [] { Ekle(Kanal::DoldurmaHizi, 0.14f); },
     .uygunMu = SarjorluSilahVar},
    {.id = "genis_sarjor",
     .ad = "GENİŞ ŞARJÖR",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("ŞARJÖR +{0} MERMİ", 2 * s); },
     .uygula = [] { Ekle(Kanal::SarjorEk, 2); },
     .uygunMu = SarjorluSilahVar},
    {.id = "celik_cekirdek",
     .ad = "ÇELİK ÇEKİRDEK",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama =
         [](int s) { return Dil::T("CANI %50 ÜSTÜNDEKİ DÜŞMANLARA\nTÜM HASARIN +%{0}", 10 * s); }},
    {.id = "nisan_egitimi",
     .ad = "NİŞAN EĞİTİMİ",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama =
         [](int s) { return Dil::T("KAFA VURUŞUYLA ÖLDÜRDÜĞÜN DÜŞMAN\n+{0} GÜMÜŞ DÜŞÜRÜR", s); }},
    {.id = "keskin_goz",
     .ad = "KESKİN GÖZ",
     .nadirlik = Ender,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // The critical factor is read when the text is built, so it shows the present value
             // with the other items' bonuses, not a fixed one.
             return Dil::T("KRİTİK ŞANSI +%{0}  (KRİTİK x{1})", 12 * s,
                           Dil::Sayi(SonsuzStat::KritikHasar(), "0.0"));
         },
     .uygula = [] { Ekle(Kanal::KritikSans, 0.12f); }},
    {.id = "agir_kalibre",
     .ad = "AĞIR KALİBRE",
     .nadirlik = Ender,
     .kategori = Saldiri,
     .aciklama =
         [](int s) { return Dil::T("KRİTİK HASARI x{0}", Dil::Sayi(1.9f + 0.35f * s, "0.00")); },
     .uygula = [] { Ekle(Kanal::KritikHasar, 0.35f); }},
    {.id = "zincir_vurus",
     .ad = "ZİNCİR VURUŞ",
     .nadirlik = Destansi,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // The level is itself the number of targets, just as Oldurme passes it to the
             // lightning.
             return Dil::T("KAFA VURUŞUYLA ÖLDÜRDÜĞÜNDE\nEN YAKIN {0} DÜŞMANA YILDIRIM DÜŞER", s);
         }},
    {.id = "infaz_emri",
     .ad = "İNFAZ EMRİ",
     .nadirlik = Efsanevi,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // Level 1 shows 4 seconds and level 2 shows 5.5. The three headshots stand for the
             // test in Kafa that the series is above 2.
             return Dil::T("ÜST ÜSTE 3 KAFA VURUŞU\n{0} SANİYE BOYUNCA x2 HASAR AÇAR",
                           tenths(1.5f * s + 2.5f));
         }},
    {.id = "deri_zirh",
     .ad = "DERİ ZIRH",
     .nadirlik = Sikca,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) { return Dil::T("HASAR ALDIĞINDA 2 SANİYE\nHAREKET HIZI +%{0}", 8 * s); }},
    {.id = "et_yigini",
     .ad = "ET YIĞINI",
     .nadirlik = Sikca,
     .kategori = HayattaKalma,
     .aciklama = [](int s) { return Dil::T("MAKSİMUM CAN +{0} VE ANINDA İYİLEŞ", 22 * s); },
     .uygula = [] { MaksCanEkle(22); }},
    {.id = "sicak_kan",
     .ad = "SICAK KAN",
     .nadirlik = Nadir,
     .kategori = HayattaKalma,
     .aciklama = [](int s) { return Dil::T("SANİYEDE {0} CAN YENİLENİR", 2 * s); },
     .uygula = [] { Ekle(Kanal::Rejen, 2); }},
    {.id = "kacamak",
     .ad = "KAÇAMAK",
     .nadirlik = Nadir,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) { return Dil::T("SALDIRILARI %{0} İHTİMALLE TAMAMEN SAVUŞTURURSUN", 6 * s); },
     .uygula = [] { Ekle(Kanal::Kacinma, 0.06f); }},
    {.id = "sulukler",
     .ad = "SÜLÜKLER",
     .nadirlik = Ender,
     .kategori = HayattaKalma,
     .aciklama = [](int s) { return Dil::T("ÖLDÜRDÜĞÜN HER DÜŞMAN\n{0} CAN VERİR", s); }},
    {.id = "kabuk",
     .ad = "KABUK",
     .nadirlik = Ender,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // The wait comes from the same function that the quiet watch uses, but the armour is
             // written out again and must match HasarsizPencere. Level 1 shows 5.3 seconds and 20
             // armour, level 3 shows 3.9 and 36.
             return Dil::T("{0} SANİYE HASAR ALMAZSAN\n{1} ZIRH KAZANIRSIN",
                           tenths(SonsuzEnvanter::KabukSure(s)), 8 * s + 12);
         }},
    {.id = "son_nefes",
     .ad = "SON NEFES",
     .nadirlik = Destansi,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // Repeats the shares of drawLastBreath as percentages: level 2 heals 55% every 33
             // seconds. The floor of 15 seconds there is not part of this text, and would first
             // matter at level 6.
             return Dil::T("CANIN %25 ALTINA DÜŞTÜĞÜNDE\n%{0} İYİLEŞ  (HER {1} SANİYEDE BİR)",
                           15 * s + 25, 45 - 6 * s);
         }},
    {.id = "olumsuz_ferman",
     .ad = "ÖLÜMSÜZ FERMAN",
     .nadirlik = Efsanevi,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // The literals join into one text, so the placeholders are numbered across all of it.
             // Level 2 shows 2.9 seconds of protection every 60 seconds; OlumuAtlat stops
             // shortening the wait at 45, which the plain formula here would pass at level 3.
             return Dil::T("ÖLDÜRÜCÜ HASARI 1 CANLA ATLATIRSIN\nVE {0} SANİYE DOKUNULMAZ "
                           "OLURSUN\n(HER {1} SANİYEDE BİR)",
                           tenths(0.7f * s + 1.5f), 100 - 20 * s);
         }},
    {.id = "nisanci",
     .ad = "NİŞANCI",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama =
         [](int s) { return Dil::T("KAFA VURUŞU x{0} HASAR", Dil::Sayi(0.4f * s + 1.4f, "0.0")); },
     .uygula = [] { ++SonsuzDavranis::Nisanci; },
     .maksSeviyeOzel = 3},
    {.id = "delici",
     .ad = "DELİCİ",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // Level 1 has a fixed sentence of its own and higher levels fill a template, so a
             // change in wording has to be made in both.
             return s < 2 ? Dil::T("MERMİ 1 DÜŞMAN DAHA DELER")
                          : Dil::T("MERMİ {0} DÜŞMAN DAHA DELER", s);
         },
     .uygula = [] { ++SonsuzDavranis::Delici; },
     .maksSeviyeOzel = 3},
    {.id = "sonmermi",
     .ad = "SON MERMİ",
     .nadirlik = Ender,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("ŞARJÖRÜN SON MERMİSİ x{0} HASAR", s + 1); },
     .uygula = [] { ++SonsuzDavranis::SonMermi; },
     .uygunMu = SarjorluSilahVar,
     .maksSeviyeOzel = 2},
    {.id = "sogukkanli",
     .ad = "SOĞUKKANLI",
     .nadirlik = Ender,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("CAN %30 ALTINDAYKEN HASAR +%{0}", 20 * s); },
     .uygula = [] { ++SonsuzDavranis::Sogukkanli; },
     .maksSeviyeOzel = 3},
    {.id = "zincir",
     .ad = "ZİNCİR",
     .nadirlik = Destansi,
     .kategori = Kaos,
     .aciklama =
         [](int s) { return Dil::T("HER ÖLDÜRME 3 SANİYE +%5 HASAR\n(TAVAN +%{0})", 20 * s); },
     .uygula = [] { ++SonsuzDavranis::Zincir; },
     .maksSeviyeOzel = 3},
    {.id = "kanvergisi",
     .ad = "KAN VERGİSİ",
     .nadirlik = Ender,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) { return Dil::T("VERDİĞİN HASARIN %{0}'I CAN OLUR", tenths(1.5f * s + 0.5f)); },
     .uygula = [] { ++SonsuzDavranis::KanVergisi; },
     .maksSeviyeOzel = 3},
    {.id = "balta",
     .ad = "İNFAZ BALTASI",
     .nadirlik = Destansi,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // The first level only unlocks the execution. Healing starts with the second, hence
             // the subtraction: 8 health at level 2 and 16 at level 3.
             return s < 2 ? Dil::T("SENDELEYEN DÜŞMANI BALTAYLA İNFAZ ET")
                          : Dil::T("İNFAZ + {0} CAN GERİ", 8 * s - 8);
         },
     .uygula = [] { ++SonsuzDavranis::Balta; },
     .maksSeviyeOzel = 3},
    {.id = "tasderi",
     .ad = "TAŞ DERİ",
     .nadirlik = Sikca,
     .kategori = HayattaKalma,
     .aciklama = [](int s) { return Dil::T("ALDIĞIN HASAR %{0} AZALIR", 10 * s); },
     .uygula = [] { ++SonsuzDavranis::Zirh; },
     .maksSeviyeOzel = 4},
    {.id = "hafif_bot",
     .ad = "HAFİF BOT",
     .nadirlik = Sikca,
     .kategori = Hareket,
     .aciklama = [](int s) { return Dil::T("HAREKET HIZI +%{0}", roundToInt(7.5f * s)); },
     .uygula = [] { Ekle(Kanal::HareketHizi, 0.075f); }},
    {.id = "genis_pence",
     .ad = "GENİŞ PENÇE",
     .nadirlik = Sikca,
     .kategori = Hareket,
     .aciklama = [](int s) { return Dil::T("ELMAS TOPLAMA YARIÇAPI +%{0}", 18 * s); },
     .uygula = [] { Ekle(Kanal::Miknatis, 0.18f); }},
    {.id = "demir_yumruk",
     .ad = "DEMİR YUMRUK",
     .nadirlik = Nadir,
     .kategori = Hareket,
     .aciklama = [](int s) { return Dil::T("VURDUĞUN DÜŞMANLARI GERİ İTERSİN  (GÜÇ {0})", 5 * s); },
     .uygula = [] { Ekle(Kanal::Itme, 5); }},
    {.id = "ruzgar_ayak",
     .ad = "RÜZGÂR AYAK",
     .nadirlik = Ender,
     .kategori = Hareket,
     .aciklama =
         [](int s) { return Dil::T("HER ÖLDÜRMEDEN SONRA 2 SANİYE\nHAREKET HIZI +%{0}", 12 * s); }},
    {.id = "ugur_tilsimi",
     .ad = "UĞUR TILSIMI",
     .nadirlik = Ender,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // The percentage is the sum of the 0.15 that each level adds to the luck channel, so
             // level 2 shows 30.
             return Dil::T("DAHA İYİ EŞYA BULMA ŞANSI +%{0}\nSANDIKLARDAN DAHA NADİR EŞYALAR ÇIKAR",
                           15 * s);
         },
     .uygula = [] { Ekle(Kanal::Sans, 0.15f); }},
    {.id = "anahtar",
     .ad = "ANAHTAR",
     .nadirlik = Nadir,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // Uses the very function that BedavaAcilirMi rolls against, so text and chance cannot
             // drift apart. The item's own cap of 6 lies above every cap in the rarity table, so
             // the function has to give sensible values up to there.
             return Dil::T(
                 "SANDIKLARIN %{0} İHTİMALLE BEDAVA AÇILIR\nBEDAVA AÇILAN SANDIK FİYATI ARTIRMAZ",
                 roundToInt(100 * SonsuzDenge::AnahtarSansi(s)));
         },
     .maksSeviyeOzel = 6},
    {.id = "tefeci_karti",
     .ad = "TEFECİ KARTI",
     .nadirlik = Ender,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // The 3 is constant because KasaAcildi adds 0.03 luck for a chest whatever the level.
             // Only the price grows with the level, up to 60% at level 4.
             return Dil::T(
                 "AÇTIĞIN HER SANDIK KALICI +%{0} ŞANS VERİR\nAMA TÜM SANDIKLAR %{1} PAHALANIR", 3,
                 15 * s);
         },
     .maksSeviyeOzel = 4},
    {.id = "acgozluluk",
     .ad = "AÇGÖZLÜLÜK",
     .nadirlik = Destansi,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // The 90 silver and the 0.5 repeat AcgozlulukGuncelle. At level 2 each 90 silver
             // gives 2%, and the cap of x2.0 is reached with 4500 silver in the pocket, the same
             // sum at every level.
             return Dil::T(
                 "CEBİNDEKİ HER {0} GÜMÜŞ +%{1} HASAR VERİR\nHARCADIKÇA ZAYIFLARSIN  (TAVAN x{2})",
                 90, s, Dil::Sayi(1 + 0.5f * s, "0.0"));
         },
     .maksSeviyeOzel = 3},
    {.id = "kara_leke",
     .ad = "KARA LEKE",
     .nadirlik = Destansi,
     .kategori = Kaos,
     .aciklama = [](int s) { return Dil::T("TÜM PATLAMA VE ALAN ETKİLERİ %{0} BÜYÜR", 20 * s); },
     .uygula = [] { Ekle(Kanal::Alan, 0.2f); }},
    {.id = "kor_patlama",
     .ad = "KOR PATLAMA",
     .nadirlik = Nadir,
     .kategori = Kaos,
     .aciklama =
         [](int s) { return Dil::T("ÖLDÜRDÜĞÜN DÜŞMANLAR %{0} İHTİMALLE PATLAR", 12 * s); }},
    {.id = "sarapnel",
     .ad = "ŞARAPNEL",
     .nadirlik = Ender,
     .kategori = Kaos,
     .aciklama =
         [](int s) { return Dil::T("HER {0}. MERMİN PATLAYICI OLUR", std::max(3, 10 - 2 * s)); }},
    {.id = "sok_dalgasi",
     .ad = "ŞOK DALGASI",
     .nadirlik = Ender,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // Shows the base value that DoldurmaBitti hands to itemDamage, 74 at level 2, not the
             // damage after the run's multipliers.
             return Dil::T("DOLDURMAYI BİTİRDİĞİNDE ETRAFINA\nŞOK DALGASI YAYILIR  ({0} HASAR)",
                           22 * s + 30);
         },
     .uygunMu = SarjorluSilahVar},
    {.id = "berserk",
     .ad = "BERSERK",
     .nadirlik = Destansi,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // The window and the 15 kills repeat the constants of countTowardsBerserk. Its factor
             // of 1.35 + 0.15 a level is shown as a gain, so 1.5 reads as 50%.
             return Dil::T("{0} SANİYEDE 15 ÖLDÜRME YAPARSAN\n5 SANİYE ATIŞ HIZI +%{1}", 10,
                           15 * s + 35);
         }},
    {.id = "zaman_yirtigi",
     .ad = "ZAMAN YIRTIĞI",
     .nadirlik = Efsanevi,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // Gives 24 seconds at level 1 and 18 at level 2. The timer itself stops at 12, which
             // this formula reaches at level 3, so a higher cap would need the same floor here.
             return Dil::T("HER {0} SANİYEDE ETRAFINDA ZAMAN PATLAR\nGENİŞ ALAN HASARI VE İTME",
                           30 - 6 * s);
         }},
    {.id = "dev_avcisi",
     .ad = "DEV AVCISI",
     .nadirlik = Sikca,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("ELİT VE BOSSLARA\nTÜM HASARIN +%{0}", 15 * s); }},
    {.id = "pirinc_musta",
     .ad = "PİRİNÇ MUŞTA",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // The reach comes from the function that the hit hook compares distances with: 6
             // metres at level 1, 7 at level 2. The 25 repeats the 0.25 a level in VurusOncesi.
             return Dil::T("{0} METRE İÇİNDEKİ DÜŞMANLARA\nTÜM HASARIN +%{1}",
                           SonsuzEnvanter::MustaYaricap(s), 25 * s);
         }},
    {.id = "kukurt_iksiri",
     .ad = "KÜKÜRT İKSİRİ",
     .nadirlik = Nadir,
     .kategori = Saldiri,
     .aciklama = [](int s) { return Dil::T("HASAR +%{0}\nAMA MAKSİMUM CAN -%{1}", 20 * s, 5 * s); },
     .uygula =
         [] {
             Ekle(Kanal::Hasar, 0.2f);
             // Each level takes its share from the maximum that is left at that moment, so the
             // steps shrink: 400 falls to 380, then to 361.
             MaksCanYuzdeAzalt(0.05f);
         }},
    {.id = "zehirli_dis",
     .ad = "ZEHİRLİ DİŞ",
     .nadirlik = Ender,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // This is the chance of a single roll, 30% at level 2; the lamp's extra rolls are not
             // counted in. The 4 and the 25 repeat poisonDuration and the quarter in VurusSonrasi.
             return Dil::T(
                 "VURUŞLARIN %{0} İHTİMALLE ZEHİRLER\n4 SN BOYUNCA SANİYEDE VURUŞUN %25'İ", 15 * s);
         }},
    {.id = "buz_kiymigi",
     .ad = "BUZ KIYMIĞI",
     .nadirlik = Ender,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // The seconds come from BuzSure, 1.7 at level 1 and 2.7 at level 3. The chance is
             // again that of one roll, and elites and bosses are left out by maybeFreeze.
             return Dil::T(
                 "VURUŞLARIN %{0} İHTİMALLE DÜŞMANI\n{1} SN DONDURUR (DONMUŞ DÜŞMAN x2 HASAR ALIR)",
                 5 * s, tenths(SonsuzEnvanter::BuzSure(s)));
         }},
    {.id = "barut_kesesi",
     .ad = "BARUT KESESİ",
     .nadirlik = Destansi,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // Level 1 shows 50 and level 2 shows 75. The share is of the hit before its critical
             // factor, which maybeBlowUp divides out.
             return Dil::T(
                 "KRİTİK VURUŞLAR %50 İHTİMALLE PATLAR\nÇEVREYE VURUŞUN %{0} ORANINDA HASAR",
                 25 * s + 25);
         }},
    {.id = "kiyamet_tokmagi",
     .ad = "KIYAMET TOKMAĞI",
     .nadirlik = Efsanevi,
     .kategori = Saldiri,
     .aciklama =
         [](int s) {
             // Level 2 means 4% for a hand weapon and 2% for any other source, since hammerFalls
             // halves the chance there.
             return Dil::T(
                 "VURUŞLARIN %{0} İHTİMALLE x20 HASAR VURUR\n(OTO SİLAHLARDA YARI İHTİMAL)", 2 * s);
         }},
    {.id = "kan_kristali",
     .ad = "KAN KRİSTALİ",
     .nadirlik = Nadir,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // Every level halves the regeneration, so 2 to the power of -s is left: the loss
             // shows as 50% at level 1 and 75% at level 2, never quite 100.
             return Dil::T("MAKSİMUM CAN +{0} VE ANINDA İYİLEŞ\nAMA CAN YENİLENMESİ %{1} AZALIR",
                           50 * s, roundToInt(100 * (1 - std::ldexp(1.0f, -s))));
         },
     .uygula =
         [] {
             MaksCanEkle(50);
             // Multiplies where the other actions add, so a second level halves what the first one
             // left.
             Carp(Kanal::Rejen, 0.5f);
         }},
    {.id = "iblis_kani",
     .ad = "İBLİS KANI",
     .nadirlik = Ender,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // The cap repeats the limit in feedOnKill. At half a point a kill, each level takes
             // 200 kills to fill.
             return Dil::T("HER ÖLDÜRME KALICI +0.5 MAKSİMUM CAN\n(TAVAN +{0})", 100 * s);
         }},
    {.id = "kisa_devre",
     .ad = "KISA DEVRE",
     .nadirlik = Ender,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // Level 2 shows 6 enemies and 100 damage. Both formulas stand again in HasarAlindi,
             // where the damage is the base given to itemDamage.
             return Dil::T("HASAR ALDIĞINDA YAKINDAKİ {0} DÜŞMANA\nYILDIRIM ÇARPAR ({1} HASAR)",
                           3 * s, 30 * s + 40);
         }},
    {.id = "hayalet_pelerini",
     .ad = "HAYALET PELERİNİ",
     .nadirlik = Destansi,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // The factor is the one that Kacinildi stores, x2 at level 1. It waits for the next
             // hit by a hand weapon, while the 3 seconds limit only the speeds, whose 25% is the
             // same at every level.
             return Dil::T(
                 "SAVUŞTURDUĞUNDA SONRAKİ VURUŞUN x{0} HASAR\n3 SN ATIŞ VE HAREKET HIZI +%25",
                 s + 1);
         }},
    {.id = "zaman_bukucu",
     .ad = "ZAMAN BÜKÜCÜ",
     .nadirlik = Efsanevi,
     .kategori = HayattaKalma,
     .aciklama =
         [](int s) {
             // The 20 seconds are the rest that bendTime adds after the bend has ended, so the
             // full cycle at level 1 is 23.5 seconds.
             return Dil::T("CANIN %50 ALTINDAYKEN VURULURSAN ZAMAN\n{0} SN YAVAŞLAR VE x2 HASAR "
                           "VURURSUN (20 SN'DE BİR)",
                           tenths(SonsuzEnvanter::ZamanSure(s)));
         }},
    {.id = "gezgin_cizmesi",
     .ad = "GEZGİN ÇİZMESİ",
     .nadirlik = Ender,
     .kategori = Hareket,
     .aciklama =
         [](int s) {
             // The inverse of the silver paid for a metre: 1 / 0.06 shows as 17 metres at level 1
             // and 1 / 0.12 as 8 at level 2. The 0.06 repeats CIZME_GUMUS, and the level must be
             // at least 1 because it is a divisor.
             return Dil::T("YÜRÜDÜKÇE GÜMÜŞ KAZANIRSIN\n(HER ~{0} METREDE 1 GÜMÜŞ)",
                           roundToInt(1 / (0.06f * s)));
         }},
    {.id = "yanki_parcasi",
     .ad = "YANKI PARÇASI",
     .nadirlik = Nadir,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             return Dil::T("ÖLDÜRDÜĞÜN DÜŞMAN %{0} İHTİMALLE\nFAZLADAN ELMAS DÜŞÜRÜR", 12 * s);
         }},
    {.id = "kumarbaz_fisi",
     .ad = "KUMARBAZ FİŞİ",
     .nadirlik = Ender,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // The gain for a chest and the cap both grow with the level, so from nothing it takes
             // twelve chests to fill at any level: at level 2, twelve times 5% is 60%.
             return Dil::T("AÇTIĞIN HER SANDIK KALICI +%{0} HASAR\nVERİR (TOPLAM TAVAN +%{1})",
                           tenths(2.5f * s), 30 * s);
         }},
    {.id = "kurban_maskesi",
     .ad = "KURBAN MASKESİ",
     .nadirlik = Ender,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // ElitAralikCarpani divides the interval by 1 + 0.15 a level, so the percentage
             // describes how often elites come: at level 2, 1.3 times as often.
             return Dil::T("ELİTLER %{0} DAHA SIK GELİR\nDAHA ÇOK SANDIK, DAHA ÖFKELİ SÜRÜ",
                           15 * s);
         }},
    {.id = "seytan_lambasi",
     .ad = "ŞEYTAN LAMBASI",
     .nadirlik = Efsanevi,
     .kategori = Kaos,
     .aciklama =
         [](int s) {
             // Counts the extra rolls only; Zar adds the ordinary one. The three effects named are
             // those that roll through Tutar, so an effect moved to or from it has to change this
             // list.
             return Dil::T("VURUŞTA TETİKLENEN ETKİLER\n(ZEHİR, BUZ, TOKMAK) FAZLADAN {0} ZAR ATAR",
                           s);
         }},
};

}  // namespace

// A cap of the item's own wins over its rarity's; zero means that there is none. The rarity's
// numeric value is the index, so the table must keep the order of the enumeration.
int Tanim::MaksSeviye() const
{
    return maksSeviyeOzel > 0 ? maksSeviyeOzel
                              : SonsuzDenge::ITEM_MAKS_SEVIYE[static_cast<int>(nadirlik)];
}

// A view of the table itself, not a copy. The entries live as long as the program, so pointers to
// them stay valid.
std::span<const Tanim> Tumu()
{
    return items;
}

const Tanim* Bul(std::string_view id)
{
    return findBy(items, id, &Tanim::id);
}

// The channel is raised even when there is no player to change. Otherwise the maximum goes up
// first and the heal follows, so 80 of 100 health becomes 102 of 122 for an amount of 22.
void MaksCanEkle(int miktar)
{
    Ekle(Kanal::MaksCan, static_cast<float>(miktar));
    if (const Ref<HealthSystem> health = SonsuzYukseltmeler::OyuncuCan()) {
        health->maxHealth += miktar;
        health->AddHealth(miktar);
    }
}

// Needs the player, because the share is worked out from the live maximum; without one, the
// channel is not touched either.
void MaksCanYuzdeAzalt(float oran)
{
    const Ref<HealthSystem> health = SonsuzYukseltmeler::OyuncuCan();
    if (!health)
        return;
    // Held to one less than the maximum, so at least 1 point remains however large the share is.
    const int loss =
        std::min(roundToInt(static_cast<float>(health->maxHealth) * oran), health->maxHealth - 1);
    // A small maximum can round to no loss: 5% of 9 is 0.45. A maximum of 1 also ends here.
    if (loss < 1)
        return;
    // Records the rounded points and not the percentage, so that the channel and the live maximum
    // change by the same amount.
    Ekle(Kanal::MaksCan, static_cast<float>(-loss));
    health->maxHealth -= loss;
    // Health above the new maximum is cut off, while a wounded player loses none. The fields are
    // written directly here, so the display has to be refreshed afterwards.
    health->currentHealth = std::min(health->currentHealth, health->maxHealth);
    health->UpdatePlayerUI();
}

}  // namespace SonsuzEsyaVeri
