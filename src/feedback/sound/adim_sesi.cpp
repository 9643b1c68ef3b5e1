/*
 * Turns the distance the character covers on the ground into footsteps. onUpdate tells apart air,
 * landing, walking and standing; Walk fills up the stride, and PlayStep chooses a clip from the
 * set that SurfaceBelow finds. That set is remembered for a short while, so the ground is not
 * probed at every step.
 */
#include "feedback/sound/adim_sesi.h"

#include "feedback/effects/effect_kit.h"
#include "platform/core/text.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

using effects::dice;

namespace {

constexpr float slowestWalk = 0.6f;
constexpr float surfaceInterval = 0.25f;

/// The lower-case names of the ground's object and material; empty in mid-air.
std::string groundNames(Vec3 feet)
{
    // Starts 0.4 above the feet, so that the ray doesn't begin in the floor, and ends 1.8 below
    // them.
    const auto hit =
        physics::raycast(feet + axis::up * 0.4f, axis::down, 2.2f,
                         layers::allBut(layers::player, layers::enemy), Triggers::Ignore);
    if (!hit)
        return {};
    std::string names = hit->object()->name;
    if (const Ref<Renderer> renderer = hit->collider->get<Renderer>();
        renderer && renderer->material())
        names += ' ' + renderer->material()->name;
    return text::toLower(names);
}

}  // namespace

void AdimSesi::onCreate()
{
    cc = get<CharacterController>();
    kaynak = object()->add<AudioSource>();
    kaynak->priority = 200;
    // Without this the first update would measure from the origin.
    oncekiPoz = position();
}

void AdimSesi::onUpdate()
{
    if (!cc || !cc->isEnabled())
        return;
    zeminSayac -= clocks::delta();
    // The old position is replaced in the air too, so a jump's distance isn't counted on landing.
    const float walked = flatDistance(position(), std::exchange(oncekiPoz, position()));
    if (!cc->isGrounded()) {
        birikenMesafe = 0;
        havadaydi = true;
    } else if (std::exchange(havadaydi, false)) {
        PlayStep(1.15f, 0.92f);
    } else if (clocks::delta() > 0 && walked / clocks::delta() >= slowestWalk) {
        Walk(walked);
    } else {
        // Standing drains the stride by 1 per second, so small shuffles don't add up to a step.
        birikenMesafe = std::max(0.0f, birikenMesafe - clocks::delta());
    }
}

void AdimSesi::Walk(float walked)
{
    const bool running = walked / clocks::delta() > kosEsigi;
    const float stride = running ? kosAdimBoyu : yuruAdimBoyu;
    birikenMesafe += walked;
    if (birikenMesafe >= stride) {
        // The surplus carries over: 1.20 walked with a stride of 1.15 leaves 0.05.
        birikenMesafe -= stride;
        PlayStep(running ? 1 : 0.78f, running ? 1 : 1.04f);
    }
}

// The first match wins, so "ahsap_basamak" is wood although "basamak" is listed under stone.
AdimSesi::Surface AdimSesi::SurfaceBelow() const
{
    using text::containsAny;
    const std::string names = groundNames(position());
    if (containsAny(names, {"hali", "carpet", "kilim"}))
        return &AdimSesi::hali;
    if (containsAny(names, {"ahsap", "wood", "tahta", "plank", "parke", "kopru", "bambu"}))
        return &AdimSesi::ahsap;
    if (containsAny(names, {"kul", "ayzemin", "ay_zemin", "toprak", "cakil", "kum", "dirt", "ash",
                            "gravel"}))
        return &AdimSesi::toprak;
    if (containsAny(names, {"tas", "basamak", "stone", "kaya", "rock"}))
        return &AdimSesi::tas;
    return &AdimSesi::fayans;
}

void AdimSesi::PlayStep(float level, float pitch)
{
    if (zeminSayac <= 0) {
        zeminSayac = surfaceInterval;
        sonZemin = SurfaceBelow();
    }
    const Clips& clips = (this->*sonZemin).empty() ? fayans : this->*sonZemin;
    if (clips.empty())
        return;
    const int drawn = dice().rangeInt(0, countOf(clips));
    // A repeated draw moves on to the next clip, wrapping at the end; a set of one still repeats.
    sonIndeks = drawn == sonIndeks ? (drawn + 1) % countOf(clips) : drawn;
    kaynak->pitch = pitch + dice().range(-perdeSapma, perdeSapma);
    kaynak->playOneShot(clips[sonIndeks], ses * level * dice().range(0.88f, 1));
}
