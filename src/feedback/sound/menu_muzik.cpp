/*
 * Fades a looping track in from silence in real time. onCreate prepares the source at volume 0,
 * onStart gives it the track, and onUpdate sets its volume from the fade and the last settings
 * read.
 */
#include "feedback/sound/menu_muzik.h"

#include "feedback/sound/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/tween.h"
#include "platform/storage/prefs.h"

namespace {

constexpr std::string_view menuMuzikAnahtari = "ZIVO_MenuMuzikVol";
constexpr int menuOnceligi = 140;
/// A slider's change is heard this soon.
constexpr float okumaAraligi = 0.25f;

}  // namespace

float MenuMuzik::MenuMuzikVol()
{
    return prefs::getFloat(menuMuzikAnahtari, 1);
}

void MenuMuzik::onCreate()
{
    kaynak = object()->getOrAdd<AudioSource>();
    kaynak->loop = true;
    kaynak->spatialBlend = 0;
    kaynak->priority = menuOnceligi;
    kaynak->volume = 0;
    AyarlariOku();
}

// The track is taken only here, so `parca` must be set before this runs.
void MenuMuzik::onStart()
{
    kaynak->clip = parca;
    if (parca)
        kaynak->play();
}

void MenuMuzik::onUpdate()
{
    const float dt = clocks::realDelta();
    // A fade time of 0 or less skips the division and goes straight to full level. At 2.5 s, a
    // frame of 0.05 s adds 0.02.
    if (girisIlerleme < 1 && girisSuresi > 0)
        girisIlerleme = std::min(girisIlerleme + dt / girisSuresi, 1.0f);
    else
        girisIlerleme = 1;
    if ((sayac -= dt) <= 0) {
        sayac = okumaAraligi;
        AyarlariOku();
    }
    kaynak->volume = master * tabanSes * ease::smooth(girisIlerleme);
}

void MenuMuzik::AyarlariOku()
{
    master = AudioManager::CurrentMasterVolume() * MenuMuzikVol();
}
