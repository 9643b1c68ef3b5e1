/*
 * Holds the table of rings and the run's state: each worn ring's level, the order of wearing and
 * the chaos ring's draws. SeviyeVer is the way a level is gained: it asks Uygun, raises the level,
 * takes a slot on the first one, runs the ring's effect on the SonsuzStat channels and then
 * refreshes the guns' levels. Sifirla clears the state kept here, while the channel values belong
 * to SonsuzStat.
 */
#include "endless/core/sonsuz_yuzuk.h"

#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "platform/core/text.h"
#include "platform/core/utility.h"
#include "shell/dil.h"

namespace SonsuzYuzuk {

namespace {

using SonsuzStat::Carp;
using SonsuzStat::Ekle;
using SonsuzStat::Kanal;

// The full capacity, from which SlotVar takes the curses' cut.
constexpr int slots = 4;

// Each channel stands here once, which makes the draw even. A channel added here also needs its
// case in KanalAdi.
constexpr Kanal chaosChannels[] = {
    Kanal::Hasar, Kanal::AtisHizi, Kanal::HareketHizi, Kanal::KritikSans,
    Kanal::Alan,  Kanal::Miknatis, Kanal::OtoHasar,    Kanal::Sans,
};

// A ring without an entry is at level 0. The transparent comparison lets a string_view be looked
// up without building a string.
std::map<std::string, int, std::less<>> seviyeler;
// Its size is the number of slots in use, so an id must enter exactly once, when its ring reaches
// level 1.
std::vector<std::string> takili;
/// The channels drawn, named in the language shown when they are listed.
std::vector<Kanal> kaosGecmisi;

// The draw is made only when the card is picked, so the text can tell past draws but not the next
// one.
std::string describeChaos(int /*seviye*/)
{
    if (kaosGecmisi.empty())
        return Dil::T("HER SEVİYEDE RASTGELE BİR STATİN ARTAR\nNE ÇIKACAĞI BELLİ OLMAZ");
    return Dil::T("HER SEVİYEDE RASTGELE BİR STATİN ARTAR\nŞU ANA KADAR: {0}", KaosOzeti());
}

// The total of a factor applied once a level: 1.1 at level 3 gives 1.331.
std::string power(float factor, int level)
{
    return Dil::Sayi(std::pow(factor, static_cast<float>(level)), "0.00");
}

// `aciklama` gets the level to describe and states the total, while `uygula` adds a single level's
// step. The two repeat the same numbers, so change them together. A ring without `uygula` changes
// no channel from here.
constexpr Tanim rings[] = {
    {.id = "kiyamet",
     .ad = "KIYAMET",
     .ikonId = "y_kiyamet",
     .aciklama =
         [](int s) {
             return Dil::T("TÜM HASARIN x{0}\nEŞYALARINDAN GELEN HASARI DA ÇARPAR", power(1.1f, s));
         },
     .uygula = [] { Carp(Kanal::Hasar, 1.1f); }},
    {.id = "tetik_yuzugu",
     .ad = "TETİK",
     .ikonId = "y_tetik",
     .aciklama =
         [](int s) {
             return Dil::T("ATIŞ HIZIN x{0}\n(TAVAN x{1})", power(1.11f, s), Dil::Sayi(4, "0.0"));
         },
     .uygula = [] { Carp(Kanal::AtisHizi, 1.11f); }},
    {.id = "keskinlik",
     .ad = "KESKİNLİK",
     .ikonId = "y_keskinlik",
     .aciklama =
         [](int s) {
             // Five levels add 5 x 0.22 = 1.1, or 110%, so this ring alone can pass the 100% of
             // the text.
             return Dil::T("KRİTİK ŞANSI +%{0}\n%100'Ü AŞINCA AŞIRI KRİTİK: HASAR KATLANIR",
                           22 * s);
         },
     .uygula = [] { Ekle(Kanal::KritikSans, 0.22f); }},
    {.id = "dev_yuzugu",
     .ad = "DEV",
     .ikonId = "y_dev",
     .aciklama =
         [](int s) { return Dil::T("PATLAMA, AURA VE ALAN ETKİLERİN x{0} BÜYÜR", power(1.2f, s)); },
     .uygula = [] { Carp(Kanal::Alan, 1.2f); }},
    {.id = "surekli_ates",
     .ad = "SÜREKLİ ATEŞ",
     .ikonId = "y_surekli_ates",
     .aciklama = [](int s) { return Dil::T("OTOMATİK SİLAHLARININ HASARI x{0}", power(1.12f, s)); },
     .uygula = [] { Carp(Kanal::OtoHasar, 1.12f); }},
    {.id = "kan_yuzugu",
     .ad = "KAN",
     .ikonId = "y_kan",
     .aciklama =
         [](int s) {
             // The number shown is not the channel's value: a level adds 1.5 to the channel but
             // 1.8 to the text, over a base of 0.5. Level 1 reads 2.3 and level 2 reads 4.1.
             return Dil::T("VERDİĞİN HASARIN %{0}'I CAN OLUR\nOTOMATİK SİLAHLAR DA EMER",
                           Dil::Sayi(s * 1.2f * 1.5f + 0.5f, "0.#"));
         },
     .uygula = [] { Ekle(Kanal::CanCalma, 1.5f); }},
    {.id = "zirh_yuzugu",
     .ad = "ZIRH",
     .ikonId = "y_zirh",
     .aciklama =
         [](int s) {
             return Dil::T("{0} ZIRH TAŞIRSIN - ZIRH CAN YERİNE HASAR YER\nHER 8 SN %25 DOLAR, {1} "
                           "SN HASAR ALMAZSAN TAMAMEN",
                           30 * s, Dil::Sayi(ZirhSure(s), "0.#"));
         }},
    {.id = "diken_yuzugu",
     .ad = "DİKEN",
     .ikonId = "y_diken",
     .aciklama =
         [](int s) {
             return Dil::T("SANA VURAN DÜŞMANLAR {0} HASAR ALIR\nYAKINDAKİLERE DE SIÇRAR",
                           60 * s + 40);
         }},
    {.id = "ugur_yuzugu",
     .ad = "UĞUR",
     .ikonId = "y_ugur",
     .aciklama =
         [](int s) {
             return Dil::T("DAHA İYİ EŞYA BULMA ŞANSI x{0}\nSANDIKLARDAN DAHA NADİR EŞYALAR ÇIKAR",
                           power(1.2f, s));
         },
     .uygula = [] { Carp(Kanal::Sans, 1.2f); }},
    {.id = "gumus_yuzugu",
     .ad = "GÜMÜŞ",
     .ikonId = "y_gumus",
     .aciklama =
         [](int s) {
             return Dil::T("KAZANDIĞIN GÜMÜŞ x{0}\nKASALARI DAHA SIK AÇABİLİRSİN", power(1.28f, s));
         },
     .uygula = [] { Carp(Kanal::Gumus, 1.28f); }},
    {.id = "cekim_yuzugu",
     .ad = "ÇEKİM",
     .ikonId = "y_cekim",
     .aciklama =
         [](int s) {
             return Dil::T("ELMAS TOPLAMA YARIÇAPIN x{0}\nHAREKET HIZI +%{1}", power(1.32f, s),
                           4 * s);
         },
     .uygula =
         [] {
             // The radius compounds and the speed adds up: after five levels about x4 and +20%.
             Carp(Kanal::Miknatis, 1.32f);
             Ekle(Kanal::HareketHizi, 0.04f);
         }},
    {.id = "xp_yuzugu",
     .ad = "BİLGELİK",
     .ikonId = "y_xp",
     .aciklama =
         [](int s) {
             return Dil::T("KAZANDIĞIN XP x{0}\nDAHA SIK SEVİYE ATLARSIN", power(1.22f, s));
         },
     .uygula = [] { Carp(Kanal::XP, 1.22f); }},
    {.id = "lanetli_yuzuk",
     .ad = "LANET",
     .ikonId = "y_lanetli",
     .aciklama =
         [](int s) {
             // XP and silver share {1} because their factors are equal. If one changes, it needs a
             // placeholder of its own.
             return Dil::T("ALDIĞIN HASAR +%{0}\nBUNA KARŞILIK XP x{1}, GÜMÜŞ x{1}, ŞANS x{2}",
                           20 * s, power(1.3f, s), power(1.15f, s));
         },
     .uygula =
         [] {
             Ekle(Kanal::AlinanHasar, 0.2f);
             Carp(Kanal::XP, 1.3f);
             Carp(Kanal::Gumus, 1.3f);
             Carp(Kanal::Sans, 1.15f);
         }},
    {.id = "kaos_yuzugu",
     .ad = "KAOS",
     .ikonId = "y_kaos",
     .aciklama = describeChaos,
     .uygula = KaosUygula},
};

}  // namespace

std::span<const Tanim> Tumu()
{
    return rings;
}

const Tanim* Bul(std::string_view id)
{
    return findBy(rings, id, &Tanim::id);
}

// Looks up with find, so that asking about a ring never creates an entry for it.
int Seviye(std::string_view id)
{
    const auto found = seviyeler.find(id);
    return found != seviyeler.end() ? found->second : 0;
}

bool MaksMi(const Tanim* t)
{
    return t && Seviye(t->id) >= Tanim::MaksSeviye;
}

// With a cut of 1, three worn rings fill the slots. Rings already worn stay and can still rise,
// since Uygun asks for a slot only at level 0.
bool SlotVar()
{
    return DoluSlot() < slots - SonsuzLanetUI::StatSlotKisintisi;
}

int DoluSlot()
{
    return countOf(takili);
}

const std::vector<std::string>& Takili()
{
    return takili;
}

bool Uygun(const Tanim* t)
{
    return t && !MaksMi(t) && (Seviye(t->id) > 0 || SlotVar());
}

void SeviyeVer(const Tanim* t)
{
    // A null, full-level or slotless ring is ignored without a word to the caller.
    if (!Uygun(t))
        return;
    // A missing entry starts at 0, so the result 1 marks the first level.
    if (++seviyeler[t->id] == 1)
        takili.emplace_back(t->id);
    if (t->uygula)
        t->uygula();
    SonsuzSilahSeviye::TumunuYenile();
}

void Sifirla()
{
    seviyeler.clear();
    takili.clear();
    kaosGecmisi.clear();
}

void KaosUygula()
{
    const Kanal channel = rng().pick(chaosChannels);
    // The critical chance grows by addition, as with its own ring; the other channels are
    // multiplied.
    if (channel == Kanal::KritikSans)
        Ekle(channel, 0.2f);
    else
        Carp(channel, 1.22f);
    kaosGecmisi.push_back(channel);
}

std::string KanalAdi(Kanal k)
{
    switch (k) {
    case Kanal::Hasar: return Dil::T("HASAR");
    case Kanal::OtoHasar: return Dil::T("OTO HASAR");
    case Kanal::AtisHizi: return Dil::T("ATIŞ HIZI");
    case Kanal::HareketHizi: return Dil::T("HAREKET HIZI");
    case Kanal::Miknatis: return Dil::T("ÇEKİM");
    case Kanal::KritikSans: return Dil::T("KRİTİK");
    case Kanal::Alan: return Dil::T("ALAN");
    // Kanal::Sans has no case of its own and gets its name here, as would a channel that was
    // forgotten above.
    default: return Dil::T("ŞANS");
    }
}

std::string KaosOzeti()
{
    std::vector<std::string> names;
    for (const Kanal channel : kaosGecmisi)
        names.push_back(KanalAdi(channel));
    return text::join(names, " + ");
}

// Level 1 gives 6.4 seconds and level 5 gives 4. The floor of 3 would be met only from level 7,
// above MaksSeviye.
float ZirhSure(int seviye)
{
    return std::max(3.0f, 7 - 0.6f * static_cast<float>(seviye));
}

}  // namespace SonsuzYuzuk
