/*
 * Turns the use of a lift slot into a fitted part, once. Interact checks the lift's pocket flag
 * for this slot's kind, shows the slot filled through TakiliBasla, then reports to the lift and,
 * for the fuse, triggers the alarm. TakiliBasla on its own changes the slot but does not tell the
 * lift.
 */
#include "campaign/chapter1_2/parca_yuvasi.h"

#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/elevator.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "platform/render/light.h"
#include "shell/dil.h"

namespace {

constexpr Color Kirmizi{1, 0.15f, 0.1f};
constexpr float KirmiziSiddet = 1.5f;
constexpr Color Yesil{0.3f, 1, 0.3f};
constexpr float YesilSiddet = 2.5f;

void Goster(const Ref<Object>& gorsel, bool acik)
{
    if (gorsel)
        gorsel->setActive(acik);
}

}  // namespace

// Shows the slot empty whatever takildi holds, so TakiliBasla has to run after it for the filled
// look to last.
void ParcaYuvasi::onStart()
{
    Goster(acikGorsel, false);
    if (gosterge) {
        gosterge->color = Kirmizi;
        gosterge->intensity = KirmiziSiddet;
    }
}

void ParcaYuvasi::TakiliBasla()
{
    takildi = true;
    Goster(kapaliGorsel, false);
    Goster(acikGorsel, true);
    if (gosterge) {
        gosterge->color = Yesil;
        gosterge->intensity = YesilSiddet;
    }
}

void ParcaYuvasi::Interact(Ref<Object> /*interactor*/)
{
    if (takildi || !asansor)
        return;
    const bool sigorta = tur == Tur::Sigorta;
    if (!(sigorta ? asansor->sigortaCepte : asansor->anahtarCepte)) {
        UIManager::Announce(Dil::T(sigorta ? "GÜÇ SİGORTASI GEREKLİ - HARİTADA ARA"
                                           : "KABİN ANAHTARI GEREKLİ - HARİTADA ARA"));
        return;
    }
    TakiliBasla();
    if (AudioManager::Instance())
        AudioManager::PlaySound(AudioManager::Instance()->uiClick, 1);
    UIManager::Announce(Dil::T(sigorta ? "SİGORTA TAKILDI" : "ANAHTAR TAKILDI"));
    // The argument is true for the key and false for the fuse.
    asansor->ParcaTak(!sigorta);
    if (sigorta && AlarmOlayi::I())
        AlarmOlayi::I()->Tetikle();
}
