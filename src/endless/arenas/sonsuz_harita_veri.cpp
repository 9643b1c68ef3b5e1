/*
 * Holds the table of endless maps, and keeps the player's choice and the unlocked maps in the
 * preferences. The choice is stored as an index into the table, and a map counts as open when it
 * is ready and either has no key or has its key set to 1. Reads fall back to the first map, so
 * Secili gives an open one even if the stored index is out of range or locked.
 */
#include "endless/arenas/sonsuz_harita_veri.h"

#include "platform/storage/prefs.h"
#include "shell/dil.h"

namespace SonsuzHaritaVeri {
namespace {

constexpr std::string_view secimAnahtari = "ZIVO_HARITA";

using Tablo = std::array<Harita, 5>;

// The order is also the order of unlocking, and the saved choice is a position in it: a map
// inserted in the middle would shift existing choices. The texts are translated here, once for
// each build of the table.
Tablo TabloKur()
{
    return {{
        {.id = "cehennem",
         .ad = Dil::T("CEHENNEM DÜZLÜĞÜ"),
         .aciklama = Dil::T(
             "Kızıl toz, kırık beton ve durmadan gelen sürüler. Zaman çizgisinin çöktüğü yer."),
         .zeminRengi = {0.42f, 0.20f, 0.14f},
         .gokRengi = {0.30f, 0.06f, 0.06f},
         .vurgu = {1.00f, 0.45f, 0.20f},
         .hazir = true},
        {.id = "col",
         .ad = Dil::T("LANETLİ ÇÖL"),
         .aciklama = Dil::T("Kum altında uyuyan bir medeniyet ve onu kavuran lanet. Güneş burada "
                            "merhamet değil, ceza."),
         .kilitMetin = Dil::T("AÇMAK İÇİN: CEHENNEM DÜZLÜĞÜ'NDE 15 DAKİKA DAYAN"),
         .zeminRengi = {0.62f, 0.48f, 0.30f},
         .gokRengi = {0.38f, 0.20f, 0.10f},
         .vurgu = {0.35f, 0.95f, 0.85f},
         .hazir = true,
         .prefsAnahtar = "ZIVO_H_COL"},
        {.id = "volkan",
         .ad = Dil::T("KOR VADİSİ"),
         .aciklama = Dil::T("Uyanan bir volkanın eteğinde lav nehri, küle gömülü tapınak ve "
                            "unutulmuşların krateri. Burası yaşayanlar için yapılmadı."),
         .kilitMetin = Dil::T("AÇMAK İÇİN: LANETLİ ÇÖL'DE 15 DAKİKA DAYAN"),
         .zeminRengi = {0.21f, 0.21f, 0.25f},
         .gokRengi = {0.20f, 0.20f, 0.26f},
         .vurgu = {1.00f, 0.42f, 0.08f},
         .hazir = true,
         .prefsAnahtar = "ZIVO_H_VOLKAN"},
        {.id = "bunker",
         .ad = Dil::T("ÇÖKÜK TESİS"),
         .aciklama =
             Dil::T("Dar koridorlar, kapalı alanlar. Kalabalık sıkışır, patlayıcılar parlar."),
         .kilitMetin = Dil::T("YAKINDA"),
         .zeminRengi = {0.24f, 0.26f, 0.30f},
         .gokRengi = {0.10f, 0.12f, 0.16f},
         .vurgu = {0.45f, 0.75f, 1.00f},
         .prefsAnahtar = "ZIVO_H_BUNKER"},
        {.id = "sis",
         .ad = Dil::T("SİS TARLASI"),
         .aciklama = Dil::T("Görüş yirmi metre. Ne geldiğini duyarsın, geç görürsün."),
         .kilitMetin = Dil::T("YAKINDA"),
         .zeminRengi = {0.30f, 0.32f, 0.28f},
         .gokRengi = {0.16f, 0.18f, 0.17f},
         .vurgu = {0.70f, 0.85f, 0.62f},
         .prefsAnahtar = "ZIVO_H_SIS"},
    }};
}

int Sinirla(int index)
{
    return clamp(index, 0, countOf(Liste()) - 1);
}

}  // namespace

std::span<const Harita> Liste()
{
    static Tablo liste = TabloKur();
    static int tabloDili = Dil::Kod();
    // `exchange` stores the current language and returns the one the table was built in; if they
    // differ, the texts are translated again. The new table is assigned over the old one, so spans
    // and references already handed out stay valid but show the new texts.
    if (std::exchange(tabloDili, Dil::Kod()) != Dil::Kod())
        liste = TabloKur();
    return liste;
}

bool Acik(const Harita& harita)
{
    return harita.hazir && (harita.prefsAnahtar.empty() || prefs::getInt(harita.prefsAnahtar) == 1);
}

int SeciliIndex()
{
    const int index = Sinirla(prefs::getInt(secimAnahtari));
    // The first map has no key, so it is open from the start.
    return Acik(Liste()[index]) ? index : 0;
}

void SetSeciliIndex(int index)
{
    // Out of range indices go to the nearest end: -1 becomes 0, and 9 becomes 4. Choosing a locked
    // map changes nothing.
    index = Sinirla(index);
    if (!Acik(Liste()[index]))
        return;
    prefs::setInt(secimAnahtari, index);
    prefs::save();
}

const Harita& Secili()
{
    return Liste()[SeciliIndex()];
}

// Opens the map after the selected one, without selecting it. The result is null at the end of the
// table, for a map that is not ready and for one already open, so a caller gets a map only when it
// has just been unlocked: with index 1 selected, that is the map at index 2, the first time.
const Harita* SonrakiniAc()
{
    const int index = SeciliIndex() + 1;
    if (index >= countOf(Liste()))
        return nullptr;
    const Harita& sonraki = Liste()[index];
    if (!sonraki.hazir || Acik(sonraki))
        return nullptr;
    prefs::setInt(sonraki.prefsAnahtar, 1);
    prefs::save();
    return &sonraki;
}

}  // namespace SonsuzHaritaVeri
