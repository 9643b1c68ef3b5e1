/*
 * Computes four clips sample by sample from sines, sawtooths and seeded noise, and registers them
 * as audio resources. Kaydet hands each recipe to Ekle, whose callback runs it, fades its tail in
 * Sustur, then lowers its peak in PayBirak before the clip is made. The recipes themselves return
 * untreated samples. Their seeds are fixed, so a recipe draws the same noise on every run.
 */
#include "content/sounds/mutant_boss.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/resources.h"

#include <cmath>

namespace mutantSesleri {

namespace {

constexpr float tau2 = 2 * pi;

float Zaman(int i)
{
    return float(i) / ornekHizi;
}

float Kirp(float x, float sinir = 1)
{
    return std::clamp(x, -sinir, sinir);
}

/// The recipes stop where their sound is still up, the gurgle at half its strength: a few
/// milliseconds of fade take the click off the end.
constexpr int sonSusma = 256;

std::vector<float> Sustur(std::vector<float> d)
{
    const int n = std::min<int>(sonSusma, static_cast<int>(d.size()));
    // Counts back from the end: the last sample is multiplied by 0 and the one 255 before it by
    // 255/256. An empty clip makes n zero and skips the loop.
    for (int i = 0; i < n; ++i)
        d[d.size() - 1 - i] *= float(i) / float(n);
    return d;
}

/// The slam's recipe clamps its sum at full scale, so its first crack clips; the mix wants
/// headroom above every clip's loudest sample.
constexpr float enYuksek = 0.9f;

std::vector<float> PayBirak(std::vector<float> d)
{
    float tepe = 0;
    for (const float x : d)
        tepe = std::max(tepe, std::abs(x));
    // Only loud clips are scaled: a peak of 1 comes down to 0.9, while one of 0.8 keeps its level.
    if (tepe > enYuksek) {
        for (float& x : d)
            x *= enYuksek / tepe;
    }
    return d;
}

void Ekle(const char* yol, const char* ad, std::vector<float> (*sentez)())
{
    // The callback keeps the pointer ad, not a copy of its text, so the name must outlive the
    // registration; the literals in Kaydet do.
    resources::add<AudioClip>(
        yol, [ad, sentez] { return AudioClip::create(ad, PayBirak(Sustur(sentez())), ornekHizi); });
}

}  // namespace

float Rnd(std::uint32_t& durum)
{
    // A xorshift step maps zero to zero, so a seed of 0 would give −1 on every draw.
    durum ^= durum << 13;
    durum ^= durum >> 17;
    durum ^= durum << 5;
    return float(2.0 * double(durum) / 4294967296.0 - 1.0);
}

std::vector<float> SentezSlam()
{
    std::uint32_t s = 12345;
    std::vector<float> d(13'230);
    for (int i = 0; i < std::ssize(d); ++i) {
        const float t = Zaman(i);
        const float govde =
            std::sin(tau2 * 50 * t) * std::exp(-6 * t) + std::sin(tau2 * 80 * t) * std::exp(-9 * t);
        const float dip = std::sin(tau2 * 34 * t) * std::exp(-4 * t);
        const float catlak = std::exp(-32 * t) * Rnd(s);
        d[i] = Kirp(0.7f * govde + 0.6f * dip + 0.5f * catlak);
    }
    return d;
}

std::vector<float> SentezCeset()
{
    std::uint32_t s = 999;
    std::vector<float> d(11'025);
    float y = 0;
    for (int i = 0; i < std::ssize(d); ++i) {
        const float t = Zaman(i);
        y += std::clamp(t + 0.25f, 0.0f, 1.0f) * (Rnd(s) - y);
        // At one cycle a second the sine is an envelope, not a tone: 0 at the start, 1 at 0.25 s,
        // 0 again at 0.5 s. A longer clip would run into its negative half and swell again.
        d[i] = 0.8f * std::sin(tau2 * t) * y;
    }
    return d;
}

std::vector<float> SentezKusmuk()
{
    std::uint32_t s = 4242;
    std::vector<float> d(17'640);
    float y = 0;
    for (int i = 0; i < std::ssize(d); ++i) {
        const float t = Zaman(i);
        y = 0.6f * y + 0.4f * Rnd(s);
        const float gurul =
            0.4f * std::sin(tau2 * 90 * t) * (0.4f + 0.4f * std::sin(tau2 * 13 * t));
        // The 0.8 is the clip's length, 17,640 samples at 22,050 a second, and has to change with
        // it for the fall to end at half strength.
        const float zarf = std::min(1.0f, 20 * t) * (1 - 0.5f * t / 0.8f);
        d[i] = Kirp(zarf * (gurul + 0.7f * y));
    }
    return d;
}

std::vector<float> SentezCiglik()
{
    constexpr float sure = 1.6f;
    std::uint32_t s = 777;
    std::vector<float> d(35'280);
    float c1 = 0, c2 = 0, f1 = 0, f2 = 0, f3 = 0;
    const auto testere = [](float faz) { return std::fmod(faz, tau2) / pi - 1; };
    for (int i = 0; i < std::ssize(d); ++i) {
        const float t = Zaman(i);
        const float f = t / sure;
        const float e = std::clamp(f, 0.0f, 1.0f);
        // Climbs from 160 to 300 Hz in the first fifth, then sinks to 110: at f = 0.6 it is 300 −
        // 190 × 0.5 = 205.
        const float p = f < 0.2f ? 160 + 140 * std::min(f / 0.2f, 1.0f)
                                 : 300 - 190 * std::min((f - 0.2f) / 0.8f, 1.0f);
        const float u = 2 * Rnd(s) - 1;
        const float w = 2 * Rnd(s) - 1;
        c1 = 0.9f * c1 + 0.1f * u;
        c2 = 0.6f * c2 + 0.4f * w;
        const float v = p * (1 + 0.05f * c1);
        // The phases are summed step by step because v changes with each sample; a sine of v times
        // t would jump whenever the pitch moved.
        f1 += tau2 * (v / 2) / ornekHizi;
        f2 += tau2 * v / ornekHizi;
        f3 += tau2 * (v / 4) / ornekHizi;
        const float ton = 0.3f * std::sin(1.5f * f2) + 0.15f * std::sin(2.3f * f2) +
                          0.85f * std::sin(f1) + 0.55f * std::sin(f3) + 0.45f * testere(f2) +
                          (0.15f + 0.35f * e) * testere(f1);
        const float am = 1 + (0.12f + 0.28f * e) * c2;
        const float zarf = std::min(30 * t, 1.0f) * (1 - 0.8f * std::min(f * f, 1.0f));
        const float nefes = 0.1f * (2 * Rnd(s) - 1);
        d[i] = 0.95f * std::tanh(zarf * (1.7f * am * ton + zarf * nefes));
    }
    return d;
}

void Kaydet()
{
    Ekle("Ses/Boss/Mutant/Slam", "BossSlam", SentezSlam);
    Ekle("Ses/Boss/Mutant/Ciglik", "BossCiglik", SentezCiglik);
    Ekle("Ses/Boss/Mutant/Ceset", "BossCeset", SentezCeset);
    Ekle("Ses/Boss/Mutant/Kusmuk", "BossKusmuk", SentezKusmuk);
}

}  // namespace mutantSesleri
