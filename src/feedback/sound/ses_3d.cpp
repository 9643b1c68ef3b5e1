/*
 * Plays one-shots at world points on a ring of twelve spatial voices kept across scene loads.
 * `Cal` drops what cannot be heard before it touches the pool, so the first audible sound is what
 * builds it. It then places, levels and pitches the chosen voice before starting it.
 */
#include "feedback/sound/ses_3d.h"

#include "feedback/sound/audio_manager.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"

namespace {

constexpr int havuzBoyutu = 12;
constexpr float tamSesMesafesi = 4;
constexpr float duyulmaMesafesi = 45;

Ref<Object> kok;
std::array<Ref<AudioSource>, havuzBoyutu> kaynaklar;
int sira = 0;

bool Duyulur(Vec3 poz)
{
    Ref<Component> dinleyici = audio::listener();
    if (!dinleyici)
        dinleyici = Camera::main();
    // With neither a listener nor a camera, every point counts as audible.
    return !dinleyici || distanceSquared(dinleyici->position(), poz) <= square(duyulmaMesafesi);
}

void Hazirla()
{
    if (kok)
        return;
    kok = Object::create("Ses3D_Havuz");
    kok->makePersistent();
    // A new pool takes its voices in turn from the first.
    sira = 0;
    for (int i = 0; i < havuzBoyutu; ++i) {
        kaynaklar[i] = Object::create(fmt::format("kaynak{}", i), kok)->add<AudioSource>();
        kaynaklar[i]->makeSpatial(tamSesMesafesi, duyulmaMesafesi);
        kaynaklar[i]->priority = havuzOnceligi;
    }
}

/// The first idle voice from the cursor on; when all are busy, the one at the cursor.
int SiradakiKaynak()
{
    for (int k = 0; k < havuzBoyutu; ++k) {
        const int i = (sira + k) % havuzBoyutu;
        if (kaynaklar[i] && !kaynaklar[i]->isPlaying())
            return i;
    }
    return sira;
}

}  // namespace

void Ses3D::Cal(Shared<AudioClip> klip, Vec3 poz, float ses, float pitch)
{
    if (!klip || !Duyulur(poz))
        return;
    Hazirla();
    const int secilen = SiradakiKaynak();
    // The cursor goes past the voice chosen: from 10, with 10 and 11 busy, voice 0 is taken and
    // the cursor becomes 1.
    sira = (secilen + 1) % havuzBoyutu;
    const Ref<AudioSource> kaynak = kaynaklar[secilen];
    if (!kaynak)
        return;
    kaynak->object()->setPosition(poz);
    // The level goes through the mix, which would overwrite a volume written here directly.
    SesKarisimi::HavuzSeviyesiAyarla(kaynak, ses);
    kaynak->pitch = pitch;
    kaynak->play(std::move(klip));
}
