#include "feedback/sound/ses_karisimi.h"

#include "feedback/sound/audio_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/scene/census.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

#include <optional>
#include <unordered_map>

namespace {

constexpr std::string_view sesAnahtari = "ZIVO_SesVol";
constexpr float taramaAraligi = 1;
/// Ducking begins above the first count of playing effects, and is deepest at the second.
constexpr float sakinSesSayisi = 10;
constexpr float kalabalikSesSayisi = 26;
constexpr float enDerinKisma = 0.45f;
constexpr float kismaHizi = 2.5f;

/// Every frame walks all of these, a horde's hundreds among them, so the fields are packed tight.
struct Kayit {
    Ref<AudioSource> src;
    Ref<IAtisKanali> kampanyaSes;
    /// When set, the master volume that the owner put into the source's levels: the mix scales by
    /// how far the master volume has moved from it since.
    std::optional<float> masterIcinde;
    float tabanVol = 1;
    bool muzik = false;
    /// Holds while the game's time stands still.
    bool oyunla = false;
    /// Held by the mix, which lets it go on again.
    bool tutuldu = false;
};

std::vector<Kayit> kayitlar;
/// Every source registered, and whether it is music.
std::unordered_map<Ref<AudioSource>, bool> bilinen;
float taramaSayac = 0;
float kismaYumusak = 1;

bool MuzikMi(const Object& nesne)
{
    return text::containsAny(text::toLower(nesne.name), {"muzik", "music"}) ||
           nesne.getByTypeName("MuzikSistemi") || nesne.getByTypeName("BossMuzik") ||
           nesne.getByTypeName("MenuMuzik");
}

void Kaydet(Ref<AudioSource> kaynak)
{
    const auto [bulunan, yeni] = bilinen.try_emplace(kaynak, false);
    if (!yeni)
        return;
    bulunan->second = MuzikMi(*kaynak->object());
    kayitlar.push_back({.src = kaynak,
                        .kampanyaSes = kaynak->get<IAtisKanali>(),
                        .tabanVol = kaynak->volume,
                        .muzik = bulunan->second});
}

/// Every source of an active object, as a walk of the scene would find them, without reading a
/// horde's every object and part once a second.
void Tara()
{
    for (const Ref<AudioSource> kaynak : Census<AudioSource>::active())
        Kaydet(kaynak);
}

void Sifirla()
{
    // A source that outlives the load keeps its record. Found anew, its mixed volume would be
    // taken for its own, and it would grow quieter with every load.
    std::erase_if(kayitlar, [](const Kayit& kayit) { return !kayit.src; });
    std::erase_if(bilinen, [](const auto& bilinenKaynak) { return !bilinenKaynak.first; });
    taramaSayac = 0;
    kismaYumusak = 1;
    audio::setListenerVolume(1);
    Tara();
}

float HedefKisma()
{
    // Only a source with a sound can be playing, and every one of them has been registered by
    // now, so the count reads those rather than a horde's silent hundreds. At the crowded count
    // the ducking is at its deepest, so the count stops there.
    float calan = 0;
    for (const Ref<AudioSource> kaynak : audio::soundingSources()) {
        if (!kaynak || !kaynak->isPlaying())
            continue;
        const auto kayitli = bilinen.find(kaynak);
        if (kayitli != bilinen.end() && !kayitli->second && ++calan >= kalabalikSesSayisi)
            break;
    }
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
    return *std::ranges::find(kayitlar, kaynak, &Kayit::src);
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

void Guncelle()
{
    taramaSayac -= clocks::realDelta();
    if (taramaSayac <= 0) {
        taramaSayac = taramaAraligi;
        Tara();
    }
    // A source that began to sound since the last scan is mixed from its first sample, not heard
    // for up to a second at its raw level.
    for (const Ref<AudioSource> kaynak : audio::soundingSources()) {
        if (kaynak && !bilinen.contains(kaynak))
            Kaydet(kaynak);
    }
    std::erase_if(kayitlar, [](const Kayit& kayit) { return !kayit.src; });
    kismaYumusak = moveTowards(kismaYumusak, HedefKisma(), kismaHizi * clocks::realDelta());

    const float ayar = SesKarisimi::SfxVol();
    const float master = AudioManager::CurrentMasterVolume();
    const bool durgun = clocks::scale() <= 0;
    for (Kayit& kayit : kayitlar) {
        if (kayit.oyunla)
            OyunlaTut(kayit, durgun);
        if (kayit.muzik)
            continue;
        // Most levels stand still from frame to frame; writing them again would dirty every
        // silent source's memory for nothing.
        const float seviye = ayar * Seviye(kayit) * MasterCarpani(kayit, master);
        if (kayit.src->volume != seviye)
            kayit.src->volume = seviye;
    }
}

}  // namespace

void SesKarisimi::Kur()
{
    scenes::loaded.subscribe(+[](const std::string&) { Sifirla(); });
    frame::beforeRender.subscribe(Guncelle);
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
    if (bilinen.try_emplace(kaynak, false).second)
        kayitlar.push_back({.src = kaynak});
    Kayit& kayit = KaydiBul(kaynak);
    kayit.tabanVol = clamp01(seviye);
    const float master = AudioManager::CurrentMasterVolume();
    if (kayit.masterIcinde)
        kayit.masterIcinde = master;
    kaynak->volume = kayit.tabanVol * SfxCarpan() * MasterCarpani(kayit, master);
}

void SesKarisimi::MasterIcinde(Ref<AudioSource> kaynak)
{
    if (!kaynak)
        return;
    Kaydet(kaynak);
    KaydiBul(kaynak).masterIcinde = AudioManager::CurrentMasterVolume();
}

void SesKarisimi::OyunlaDurur(Ref<AudioSource> kaynak)
{
    if (!kaynak)
        return;
    Kaydet(kaynak);
    KaydiBul(kaynak).oyunla = true;
}
