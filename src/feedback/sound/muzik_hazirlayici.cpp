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
    if (!basladi && (!oyuncu || distance(oyuncu->position(), position()) > mesafe))
        return;
    basladi = true;
    // One at a time: a song's making holds several times what the song will, and two at once would
    // hold both.
    for (const Shared<AudioClip>& sarki : sarkilar) {
        if (sarki->isMade())
            continue;
        sarki->makeAside();
        if (sarki->isBeingMadeAside())
            return;
    }
    setEnabled(false);
}
