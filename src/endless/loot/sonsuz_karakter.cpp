/*
 * Holds the table of playable characters, which of them are open, which one is chosen, and the
 * bonus the chosen one earns with each level. Unlocks and the choice live in the prefs, the choice
 * as an index into the table. Uygula turns that index into Secili and resets the level count, so
 * it must run before a run's first SeviyeAtlandi, which grants the bonuses through SeviyeOduluVer.
 * Pointers handed out here lead into the constant table and stay valid for the whole program.
 */
#include "endless/loot/sonsuz_karakter.h"

#include "endless/core/sonsuz_yukseltmeler.h"
#include "online/sonsuz_basarim.h"
#include "platform/core/utility.h"
#include "platform/storage/prefs.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace SonsuzKarakter {
namespace {

using SonsuzStat::Kanal;

constexpr const char* choiceKey = "ZIVO_KARAKTER";
// Level 1 earns nothing, so a run grants at most 44 bonuses, for levels 2 to 45. At 0.01 a level
// that adds up to 0.44.
constexpr int lastBonusLevel = 45;

// The order is part of the saved data: the choice is stored as an index, so a character inserted
// or moved here would change whom an existing save selects. New ones belong at the end. The ids
// and the prefsAnahtar keys must stay as they are too, since unlocks and achievements are recorded
// under them. The first entry has no key and is therefore always open, which SeciliIndex relies on
// for its fallback.
constexpr Karakter characters[] = {
    {.id = "time_traveler",
     .ad = "ZAMAN YOLCUSU",
     .slogan = "MIRVANE, DOĞRU ADAM",
     .guc = "HER SEVİYEDE ÇEKİM ALANI KAZANIR",
     .renk = {0.45f, 0.8f, 1},
     .tenRengi = {0.82f, 0.62f, 0.48f},
     .giysiRengi = {0.22f, 0.3f, 0.42f},
     .aksanRengi = {0.45f, 0.85f, 1},
     .sapkaTipi = 5,
     .seviyeKanali = Kanal::Miknatis,
     .seviyeMiktar = 0.025f,
     .silah = "Rust Pistol"},
    {.id = "kacak",
     .ad = "KAÇAK",
     .slogan = "KİMSE ONU YAKALAYAMADI",
     .guc = "HER SEVİYEDE HAREKET HIZI KAZANIR",
     .kilitMetin = "BİR KOŞUDA 15 DAKİKAYA ULAŞ",
     .prefsAnahtar = "ZIVO_K_KACAK",
     .renk = {0.35f, 0.78f, 1},
     .tenRengi = {0.78f, 0.58f, 0.44f},
     .giysiRengi = {0.16f, 0.34f, 0.46f},
     .aksanRengi = {0.4f, 0.85f, 1},
     .sapkaTipi = 1,
     .seviyeKanali = Kanal::HareketHizi,
     .seviyeMiktar = 0.01f,
     .silah = "Coil Spitter"},
    {.id = "demirci",
     .ad = "DEMİRCİ",
     .slogan = "ÖRSTE DÖVÜLDÜ, KIRILMADI",
     .guc = "HER SEVİYEDE MAKSİMUM CAN KAZANIR",
     .kilitMetin = "BİR KOŞUDA 500 DÜŞMAN ÖLDÜR",
     .prefsAnahtar = "ZIVO_K_DEMIRCI",
     .renk = {1, 0.62f, 0.22f},
     .tenRengi = {0.7f, 0.48f, 0.34f},
     .giysiRengi = {0.36f, 0.24f, 0.16f},
     .aksanRengi = {1, 0.66f, 0.24f},
     .sapkaTipi = 3,
     .seviyeKanali = Kanal::MaksCan,
     .seviyeMiktar = 6,
     .silah = "Grave Bore"},
    {.id = "cephaneci",
     .ad = "CEPHANECİ",
     .slogan = "SİLAHLAR ONUN İÇİN ÇALIŞIR",
     .guc = "HER SEVİYEDE OTO SİLAH HASARI KAZANIR",
     .kilitMetin = "BİR KOŞUDA 4 OTO SİLAH TOPLA",
     .prefsAnahtar = "ZIVO_K_CEPHANECI",
     .renk = {0.62f, 0.85f, 0.35f},
     .tenRengi = {0.74f, 0.55f, 0.4f},
     .giysiRengi = {0.26f, 0.32f, 0.18f},
     .aksanRengi = {0.68f, 0.9f, 0.38f},
     .sapkaTipi = 4,
     .seviyeKanali = Kanal::OtoHasar,
     .seviyeMiktar = 0.013f,
     .silah = "Nail Driver"},
    {.id = "mezarci",
     .ad = "MEZARCI",
     .slogan = "HER ÖLÜM ONU BESLER",
     .guc = "HER SEVİYEDE DENEYİM KAZANIR",
     .kilitMetin = "BİR KOŞUDA 30. SEVİYEYE ULAŞ",
     .prefsAnahtar = "ZIVO_K_MEZARCI",
     .renk = {0.72f, 0.42f, 0.92f},
     .tenRengi = {0.62f, 0.58f, 0.56f},
     .giysiRengi = {0.2f, 0.14f, 0.26f},
     .aksanRengi = {0.76f, 0.46f, 0.96f},
     .sapkaTipi = 6,
     .seviyeKanali = Kanal::XP,
     .seviyeMiktar = 0.009f,
     .silah = "Iron Judge"},
    {.id = "tetikci",
     .ad = "TETİKÇİ",
     .slogan = "PARMAĞI HİÇ DİNLENMEZ",
     .guc = "HER SEVİYEDE ATIŞ HIZI KAZANIR",
     .kilitMetin = "TOPLAM 10 KOŞU TAMAMLA",
     .prefsAnahtar = "ZIVO_K_TETIKCI",
     .renk = {1, 0.85f, 0.3f},
     .tenRengi = {0.8f, 0.6f, 0.46f},
     .giysiRengi = {0.34f, 0.28f, 0.2f},
     .aksanRengi = {1, 0.88f, 0.34f},
     .sapkaTipi = 2,
     .seviyeKanali = Kanal::AtisHizi,
     .seviyeMiktar = 0.011f,
     .silah = "Ash Repeater"},
    {.id = "kumarbaz",
     .ad = "KUMARBAZ",
     .slogan = "KAYBETMEYİ HİÇ ÖĞRENMEDİ",
     .guc = "HER SEVİYEDE ŞANS KAZANIR",
     .kilitMetin = "BİR KOŞUDA 6 SANDIK AÇ",
     .prefsAnahtar = "ZIVO_K_KUMARBAZ",
     .renk = {0.95f, 0.3f, 0.42f},
     .tenRengi = {0.8f, 0.61f, 0.47f},
     .giysiRengi = {0.32f, 0.1f, 0.16f},
     .aksanRengi = {1, 0.82f, 0.3f},
     .sapkaTipi = 7,
     .seviyeKanali = Kanal::Sans,
     .seviyeMiktar = 0.015f,
     .silah = "Twin Fang"},
    {.id = "gulyabani",
     .ad = "GULYABANİ",
     .slogan = "GÖLGESİ KENDİNDEN BÜYÜK",
     .guc = "HER SEVİYEDE ETKİ ALANI KAZANIR",
     .kilitMetin = "BİR KOŞUDA 2 BOSS YEN",
     .prefsAnahtar = "ZIVO_K_GULYABANI",
     .renk = {0.55f, 0.36f, 0.24f},
     .tenRengi = {0.48f, 0.44f, 0.36f},
     .giysiRengi = {0.24f, 0.2f, 0.14f},
     .aksanRengi = {0.92f, 0.52f, 0.2f},
     .sapkaTipi = 8,
     .seviyeKanali = Kanal::Alan,
     .seviyeMiktar = 0.01f,
     .silah = "Zivo Tube"},
    {.id = "suikastci",
     .ad = "SUİKASTÇI",
     .slogan = "TEK NEFES, TEK VURUŞ",
     .guc = "HER SEVİYEDE KRİTİK ŞANSI KAZANIR",
     .kilitMetin = "BİR KOŞUDA 25 DAKİKAYA ULAŞ",
     .prefsAnahtar = "ZIVO_K_SUIKASTCI",
     .renk = {0.86f, 0.24f, 0.28f},
     .tenRengi = {0.72f, 0.54f, 0.42f},
     .giysiRengi = {0.13f, 0.13f, 0.16f},
     .aksanRengi = {0.95f, 0.28f, 0.32f},
     .sapkaTipi = 9,
     .seviyeKanali = Kanal::KritikSans,
     .seviyeMiktar = 0.02f,
     .silah = "Hush"},
    {.id = "golge",
     .ad = "GÖLGE",
     .slogan = "VURULMAK İÇİN ORADA OLMAK GEREKİR",
     .guc = "HER SEVİYEDE KAÇINMA KAZANIR",
     .kilitMetin = "BİR KOŞUDA 3 MUTASYON DALGASI ATLAT",
     .prefsAnahtar = "ZIVO_K_GOLGE",
     .renk = {0.42f, 0.44f, 0.58f},
     .tenRengi = {0.66f, 0.62f, 0.62f},
     .giysiRengi = {0.14f, 0.15f, 0.2f},
     .aksanRengi = {0.58f, 0.66f, 0.88f},
     .sapkaTipi = 10,
     .seviyeKanali = Kanal::Kacinma,
     .seviyeMiktar = 0.007f,
     .silah = "Rift Cannon"},
    {.id = "kesis",
     .ad = "KEŞİŞ",
     .slogan = "YARALAR KENDİ KENDİNE KAPANIR",
     .guc = "HER SEVİYEDE CAN YENİLENMESİ KAZANIR",
     .kilitMetin = "TOPLAM 25 KOŞU TAMAMLA",
     .prefsAnahtar = "ZIVO_K_KESIS",
     .renk = {0.95f, 0.92f, 0.78f},
     .tenRengi = {0.76f, 0.6f, 0.48f},
     .giysiRengi = {0.62f, 0.58f, 0.46f},
     .aksanRengi = {1, 0.94f, 0.66f},
     .sapkaTipi = 11,
     .seviyeKanali = Kanal::Rejen,
     .seviyeMiktar = 0.2f,
     .silah = "Red Tithe"},
    {.id = "simyaci",
     .ad = "SİMYACI",
     .slogan = "HER KÜLDEN BİR SİKKE ÇIKARIR",
     .guc = "HER SEVİYEDE GÜMÜŞ KAZANCI KAZANIR",
     .kilitMetin = "BİR KOŞUDA 3000 GÜMÜŞ TOPLA",
     .prefsAnahtar = "ZIVO_K_SIMYACI",
     .renk = {0.4f, 0.88f, 0.72f},
     .tenRengi = {0.74f, 0.58f, 0.46f},
     .giysiRengi = {0.14f, 0.3f, 0.28f},
     .aksanRengi = {0.46f, 0.96f, 0.78f},
     .sapkaTipi = 12,
     .seviyeKanali = Kanal::Gumus,
     .seviyeMiktar = 0.02f,
     .silah = "Flamethrower"},
    {.id = "hurdaci",
     .ad = "HURDACI",
     .slogan = "YERDE HİÇBİR ŞEY BIRAKMAZ",
     .guc = "HER SEVİYEDE HASAR KAZANIR",
     .kilitMetin = "BİR KOŞUDA 2 EVRİM KARTI TAMAMLA",
     .prefsAnahtar = "ZIVO_K_HURDACI",
     .renk = {0.8f, 0.72f, 0.4f},
     .tenRengi = {0.7f, 0.54f, 0.4f},
     .giysiRengi = {0.3f, 0.28f, 0.18f},
     .aksanRengi = {0.96f, 0.84f, 0.36f},
     .sapkaTipi = 13,
     .seviyeKanali = Kanal::Hasar,
     .seviyeMiktar = 0.012f,
     .silah = "Tostoparlak"},
};

/// The highest level of this run whose bonus has been granted.
int uygulananSeviye = 1;

// Keeps a stored or passed index inside the table: with 13 characters, -3 becomes 0 and 99 becomes
// 12.
int clampIndex(int index)
{
    return clamp(index, 0, countOf(characters) - 1);
}

// Grants the bonus of a single level. Each call adds again, so SeviyeAtlandi has to call it once
// per level.
void SeviyeOduluVer(const Karakter& k)
{
    // Maximum health is also applied to the living player at once, besides being added to the
    // stats below. If no player is found, only the stats get it.
    if (k.seviyeKanali == Kanal::MaksCan) {
        if (const Ref<HealthSystem> health = SonsuzYukseltmeler::OyuncuCan()) {
            // Health is counted in whole points here, while the stat below takes the unrounded
            // amount. A bonus under half a point would raise the stat but not the player's health.
            const int gain = roundToInt(k.seviyeMiktar);
            // The maximum goes up first, so that a player at full health has room for the gain:
            // 100 of 100 becomes 100 of 106 before the 6 points are added.
            health->maxHealth += gain;
            health->AddHealth(gain);
        }
    }
    SonsuzStat::Ekle(k.seviyeKanali, k.seviyeMiktar);
}

}  // namespace

