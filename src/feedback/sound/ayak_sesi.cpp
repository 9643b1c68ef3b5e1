/*
 * Plays a footstep for every 2.1 units walked on the ground, measured from the change in flat
 * position between frames.
 */
#include "feedback/sound/ayak_sesi.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/sound/cila_ses.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"

namespace {

constexpr float slowestWalk = 1.2f;
constexpr float stride = 2.1f;

}  // namespace

void AyakSesi::onStart()
{
    cc = get<CharacterController>();
    src = object()->add<AudioSource>();
    src->volume = 0.85f;
    sonPoz = position();
}

void AyakSesi::onUpdate()
{
    const float walked = flatDistance(position(), std::exchange(sonPoz, position()));
    // The old position is already replaced here, so distance covered in the air or too slowly is
    // dropped, not saved up for the next step. The floor of 0.001 keeps a paused clock from
    // dividing by zero.
    if (!cc || !cc->isGrounded() || walked / std::max(0.001f, clocks::delta()) < slowestWalk)
        return;
    mesafe += walked;
    if (mesafe < stride)
        return;
    mesafe = 0;
    src->pitch = effects::dice().range(0.92f, 1.08f);
    src->playOneShot(CilaSes::Adim(++sayac), 0.95f);
}
