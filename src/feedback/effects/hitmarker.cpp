/*
 * Marks a hit with four ticks round one UI node, which shrink to normal size as they fade, along
 * with a sound and a vibration. The widgets are held in references shared by the whole file; they
 * are built at the first hit that finds a "Canvas", and again once the node is gone. A new hit
 * stops the running fade before it starts its own, since both would write to the same images.
 */
#include "feedback/effects/hitmarker.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/sound/cila_runner.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/titresim.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/builder.h"

namespace {

struct MarkStyle {
    Color color;
    float duration;
    float startScale;
    float tickVolume;
    int vibrationMs;
};

constexpr MarkStyle bodyHit{.color = colors::white,
                            .duration = 0.14f,
                            .startScale = 1.25f,
                            .tickVolume = 0.6f,
                            .vibrationMs = 16};
constexpr MarkStyle headshot{.color = {1, 0.85f, 0.25f},
                             .duration = 0.2f,
                             .startScale = 1.9f,
                             .tickVolume = 0.8f,
                             .vibrationMs = 22};
constexpr MarkStyle killingHit{.color = {1, 0.25f, 0.2f},
                               .duration = 0.22f,
                               .startScale = 1.5f,
                               .tickVolume = 0.9f,
                               .vibrationMs = 28};
constexpr int vibrationStrength = 150;

Ref<UiRect> kok;
std::array<Ref<Image>, 4> cizgiler;
Ref<AudioSource> ses;
SequenceHandle co;

void build(Ref<Object> canvas)
{
    kok = ui::node(canvas, "Hitmarker").size(60, 60);
    for (int i = 0; i < countOf(cizgiler); ++i) {
        // The angles are 45, 135, 225 and 315 degrees, so the ticks form an X. Turning the offset
        // by the same angle keeps each tick pointing at the centre.
        const float angle = 90 * float(i) + 45;
        cizgiler[i] = ui::image(kok, fmt::format("c{}", i), Color::grey(1, 0))
                          .size(3.5f, 13)
                          .at(Vec2(euler(0, 0, angle) * Vec3(0, 15, 0)))
                          .angle(angle)
                          .untouchable();
    }
    ses = kok->object()->add<AudioSource>();
}

Sequence pop(MarkStyle style)
{
    co_await realTween(style.duration, [&](float t) {
        // The fade runs on another object, so the node can vanish before it ends.
        if (!kok)
            return;
        kok->setScale(lerp(style.startScale, 1, t));
        for (const Ref<Image>& line : cizgiler)
            line->color = style.color.withAlpha(1 - t);
    });
}

}  // namespace

void Hitmarker::Goster(bool kill, bool kafa)
{
    if (kill)
        SonKill = clocks::realNow();
    if (!kok) {
        const Ref<Object> canvas = findObject("Canvas");
        if (!canvas)
            return;
        build(canvas);
    }

    const MarkStyle& hit = kafa ? headshot : bodyHit;
    // A kill outranks a headshot in style but not in pitch: a killing headshot is red, yet keeps
    // the high 1.3 to 1.4.
    const MarkStyle& style = kill ? killingHit : hit;
    co.stop();
    co = CilaRunner::I()->start(pop(style));
    ses->pitch = kafa ? effects::dice().range(1.3f, 1.4f) : effects::dice().range(0.96f, 1.04f);
    ses->playOneShot(kill ? CilaSes::KillTik() : CilaSes::Tik(), style.tickVolume);
    Titresim::Titret(style.vibrationMs, vibrationStrength);
}
