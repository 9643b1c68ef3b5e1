#include "feedback/sound/ses_karisimi.h"

#include "feedback/sound/audio_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/scene/beat.h"
#include "platform/scene/census.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view sesAnahtari = "ZIVO_SesVol";
constexpr float taramaAraligi = 1;
/// Ducking begins above the first count of playing effects, and is deepest at the second.
constexpr float sakinSesSayisi = 10;
constexpr float kalabalikSesSayisi = 26;
constexpr float enDerinKisma = 0.45f;
constexpr float kismaHizi = 2.5f;

/// Every frame walks all of these, a horde's hundreds among them, so the fields are packed tight
/// and the sources themselves are read only where there is something to put right.
struct Kayit {
    Ref<AudioSource> src;
    Ref<IAtisKanali> kampanyaSes;
    /// When set, the master volume that the owner put into the source's levels: the mix scales by
    /// how far the master volume has moved from it since.
    std::optional<float> masterIcinde;
    float tabanVol = 1;
    /// The level last given to the source, which it holds while it is silent; not a number until
    /// the mix has given one.
    float yazilan = std::numeric_limits<float>::quiet_NaN();
    /// The mix's last frame in which the source was sounding.
    std::uint32_t calanKare = 0;
    /// A silent source is not heard, and so not read: the level given it waits in `yazilan`
    /// until it begins to sound.
    bool bekliyor = false;
    bool muzik = false;
    /// Holds while the game's time stands still.
    bool oyunla = false;
    /// Held by the mix, which lets it go on again.
    bool tutuldu = false;
    /// Read in every frame: the level of a campaign source is its owner's to give, one that holds
    /// with the game's time must be held or let go, and a level that is not a number never
    /// equals the last.
    bool herKare = false;
    /// Given a level, or a master volume of its own, since the mix's last frame.
    bool degisti = false;
};

/// Every source registered, by its id, with whether it is music and where its record lies; the
/// destroyed stay known until the next load. Open addressing keeps a horde's hundreds in one
/// block, where a node each would be a read from memory each.
class Bilinenler {
public:
    struct Giris {
        int id = 0;      ///< 0 for a free place.
        int kayit = -1;  ///< The index in `kayitlar`; -1 once the record has gone.
        bool muzik = false;
    };

    /// The source's entry, and whether it is new.
    std::pair<Giris&, bool> Ekle(int id)
    {
        if (2 * (dolu + 1) > girisler.size())
            Buyut();
        Giris& giris = Yer(id);
        if (giris.id == id)
            return {giris, false};
        giris.id = id;
        ++dolu;
        return {giris, true};
    }

    Giris* Bul(int id)
    {
        if (girisler.empty())
            return nullptr;
        Giris& giris = Yer(id);
        return giris.id == id ? &giris : nullptr;
    }

    void Bosalt()
    {
        girisler.clear();
        dolu = 0;
    }

private:
    /// The place that holds the id, or the free place where it would go.
    Giris& Yer(int id)
    {
        const std::size_t maske = girisler.size() - 1;
        for (std::size_t i = (static_cast<std::uint32_t>(id) * 0x9E3779B1u) & maske;;
             i = (i + 1) & maske) {
            if (girisler[i].id == id || girisler[i].id == 0)
                return girisler[i];
        }
    }

    void Buyut()
    {
        std::vector<Giris> eski(std::max<std::size_t>(256, 2 * girisler.size()));
        eski.swap(girisler);
        dolu = 0;
        for (const Giris& giris : eski) {
            if (giris.id != 0)
                Ekle(giris.id).first = giris;
        }
    }

    std::vector<Giris> girisler;
    std::size_t dolu = 0;
};

std::vector<Kayit> kayitlar;
Bilinenler bilinen;
float taramaSayac = 0;
float kismaYumusak = 1;
std::uint32_t kare = 0;

/// What every record's level is made of beside its own fields, as a frame found it.
struct Etkenler {
    float ayar = 0;
    float master = 0;
    float kisma = 0;

    /// The same bits, so that the same sums give the same levels.
    bool operator==(const Etkenler& diger) const
    {
        return std::bit_cast<std::uint32_t>(ayar) == std::bit_cast<std::uint32_t>(diger.ayar) &&
               std::bit_cast<std::uint32_t>(master) == std::bit_cast<std::uint32_t>(diger.master) &&
               std::bit_cast<std::uint32_t>(kisma) == std::bit_cast<std::uint32_t>(diger.kisma);
    }
};
/// Those of the last frame that went through every record; unset until one has.
std::optional<Etkenler> sonEtkenler;
/// The records that a frame reads although the mix's levels stand: those read in every frame,
/// and those changed since the last, each once and in the order of `kayitlar`.
std::vector<int> herKareler;
std::vector<int> degisenler;

