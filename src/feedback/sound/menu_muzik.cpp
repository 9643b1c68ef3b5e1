#include "feedback/sound/menu_muzik.h"

#include "feedback/sound/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/prefs.h"

float MenuMuzik::MenuMuzikVol()
{
    return clamp01(prefs::getFloat("ZIVO_MenuMuzikVol", 1));
}

void MenuMuzik::onStart()
{
    kaynak = object()->getOrAdd<AudioSource>();
    kaynak->loop = true;
    kaynak->priority = 140;
    kaynak->volume = 0;
    kaynak->play(parca);
    startedAt = clocks::realNow();
}

void MenuMuzik::onUpdate()
{
    const Ref<AudioManager> manager = AudioManager::Instance();
    const float master = manager ? manager->masterVolume : prefs::getFloat("masterVolume", 1);
    const float fade =
        girisSuresi > 0 ? ease::smooth((clocks::realNow() - startedAt) / girisSuresi) : 1;
    kaynak->volume = master * MenuMuzikVol() * tabanSes * fade;
}
