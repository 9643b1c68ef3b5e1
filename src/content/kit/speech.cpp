#include "content/kit/speech.h"

#include "platform/core/text.h"

#include <array>
#include <charconv>
#include <span>
#include <string>
#include <vector>

namespace sfx {
namespace {

/// How one sound of speech is made.
struct Phone {
    std::string_view name;
    std::array<float, 3> formants;  ///< The mouth's resonances, in hertz.
    float voice;                    ///< Level of the buzzing throat.
    float noise;                    ///< Level of the hiss.
    float noiseHz;                  ///< Where the hiss is loudest.
    float seconds;
    float closure = 0;       ///< A stop: silence this long before its burst.
    bool aspirated = false;  ///< Its hiss goes through the mouth, as in "h".
};

constexpr Phone phones[] = {
    {"a", {730, 1090, 2440}, 1, 0, 0, 0.13f},
    {"ae", {660, 1720, 2410}, 1, 0, 0, 0.13f},
    {"e", {530, 1840, 2480}, 1, 0, 0, 0.11f},
    {"i", {290, 2250, 3000}, 1, 0, 0, 0.11f},
    {"ih", {400, 1920, 2560}, 1, 0, 0, 0.08f},
    {"o", {570, 840, 2410}, 1, 0, 0, 0.13f},
    {"u", {310, 870, 2240}, 1, 0, 0, 0.12f},
    {"uh", {640, 1190, 2390}, 1, 0, 0, 0.09f},
    {"ax", {500, 1450, 2500}, 0.9f, 0, 0, 0.06f},
    {"er", {480, 1350, 1700}, 0.95f, 0, 0, 0.12f},
    {"m", {280, 1000, 2200}, 0.45f, 0, 0, 0.07f},
    {"n", {280, 1650, 2600}, 0.45f, 0, 0, 0.06f},
    {"r", {420, 1250, 1600}, 0.7f, 0, 0, 0.06f},
    {"l", {360, 1050, 2700}, 0.7f, 0, 0, 0.06f},
    {"w", {300, 650, 2200}, 0.6f, 0, 0, 0.06f},
    {"y", {280, 2200, 2950}, 0.6f, 0, 0, 0.05f},
    {"z", {280, 1700, 2600}, 0.3f, 0.5f, 5200, 0.1f},
    {"v", {300, 1100, 2300}, 0.4f, 0.25f, 3600, 0.07f},
    {"dh", {300, 1500, 2600}, 0.45f, 0.18f, 4500, 0.05f},
    {"f", {400, 1300, 2500}, 0, 0.32f, 4200, 0.11f},
    {"s", {400, 1700, 2600}, 0, 0.6f, 6200, 0.11f},
    {"th", {400, 1500, 2600}, 0, 0.2f, 4800, 0.09f},
    {"h", {500, 1450, 2500}, 0, 0.45f, 1500, 0.06f, 0, true},
    {"p", {400, 1000, 2300}, 0, 0.5f, 1400, 0.03f, 0.06f, true},
    {"t", {400, 1700, 2600}, 0, 0.55f, 4200, 0.035f, 0.05f, true},
    {"k", {400, 1900, 2500}, 0, 0.55f, 2400, 0.04f, 0.055f, true},
    {"b", {300, 900, 2300}, 0.4f, 0.25f, 1200, 0.02f, 0.05f},
    {"d", {300, 1700, 2600}, 0.4f, 0.3f, 3800, 0.02f, 0.045f},
    {"g", {300, 1900, 2500}, 0.4f, 0.3f, 2200, 0.025f, 0.05f},
};

constexpr float breakSeconds = 0.18f;
constexpr float stressLength = 1.25f;
constexpr float stressPitch = 1.14f;

/// One sound of the line, placed in time.
struct Step {
    const Phone* phone = nullptr;  ///< None for silence.
    float start = 0;
    float seconds = 0;
    float pitch = 1;
};

const Phone& phoneNamed(std::string_view name)
{
    for (const Phone& phone : phones)
        if (phone.name == name)
            return phone;
    throw std::invalid_argument(fmt::format("no speech sound \"{}\"", name));
}

float number(std::string_view digits)
{
    float value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

/// The script's sounds in time, with the pitch falling through each phrase.
std::vector<Step> schedule(std::string_view script)
{
    std::vector<Step> steps;
    float clock = 0;
    size_t phraseStart = 0;
    const auto endPhrase = [&] {
        const size_t count = steps.size() - phraseStart;
        for (size_t i = phraseStart; i < steps.size(); ++i)
            steps[i].pitch *=
                lerp(1.12f, 0.84f, float(i - phraseStart) / float(std::max<size_t>(count, 2) - 1));
        phraseStart = steps.size();
    };
    for (const std::string& word : text::split(script, ' ')) {
        if (word.empty())
            continue;
        if (word[0] == '@' || word == ".") {
            endPhrase();
            const float until = word == "." ? clock + breakSeconds : number(word.substr(1));
            steps.push_back({.start = clock, .seconds = std::max(0.0f, until - clock)});
            clock = std::max(clock, until);
            phraseStart = steps.size();
            continue;
        }
        const bool stressed = word[0] == '\'';
        std::string_view name = std::string_view(word).substr(stressed ? 1 : 0);
        float stretch = 1;
        if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
            stretch = number(name.substr(colon + 1));
            name = name.substr(0, colon);
        }
        const Phone& phone = phoneNamed(name);
        const float seconds =
            phone.closure + phone.seconds * stretch * (stressed ? stressLength : 1);
        steps.push_back({&phone, clock, seconds, stressed ? stressPitch : 1});
        clock += seconds;
    }
    endPhrase();
    return steps;
}

/// A two-pole resonance, retuned as the mouth moves.
class Resonance {
public:
    float operator()(float input, float hz, float bandwidth)
    {
        const float r = std::exp(-pi * bandwidth / sampleRate);
        const float b = 2 * r * std::cos(tau * hz / sampleRate);
        const float c = -r * r;
        const float out = (1 - b - c) * input + b * y1_ + c * y2_;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    float y1_ = 0;
    float y2_ = 0;
};

/// The parameters of the mouth and throat at one moment.
struct Shape {
    std::array<float, 3> formants{500, 1500, 2500};
    float voice = 0;
    float noise = 0;
    float noiseHz = 3000;
    float aspiration = 0;
    float pitch = 1;
};

Shape shapeAt(const Step& step, float t)
{
    Shape shape;
    if (!step.phone)
        return shape;
    const Phone& phone = *step.phone;
    shape.formants = phone.formants;
    shape.pitch = step.pitch;
    const float into = t - step.start;
    if (into < phone.closure) {
        // A voiced stop hums behind its closed lips.
        shape.voice = phone.voice * 0.25f;
        return shape;
    }
    const float burst = phone.closure > 0 ? std::exp(-(into - phone.closure) / 0.012f) : 1;
    shape.voice = phone.voice;
    (phone.aspirated ? shape.aspiration : shape.noise) = phone.noise * burst;
    shape.noiseHz = phone.noiseHz;
    return shape;
}

/// A throat and a mouth, sounded one sample at a time. Each parameter glides towards the shape
/// wanted, so that one sound runs into the next.
class Voice {
public:
    explicit Voice(const Speaker& speaker) : speaker_(speaker) {}

