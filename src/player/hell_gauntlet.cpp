/*
 * Drives the gauntlet's light, colours, particles, trail and screen effect from a single charge
 * value. `Sarj` and `Normale` set the target of the charge, while `Darbe` jumps straight to full
 * and fires the one-off effects. `onUpdate` then moves the charge and the post weight towards the
 * target, and `Uygula` turns the charge into colours, light and emission rate. The parts are
 * looked up at creation, and each enabling starts again from rest.
 */
#include "player/hell_gauntlet.h"

#include "feedback/sound/audio_manager.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "platform/render/ribbon.h"
#include "player/camera_shake.h"

namespace {

// Rates per second: a full charge takes about 0.31 seconds and a full fade about 0.56.
constexpr float sarjHizi = 3.2f;
constexpr float sonmeHizi = 1.8f;
constexpr float postSarjHizi = 6;
constexpr float postSonmeHizi = 2.2f;
constexpr float izSuresi = 0.12f;  ///< How long the trail outlasts a blow.

constexpr std::string_view eldivenAdi = "HellGauntlet";
constexpr std::string_view gosterilenler[] = {"HellBilezik", "Kristal", "EklemPlaka", eldivenAdi};

template <class T>
void BossaDoldur(Ref<T>& parca, Ref<Object> sahibi)
{
    // A part that is already assigned wins over the lookup. If the named object is missing the
    // reference stays empty, which is why each use tests it.
    if (!parca && sahibi)
        parca = sahibi->get<T>();
}

void Boya(const Ref<Renderer>& renderer, Color renk)
{
    if (renderer)
        renderer->overrides.set(Property::baseColor, renk);
}

}  // namespace

void HellGauntlet::onCreate()
{
    ParcalariBul();
    Uygula(0, 1);
}

void HellGauntlet::onEnable()
{
    // Drops whatever charge was left when the arms were last hidden.
    yogunluk = hedefYogunluk = postAgirlik = 0;
    // `aktif` is set before the parts are switched on, and they are switched on only at the first
    // enabling.
    if (!std::exchange(aktif, true))
        ParcalariGoster();
    if (enerjiAgi)
        enerjiAgi->play();
    if (yumrukIzi)
        yumrukIzi->clear();
    IziDurdur();
    Uygula(0, 1);
}

void HellGauntlet::onUpdate()
{
    const float dt = clocks::realDelta();
    const float hiz = hedefYogunluk > yogunluk ? sarjHizi : sonmeHizi;
    // Chosen by the target and not by the direction of travel, so the weight rises quickly during
    // any charge and falls slowly once `Normale` has been called.
    const float postHizi = hedefYogunluk > 0.01f ? postSarjHizi : postSonmeHizi;
    yogunluk = moveTowards(yogunluk, hedefYogunluk, hiz * dt);
    // The weight follows the target itself, not the eased charge: a target of 0.5 leads to 0.5 *
    // 0.45 = 0.225.
    PostAyarla(moveTowards(postAgirlik, hedefYogunluk * postDoruk, postHizi * dt));
    // The pulse swings between 0.78 and 1.22, about once every three seconds.
    Uygula(yogunluk, 1 + nabizDerinlik * std::sin(clocks::realNow() * nabizHizi));
}

void HellGauntlet::onDisable()
{
    // The volume is found in the scene at large and may stay active without the gauntlet, and
    // `onUpdate` no longer runs to lower it.
    PostAyarla(0);
    IziDurdur();
}

void HellGauntlet::Sarj(float hedef)
{
    if (!aktif)
        return;
    hedefYogunluk = clamp01(hedef);
    if (yumrukIzi) {
        // Emptied before emission starts, so the streak does not connect to where the fist was
        // last time.
        yumrukIzi->clear();
        yumrukIzi->emitting = true;
    }
}

void HellGauntlet::Darbe(DarbeTuru tur, float kivilcimOrani)
{
    if (!aktif)
        return;
    // The target is raised as well, so the glow holds at full until `Normale` or a new `Sarj`
    // lowers it.
    yogunluk = hedefYogunluk = 1;
    // With the arms hidden, nothing would ever bring the volume down again.
    if (isRunning())
        PostAyarla(postDoruk);
    KivilcimSac(clamp01(kivilcimOrani));
    if (duman)
        duman->restart();
    CameraShake::Request(0.45f, 0.25f);
    DarbeSesiCal(tur);
    start(IziGecDurdur());
}

void HellGauntlet::Normale()
{
    if (!aktif)
        return;
    hedefYogunluk = 0;
    IziDurdur();
}

Ref<Object> HellGauntlet::KolKoku() const
{
    Ref<Object> kok = object();
    // Stops at the topmost ancestor if no object has that name, so the result is never empty.
    while (kok->name != "FinisherArms" && kok->parent())
        kok = kok->parent();
    return kok;
}

