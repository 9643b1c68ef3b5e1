// Reloading: its timing, its pose and its sounds.
#include "endless/core/sonsuz_tetik.h"
#include "feedback/sound/etki_ses.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/sound/ses_karisimi.h"
#include "platform/animation/animator.h"
#include "player/silah_mekanik.h"
#include "player/silah_sunumu.h"
#include "player/weapon_hands.h"
#include "player/weapon_polish_rig.h"
#include "player/weapon_system.h"

namespace {

constexpr float enKisaReload = 0.0001f;
constexpr float doldurmaAni = 0.55f;  ///< The progress at which the magazine clicks home.

bool FazSesliMi(const WeaponData& w)
{
    return !w.reloadPhaseClips.empty() && w.reloadPhaseClips.size() == w.reloadPhaseTimes.size();
}

Sequence DuraklamayiBekle(Ref<AudioSource> ses)
{
    if (clocks::scale() > 0)
        co_return;
    if (ses)
        ses->pause();
    co_await until([] { return clocks::scale() > 0; });
    if (ses)
        ses->resume();
}

}  // namespace

void WeaponSystem::OtomatikReloadKontrol()
{
    WeaponData* w = CurrentWeapon();
    if (w && !reloadYapiliyor && w->SarjorluMu() && w->sarjorda == 0 && KalanAtis(*w) > 0)
        ReloadBaslat(*w);
}

void WeaponSystem::ManuelReload()
{
    WeaponData* w = CurrentWeapon();
    if (!w || reloadYapiliyor || !w->SarjorluMu())
        return;
    if (w->sarjorda < 0)
        w->sarjorda = DoluSarjor(*w);
    if (w->sarjorda < w->sarjorKapasite && KalanAtis(*w) > 0)
        ReloadBaslat(*w);
}

void WeaponSystem::ReloadBaslat(WeaponData& w)
{
    reloadCo.stop();
    reloadCo = start(Reload(&w));
}

Sequence WeaponSystem::Reload(WeaponData* w)
{
    reloadYapiliyor = true;
    RefreshUI();  // the HUD marks the weapon's name while it reloads
    EquipAnimiDurdur();
    ReloadPozunuTut(*w);

    // It sounds by phases, or as one whole clip, or else as three plain clicks.
    const bool fazli = FazSesliMi(*w);
    const bool butun = !fazli && w->reloadSesi;
    const bool tikli = !fazli && !butun;
    if (butun)
        ReloadSesiCal(w->reloadSesi, 0.85f, w->reloadSuresi);
    if (tikli)
        ReloadSesiCal(EtkiSes::ReloadBosalt(), 0.45f);

    int siradakiFaz = 0;
    for (float k = 0; k < 1;) {
        co_await DuraklamayiBekle(reloadAudio);
        const float onceki = k;
        k = clamp01(k + clocks::delta() / std::max(w->reloadSuresi, enKisaReload));
        ReloadPozla(*w, k);
        if (fazli)
            ReloadFazSesleri(*w, k, siradakiFaz);
        if (tikli && onceki < doldurmaAni && k >= doldurmaAni)
            ReloadSesiCal(EtkiSes::ReloadDoldur(), 0.5f);
        if (k < 1)
            co_await nextFrame();
    }

    ReloadPozunuBirak();
    if (butun && reloadAudio)
        reloadAudio->stop();
    if (tikli)
        ReloadSesiCal(ProceduralSfx::Click(), 0.3f);
    w->sarjorda = DoluSarjor(*w);
    reloadYapiliyor = false;
    RefreshUI();
    SonsuzTetik::DoldurmaBitti();
}

void WeaponSystem::ReloadIptal()
{
    vmAnimCo.stop();
    reloadCo.stop();
    ReloadPozunuBirak();
    if (reloadAudio)
        reloadAudio->stop();
    if (std::exchange(reloadYapiliyor, false))
        RefreshUI();
}

void WeaponSystem::ReloadPozunuTut(const WeaponData& w)
{
    if (!w.viewModel)
        return;
    reloadRig = w.viewModel->getInChildren<WeaponPolishRig>(Search::IncludeInactive);
    VMReloadTut(w);
    if (const Ref<SilahMekanik> mekanik = SilahMekanik::Al(w.viewModel); mekanik->ParcaVar())
        reloadMek = mekanik;
    reloadVm = DinlenmePozu::Al(w.viewModel);
}

void WeaponSystem::ReloadPozla(const WeaponData& w, float k)
{
    if (reloadMek)
        reloadMek->ReloadFaz(k);
    if (reloadRig)
        reloadRig->ReloadFaz(k);
    if (reloadAnimator) {
        reloadAnimator->speed = 0;
        reloadAnimator->play(reloadAnimationState, k);
        reloadAnimator->evaluate();
    }
    if (reloadVm.vm) {
        const SilahSunumu::Poz poz = SilahSunumu::ReloadPozu(w, k);
        const Quat egim = aroundAxis(reloadMek ? reloadMek->EkRotX() : 0, axis::right);
        reloadVm.vm->setLocalPose(reloadVm.poz + poz.position, egim * poz.rotation * reloadVm.rot);
    }
    if (hands)
        hands->ReloadPhase(k);
}

void WeaponSystem::ReloadPozunuBirak()
{
    reloadVm.Birak();
    if (const Ref<SilahMekanik> mekanik = std::exchange(reloadMek, {}))
        mekanik->Sifirla();
    if (const Ref<WeaponPolishRig> rig = std::exchange(reloadRig, {}))
        rig->Sifirla();
    if (std::exchange(reloadAnimator, {}))
        VMDinlen(*CurrentWeapon());
    if (hands)
        hands->ResetReload();
}

Ref<AudioSource> WeaponSystem::ReloadKaynagi(float seviye, float perde)
{
    if (!reloadAudio)
        reloadAudio = SesKaynagiEkle(32);
    reloadAudio->pitch = perde;
    SesKarisimi::HavuzSeviyesiAyarla(reloadAudio, seviye);
    return reloadAudio;
}

/// With a `duration`, the clip is pitched to last that long.
void WeaponSystem::ReloadSesiCal(const Shared<AudioClip>& clip, float volume, float duration)
{
    if (!playSounds || !clip)
        return;
    const float perde = duration > 0 ? clamp(clip->length() / duration, 0.5f, 3) : 1;
    ReloadKaynagi(1, perde)->playOneShot(clip, volume);
}

/// Of the phases that a frame passes, only the last is heard.
void WeaponSystem::ReloadFazSesleri(const WeaponData& w, float phase, int& next)
{
    Shared<AudioClip> klip;
    while (next < countOf(w.reloadPhaseTimes) && w.reloadPhaseTimes[next] <= phase)
        klip = w.reloadPhaseClips[next++];
    if (playSounds && klip)
        ReloadKaynagi(0.65f, 1)->play(klip);
}