void Degisti(int sira)
{
    Kayit& kayit = kayitlar[sira];
    if (!std::exchange(kayit.degisti, true))
        degisenler.push_back(sira);
}

void HerKare(int sira)
{
    Kayit& kayit = kayitlar[sira];
    if (!std::exchange(kayit.herKare, true))
        herKareler.insert(std::ranges::upper_bound(herKareler, sira), sira);
}

/// The two lists again, after records have gone and the others moved up.
void ListeleriKur()
{
    herKareler.clear();
    degisenler.clear();
    for (int i = 0; i < countOf(kayitlar); ++i) {
        if (kayitlar[i].herKare)
            herKareler.push_back(i);
        if (kayitlar[i].degisti)
            degisenler.push_back(i);
    }
}

/// A sounding source as the table of the known has it.
struct Calan {
    int id = 0;
    int kayit = -1;
    bool muzik = false;
};
/// The sources that sounded in the last frame, in the platform's order, and those of this one.
/// A table entry stays as it is from the frame that made it to the next load or the next time
/// records are taken out, which forget these.
std::vector<Calan> oncekiCalanlar;
std::vector<Calan> buCalanlar;

void CalanlariUnut()
{
    oncekiCalanlar.clear();
}

bool MuzikMi(const Object& nesne)
{
    return text::containsAny(text::toLower(nesne.name), {"muzik", "music"}) ||
           nesne.getByTypeName("MuzikSistemi") || nesne.getByTypeName("BossMuzik") ||
           nesne.getByTypeName("MenuMuzik");
}

/// A new source's record, made with its level as it stands.
void KayitAc(Bilinenler::Giris& giris, Kayit kayit)
{
    giris.kayit = countOf(kayitlar);
    giris.muzik = kayit.muzik;
    const bool kampanya = kayit.kampanyaSes.id() != 0;
    kayitlar.push_back(std::move(kayit));
    Degisti(giris.kayit);
    if (kampanya)
        HerKare(giris.kayit);
}

void Kaydet(Ref<AudioSource> kaynak)
{
    auto [giris, yeni] = bilinen.Ekle(kaynak.id());
    if (!yeni)
        return;
    const bool muzik = MuzikMi(*kaynak->object());
    KayitAc(giris, {.src = kaynak,
                    .kampanyaSes = kaynak->get<IAtisKanali>(),
                    .tabanVol = kaynak->volume,
                    .muzik = muzik});
}

/// Takes out the records of destroyed sources, and tells the table where the others now lie.
void OlulerinKaydiniSil()
{
    const auto olu = [](const Kayit& kayit) { return !kayit.src; };
    if (std::ranges::none_of(kayitlar, olu))
        return;
    for (const Kayit& kayit : kayitlar) {
        if (olu(kayit))
            bilinen.Bul(kayit.src.id())->kayit = -1;
    }
    std::erase_if(kayitlar, olu);
    for (int i = 0; i < countOf(kayitlar); ++i)
        bilinen.Bul(kayitlar[i].src.id())->kayit = i;
    CalanlariUnut();
    ListeleriKur();
}

/// Every source of an active object, as a walk of the scene would find them, without reading a
/// horde's every object and part once a second: those known already are passed by unread.
void Tara()
{
    OlulerinKaydiniSil();
    const auto bilinenMi = [](const Ref<AudioSource>& kaynak) {
        return bilinen.Bul(kaynak.id()) != nullptr;
    };
    for (const Ref<AudioSource> kaynak : Census<AudioSource>::active(bilinenMi))
        Kaydet(kaynak);
}

void Sifirla()
{
    // A source that outlives the load keeps its record. Found anew, its mixed volume would be
    // taken for its own, and it would grow quieter with every load.
    std::erase_if(kayitlar, [](const Kayit& kayit) { return !kayit.src; });
    bilinen.Bosalt();
    CalanlariUnut();
    for (int i = 0; i < countOf(kayitlar); ++i) {
        Bilinenler::Giris& giris = bilinen.Ekle(kayitlar[i].src.id()).first;
        giris.kayit = i;
        giris.muzik = kayitlar[i].muzik;
    }
    ListeleriKur();
    sonEtkenler.reset();
    taramaSayac = 0;
    kismaYumusak = 1;
    audio::setListenerVolume(1);
    Tara();
}

float HedefKisma(float calan)
{
    return 1 - enDerinKisma * inverseLerp(sakinSesSayisi, kalabalikSesSayisi, calan);
}

