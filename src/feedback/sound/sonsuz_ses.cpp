/*
 * Turns game events into one-shots and supplies a few loops for callers to play themselves. An
 * event picks a clip, a level and often a slightly random pitch, and `Cal` plays it on the next of
 * five voices in turn. Where an event names a resource, `Sec` prefers that to the clip built here
 * from a formula over time in seconds.
 */
#include "feedback/sound/sonsuz_ses.h"

#include "feedback/sound/synthesis.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"

using namespace synth;

namespace {

/// Envelope: an attack of 1/90 s, then a fall of `sonum` nepers over `sure`.
float Zarf(float t, float sure, float sonum)
{
    // `sonum` sets what is left at `sure`: 2.2 leaves e^-2.2, about 0.11, and 14 about a
    // millionth. The fall goes on at the same rate past `sure`, so a layer may have a `sure`
    // shorter than its clip.
    return clamp01(90 * t) * std::exp(-sonum * t / sure);
}

/// The same for a click whose level falls by e in less than 1/90 s. Its rise would outlast its
/// fall and leave it all but silent, so it rises in a quarter of the time of that fall instead.
float KisaZarf(float t, float sure, float sonum)
{
    // `sure / sonum` is the time of a fall by e: for 0.07 and 22 that is 3.2 ms, so the attack is
    // 0.8 ms rather than 11 ms.
    const float atak = std::min(1.0f / 90, sure / sonum / 4);
    return clamp01(t / atak) * std::exp(-sonum * t / sure);
}

float Gurultu(float x)
{
    // Stretches 0..1 to -1..1, so that the noise swings about zero as the sines do.
    return 2 * hashNoise(x) - 1;
}

LazyClip pling([] {
    return clip("pling", 0.16f, [](float t) {
        return Zarf(t, 0.16f, 14) * (0.7f * sine(1180, t) + 0.3f * sine(1770, t));
    });
});

LazyClip sweep([] {
    return clip("sweep", 0.28f, [](float t) {
        return 0.8f * Zarf(t, 0.28f, 6) * sine(320 + 660 * ramp(t, 0.28f), t);
    });
});

LazyClip onay([] {
    // One envelope runs under both notes, so the second, a fifth higher, has no attack of its own.
    return clip("onay", 0.16f,
                [](float t) { return Zarf(t, 0.16f, 10) * sine(t < 0.07f ? 660 : 990, t); });
});

LazyClip arpej([] {
    return clip("arpej", 0.5f, [](float t) {
        const float hz = t < 0.14f ? 523 : t < 0.28f ? 659 : 784;
        // The remainder restarts the envelope every 0.14 s, which strikes each note afresh. The
        // fourth strike, at 0.42 s, repeats the 784 Hz note until the clip ends.
        return 0.7f * Zarf(std::fmod(t, 0.14f), 0.2f, 8) * (sine(hz, t) + 0.25f * sine(2 * hz, t));
    });
});

LazyClip boru([] {
    return clip("boru", 0.9f, [](float t) {
        // The slow 5 Hz sine is a tremolo, moving the level between 0.92 and 1.08 of the envelope.
        return Zarf(t, 0.9f, 2.2f) * (1 + 0.08f * sine(5, t)) *
               (0.5f * sine(49, t) + 0.35f * squareWave(98, t));
    });
});

LazyClip vinlama([] {
    return clip("vinlama", 0.32f, [](float t) {
        // The power holds the rise back at first: halfway through, the frequency given is about
        // 772, where a straight line would give 885.
        return 0.7f * Zarf(t, 0.32f, 4) * sine(420 + 930 * clamp01(std::pow(t / 0.32f, 1.4f)), t);
    });
});

LazyClip metal([] {
    return clip("metal", 0.24f, [](float t) {
        return Zarf(t, 0.24f, 9) *
               (0.2f * sine(917, t) + 0.4f * sine(452, t) + 0.3f * squareWave(220, t));
    });
});

LazyClip catirti([] {
    return clip("catirti", 0.3f, [](float t) {
        return 0.6f * Zarf(t, 0.3f, 7) * sine(85, t) + 0.8f * Zarf(t, 0.1f, 26) * Gurultu(9173 * t);
    });
});

LazyClip bom([] {
    return clip("bom", 0.4f, [](float t) {
        // The noise dies at 18 / 0.12 = 150 nepers a second and the tone at 5 / 0.4 = 12.5, so a
        // falling thump outlasts the burst.
        return 0.85f * (0.5f * Zarf(t, 0.12f, 18) * Gurultu(5711 * t) +
                        Zarf(t, 0.4f, 5) * sine(120 - 75 * ramp(t, 0.4f), t));
    });
});

LazyClip zap([] {
    return clip("zap", 0.07f, [](float t) {
        return 0.5f * KisaZarf(t, 0.07f, 22) * squareWave(1600 - 700 * ramp(t, 0.07f), t);
    });
});

LazyClip alev([] {
    return clip("alev", 0.45f, [](float t) {
        const float u = ramp(t, 0.45f);
        const float x = 7331 * t;
        // Averaging three shifted readings keeps the hiss within -1..1 but makes extreme values
        // rarer than in a single reading.
        const float hisirti = (Gurultu(x) + Gurultu(x + 0.7f) + Gurultu(x + 1.4f)) / 3;
        return 0.3f * Zarf(t, 0.16f, 12) * sine(640 - 340 * u, t) +
               0.55f * Zarf(t, 0.22f, 6) * sine(190 - 120 * u, t) +
               Zarf(t, 0.45f, 3.2f) * (0.35f + 0.4f * u) * hisirti;
    });
});

LazyClip ruzgar([] {
    return clip("ruzgar", 1.6f, [](float t) {
        // There is no `Zarf` here, since the clip is handed out as a loop; this swell moves the
        // level between 0.3 and 1 instead.
        const float kabarma = 0.65f + 0.35f * sine(0.6f, t);
        const float islik = sine(220 + 60 * sine(0.45f, t), t);
        const float pes = (Gurultu(311 * t) + Gurultu(311 * t + 0.5f)) / 2;
        const float orta = (Gurultu(1470 * t) + Gurultu(1470 * t + 0.3f)) / 2;
        const float hava = 0.12f * Gurultu(5900 * t) + 0.55f * pes + 0.3f * orta;
        // At the top of the swell the parts could reach 0.1 + 0.12 + 0.55 + 0.3 = 1.07, hence the
        // clamp before the final gain.
        return 0.8f * clamp(kabarma * 0.1f * islik + kabarma * hava, -1, 1);
    });
});

LazyClip cam([] {
    return clip("cam", 0.3f, [](float t) {
        return 0.3f * Zarf(t, 0.3f, 4.5f) * Gurultu(640 * t) +
               Zarf(t, 0.07f, 26) * Gurultu(9100 * t) +
               0.45f * Zarf(t, 0.13f, 14) * sine(2600 - 1100 * ramp(t, 0.3f), t);
    });
});

LazyClip tak([] {
    return clip("tak", 0.1f, [](float t) {
        return 0.6f * KisaZarf(t, 0.025f, 60) * Gurultu(8200 * t) +
               KisaZarf(t, 0.06f, 30) * sine(420 - 250 * ramp(t, 0.1f), t);
    });
});

/// A longer gap between two gems, in real seconds, ends their chain.
constexpr float elmasZincirSuresi = 1.2f;

Ref<Object> kok;
std::array<Ref<AudioSource>, 5> kaynaklar;
int sira = 0;
clocks::Moment sonElmas{-infinity};
int elmasBasamak = 0;

Shared<AudioClip> Dosya(std::string_view ad)
{
    return resources::load<AudioClip>(fmt::format("SonsuzSes/{}", ad));
}

// The fallback is an argument, so the synthesised clip is asked for even when the resource takes
// its place.
Shared<AudioClip> Sec(std::string_view ad, const Shared<AudioClip>& yedek)
{
    const Shared<AudioClip> dosya = Dosya(ad);
    return dosya ? dosya : yedek;
}

/// The pool goes with its scene, and is made again by the next play.
void Hazirla()
{
    if (kok)
        return;
    kok = Object::create("SonsuzSesler");
    // A new pool takes its voices in turn from the first.
    sira = 0;
    for (Ref<AudioSource>& kaynak : kaynaklar)
        kaynak = kok->add<AudioSource>();
}

void Cal(Shared<AudioClip> klip, float ses, float pitch = 1)
{
    // Returning before the pool is touched means that a missing clip neither builds the pool nor
    // uses up a turn.
    if (!klip)
        return;
    Hazirla();
    AudioSource& kaynak = *kaynaklar[sira];
    sira = (sira + 1) % countOf(kaynaklar);
    // The pitch is set on the voice while the level goes with the one-shot. Voices are taken in
    // turn, busy or not, so a voice's pitch changes again only five sounds later.
    kaynak.pitch = pitch;
    kaynak.playOneShot(std::move(klip), ses);
}

}  // namespace

