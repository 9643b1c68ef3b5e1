/*
 * Builds a skippable full-screen scene and gives it its timing, voice, effects and music. onStart
 * sets up the voice and the canvas, then runs the flicker and the scene's own Akis side by side.
 * Waits, fades and volume ramps count real time and poll `atlandi`, which AtlamaIstegi raises;
 * MuzikSustur alone does not look at it. A skip ends in BitirBirKez, as Akis should too, so Bitir
 * runs once whichever comes first.
 */
#include "campaign/story/sinematik_kit.h"

#include "campaign/story/story_text.h"
#include "feedback/sound/muzik_sistemi.h"
#include "feedback/sound/ses_karisimi.h"
#include "hud/kanvas_olcegi.h"
#include "platform/audio/audio_source.h"
#include "platform/core/noise.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color atlaRengi = Color::grey(0.6f);
constexpr float parilti = 1.1f;  ///< The screen glow's intensity when it has no light.

Ref<AudioSource> IkiBoyutluKaynak(Ref<Object> sahibi)
{
    return sahibi->add<AudioSource>([](AudioSource& kaynak) {
        kaynak.spatialBlend = 0;
        kaynak.playOnEnable = false;
        kaynak.ignoreListenerPause = true;
    });
}

}  // namespace

void SinematikKit::onStart()
{
    kam = Camera::main();
    if (konsolIsigi) {
        _isikOrijinal = konsolIsigi->color;
        _isikRenkVar = true;
    }
    _vo = IkiBoyutluKaynak(object());
    SesSeviyesi(_vo, voSes);
    UIKur();
    start(EkranTitremesi());
    ArkaPlanBaslat();
    start(Akis());
}

void SinematikKit::AtlamaAc()
{
    // Until this runs, `atlamaHazir` is infinity and AtlamaIstegi refuses a tap.
    atlamaHazir = clocks::realNow() + atlamaGecikmesi;
}

void SinematikKit::AtlamaIstegi()
{
    if (atlandi || bitti || clocks::realNow() < atlamaHazir)
        return;
    atlandi = true;
    // Comes before Bitir, so that a sequence Bitir starts is not stopped with the rest.
    stopAllSequences();
    for (const Ref<AudioSource>& kaynak : {_vo, _muzik})
        if (kaynak)
            kaynak->stop();
    // The loop above reaches only the voice and the music; effects still sounding are left to the
    // scene.
    AtlamadaSustur();
    BitirBirKez();
}

void SinematikKit::BitirBirKez()
{
    // The flag is set before Bitir is called, so a call back into this method from there does
    // nothing.
    if (!std::exchange(bitti, true))
        Bitir();
}

void SinematikKit::UIKur()
{
    fnt = ZivoFont::Hud(ZivoFont::Baslik());
    constexpr Vec2 referans{1280, 720};
    uiKok = ui::overlay(ayar.canvasAdi, 800, referans).touchable().with<KanvasOlcegi>();
    // The cards' lines do not wrap: on a window too narrow for their box, the canvas scales to
    // hold the box across it, so that a long line keeps within the window's sides.
    uiKok->get<KanvasOlcegi>()->EnDarKoy(ayar.kartKutu.x / referans.y);
    // Creation order is stacking order: the red flash lies under the black cover, the pale flash
    // and the cards over it. The cover starts opaque, so the scene stays black until it is faded.
    if (ayar.kizilFlas)
        kizilFlas = TamEkranImage("KizilFlas", Color(0.75f, 0.05f, 0.02f, 0));
    karartma = TamEkranImage("Karartma", colors::black);
    flas = TamEkranImage("Flas", flasRengi.withAlpha(0));
    kartUst = Kart("KartUst", ayar.ustBoyut, ayar.ustPoz);
    kartAlt = Kart("KartAlt", ayar.altBoyut, ayar.altPoz);
    if (ayar.altyazi) {
        // A spoken line may be longer than the card's box at its size: it takes a second line
        // within the box rather than running off the screen's sides.
        altYazi = ui::edit(Kart("AltYazi", 30, {0, -255}))
                      .bold(false)
                      .color(Color::grey(0.96f, 0))
                      .shadow({1.5f, -1.5f}, Color(0, 0, 0, 0.85f));
        altYazi->wrap = true;
    }
    atlaYazi = ui::edit(Kart("AtlaYazi", 20, ayar.atlaPoz))
                   .text(Dil::T("dokun: atla"))
                   .color(atlaRengi.withAlpha(ayar.atlaAlfa));
    // The clear button fills the screen, so a tap anywhere asks for a skip; as the last sibling it
    // lies over the images and cards made before it.
    const auto atla = ui::button(uiKok, "Atla", colors::clear).stretch().noTints();
    atla.onClick(this, [this] { AtlamaIstegi(); });
    atla.object()->moveToLastSibling();
}

Ref<Image> SinematikKit::TamEkranImage(std::string ad, Color renk)
{
    return ui::image(uiKok, std::move(ad), renk).stretch().untouchable();
}

Ref<Label> SinematikKit::Kart(std::string ad, int boyut, Vec2 poz)
{
    return ui::label(uiKok, std::move(ad))
        .at(poz)
        .size(ayar.kartKutu)
        .font(fnt, boyut)
        .bold()
        .noWrap()
        .color(kartRengi.withAlpha(0));
}

