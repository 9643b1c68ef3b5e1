/*
 * Holds a post disabled until its guards are dead, then hands it back once. Start saves the glow's
 * own colour and either opens the post at once or switches it off. Each update then polls the
 * guards, and opening sets a flag that ends the component's work. While the post is locked, the
 * same update warns a nearby player, at a rate that depends on whether he is looking at it.
 */
#include "campaign/story/direk_kosulu.h"

#include "campaign/story/zincir_diregi.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float BakisPayi = 0.8f;
constexpr float GovdeYuksekligi = 1.6f;
constexpr float BakarkenAralik = 1.5f;
constexpr float UzaktanAralik = 4.5f;

}  // namespace

void DirekKosulu::onStart()
{
    if (!direk)
        direk = get<ZincirDiregi>();
    // A post that stands broken from the start has nothing left to guard.
    if (!direk || direk->Kirildi()) {
        setEnabled(false);
        return;
    }
    oyuncu = findByTag("Player");
    akkor = direk->akkorIsik;
    if (akkor) {
        // Saved before the tint overwrites it, since Ac puts this colour back.
        akkorRengi = akkor->color;
        akkor->color = kilitRengi;
    }
    if (HepsiOldu())
        Ac();
    else
        direk->setEnabled(false);
}

bool DirekKosulu::HepsiOldu() const
{
    // A guard whose reference is empty counts as dead, and an empty list opens the post at start.
    return std::ranges::all_of(muhafizlar,
                               [](const Ref<HealthSystem>& can) { return !can || can->IsDead(); });
}

void DirekKosulu::Ac()
{
    acildi = true;
    direk->setEnabled(true);
    if (akkor)
        akkor->color = akkorRengi;
    if (!acilisMesaji.empty())
        UIManager::Announce(Dil::T(acilisMesaji));
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ses->pickupWeapon, 0.6f, 0.08f);
}

void DirekKosulu::onUpdate()
{
    if (acildi)
        return;
    if (HepsiOldu()) {
        Ac();
        return;
    }
    if (!oyuncu || !UIManager::Instance)
        return;
    const float uzaklik = distance(oyuncu->position(), position());
    if (uzaklik > uyariMesafesi)
        return;
    const bool bakiyor = DirekeBakiyor(uzaklik);
    // Looking at the post shortens the wait between warnings from 4.5 s to 1.5 s. Because sonUyari
    // starts at -99, the first warning is not held back.
    if (clocks::now() - sonUyari < (bakiyor ? BakarkenAralik : UzaktanAralik))
        return;
    sonUyari = clocks::now();
    UIManager::Instance->ShowMessage(Dil::T(kilitMesaji));
    if (const Ref<AudioManager> ses = AudioManager::Instance(); ses && bakiyor)
        ses->Play(ses->staggerAlert, 0.35f, 0.08f);
}

bool DirekKosulu::DirekeBakiyor(float uzaklik)
{
    if (!direk || uzaklik > direk->etkilesimMenzili + BakisPayi)
        return false;
    if (!kam)
        kam = Camera::main();
    if (!kam)
        return false;
    // Aims 1.6 above this object's origin. The dot product of two unit directions is the cosine of
    // the angle between them, so a higher bakisEsigi demands a more exact look.
    const Vec3 hedef = position() + axis::up * GovdeYuksekligi;
    return dot(kam->forward(), normalized(hedef - kam->position())) >= direk->bakisEsigi;
}