float Seviye(const Kayit& kayit)
{
    return kayit.kampanyaSes ? kayit.kampanyaSes->KaynakSeviyesi(kayit.src)
                             : kayit.tabanVol * kismaYumusak;
}

float MasterCarpani(const Kayit& kayit, float master)
{
    if (!kayit.masterIcinde)
        return master;
    // A level given at a master volume of 0 is silent whatever follows.
    return *kayit.masterIcinde > 0 ? master / *kayit.masterIcinde : 1;
}

Kayit& KaydiBul(Ref<AudioSource> kaynak)
{
    return kayitlar[bilinen.Bul(kaynak.id())->kayit];
}

void OyunlaTut(Kayit& kayit, bool durgun)
{
    if (durgun && kayit.src->isPlaying()) {
        kayit.src->pause();
        kayit.tutuldu = true;
    } else if (!durgun && kayit.tutuldu) {
        kayit.src->resume();
        kayit.tutuldu = false;
    }
}

/// The records of the sources that sound in this frame.
std::vector<int> calanlar;

/// The entry of a sounding source: found among the last frame's by going on from the last one
/// found, since the platform keeps its sounding sources in the order in which they began and
/// adds those that begin at the end, or else looked up in the table, a read from memory each in
/// a horde's hundreds.
Calan CalanBul(const Ref<AudioSource>& kaynak, std::size_t& imlec)
{
    // The sources that stopped since the last frame lie between those that still sound.
    constexpr std::size_t atlanabilir = 8;
    const int id = kaynak.id();
    const std::size_t son = std::min(oncekiCalanlar.size(), imlec + atlanabilir);
    for (std::size_t i = imlec; i < son; ++i) {
        if (oncekiCalanlar[i].id == id) {
            imlec = i + 1;
            return oncekiCalanlar[i];
        }
    }
    Bilinenler::Giris* giris = bilinen.Bul(id);
    if (!giris) {
        Kaydet(kaynak);
        giris = bilinen.Bul(id);
    }
    return {.id = id, .kayit = giris->kayit, .muzik = giris->muzik};
}

/// Registers what began to sound since the last scan, marks and gathers every sounding source's
/// record, and returns how many effects play. Only a source with a sound can be playing, so the
/// count reads those rather than a horde's silent hundreds; at the crowded count the ducking is at
/// its deepest, so the count stops there.
float CalanlariIsle()
{
    calanlar.clear();
    buCalanlar.clear();
    float calan = 0;
    std::size_t imlec = 0;
    for (const Ref<AudioSource> kaynak : audio::soundingSources()) {
        if (!kaynak)
            continue;
        const Calan giris = CalanBul(kaynak, imlec);
        buCalanlar.push_back(giris);
        if (giris.kayit >= 0) {
            kayitlar[giris.kayit].calanKare = kare;
            calanlar.push_back(giris.kayit);
        }
        if (calan < kalabalikSesSayisi && !giris.muzik && kaynak->isPlaying())
            ++calan;
    }
    std::swap(oncekiCalanlar, buCalanlar);
    return calan;
}

/// What sounds is heard: its level is put right whether it moved or not, since another may have
/// written the source's own since.
void CalanlariSeviyele(float ayar, float master)
{
    for (const int sira : calanlar) {
        Kayit& kayit = kayitlar[sira];
        if (kayit.muzik || !kayit.src)
            continue;
        const float seviye = ayar * Seviye(kayit) * MasterCarpani(kayit, master);
        if (std::isnan(seviye))
            HerKare(sira);
        if (kayit.src->volume != seviye)
            kayit.src->volume = seviye;
        kayit.yazilan = seviye;
        kayit.bekliyor = false;
    }
}

