/*
 * Builds a flame jet on a child object of the muzzle, from two particle emitters, a point light
 * and a looping sound, and drives them all from one switch. `Olustur` runs `Kur` first, since
 * `Ates` and `onUpdate` use what it makes without checking. `Ates` switches the emitters at once
 * and starts the sound, while `onUpdate` moves light and volume towards their targets and stops
 * the sound once it has faded.
 */
#include "player/alev_puskurtucu.h"

#include "feedback/effects/efektler.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"

namespace {

constexpr float OMUR = 0.72f;       ///< Of a flame, in seconds.
constexpr float YAVASLAMA = 0.72f;  ///< Its mean speed, as a share of its first.
constexpr float enKisaMenzil = 2;
constexpr float isikSiddeti = 3.4f;
constexpr float sesSeviyesi = 0.5f;

// The first speed is set so that a flame covers 0.8 of the range in its lifetime: for a range of
// 10, 8 / (0.72 * 0.72) is about 15.4. `YAVASLAMA` must therefore follow `speedOverLife`. About
// 300 * 0.72 = 216 flames live at once, which has to stay below `maxParticles`.
ParticleSettings KoniAyarlari(float menzil)
{
    return {.duration = 1,
            .worldSpace = true,
            .maxParticles = 240,
            .lifetime = OMUR,
            .speed = menzil * 0.8f / (OMUR * YAVASLAMA),
            .size = {0.24f, 0.42f},
            .roll = {0, 360},
            .gravity = -0.012f,
            .rate = 300,
            .shape = EmitterShape::cone(5.5f, 0.05f),
            .speedOverLife = {{0, 1}, {0.55f, 0.8f}, {1, 0.34f}},
            .drift = {.y = 2.2f, .overLife = {{0, 0}, {0.45f, 0.35f}, {1, 1}}},
            .noise = {.strength = 0.85f, .frequency = 0.5f, .scrollSpeed = 1.3f},
            .colorOverLife =
                {.colorKeys = {{0, {1, 0.74f, 0.26f}},
                               {0.14f, {1, 0.6f, 0.15f}},
                               {0.42f, {1, 0.38f, 0.06f}},
                               {0.72f, {0.88f, 0.18f, 0.02f}},
                               {1, {0.55f, 0.08f, 0.01f}}},
                 .alphaKeys = {{0, 0}, {0.08f, 0.42f}, {0.34f, 0.36f}, {0.66f, 0.16f}, {0.9f, 0}}},
            .sizeOverLife = {{0, 3.1f * 0.34f}, {0.35f, 3.1f * 0.72f}, {1, 3.1f}},
            .spin = {-2.6f * radToDeg, 2.6f * radToDeg},
            .collision = ParticleCollision{.mask = layers::allBut(layers::player),
                                           .dampen = 0.62f,
                                           .bounce = 0.12f,
                                           .lifetimeLoss = 0.3f,
                                           .radiusScale = 0.6f},
            .stretch = ParticleStretch{.velocityScale = 0.01f, .lengthScale = 1.25f}};
}

// The core ignores the gun's range: 18 * 0.16 carries it about 2.9 units.
ParticleSettings CekirdekAyarlari()
{
    return {.duration = 1,
            .worldSpace = true,
            .maxParticles = 30,
            .lifetime = 0.16f,
            .speed = 18,
            .size = {0.035f, 0.075f},
            .rate = 70,
            .shape = EmitterShape::cone(2.2f, 0.03f),
            .colorOverLife = {.colorKeys = {{0, {1, 1, 0.96f}},
                                            {0.45f, {1, 0.94f, 0.62f}},
                                            {1, {1, 0.68f, 0.2f}}},
                              .alphaKeys = {{0, 0.95f}, {0.5f, 0.8f}, {1, 0}}},
            .sizeOverLife = {{0, 0.5f}, {1, 0.15f}},
            .stretch = ParticleStretch{.velocityScale = 0.012f, .lengthScale = 1.6f}};
}

}  // namespace

Ref<AlevPuskurtucu> AlevPuskurtucu::Olustur(Ref<Object> namlu, Color renk, float silahMenzili)
{
    return Object::create("AlevPuskurtucu", namlu)->add<AlevPuskurtucu>([&](AlevPuskurtucu& yeni) {
        yeni.Kur(renk, silahMenzili);
    });
}

void AlevPuskurtucu::Kur(Color renk, float silahMenzili)
{
    const float menzil = std::max(enKisaMenzil, silahMenzili);
    alev = createParticles("Koni", object(), Efektler::YumusakMat(false), KoniAyarlari(menzil));
    alev->sortBias = -25;
    cekirdek =
        createParticles("Cekirdek", object(), Efektler::YumusakMat(true), CekirdekAyarlari());
    cekirdek->sortBias = -26;
    alev->emitting = cekirdek->emitting = false;

    // `renk` tints the light alone; the flames have fixed colours. It starts dark, and `onUpdate`
    // raises it.
    isik = addPointLight(Object::create("AlevIsik", object()), renk, 0, menzil * 0.6f);
    isik->object()->setLocalPosition({0, 0, 0.35f});

    ses = object()->add<AudioSource>();
    ses->loop = true;
    ses->volume = 0;
    ses->priority = 150;
}

void AlevPuskurtucu::NamluDegistir(Ref<Object> yeniNamlu)
{
    object()->setParent(yeniNamlu, Keep::LocalPose);
    object()->setLocalPose(Vec3(0), Quat());
}

void AlevPuskurtucu::SesAta(Shared<AudioClip> klip)
{
    if (ses && klip)
        ses->clip = std::move(klip);
}

void AlevPuskurtucu::Ates(bool durum)
{
    // Repeating the present state does nothing, so holding the trigger does not restart the
    // emitters.
    if (std::exchange(acik, durum) == durum)
        return;
    alev->emitting = cekirdek->emitting = durum;
    if (!durum)
        return;
    alev->play();
    cekirdek->play();
    // When relit during the fade, the loop is still playing and simply swells again.
    if (ses->clip && !ses->isPlaying())
        ses->play();
}

void AlevPuskurtucu::onUpdate()
{
    // A delta of 0 mutes the source below but keeps `sesSuanki`, so the sound returns at its old
    // level.
    const float dt = clocks::delta();
    if (acik) {
        // The steps are per second: the light needs about 0.15 s to reach 3.4 and 0.38 s to die,
        // the sound 0.11 s and 0.23 s.
        isikSuanki = moveTowards(isikSuanki, isikSiddeti, 22 * dt);
        sesSuanki = moveTowards(sesSuanki, sesSeviyesi, 4.5f * dt);
    } else {
        isikSuanki = moveTowards(isikSuanki, 0, 9 * dt);
        sesSuanki = moveTowards(sesSuanki, 0, 2.2f * dt);
    }
    // The flicker is not stored in `isikSuanki`, so the fade stays smooth.
    isik->intensity = isikSuanki * (acik ? rng().range(0.78f, 1.22f) : 1);
    ses->pitch = acik ? rng().range(0.94f, 1.04f) : 1;
    // The mix overwrites every source's volume, so the fade has to go through it.
    SesKarisimi::HavuzSeviyesiAyarla(ses, dt > 0 ? sesSuanki : 0);
    if (!acik && sesSuanki <= 0.001f)
        ses->stop();
}

void AlevPuskurtucu::onDisable()
{
    // Updates end with the component, so no fade could finish; all is cut to zero here. Clearing
    // `acik` lets the next `Ates(true)` count as a change.
    Ates(false);
    isik->intensity = isikSuanki = sesSuanki = 0;
    ses->stop();
}