    /// Moves the mouth and throat a sample's way towards `target`.
    void glideTowards(const Shape& target, size_t sample)
    {
        constexpr float glide = 0.0035f;
        constexpr float levelGlide = 0.006f;
        for (int f = 0; f < 3; ++f)
            now_.formants[f] += (target.formants[f] / speaker_.size - now_.formants[f]) * glide;
        now_.voice += (target.voice - now_.voice) * levelGlide;
        now_.noise += (target.noise - now_.noise) * levelGlide * 2;
        now_.aspiration += (target.aspiration - now_.aspiration) * levelGlide * 2;
        now_.pitch += (target.pitch - now_.pitch) * 0.002f;
        if (sample % 16 == 0)
            hiss_.tune(target.noiseHz);
    }

    /// The next sample of the throat's buzz and breath through the mouth, as the lips give it out.
    float voiced()
    {
        jitter_ += (noise() - jitter_) * 0.012f;
        shimmer_ += (noise() - shimmer_) * 0.006f;
        const float flutter = speaker_.tremble * wander_(3.1f) + 0.15f * jitter_;
        const float hz = speaker_.hz * now_.pitch * (1 + flutter);
        const float buzz = glottis_(throat_(hz)) * (1 - speaker_.breath) * (1 + 2.5f * shimmer_) +
                           noise() * speaker_.breath;
        float voiced = buzz * now_.voice + noise() * now_.aspiration;
        constexpr std::array<float, 4> widths{90, 110, 170, 250};
        for (int f = 0; f < 3; ++f)
            voiced = mouth_[f](voiced, now_.formants[f], widths[f]);
        voiced = mouth_[3](voiced, 3400 / speaker_.size, widths[3]);
        // The lips radiate the highs more than the lows: without this lift the voice is muffled.
        const float radiated = voiced - 0.92f * lastVoiced_;
        lastVoiced_ = voiced;
        return radiated;
    }

