/*
 * Holds the fixed table of special guns and gives two ways to read it: the whole list in order, or
 * one row by name. The table is constant and lives as long as the program, so the span, the row
 * pointers and the text views taken from it stay valid.
 */
#include "player/ozel_silahlar.h"

#include "platform/core/utility.h"

namespace OzelSilahlar {
namespace {

// Fields that a row leaves out take the defaults of `Tanim`: no row sets `sacma`, so each has 1,
// and only Nail Driver changes `deliciHedef` from 4. Designated initialisers must follow the order
// of declaration, so moving a field there means reordering it here. The figures in `istatistik`
// are plain text: a new `menzil` for Flamethrower, say, must also be written into its "12m".
constexpr Tanim tanimlar[] = {
    {.ad = "Tostoparlak",
     .fiyat = 1200,
     .aciklama = "BİRİNE DOKUN, HEPSİ HABERDAR OLSUN. ELEKTRİK PAYLAŞMAYI SEVER.",
     .istatistik = "Elektrik · zincirleme 3 sıçrama · kalabalık için",
     .modelYolu = "Weapons/Tostoparlak",
     .hasar = 14,
     .atisHizi = 3,
     .mermi = AmmoType::Cell,
     .reload = 1.4f,
     .menzil = 45,
     .sesTonu = 1.35f,
     .tepme = 0.4f,
     .ekranSarsinti = 0.02f,
     .efekt = OzelEfekt::ArcZincir,
     .namluRengi = {0.45f, 0.8f, 1}},
    {.ad = "Nail Driver",
     .fiyat = 1900,
     .aciklama = "BİR YERE MI GİDİYORDUN? OTUR OTURDUĞUN YERDE.",
     .istatistik = "Çivi · hedefi 2.6sn yerine mıhlar · 42 hasar · uzun menzil",
     .modelYolu = "Weapons/Nail Driver",
     .hasar = 42,
     .atisHizi = 1.1f,
     .mermi = AmmoType::Rift,
     .sarjor = 4,
     .reload = 2.1f,
     .menzil = 90,
     .sesTonu = 0.62f,
     .tepme = 3.2f,
     .ekranSarsinti = 0.09f,
     .efekt = OzelEfekt::Civileme,
     .deliciHedef = 1,
     .namluRengi = {0.8f, 0.9f, 1}},
    {.ad = "Flamethrower",
     .fiyat = 1400,
     .aciklama = "MENZİLİ KISA. SORUNLARINIZ DA ÖYLE OLACAK.",
     .istatistik = "Alev · yakma hasarı · 12m menzil · sürekli püskürtme",
     .modelYolu = "Weapons/Flamethrower",
     .hasar = 5,
     .atisHizi = 12,
     .mermi = AmmoType::Bore,
     .sarjor = 60,
     .reload = 2.4f,
     .menzil = 12,
     .sacilma = 5.5f,
     .sesTonu = 0.85f,
     .tepme = 0.18f,
     .ekranSarsinti = 0.012f,
     .efekt = OzelEfekt::Yakma,
     .namluRengi = {1, 0.45f, 0.1f}},
    {.ad = "Red Tithe",
     .fiyat = 2400,
     .aciklama = "MEDKİT TAŞIMAK ZAHMET. BIRAKIN DÜŞMANLAR TAŞISIN.",
     .istatistik = "Vampir · her isabet 3 can · orta hasar",
     .modelYolu = "Weapons/Red Tithe",
     .hasar = 17,
     .atisHizi = 3.5f,
     .mermi = AmmoType::Slug,
     .sarjor = 12,
     .reload = 1.6f,
     .menzil = 55,
     .sesTonu = 0.92f,
     .tepme = 1.1f,
     .ekranSarsinti = 0.02f,
     .efekt = OzelEfekt::CanCalma,
     .namluRengi = {1, 0.25f, 0.3f}},
    {.ad = "Hush",
     .fiyat = 700,
     .aciklama = "ÖLDÜRMEZ. SADECE ACELE ETMELERİNİ ENGELLER.",
     .istatistik = "Kriyo · düşmanları %58 yavaşlatır · düşük hasar",
     .modelYolu = "Weapons/Hush",
     .hasar = 9,
     .atisHizi = 6,
     .mermi = AmmoType::Cell,
     .sarjor = 30,
     .reload = 1.5f,
     .menzil = 40,
     .sacilma = 1.6f,
     .sesTonu = 1.5f,
     .tepme = 0.3f,
     .efekt = OzelEfekt::Buz,
     .namluRengi = {0.55f, 0.85f, 1}},
};

}  // namespace

std::span<const Tanim> Liste()
{
    // A view of the table itself, with no copy made.
    return tanimlar;
}

const Tanim* Bul(std::string_view ad)
{
    // Upper and lower case count, so "hush" does not find "Hush". Callers must handle null, as
    // `MagazaSilahPickup` does by falling back to default colours.
    return findBy(tanimlar, ad, &Tanim::ad);
}

}  // namespace OzelSilahlar
