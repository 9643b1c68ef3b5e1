// The view model of the weapon in hand: its raise, its clips, and the flamethrower's jet.
#include "endless/core/sonsuz_mod.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "player/alev_puskurtucu.h"
#include "player/kampanya_tabanca_sesi.h"
#include "player/silah_karakteri.h"
#include "player/weapon_system.h"

namespace {

constexpr float ilkAtisAni = 0.85f;  ///< The share of the raise after which the gun may fire.
constexpr float enKisaAtisKlibi = 0.04f;
/// Real seconds: a boss whose death outlasts this gets the gun back in the player's hands anyway.
constexpr float enUzunBossOlumu = 8;

float KaldirmaSuresi(SilahKarakteri karakter)
{
    switch (karakter) {
    case SilahKarakteri::Tabanca: return 0.15f;
    case SilahKarakteri::Agir: return 0.3f;
    default: return 0.22f;
    }
}

struct ModelKlibi {
    Ref<Animator> animator{};
    const AnimationClip* klip = nullptr;

    void Baslat(float hiz) const
    {
        animator->speed = hiz;
        animator->play(klip->name);
        animator->evaluate();
    }
};

/// The view model's animator, if it has one, and its first clip with `anahtar` in its name.
ModelKlibi KlipBul(const WeaponData& w, std::string_view anahtar)
{
    if (!w.viewModel)
        return {};
    const Ref<Animator> animator = w.viewModel->getInChildren<Animator>(Search::IncludeInactive);
    if (!animator || !animator->graph())
        return {};
    for (const Shared<AnimationClip>& klip : animator->graph()->clips()) {
        if (text::containsIgnoreCase(klip->name, anahtar))
            return {animator, klip.get()};
    }
    return {animator};
}

/// Just ahead of a box, as seen along `ileri`.
Vec3 OnUcu(const Bounds& kutu, Vec3 ileri)
{
    return kutu.center + ileri * (dot(abs(ileri), kutu.extents) + 0.06f);
}

}  // namespace

WeaponSystem::DinlenmePozu WeaponSystem::DinlenmePozu::Al(Ref<Object> vm)
{
    return {vm, vm->localPosition(), vm->localRotation()};
}

void WeaponSystem::DinlenmePozu::Birak()
{
    if (vm)
        vm->setLocalPose(poz, rot);
    vm = nullptr;
}

/// The raised gun's pose, lowered and tilted by `inik`: 1 out of sight below, 0 at rest. Nothing
/// once the pose has been let go: a switch or a reload takes the gun over from a raise that is
/// still under way, such as the one after a boss's death.
void WeaponSystem::DinlenmePozu::Indir(float inik) const
{
    if (!vm)
        return;
    vm->setLocalPose(poz + Vec3(0, -0.34f, -0.05f) * inik, rot * euler(34 * inik, 0, -11 * inik));
}

Sequence WeaponSystem::EquipKaldir(int index)
{
    const Ref<Object> vm = weapons[index].viewModel;
    if (!vm)
        co_return;
    const float sure = KaldirmaSuresi(Karakter(weapons[index]));
    nextFireTime = std::max(nextFireTime, clocks::now() + ilkAtisAni * sure);
    equipVm = DinlenmePozu::Al(vm);
    co_await tween(sure, [&](float t) { equipVm.Indir(square(1 - t)); });
    equipVm.Birak();
}

void WeaponSystem::BossOlumundeIndir(Ref<Object> boss)
{
    bossOlumuCo.stop();
    bossOlumuCo = start(BossOlumuSonrasiKaldir(boss));
}

// A death staged by a boss may take the view away with a camera of its own, which would show the
// player's gun and arms floating in the world, and may well end with the level's own screens over
// a stopped game: so the gun goes down at once and comes back up in real time.
Sequence WeaponSystem::BossOlumuSonrasiKaldir(Ref<Object> boss)
{
    EquipAnimiDurdur();
    const WeaponData* indirilen = CurrentWeapon();
    if (!indirilen || !indirilen->viewModel)
        co_return;
    indirilen->viewModel->setActive(false);
    const float sonu = clocks::realNow() + enUzunBossOlumu;
    co_await until(
        [boss, sonu] { return !boss || !boss->isActive() || clocks::realNow() >= sonu; });

    const WeaponData* w = CurrentWeapon();
    if (!w || !w->viewModel)
        co_return;
    w->viewModel->setActive(true);
    equipVm = DinlenmePozu::Al(w->viewModel);
    co_await realTween(KaldirmaSuresi(Karakter(*w)),
                       [&](float t) { equipVm.Indir(square(1 - t)); });
    equipVm.Birak();
}