    /// The next sample of the hiss, which passes the mouth by.
    float hissed() { return hiss_(noise()) * now_.noise; }

private:
    float noise()
    {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return float(int32_t(seed_)) * 0x1p-31f;
    }

    Speaker speaker_;
    synth::Oscillator throat_{Wave::Saw, sampleRate};
    synth::Oscillator wander_{Wave::Sine, sampleRate};
    synth::Filter glottis_{Pass::Low, sampleRate, 900};
    synth::Filter hiss_{Pass::Band, sampleRate, 3000, 1.6f};
    std::array<Resonance, 4> mouth_;
    uint32_t seed_ = 0x9e3779b9u;
    Shape now_;
    float lastVoiced_ = 0;
    // A throat never holds its pitch or its strength from one cycle to the next; a steady one
    // is what makes a synthetic voice sound like a machine.
    float jitter_ = 0;
    float shimmer_ = 0;
};

/// A slow measure of loudness, looking both ways so that it neither leads nor lags.
std::vector<float> loudness(std::span<const float> samples, float window)
{
    const float follow = 1 / (window * sampleRate);
    std::vector<float> power(samples.size());
    float level = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        power[i] = level += (samples[i] * samples[i] - level) * follow;
    level = 0;
    for (size_t i = samples.size(); i-- > 0;)
        power[i] = std::sqrt(level += (power[i] - level) * follow);
    return power;
}

/// Evens out the loudness of a line's sounds as a phone's small speaker plays them, which is
/// little below 500 Hz. A rounded vowel such as "u" has most of its strength down there, and
/// without this the words made of it are heard as their hiss. On a full speaker no sound is let
/// grow much beyond the line's own level.
void evenOut(std::vector<float>& samples)
{
    constexpr float window = 0.035f;
    constexpr float mostBoost = 5;
    constexpr float leastCut = 0.7f;
    constexpr float fullHeadroom = 1.6f;
    constexpr float smallSpeakerHz = 500;
    synth::Filter speaker(Pass::High, sampleRate, smallSpeakerHz);
    std::vector<float> small(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        small[i] = speaker(samples[i]);
    const std::vector<float> onPhone = loudness(small, window);
    const std::vector<float> onFull = loudness(samples, window);
    const float phoneTarget = std::ranges::max(onPhone) * 0.75f;
    const float fullTarget = std::ranges::max(onFull) * 0.75f * fullHeadroom;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Silence stays silence: nothing quieter than this is raised to the target.
        const float heard = std::max(onPhone[i], phoneTarget / mostBoost);
        const float roomLeft = fullTarget / std::max(onFull[i], fullTarget / mostBoost);
        samples[i] *= std::clamp(std::min(phoneTarget / heard, roomLeft), leastCut, mostBoost);
    }
}

}  // namespace

Sound speak(std::string_view script, const Speaker& speaker)
{
    const std::vector<Step> steps = schedule(script);
    const float length = steps.empty() ? 0 : steps.back().start + steps.back().seconds + 0.25f;
    Sound sound(length);
    Sound hissed(length);
    Voice voice(speaker);
    size_t step = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float t = float(i) / sampleRate;
        while (step + 1 < steps.size() && t >= steps[step + 1].start)
            ++step;
        const Shape target = step < steps.size() && t < steps[step].start + steps[step].seconds
                                 ? shapeAt(steps[step], t)
                                 : Shape{};
        voice.glideTowards(target, i);
        sound.samples[i] = voice.voiced();
        hissed.samples[i] = voice.hissed();
    }
    // The throat's path and the hiss differ in gain by far more than a voice's sounds do.
    evenOut(sound.samples);
    return sound.normalise().add(hissed, 0.9f).fade(0.01f, 0.05f).normalise();
}

}  // namespace sfx
