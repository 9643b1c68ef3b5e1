/*
 * Plays a weapon's shots and its looping sound. Outside endless mode the shots are layered on one
 * source; in endless mode they take turns on a pool, at levels lowered for overlap. `Dongu` only
 * picks a target level and starts the clip, and `onUpdate` does the fading.
 */
#include "player/kampanya_tabanca_sesi.h"

#include "endless/core/sonsuz_mod.h"

namespace {

constexpr int atisOnceligi = 16;
constexpr int donguOnceligi = 24;
constexpr float donguSeviyesi = 0.4f;
constexpr float donguGecisHizi = 4;

}  // namespace

void KampanyaTabancaSesi::onCreate()
{
    kaynak = object()->getOrAdd<AudioSource>();
    kaynak->priority = atisOnceligi;
    donguKaynak = SessizKaynakEkle(true, donguOnceligi);
}

Ref<AudioSource> KampanyaTabancaSesi::SessizKaynakEkle(bool loop, int priority)
{
    const Ref<AudioSource> yeni = object()->add<AudioSource>();
    yeni->loop = loop;
    yeni->priority = priority;
    yeni->volume = 0;
    return yeni;
}

void KampanyaTabancaSesi::Atis(Shared<AudioClip> klip, float seviye, float atisHizi)
{
    if (!klip)
        return;
    if (!SonsuzMod::Aktif()) {
        kaynak->volume = SesKarisimi::SfxVol();
        kaynak->playOneShot(std::move(klip), seviye);
        return;
    }

    const int sira = SiradakiKaynak();
    // Estimates how many shots sound at once. Ten a second of a 0.4-second clip make 4, if the
    // pool is that large, and each then plays at half level, because the square root of 4 is 2.
    const float ustUste = clamp(std::max(atisHizi, 1.0f) * klip->length(), 1, HavuzBoyutu);
    atisSeviyeleri[sira] = clamp01(seviye) / std::sqrt(ustUste);
    atisHavuzu[sira]->volume = atisSeviyeleri[sira] * SesKarisimi::SfxVol();
    atisHavuzu[sira]->play(std::move(klip));
}

/// The next idle source of the pool, or else the oldest.
int KampanyaTabancaSesi::SiradakiKaynak()
{
    // Filled at the first endless shot, so the other mode never creates these sources.
    while (countOf(atisHavuzu) < HavuzBoyutu)
        atisHavuzu.push_back(SessizKaynakEkle(false, atisOnceligi));

    // If every source is busy, the loop goes full circle back to this slot, whose shot is then cut
    // off.
    int secilen = atisSirasi;
    for (int i = 0; i < HavuzBoyutu && atisHavuzu[secilen]->isPlaying(); ++i)
        secilen = (secilen + 1) % HavuzBoyutu;
    atisSirasi = (secilen + 1) % HavuzBoyutu;
    return secilen;
}

void KampanyaTabancaSesi::Dongu(Shared<AudioClip> klip, bool aktif)
{
    const bool calsin = aktif && klip && clocks::scale() > 0;
    donguHedef = calsin ? donguSeviyesi : 0;
    // Restarts only for a new clip or a stopped source, so repeated calls do not make the loop
    // stutter.
    if (calsin && (donguKaynak->clip != klip || !donguKaynak->isPlaying()))
        donguKaynak->play(std::move(klip));
}

float KampanyaTabancaSesi::KaynakSeviyesi(Ref<AudioSource> src) const
{
    // These levels leave out the effects volume; a source that is neither the loop nor in the pool
    // counts as 1.
    if (src == donguKaynak)
        return donguSeviye;
    const auto yer = std::ranges::find(atisHavuzu, src);
    return yer != atisHavuzu.end() ? atisSeviyeleri[yer - atisHavuzu.begin()] : 1;
}

void KampanyaTabancaSesi::onUpdate()
{
    // While time stands still the shots stop at once, but the loop fades over about 0.1 seconds of
    // real time.
    if (clocks::scale() <= 0) {
        donguHedef = 0;
        HavuzuDurdur();
    }
    donguSeviye = moveTowards(donguSeviye, donguHedef, donguGecisHizi * clocks::realDelta());
    donguKaynak->volume = donguSeviye * SesKarisimi::SfxVol();
    if (donguHedef == 0 && donguSeviye <= 0.001f)
        donguKaynak->stop();
}

void KampanyaTabancaSesi::onDisable()
{
    // No update runs while disabled, so the fade is skipped and the next loop rises from silence.
    donguHedef = donguSeviye = 0;
    kaynak->stop();
    donguKaynak->stop();
    HavuzuDurdur();
}

void KampanyaTabancaSesi::HavuzuDurdur()
{
    for (const Ref<AudioSource>& atis : atisHavuzu)
        atis->stop();
}