void WeaponSystem::EquipAnimiDurdur()
{
    equipCo.stop();
    equipVm.Birak();
}

/// Fits the shot's clip into the time until the next shot.
void WeaponSystem::VMAtisOynat(const WeaponData& w)
{
    const ModelKlibi atis = KlipBul(w, "shoot");
    if (!atis.klip)
        return;
    const float aralik = 0.9f / std::max(EfektifAtisHizi(w), 0.1f);
    const float tavan = w.burstSayisi > 1 ? w.burstAralik * 0.9f : 10;
    const float sure = std::max(std::min(aralik, tavan), enKisaAtisKlibi);
    atis.Baslat(atis.klip->length / sure);
    vmAnimCo.stop();
    vmAnimCo = start(VMAnimDur(atis.animator, sure));
}

Sequence WeaponSystem::VMAnimDur(Ref<Animator> animator, float duration)
{
    co_await seconds(duration);
    if (animator)
        animator->speed = 0;
}

/// Holds the reload's clip still, for the reload to scrub through.
void WeaponSystem::VMReloadTut(const WeaponData& w)
{
    const ModelKlibi reload = KlipBul(w, "reload");
    if (!reload.klip)
        return;
    reload.Baslat(0);
    reloadAnimator = reload.animator;
    reloadAnimationState = reload.klip->name;
}

/// At rest, a weapon shows the first frame of its shot.
void WeaponSystem::VMDinlen(const WeaponData& w)
{
    const ModelKlibi atis = KlipBul(w, "shoot");
    if (atis.klip)
        atis.Baslat(0);
    else if (atis.animator)
        atis.animator->speed = 0;
}

void WeaponSystem::AlevKontrol()
{
    const WeaponData* w = CurrentWeapon();
    const bool yaniyor = isFiring && w && w->AlevliMi() && !reloadYapiliyor;
    // The jet is aimed only once, so not while the gun is still tilted by its raise.
    if (yaniyor && !alevVFX && muzzlePoint && !equipVm.vm)
        AlevKur(*w);
    if (alevVFX)
        alevVFX->Ates(yaniyor);

    const bool kanaldan = AlevKanaldanMi();
    if (kanaldan && (yaniyor || kampanyaTabancaSesi))
        KampanyaSesKanali()->Dongu(alevSesi, yaniyor && playSounds);

    if (std::exchange(alevOncekiDurum, yaniyor) == yaniyor || !playSounds)
        return;
    const Shared<AudioClip>& gecis = yaniyor ? alevBaslangicSesi : alevBitisSesi;
    if (kanaldan)
        KampanyaSesKanali()->Atis(gecis, 0.5f, 0);
    else
        TekSesCal(gecis, 0.8f);
}

/// Whether the flame roars on the sound channel, rather than from the jet itself.
bool WeaponSystem::AlevKanaldanMi() const
{
    return !SonsuzMod::Aktif() && KampanyaKlibi(alevSesi);
}

void WeaponSystem::AlevKur(const WeaponData& w)
{
    const Ref<Object> agiz = w.viewModel ? w.viewModel->findInTree("AlevNamlu") : nullptr;
    alevVFX = AlevPuskurtucu::Olustur(agiz ? agiz : muzzlePoint, w.namluRengi, w.range);
    if (const auto govde = w.viewModel ? w.viewModel->getInChildren<MeshRenderer>() : nullptr) {
        const Vec3 ileri = cam->forward();
        alevVFX->object()->setPose(OnUcu(govde->bounds(), ileri), lookRotation(ileri));
    }
    if (!AlevKanaldanMi())
        alevVFX->SesAta(alevSesi ? alevSesi : resources::load<AudioClip>("Ses/thrusterFire_000"));
}
