/*
 * Turns two rings against each other round its object and strikes the enemies inside at a fixed
 * interval. The radius is worked out afresh from seviye each frame, so a new level needs no
 * further call. The hum plays from a source added to the same object, which may outlive this
 * component, so onDestroy takes the source away.
 */
#include "endless/autoweapons/oto_aura.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_denge.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/audio/audio_source.h"

namespace {

/// Fixed: the fire rate raises the damage instead.
constexpr float tickInterval = 0.6f;
/// Over the ground, the outer ring a little above the inner.
constexpr float outerLift = 0.12f;
constexpr float innerLift = 0.11f;

}  // namespace

void OtoAura::onStart()
{
    HalkaKur();
    DonguKur();
}

void OtoAura::onUpdate()
{
    // At level 3 this is 3.7 times the bounded area. The strike below uses it as it is, since the
    // pulse only changes how the rings look.
    const float radius = (2.2f + 0.5f * seviye) * oto::boundedArea();
    const float pulse = std::sin(1.9f * clocks::now());
    // The pulse has opposite signs in the two rings, so the inner one shrinks while the outer one
    // swells.
    oto::setRadius(*halka, radius * (1 + 0.025f * pulse));
    oto::setRadius(*ic, 0.58f * radius * (1 - 0.03f * pulse));
    halka->rotateLocal(euler(0, 26 * clocks::delta(), 0));
    ic->rotateLocal(euler(0, -41 * clocks::delta(), 0));
    // Follows the sizing and turning, so that the rings are laid out in the pose they have in this
    // frame.
    oto::layOnGround(*halka, outerLift);
    oto::layOnGround(*ic, innerLift);

    if (!oto::tick(tikSayac, tickInterval))
        return;
    const oto::Area area{.center = position(),
                         .radius = radius,
                         .slots = 32,
                         .cap = SonsuzDenge::AlanHedefTavani(seviye)};
    // The fire rate multiplies the finished damage: if oto::damage gives 18, a rate of 1.5 makes
    // each tick 27.
    oto::strike("aura", area, roundToInt(oto::fireRate() * oto::damage(4 * seviye + 6)));
}

void OtoAura::onDestroy()
{
    destroy(auraKaynak);
}

void OtoAura::HalkaKur()
{
    halka = effectShape(oto::bendable(OtoMesh::Halka(0.86f, 0.055f)),
                        OtoMat::Toplayici({0.42f, 0.62f, 0.85f}, 0),
                        {.name = "AuraHalka", .parent = object(), .position = {0, 0.06f, 0}});
    ic = effectShape(oto::bendable(OtoMesh::Halka(0.9f, 0.04f)),
                     OtoMat::Toplayici({0.2f, 0.32f, 0.5f}, 0),
                     {.name = "AuraIcHalka", .parent = object(), .position = {0, 0.05f, 0}});
}

void OtoAura::DonguKur()
{
    const Shared<AudioClip> hum = SonsuzSes::AuraDonguKlibi();
    // Without a clip no source is added, and the aura works in silence.
    if (!hum)
        return;
    auraKaynak = object()->add<AudioSource>();
    auraKaynak->loop = true;
    auraKaynak->volume = 0.28f;
    auraKaynak->play(hum);
    SesKarisimi::OyunlaDurur(auraKaynak);
}