// Translated at each call and not stored, as are the three texts below, so the table itself holds
// only the source texts.
std::string Karakter::Ad() const
{
    return Dil::T(ad);
}

std::string Karakter::Slogan() const
{
    return Dil::T(slogan);
}

std::string Karakter::Guc() const
{
    return Dil::T(guc);
}

std::string Karakter::KilitMetin() const
{
    return Dil::T(kilitMetin);
}

// A view of the table itself, not a copy. A position in it is the index that SetSeciliIndex
// expects.
std::span<const Karakter> Liste()
{
    return characters;
}

// The callers must allow for null, as Ac does for an id that no character has.
const Karakter* Bul(std::string_view id)
{
    return findBy(characters, id, &Karakter::id);
}

// Null counts as locked, and a character without a key as open. For the others the stored value
// must be exactly 1.
bool Acik(const Karakter* k)
{
    return k && (!k->prefsAnahtar || prefs::getInt(k->prefsAnahtar) == 1);
}

// Returns true only when this call opened the character. An unknown id and a character that is
// already open both give false, so a caller can announce the unlock on true without repeating it.
bool Ac(std::string_view id)
{
    const Karakter* k = Bul(id);
    if (!k || Acik(k))
        return false;
    // The character and its achievement reach the disk in one save: an open character is never
    // opened again, so an achievement left out then would be lost for good.
    const prefs::Batch unlock;
    // The key cannot be null here: Acik has just returned false for an existing character, which
    // takes a key. The batch declared above lasts until the return, so it covers this write, the
    // save and the achievement.
    prefs::setInt(k->prefsAnahtar, 1);
    prefs::save();
    // The achievement's name is built from the id, as in "karakter_kacak", so renaming an id also
    // changes which achievement is asked for.
    SonsuzBasarim::Ac("karakter_" + std::string(id));
    return true;
}