void SonsuzSes::SiseKirildi()
{
    Cal(Sec("sise_kirildi", cam()), 0.5f, rng().range(0.94f, 1.08f));
}

void SonsuzSes::Miknatis()
{
    Cal(vinlama(), 0.6f);
}

void SonsuzSes::Kalkan()
{
    Cal(metal(), 0.55f);
}

void SonsuzSes::Medkit()
{
    // Shares its clip with `Ding` and differs by pitch: the 1180 Hz tone is heard at 885 Hz here
    // and at 1475 Hz there.
    Cal(pling(), 0.5f, 0.75f);
}

void SonsuzSes::Sandik()
{
    Cal(Sec("sandik_acilis", arpej()), 0.7f);
}

void SonsuzSes::Ding()
{
    Cal(pling(), 0.5f, 1.25f);
}

void SonsuzSes::KartAc()
{
    Cal(Sec("seviye_atlama", sweep()), 0.55f);
}

void SonsuzSes::Secim()
{
    Cal(Sec("kart_secim", onay()), 0.7f);
}

void SonsuzSes::Elit()
{
    Cal(Sec("elit_spawn", boru()), 0.85f);
}

void SonsuzSes::Yildirim()
{
    Cal(Sec("yildirim", catirti()), 0.55f, rng().range(0.94f, 1.06f));
}