void HellGauntlet::ParcalariBul()
{
    const Ref<Object> eldiven = object();
    BossaDoldur(cekirdek, eldiven->findChild("Cekirdek/CekirdekKure"));
    BossaDoldur(cekirdekIsik, eldiven->findChild("Cekirdek/CekirdekIsik"));
    BossaDoldur(enerjiAgi, eldiven->findChild("EnerjiAgi"));
    BossaDoldur(kivilcim, eldiven->findChild("Kivilcim"));
    BossaDoldur(duman, eldiven->findChild("Duman"));
    BossaDoldur(yumrukIzi, eldiven->findChild("YumrukIzi"));
    BossaDoldur(postVolume, findObject("FinisherPostVolume"));
    // The stones are searched for only when no crystals were assigned, but the crest pieces are
    // added in either case.
    if (kristaller.empty())
        KristalEkle(eldiven->parent() ? eldiven->parent() : eldiven, "Tas");
    KristalEkle(KolKoku(), "SirtKret");
}

void HellGauntlet::KristalEkle(Ref<Object> kok, std::string_view ad)
{
    // Inactive renderers count too, since some parts are hidden until `ParcalariGoster`. The
    // duplicate test matters because assigned crystals and the two searches may overlap.
    for (const Ref<Renderer>& aday : kok->getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (aday->object()->name == ad && std::ranges::count(kristaller, aday) == 0)
            kristaller.push_back(aday);
    }
}

void HellGauntlet::ParcalariGoster()
{
    for (const Ref<Object>& parca : KolKoku()->tree()) {
        if (std::ranges::count(gosterilenler, parca->name) > 0)
            parca->setActive(true);
    }
    // Direct children are shown whatever their names, but only if this object is itself the one
    // named `HellGauntlet`.
    if (object()->name == eldivenAdi) {
        for (const Ref<Object>& parca : object()->children())
            parca->setActive(true);
    }
}

void HellGauntlet::Uygula(float y, float nabiz)
{
    // The pulse scales only the resting end of each blend, so it fades out as the charge rises and
    // is gone at 1. For the light, a charge of 0.5 and a pulse of 1.22 give 2.393.
    for (const Ref<Renderer>& kristal : kristaller)
        Boya(kristal, lerp(kristalBosta * nabiz, kristalDoruk, y));
    Boya(cekirdek, lerp(cekirdekBosta * nabiz, cekirdekDoruk, y));
    if (cekirdekIsik) {
        cekirdekIsik->intensity = lerp(isikBosta * nabiz, isikDoruk, y);
        cekirdekIsik->color = lerp(isikRengiBosta, isikRengiDoruk, y);
    }
    if (enerjiAgi)
        enerjiAgi->settings.rate = lerp(16.0f, 70.0f, y);
}

void HellGauntlet::PostAyarla(float agirlik)
{
    postAgirlik = agirlik;
    if (postVolume)
        postVolume->weight = agirlik;
}

void HellGauntlet::KivilcimSac(float oran)
{
    if (!kivilcim)
        return;
    if (!kivilcim->settings.bursts.empty()) {
        Spread& sayi = kivilcim->settings.bursts.front().count;
        // The authored range is saved once and every later blow scales from it, so small shares do
        // not compound. A range of 20 to 30 at 0.5 becomes 10 to 15, and the next full blow has 20
        // to 30 again. The lower bound keeps at least one spark even at a share of 0.
        kivilcimSayi0 = kivilcimSayi0.value_or(Vec2(sayi.low, sayi.high));
        const Vec2 aralik = glm::max(*kivilcimSayi0 * oran, Vec2(1));
        sayi = {aralik.x, aralik.y};
    }
    kivilcim->restart();
}

void HellGauntlet::DarbeSesiCal(DarbeTuru tur)
{
    // Bone and wall fall back to the plain clip when theirs is not assigned. Without a plain clip
    // either, the audio manager's shared finisher sound is played.
    Shared<AudioClip> klip = darbeSesi;
    if (tur == DarbeTuru::Kemik && darbeSesiKemik)
        klip = darbeSesiKemik;
    if (tur == DarbeTuru::Duvar && darbeSesiDuvar)
        klip = darbeSesiDuvar;

    const Ref<AudioManager> yonetici = AudioManager::Instance();
    if (!klip) {
        if (yonetici)
            yonetici->Play(yonetici->finisherHit, darbeSesSeviye, 0.08f);
        return;
    }
    if (!darbeKaynak) {
        darbeKaynak = object()->add<AudioSource>();
        darbeKaynak->priority = 48;
    }
    // The one-shot's level carries the master volume.
    SesKarisimi::MasterIcinde(darbeKaynak);
    const float ayar = yonetici ? yonetici->sfxVolume * yonetici->masterVolume : 1;
    darbeKaynak->pitch = rng().range(darbePerdeAralik.x, darbePerdeAralik.y);
    darbeKaynak->playOneShot(klip, clamp01(darbeSesSeviye * ayar));
}

void HellGauntlet::IziDurdur()
{
    if (yumrukIzi)
        yumrukIzi->emitting = false;
}

Sequence HellGauntlet::IziGecDurdur()
{
    // Counted in real time, so slow motion does not stretch the trail.
    co_await realSeconds(izSuresi);
    IziDurdur();
}