// The stored index is checked at each call, since it may lie outside the table or name a locked
// character. A stored 99 becomes 12, and if that one is locked, 0. The stored value itself is left
// alone.
int SeciliIndex()
{
    const int index = clampIndex(prefs::getInt(choiceKey));
    return Acik(&characters[index]) ? index : 0;
}

// An index outside the table is moved to its nearest end, not refused. A locked character is
// refused, and the earlier choice stays.
void SetSeciliIndex(int index)
{
    index = clampIndex(index);
    if (!Acik(&characters[index]))
        return;
    prefs::setInt(choiceKey, index);
    prefs::save();
}

// Meant to run once at the start of a run. The extra rerolls are added to what is there, so a
// second call would add them again, and the reset level count would let the same level bonuses be
// granted twice.
void Uygula()
{
    Secili = &characters[SeciliIndex()];
    uygulananSeviye = 1;
    SonsuzYukseltmeler::YenilemeHakki += Secili->ekstraYenileme;
}

// Grants what is missing up to the new level, so a jump from 3 to 6 gives three bonuses, and a
// repeated or lower level gives none. From 44 to 50 only level 45 still counts. Before Uygula has
// set Secili nothing is granted.
void SeviyeAtlandi(int yeniSeviye)
{
    while (Secili && uygulananSeviye < std::min(yeniSeviye, lastBonusLevel)) {
        ++uygulananSeviye;
        SeviyeOduluVer(*Secili);
    }
}

}  // namespace SonsuzKarakter
