#include "feedback/sound/muzik_hazirlayici.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"

Ref<MuzikHazirlayici> MuzikHazirlayici::Ekle(Ref<Object> yer,
                                             std::vector<Shared<AudioClip>> sarkilar)
{
    std::erase(sarkilar, nullptr);
    return yer->add<MuzikHazirlayici>(
        [&](MuzikHazirlayici& it) { it.sarkilar = std::move(sarkilar); });
}

void MuzikHazirlayici::onUpdate()
{
    if (!oyuncu)
        oyuncu = findByTag("Player");
    if (!oyuncu || distance(oyuncu->position(), position()) > mesafe)
        return;
    for (const Shared<AudioClip>& sarki : sarkilar)
        sarki->makeAside();
    setEnabled(false);
}
