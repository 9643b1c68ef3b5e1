/*
 * Changes the mood once, when the player enters the trigger. GirisAkis freezes the enemies, slows
 * the player and starts the sound fades side by side, then raises the leaves itself. Sustur takes
 * back the sounds and the slowing, while thawing is a separate call that works from the list the
 * freeze filled.
 */
#include "campaign/chapter3/torii_koridoru.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/muzik_sistemi.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/player_rules.h"

namespace {

constexpr std::string_view susturmaSebebi = "torii";
constexpr float enCokRuzgar = 55;  ///< Particles a second, once the wind is up.

/// A looping source, heard alike everywhere, silent until it is faded in. The music's object is
/// named as music, so that the sound mix leaves its level to the corridor.
Ref<AudioSource> sessizKaynak(Ref<Object> sahip, std::string ad, Shared<AudioClip> klip)
{
    const Ref<AudioSource> kaynak = Object::create(std::move(ad), sahip)->add<AudioSource>();
    kaynak->clip = std::move(klip);
    kaynak->loop = true;
    kaynak->spatialBlend = 0;
    kaynak->volume = 0;
    return kaynak;
}

}  // namespace

float ToriiKoridoru::RuzgarOrani(float t, float sure)
{
    // A rise without length counts as finished, which also avoids dividing by zero. One second
    // into a rise of two gives 27.5 particles.
    return clamp01(sure > 0 ? t / sure : 1) * enCokRuzgar;
}

void ToriiKoridoru::onCreate()
{
    if (const Ref<Collider> alan = get<Collider>())
        alan->setTrigger(true);
    muzikSrc = sessizKaynak(object(), "KoridorMuzik", koridorMuzik);
    ruzgarSrc = sessizKaynak(object(), "KoridorRuzgari", ruzgarSes);
    SesKarisimi::OyunlaDurur(ruzgarSrc);
}

void ToriiKoridoru::onTriggerEnter(Collider& other)
{
    // Nothing here resets the flag, so walking in again does nothing.
    if (tetiklendi || !player_rules::isPlayer(other))
        return;
    tetiklendi = true;
    start(GirisAkis());
}

Sequence ToriiKoridoru::GirisAkis()
{
    if (dusmanlariDondur)
        DusmanlariDondur();
    OyuncuHiziAyarla(oyuncuYavaslama);
    // Sustur passes the same key with false to withdraw this request.
    if (MusicManager::Instance)
        MusicManager::Instance->Sustur(susturmaSebebi, true);
    // The setting is read once, so the targets stay fixed during the rise: at 0.8 the music climbs
    // to 0.8 * 0.55 = 0.44.
    const float v = MuzikSistemi::DuyulanMuzikVol();
    if (koridorMuzik && muzikSrc) {
        muzikSrc->play();
        start(SesGecis(muzikSrc, v * muzikSes, gecisSure));
    }
    if (ruzgarSes && ruzgarSrc) {
        ruzgarSrc->play();
        start(SesGecis(ruzgarSrc, v * ruzgarSiddet, 0.7f * gecisSure));
    }
    if (!ruzgar)
        co_return;
    ruzgar->settings.rate = 0;
    ruzgar->play();
    const float sure = gecisSure;
    // The tween hands over a share from 0 to 1, which becomes seconds again for RuzgarOrani.
    co_await tween(sure, [this, sure](float t) {
        if (ruzgar)
            ruzgar->settings.rate = RuzgarOrani(t * sure, sure);
    });
}

void ToriiKoridoru::DusmanlariDondur()
{
    donanlar.clear();
    for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>()) {
        // An enemy already switched off stays out of the list, so thawing won't wake it.
        if (!dusman->isEnabled())
            continue;
        const Ref<HealthSystem> can = dusman->get<HealthSystem>();
        if (can && can->currentHealth <= 0)
            continue;
        dusman->setEnabled(false);
        donanlar.push_back(dusman);
        // The agent is a component of its own and could carry on with the brain off, so it is
        // halted and its leftover speed cleared.
        if (const Ref<NavAgent> ajan = dusman->get<NavAgent>();
            ajan && ajan->isEnabled() && ajan->isOnMesh()) {
            ajan->isStopped = true;
            ajan->setVelocity(Vec3(0));
        }
        if (const Ref<Animator> anim = dusman->getInChildren<Animator>())
            anim->setFloat("Speed", 0);
    }
}

void ToriiKoridoru::DusmanlariCoz()
{
    for (const Ref<EnemyAI>& dusman : donanlar) {
        // An enemy may have been destroyed while frozen.
        if (!dusman)
            continue;
        dusman->setEnabled(true);
        if (const Ref<NavAgent> ajan = dusman->get<NavAgent>();
            ajan && ajan->isEnabled() && ajan->isOnMesh())
            ajan->isStopped = false;
    }
    donanlar.clear();
}

void ToriiKoridoru::OyuncuHiziAyarla(float carpan)
{
    if (!oyuncu) {
        const Ref<Object> kisi = findByTag("Player");
        oyuncu = kisi ? kisi->get<PlayerController>() : Ref<PlayerController>();
        if (!oyuncu)
            return;
    }
    // Negative means not yet taken. It is read once because moveSpeed is scaled afterwards: 5
    // slows to 3.1, and a factor of 1 must lead back to 5.
    if (oyuncuTabanHiz < 0)
        oyuncuTabanHiz = oyuncu->moveSpeed;
    // An older easing would go on writing the same speed.
    hizAkisi.stop();
    hizAkisi = start(HizGecis(oyuncuTabanHiz * carpan, yavaslamaSuresi));
}

Sequence ToriiKoridoru::HizGecis(float hedef, float sure)
{
    if (!oyuncu)
        co_return;
    const float bas = oyuncu->moveSpeed;
    co_await tween(sure, [this, bas, hedef](float t) {
        if (oyuncu)
            oyuncu->moveSpeed = lerp(bas, hedef, ease::smooth(t));
    });
    if (oyuncu)
        oyuncu->moveSpeed = hedef;
}

void ToriiKoridoru::SesSeviyesi(const Ref<AudioSource>& src, float seviye)
{
    // The music keeps its own level; the wind's goes through the mix, which owns it.
    if (src == ruzgarSrc)
        SesKarisimi::HavuzSeviyesiAyarla(src, seviye);
    src->volume = seviye;
}

// `src` is taken by value because the sequence outlives the call that started it. The fade begins
// at the source's present volume.
Sequence ToriiKoridoru::SesGecis(Ref<AudioSource> src, float hedef, float sure)
{
    if (!src)
        co_return;
    const float bas = src->volume;
    co_await tween(sure, [&](float t) {
        if (src)
            SesSeviyesi(src, lerp(bas, hedef, t));
    });
    if (src)
        SesSeviyesi(src, hedef);
}

void ToriiKoridoru::Sustur(float sure)
{
    start(SesGecis(muzikSrc, 0, sure));
    start(SesGecis(ruzgarSrc, 0, sure));
    if (MusicManager::Instance)
        MusicManager::Instance->Sustur(susturmaSebebi, false);
    OyuncuHiziAyarla(1);
}
