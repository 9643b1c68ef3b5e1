/*
 * Holds the quest table and the measures that its entries point to. The tracker polls each
 * unclaimed quest that has an olcum and hands the value to Ilerlet, which overwrites the progress
 * and completes the quest once it reaches hedef. Measures therefore return the run's total so far,
 * not what was added since the last poll. Entries without an olcum get their progress by id, from
 * the tracker or from the event functions of the quest book.
 */
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_sunak.h"
#include "endless/screens/sonsuz_lanet_ui.h"

namespace SonsuzGorev {
namespace {

// In seconds, so targets on this clock are too: 20 minutes is 1200. The 0 outside a run lies below
// every target in the table, so it completes nothing.
float runClock()
{
    return SonsuzMod::Instance ? SonsuzMod::Instance->Sure : 0;
}

float runKills()
{
    return SonsuzMod::Instance ? float(SonsuzMod::Instance->KillSayisi) : 0;
}

float runLevel()
{
    return SonsuzSeviye::Instance ? float(SonsuzSeviye::Instance->seviye) : 0;
}

// A different count from SandikSayisi, which the quest "gr_ganimet" measures.
float paidChests()
{
    return float(SonsuzKese::AcilanKasa());
}

float cursedClock()
{
    // This is the clock of the whole run, not the time since the third curse. With three curses
    // active at 480 seconds the quest completes at that poll; with two the progress reads 0,
    // however long the run has lasted.
    return SonsuzLanetUI::AktifLanet >= 3 ? runClock() : 0;
}

// An id is also part of the keys under which the quest's states are stored, so changing one loses
// the player's progress on it. Six ids are also named in code: "gr_kalkan" and "gr_aura" in the
// tracker, and "gr_firewalker", "gr_buz", "gr_balta" and "gr_mayin" in the event functions.
// Ilerlet ignores a null quest, so an id that no longer matches would stop its quest without an
// error. An entry has either an odulOtoId or an odulAltin. OtoSilahAcik takes the first entry that
// names a weapon, so a weapon belongs in one entry only.
constinit Gorev quests[] = {
    {.id = "gr_firewalker",
     .adAnahtari = "KÜL YOLU",
     .aciklamaAnahtari = "ATEŞ TOPUYLA 200 DÜŞMAN ÖLDÜR",
     .hedef = 200,
     .odulOtoId = "firewalker"},
    {.id = "gr_kalkan",
     .adAnahtari = "AYAKTA KALAN",
     .aciklamaAnahtari = "TEK KOŞUDA 5 DAKİKA HAYATTA KAL",
     .hedef = 300,
     .odulOtoId = "kalkan"},
    {.id = "gr_aura",
     .adAnahtari = "DOKUNULMAZ",
     .aciklamaAnahtari = "1 DAKİKA BOYUNCA HİÇ HASAR ALMA",
     .hedef = 60,
     .odulOtoId = "aura"},
    {.id = "gr_buz",
     .adAnahtari = "İLK KAN",
     .aciklamaAnahtari = "BİR ELİT DÜŞMANI YEN",
     .hedef = 1,
     .odulOtoId = "buz"},
    {.id = "gr_balta",
     .adAnahtari = "USTA DEMİRCİ",
     .aciklamaAnahtari = "TARETİ SEVİYE 5'E ÇIKAR",
     .hedef = 5,
     .odulOtoId = "balta"},
    {.id = "gr_ok",
     .adAnahtari = "KESKİN NİŞAN",
     .aciklamaAnahtari = "TEK KOŞUDA SEVİYE 15'E ULAŞ",
     .hedef = 15,
     .odulOtoId = "ok",
     .olcum = runLevel},
    {.id = "gr_karadelik",
     .adAnahtari = "BOŞLUĞA ÇAĞRI",
     .aciklamaAnahtari = "TEK KOŞUDA 400 DÜŞMAN ÖLDÜR",
     .hedef = 400,
     .odulOtoId = "karadelik",
     .olcum = runKills},
    {.id = "gr_kilic",
     .adAnahtari = "HİLAL",
     .aciklamaAnahtari = "TEK KOŞUDA 8 KASA AÇ",
     .hedef = 8,
     .odulOtoId = "kilic",
     .olcum = paidChests},
    {.id = "gr_zehir",
     .adAnahtari = "SİMYACI",
     .aciklamaAnahtari = "TEK KOŞUDA 25 KASA AÇ",
     .hedef = 25,
     .odulOtoId = "zehir",
     .olcum = paidChests},
    {.id = "gr_mayin",
     .adAnahtari = "TUZAKÇI",
     .aciklamaAnahtari = "KARA DELİĞİ SEVİYE 5'E ÇIKAR",
     .hedef = 5,
     .odulOtoId = "mayin"},
    {.id = "gr_hortum",
     .adAnahtari = "FIRTINA",
     .aciklamaAnahtari = "TEK KOŞUDA 1500 DÜŞMAN ÖLDÜR",
     .hedef = 1500,
     .odulOtoId = "hortum",
     .olcum = runKills},
    {.id = "gr_zar",
     .adAnahtari = "KUMARBAZ",
     .aciklamaAnahtari = "ŞANSINI x2'YE ÇIKAR",
     .hedef = 2,
     .odulOtoId = "zar",
     .olcum = SonsuzStat::Sans},
    {.id = "gr_kanbuyusu",
     .adAnahtari = "DÖRT MÜHÜR",
     .aciklamaAnahtari = "TEK KOŞUDA 4 YÜZÜĞÜ DE TAK",
     .hedef = 4,
     .odulOtoId = "kanbuyusu",
     .olcum = [] { return float(SonsuzYuzuk::DoluSlot()); }},
    {.id = "gr_kemik",
     .adAnahtari = "KEMİK TOPLAYICI",
     .aciklamaAnahtari = "TEK KOŞUDA 20 DAKİKA HAYATTA KAL",
     .hedef = 1200,
     .odulOtoId = "kemik",
     .olcum = runClock},
    {.id = "gr_elitavcisi",
     .adAnahtari = "ELİT AVCISI",
     .aciklamaAnahtari = "TEK KOŞUDA 3 ELİT YEN",
     .hedef = 3,
     .odulAltin = 800,
     .olcum = [] { return float(ElitSayisi); }},
    {.id = "gr_kralkatili",
     .adAnahtari = "KRAL KATİLİ",
     .aciklamaAnahtari = "BİR BOSS YEN",
     .hedef = 1,
     .odulAltin = 1500,
     .olcum = [] { return float(BossSayisi); }},
    {.id = "gr_kasif",
     .adAnahtari = "KAŞİF",
     .aciklamaAnahtari = "TEK KOŞUDA 5 SUNAK TAMAMLA",
     .hedef = 5,
     .odulAltin = 600,
     .olcum = [] { return float(SonsuzSunak::AlinanSunak()); }},
    {.id = "gr_ganimet",
     .adAnahtari = "GANİMETÇİ",
     .aciklamaAnahtari = "TEK KOŞUDA 3 SANDIK AÇ",
     .hedef = 3,
     .odulAltin = 700,
     .olcum = [] { return float(SandikSayisi); }},
    {.id = "gr_evrim",
     .adAnahtari = "DÖNÜŞÜM",
     .aciklamaAnahtari = "BİR EVRİM KARTI TAMAMLA",
     .hedef = 1,
     .odulAltin = 1200,
     .olcum = [] { return float(EvrimSayisi); }},
    {.id = "gr_zincir",
     .adAnahtari = "KESİNTİSİZ",
     .aciklamaAnahtari = "ZİNCİRİ x10'A ÇIKAR",
     .hedef = 10,
     .odulAltin = 700,
     .olcum = [] { return float(SonsuzDavranis::ZincirYigin()); }},
    {.id = "gr_lanetli",
     .adAnahtari = "LANETLİ YOL",
     .aciklamaAnahtari = "3 LANETLE 8 DAKİKA DAYAN",
     .hedef = 480,
     .odulAltin = 1000,
     .olcum = cursedClock},
    {.id = "gr_dayanikli",
     .adAnahtari = "YIKILMAZ",
     .aciklamaAnahtari = "TEK KOŞUDA 20 DAKİKA DAYAN",
     .hedef = 1200,
     .odulAltin = 2000,
     .olcum = runClock},
    {.id = "gr_katliam",
     .adAnahtari = "KATLIAM",
     .aciklamaAnahtari = "TEK KOŞUDA 1000 DÜŞMAN ÖLDÜR",
     .hedef = 1000,
     .odulAltin = 2500,
     .olcum = runKills},
    {.id = "gr_mutasyon",
     .adAnahtari = "MUTASYONDAN SAĞ ÇIK",
     .aciklamaAnahtari = "TEK KOŞUDA 3 MUTASYON DALGASI ATLAT",
     .hedef = 3,
     .odulAltin = 1100,
     .olcum = [] { return float(MutasyonSayisi); }},
    {.id = "gr_cephanelik",
     .adAnahtari = "CEPHANELİK",
     .aciklamaAnahtari = "AYNI KOŞUDA 3 OTO SİLAHI SEVİYE 5 YAP",
     .hedef = 3,
     .odulAltin = 1400,
     .olcum = [] { return float(MaksOtoSayisi()); }},
};

}  // namespace

// The span is writable because progress lives in the table itself: Ilerlet sets it and KosuSifirla
// clears it for the next run. The array is static and never changes size, so pointers to its
// entries, such as those in BuKosuda, stay valid.
std::span<Gorev> Tumu()
{
    return quests;
}

}  // namespace SonsuzGorev