Sequence SinematikKit::Solgunluk(Ref<Graphic> g, float bas, float son, float sure)
{
    return Solum(g, bas, son, sure, [this] { return atlandi; });
}

Sequence SinematikKit::Bekle(float s)
{
    for (float t = 0; t < s && !atlandi; t += clocks::realDelta())
        co_await nextFrame();
}

// Aims at a moment instead of a length, so the part of a frame by which a wait overshoots does not
// add up over several waits.
Sequence SinematikKit::BekleKadar(float hedefZaman)
{
    while (clocks::realNow() < hedefZaman && !atlandi)
        co_await nextFrame();
}

void SinematikKit::Seslendir(const Shared<AudioClip>& k)
{
    if (!k || !_vo || atlandi)
        return;
    // There is one voice, so a new line cuts off the one still being spoken.
    _vo->stop();
    _vo->clip = k;
    SesSeviyesi(_vo, voSes);
    _vo->play();
}

float SinematikKit::KlipSuresi(const Shared<AudioClip>& k, float yedek)
{
    return k ? k->length() : yedek;
}

Ref<AudioSource> SinematikKit::FxCal(const Shared<AudioClip>& c, float vol, float pitch)
{
    if (!c)
        return {};
    // The sources are made at the first effect that has a clip; `ayar.fxSayisi` must be at least 1
    // for the index below.
    if (_fx.empty()) {
        for (int i = 0; i < ayar.fxSayisi; ++i)
            _fx.push_back(IkiBoyutluKaynak(object()));
    }
    // Sources take turns: with three, the fourth effect reuses the first source and resets the
    // loop, pitch and level that an earlier caller may have changed.
    const Ref<AudioSource> kaynak = _fx[_fxSira];
    _fxSira = (_fxSira + 1) % countOf(_fx);
    kaynak->loop = false;
    kaynak->pitch = pitch;
    SesSeviyesi(kaynak, efektSes * vol);
    kaynak->play(c);
    return kaynak;
}

Shared<AudioClip> SinematikKit::RastTik()
{
    if (tikSesleri.empty())
        return {};
    return rng().pick(tikSesleri);
}

Sequence SinematikKit::EkranTitremesi()
{
    const float taban = ekranParilti ? ekranParilti->intensity : parilti;
    float sonrakiDusus = clocks::realNow() + rng().range(2, 4);
    while (!atlandi && !TitremeDursun()) {
        if (ekranParilti && ekranParilti->isEnabled()) {
            const float saat = clocks::realNow();
            // Noise of 0.5 gives a factor of 1. Once `sonrakiDusus` has passed, the factor falls
            // to 45% for about 0.09 s, then the next drop is set 2.5 to 5 s ahead.
            float carpan = 0.88f + 0.24f * perlinNoise(saat * 7, 0.37f);
            if (saat > sonrakiDusus) {
                carpan *= 0.45f;
                if (saat > sonrakiDusus + 0.09f)
                    sonrakiDusus = saat + rng().range(2.5f, 5);
            }
            ekranParilti->intensity = taban * carpan;
        }
        co_await nextFrame();
    }
}

void SinematikKit::AltyaziGoster(std::string_view s)
{
    if (!altYazi)
        return;
    altYazi->text = Dil::T(s);
    start(Solgunluk(altYazi, 0, 1, 0.25f));
}

void SinematikKit::AltyaziGizle()
{
    if (altYazi)
        start(Solgunluk(altYazi, 1, 0, 0.25f));
}

void SinematikKit::SesSeviyesi(Ref<AudioSource> kaynak, float seviye)
{
    SesKarisimi::HavuzSeviyesiAyarla(kaynak, seviye);
}

void SinematikKit::MuzikKur(const Shared<AudioClip>& klip)
{
    // On an object of its own, named as music, so that the effects' mix leaves its level alone.
    _muzik = IkiBoyutluKaynak(Object::create("SinematikMuzik", object()));
    _muzik->loop = true;
    _muzik->volume = 0;
    if (klip)
        _muzik->play(klip);
}

float SinematikKit::MuzikSeviyesi(float seviye)
{
    return seviye * MuzikSistemi::DuyulanMuzikVol();
}

Sequence SinematikKit::MuzikRampa(float hedef, float sure)
{
    // The start is the volume as it stands, while the target is scaled by the music setting each
    // frame: with a setting of 0.5, a ramp from 0 to 0.55 over 2 s aims at 0.275 and is near 0.14
    // after 1 s.
    const float bas = _muzik ? _muzik->volume : 0;
    for (float t = 0; t < sure; t += clocks::realDelta()) {
        if (atlandi || RampaDursun())
            co_return;
        if (_muzik)
            _muzik->volume = lerp(bas, MuzikSeviyesi(hedef), t / sure);
        co_await nextFrame();
    }
    if (_muzik)
        _muzik->volume = MuzikSeviyesi(hedef);
}

Sequence SinematikKit::MuzikKis(float oran, float sure)
{
    return MuzikRampa(muzikSes * oran, sure);
}

Sequence SinematikKit::MuzikSustur(float sure)
{
    const float bas = _muzik ? _muzik->volume : 0;
    co_await realTween(sure, [this, bas](float t) {
        if (_muzik)
            _muzik->volume = lerp(bas, 0, t);
    });
    if (_muzik)
        _muzik->stop();
}
