/// The record of one hand weapon: its figures, model and sounds.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"
#include "player/ozel_efekt.h"

#include <string>
#include <vector>

class AudioClip;
class Object;

/// The pools of ammunition, which weapons share.
enum class AmmoType { Slug, Cell, Bore, Rift };

struct WeaponData {
    std::string weaponName = "Rust Pistol";  ///< The key of its texts, sounds and poses.
    bool unlocked = false;                   ///< At creation only the loadout is unlocked.
    int damage = 10;                         ///< For each pellet.
    float fireRate = 2;                      ///< Shots a second.
    AmmoType ammoType = AmmoType::Slug;
    int ammoPerShot = 1;
    Ref<Object> projectileTemplate{};  ///< Carries a `Projectile`. When empty, pellets are rays.
    float range = 60;
    int pellets = 1;
    float spread = 0;  ///< Degrees.
    float soundPitch = 1;
    float recoilKick = 1;  ///< 1 for a pistol, 2 and more for a heavy gun.
    float screenShake = 0;
    bool showTracer = true;
    Ref<Object> viewModel{};
    int sarjorKapasite = 0;  ///< Magazine size; 0 for none.
    float reloadSuresi = 1.5f;
    float patlamaYaricap = 0;  ///< Blast radius.
    OzelEfekt ozelEfekt = OzelEfekt::Yok;
    int deliciHedef = 4;        ///< Targets that `Delici` pierces behind the first.
    int burstSayisi = 1;        ///< Shots to a pull of the trigger.
    float burstAralik = 0.07f;  ///< Seconds between them.
    Color namluRengi{1, 0.8f, 0.35f};
    Shared<AudioClip> atesSesi{};  ///< Replaces the synthesised shot.
    Ref<Object> muzzleAnchor{};
    Shared<AudioClip> reloadSesi{};
    std::vector<Shared<AudioClip>> reloadPhaseClips{};
    std::vector<float> reloadPhaseTimes{};  ///< Where in 0..1 each of those starts, ascending.
    /// Shots in the magazine, which are also counted in the pool; -1 until it is first filled.
    int sarjorda = -1;

    bool SarjorluMu() const { return sarjorKapasite > 0; }
    bool SacmaliMi() const { return pellets > 1; }
    bool AlevliMi() const { return ozelEfekt == OzelEfekt::Yakma; }
};