void Guncelle()
{
    // The scan may wait a frame or two for one that no other work on a beat of its own bears: the
    // sources that sound meanwhile are taken in below.
    taramaSayac -= clocks::realDelta();
    if (taramaSayac <= 0 && beat::take()) {
        taramaSayac = taramaAraligi;
        Tara();
    }
    // A source that began to sound since the last scan is mixed from its first sample, not heard
    // for up to a second at its raw level.
    ++kare;
    const float calan = CalanlariIsle();
    kismaYumusak = moveTowards(kismaYumusak, HedefKisma(calan), kismaHizi * clocks::realDelta());

    const float ayar = SesKarisimi::SfxVol();
    const float master = AudioManager::CurrentMasterVolume();
    const bool durgun = clocks::scale() <= 0;
    CalanlariSeviyele(ayar, master);
    // Taken into the list that is being walked only once the walk is over.
    std::vector<int> sayiOlmayanlar;
    const auto oku = [&](int sira) {
        Kayit& kayit = kayitlar[sira];
        kayit.degisti = false;
        if (kayit.oyunla && kayit.src)
            OyunlaTut(kayit, durgun);
        if (kayit.muzik || kayit.calanKare == kare || (kayit.kampanyaSes && !kayit.src))
            return;
        const float seviye = ayar * Seviye(kayit) * MasterCarpani(kayit, master);
        // A silent source still holds the level given it, and what is not heard needs no
        // putting right: most of a horde's voices are left unread from frame to frame.
        if (seviye == kayit.yazilan)
            return;
        if (std::isnan(seviye))
            sayiOlmayanlar.push_back(sira);
        if (!kayit.kampanyaSes) {
            kayit.yazilan = seviye;
            kayit.bekliyor = true;
            return;
        }
        if (kayit.src->volume != seviye)
            kayit.src->volume = seviye;
        kayit.yazilan = seviye;
        kayit.bekliyor = false;
    };
    // While the mix's own factors stand, a record that nothing changed was given in an earlier
    // frame the very level that it would be given now, and reading it would leave it as it is:
    // a horde's hundreds of voices are passed by, and only those that need it are read.
    const Etkenler etkenler{.ayar = ayar, .master = master, .kisma = kismaYumusak};
    if (sonEtkenler == etkenler) {
        std::ranges::sort(degisenler);
        auto degisen = degisenler.cbegin();
        for (const int sira : herKareler) {
            for (; degisen != degisenler.cend() && *degisen <= sira; ++degisen) {
                if (*degisen < sira)
                    oku(*degisen);
            }
            oku(sira);
        }
        for (; degisen != degisenler.cend(); ++degisen)
            oku(*degisen);
    } else {
        for (int sira = 0; sira < countOf(kayitlar); ++sira)
            oku(sira);
        sonEtkenler = etkenler;
    }
    degisenler.clear();
    for (const int sira : sayiOlmayanlar)
        HerKare(sira);
}

/// Before its first sample is heard, a source that was silent takes the level that the mix gave
/// it meanwhile, just as if the mix had put it there in that frame.
void SesiBaslayan(AudioSource& kaynak)
{
    const Bilinenler::Giris* giris = bilinen.Bul(kaynak.id());
    if (!giris || giris->kayit < 0)
        return;
    Kayit& kayit = kayitlar[giris->kayit];
    if (std::exchange(kayit.bekliyor, false) && kaynak.volume != kayit.yazilan)
        kaynak.volume = kayit.yazilan;
}

}  // namespace

void SesKarisimi::Kur()
{
    scenes::loaded.subscribe(+[](const std::string&) { Sifirla(); });
    frame::beforeRender.subscribe(Guncelle);
    audio::onBeginsToSound(SesiBaslayan);
    Sifirla();
}

float SesKarisimi::SfxVol()
{
    return prefs::getFloat(sesAnahtari, 1);
}

void SesKarisimi::SetSfxVol(float seviye)
{
    prefs::setFloat(sesAnahtari, clamp01(seviye));
    prefs::save();
}

float SesKarisimi::SfxCarpan()
{
    return SfxVol() * kismaYumusak;
}

void SesKarisimi::HavuzSeviyesiAyarla(Ref<AudioSource> kaynak, float seviye)
{
    if (!kaynak)
        return;
    if (auto [giris, yeni] = bilinen.Ekle(kaynak.id()); yeni)
        KayitAc(giris, {.src = kaynak});
    Kayit& kayit = KaydiBul(kaynak);
    kayit.tabanVol = clamp01(seviye);
    const float master = AudioManager::CurrentMasterVolume();
    if (kayit.masterIcinde)
        kayit.masterIcinde = master;
    kaynak->volume = kayit.tabanVol * SfxCarpan() * MasterCarpani(kayit, master);
    kayit.bekliyor = false;
    Degisti(bilinen.Bul(kaynak.id())->kayit);
    // Worked out in another order, the mix's own level may differ in its last bit: it puts its
    // own in at the next frame.
    kayit.yazilan = std::numeric_limits<float>::quiet_NaN();
}

void SesKarisimi::MasterIcinde(Ref<AudioSource> kaynak)
{
    if (!kaynak)
        return;
    Kaydet(kaynak);
    KaydiBul(kaynak).masterIcinde = AudioManager::CurrentMasterVolume();
    Degisti(bilinen.Bul(kaynak.id())->kayit);
}

void SesKarisimi::OyunlaDurur(Ref<AudioSource> kaynak)
{
    if (!kaynak)
        return;
    Kaydet(kaynak);
    KaydiBul(kaynak).oyunla = true;
    HerKare(bilinen.Bul(kaynak.id())->kayit);
}