void SonsuzSes::Patlama()
{
    Cal(Sec("kor_bombasi", bom()), 0.6f, rng().range(0.92f, 1.08f));
}

void SonsuzSes::Taret()
{
    Cal(Sec("taret_atis", zap()), 0.3f, rng().range(0.95f, 1.06f));
}

void SonsuzSes::AtesTopu()
{
    Cal(Sec("ates_topu", alev()), 0.5f, rng().range(0.93f, 1.07f));
}

void SonsuzSes::KulYolu()
{
    // Shares the fallback of `AtesTopu`, but looks for a resource of its own.
    Cal(Sec("kul_yolu", alev()), 0.4f, rng().range(0.94f, 1.06f));
}

void SonsuzSes::KalkanBlok()
{
    Cal(Sec("kalkan_blok", metal()), 0.7f, rng().range(0.96f, 1.04f));
}

void SonsuzSes::OkAtis()
{
    Cal(Sec("ok_atis", zap()), 0.34f, rng().range(0.93f, 1.08f));
}

void SonsuzSes::BuzPatlama()
{
    Cal(Sec("buz_patlama", bom()), 0.65f, rng().range(0.95f, 1.05f));
}

void SonsuzSes::Donma()
{
    Cal(Sec("donma", catirti()), 0.38f, rng().range(0.92f, 1.1f));
}

void SonsuzSes::BaltaFirlat()
{
    Cal(Sec("balta_firlat", vinlama()), 0.4f, rng().range(0.94f, 1.07f));
}

void SonsuzSes::BaltaVurus()
{
    Cal(Sec("balta_vurus", metal()), 0.34f, rng().range(0.9f, 1.1f));
}

void SonsuzSes::KaraDelikAc()
{
    Cal(Sec("karadelik_ac", boru()), 0.65f);
}

void SonsuzSes::KaraDelikPatla()
{
    Cal(Sec("karadelik_patla", bom()), 0.8f);
}

void SonsuzSes::SunakTamam()
{
    Cal(Sec("sunak_tamam", arpej()), 0.75f);
}

void SonsuzSes::ZarSekme()
{
    Cal(Sec("zar_sekme", tak()), 0.28f, rng().range(0.88f, 1.14f));
}

void SonsuzSes::Dirilis()
{
    Cal(Sec("dirilis", boru()), 0.9f);
}

void SonsuzSes::Elmas()
{
    // The gap is measured from the last gem, not the first, so a chain lasts as long as gems keep
    // coming in time.
    if (clocks::realNow() - sonElmas > elmasZincirSuresi)
        elmasBasamak = 0;
    sonElmas = clocks::realNow();
    // The step is used and then raised: the first gem plays at 1, the second at 1.055. Step 16
    // gives 1.88, and from step 17 on the pitch stays at 1.9.
    Cal(pling(), 0.42f, std::min(1 + 0.055f * float(elmasBasamak++), 1.9f));
}

void SonsuzSes::ZincirKill(int stack)
{
    // Nothing synthesised stands in here, so without the resource `Cal` drops the sound. A stack
    // of 10 plays at 1.45, and from 17 on the cap of 1.75 holds.
    Cal(Dosya("zincir_kill"), 0.32f, std::min(1 + 0.045f * float(stack), 1.75f));
}

Shared<AudioClip> SonsuzSes::RuzgarDonguKlibi()
{
    // The caller plays this on its own source, so it takes no turn in the pool.
    return Sec("ruzgar_dongu", ruzgar());
}

Shared<AudioClip> SonsuzSes::AuraDonguKlibi()
{
    return Dosya("aura_dongu");
}

Shared<AudioClip> SonsuzSes::SunakDolumKlibi()
{
    return Dosya("sunak_dolum");
}
