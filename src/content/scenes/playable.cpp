/*
 * Assembles the player and what surrounds him: body, eye, controls, health, footsteps and guns,
 * then the HUD, music, ambience and the finisher's post volume. PlayableSetup decides the optional
 * parts, and addPlayable builds the player first because the HUD is given him. A chapter calls
 * addChapterStart as well, for the exit card, the hints, the shop guns and the level-of-detail
 * manager.
 */
#include "content/scenes/playable.h"

#include "campaign/story/bolum_cikis_karti.h"
#include "campaign/story/key_inventory.h"
#include "campaign/story/kontrol_noktasi_durumu.h"
#include "campaign/story/onboarding_system.h"
#include "content/levels/level_kit.h"
#include "content/weapons/first_person.h"
#include "enemies/finishers/finisher_system.h"
#include "feedback/sound/adim_sesi.h"
#include "feedback/sound/ayak_sesi.h"
#include "feedback/sound/music_manager.h"
#include "hud/magaza_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/post_volume.h"
#include "platform/scene/resources.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/ozel_silahlar.h"
#include "player/player_controller.h"
#include "player/push_forward_ekonomi.h"
#include "player/silah_pickup_denetci.h"
#include "player/weapon_system.h"
#include "shell/dusman_lod.h"
#include "shell/dusus_kurtarici.h"
#include "shell/kontrol_noktasinda_basla.h"

namespace {

constexpr float bodyHeight = 1.8f;
constexpr float eyeHeight = 1.62f;

Ref<Object> addEye(Ref<Object> player, float viewDistance)
{
    const Ref<Object> eye = Object::create("Main Camera", player);
    eye->tag = Camera::mainTag;
    eye->setLocalPosition(axis::up * eyeHeight);
    const Ref<Camera> camera = eye->add<Camera>();
    camera->fieldOfView = 70;
    camera->farClip = viewDistance;
    eye->add<AudioListener>();
    eye->add<CameraShake>();
    return eye;
}

AdimSesi::Clips stepsOf(std::string_view set)
{
    AdimSesi::Clips steps;
    // Clips are numbered from 1, so the set Kaya loads Ses/Adim/Kaya1 to Ses/Adim/Kaya4, and each
    // set needs all four.
    for (int i = 1; i <= 4; ++i)
        steps.push_back(resources::load<AudioClip>(fmt::format("Ses/Adim/{}{}", set, i)));
    return steps;
}

/// Iron plate, and whatever ground has no set of its own, rings; ash crunches; rock clicks.
void addSurfaceSteps(Ref<Object> player)
{
    player->add<AdimSesi>([](AdimSesi& steps) {
        steps.fayans = stepsOf("Demir");
        steps.toprak = stepsOf("Kul");
        steps.tas = stepsOf("Kaya");
    });
}

Ref<Object> addPlayer(const PlayableSetup& setup)
{
    const Ref<Object> player = Object::create("Player");
    player->tag = "Player";
    player->setLayer(layers::player);
    player->setPose(setup.start, euler(0, setup.startYaw, 0));

    const Ref<CharacterController> body = player->add<CharacterController>();
    // The centre is raised by half the height, 0.9, so the body's bottom is at the object's origin
    // and setup.start can name the feet.
    body->setCenter(axis::up * (bodyHeight / 2));
    body->setHeight(bodyHeight);
    body->setRadius(0.4f);
    const Ref<Object> eye = addEye(player, setup.viewDistance);

    player->add<PlayerController>();
    player->add<MobileLookController>();
    player->add<HealthSystem>()->isPlayer = true;
    player->add<KeyInventory>();
    if (setup.surfaceSteps)
        addSurfaceSteps(player);
    else
        player->add<AyakSesi>();
    const Ref<WeaponSystem> guns = player->add<WeaponSystem>();
    // The weapon system is added first because it is handed over by reference, together with the
    // finisher system that is added within the call.
    dressFirstPerson(eye, *guns, *player->add<FinisherSystem>());
    guns->loadout = setup.loadout;
    // An endless run goes without these three components, so code that looks for them on the
    // player must allow for their absence.
    if (!setup.hud.endless) {
        player->add<KontrolNoktasindaBasla>();
        player->add<KontrolNoktasiDurumu>();
        player->add<DususKurtarici>();
    }
    return player;
}

void addMusic(std::string_view path)
{
    const Ref<Object> music = Object::create("BackGroundMusic");
    music->add<AudioSource>()->clip = resources::load<AudioClip>(path);
    music->add<MusicManager>();
}

void addAmbience(std::optional<Ambiyans::Tur> tur)
{
    // An empty tur creates no object at all, rather than one with a default bed.
    if (tur)
        Object::create("Ambiyans")->add<Ambiyans>()->tur = *tur;
}

/// What the gauntlet's charge swells towards: a hot, bloomed picture closing in at the edges. It
/// lies over the map's grading and under the player's brightness.
void addFinisherGlow()
{
    const Ref<PostVolume> glow = Object::create("FinisherPostVolume")->add<PostVolume>();
    // At weight 0 the volume leaves the picture as it is. The other values are the look at full
    // weight, blended in as the weight rises.
    glow->weight = 0;
    glow->priority = 3;
    glow->bloomIntensity = 2.4f;
    glow->bloomThreshold = 0.8f;
    glow->saturation = 25;
    glow->contrast = 18;
    glow->colorFilter = Color(1, 0.82f, 0.72f);
    glow->vignette = 0.45f;
    glow->vignetteColor = Color(0.35f, 0.02f, 0);
}

}  // namespace

Ref<Object> addPlayable(const PlayableSetup& setup)
{
    const Ref<Object> player = addPlayer(setup);
    addHud(player, setup.hud);
    addMusic(setup.music);
    addAmbience(setup.ambiyans);
    Object::create("PushForwardEkonomi")->add<PushForwardEkonomi>();
    addFinisherGlow();
    return player;
}

void addExitCard()
{
    Object::create("BolumCikisKarti")->add<BolumCikisKarti>();
}

void addShopGuns(level::LevelKit& kit, Vec3 shopRow, Vec3 ownShopRow, Vec3 step)
{
    // The counter rises after use, so the first gun stands at the row's own start, and with the
    // default step the third is 4.8 further along z. Each row counts from 0 again.
    for (std::size_t i = 0; const OzelSilahlar::Tanim& row : OzelSilahlar::Liste())
        kit.shopWeapon(row.ad, shopRow + step * static_cast<float>(i++));
    for (std::size_t i = 0; const MagazaUI::Urun& own : MagazaUI::Yerlesikler())
        kit.shopWeapon(own.silahAdi, ownShopRow + step * static_cast<float>(i++));
    Object::create("SilahPickupDenetci")->add<SilahPickupDenetci>();
}

void addChapterStart(level::LevelKit& kit, Vec3 shopRow, Vec3 ownShopRow)
{
    addExitCard();
    Object::create("Onboarding")->add<OnboardingSystem>();
    // Passes no step, so the rows here use the default 2.4 along z.
    addShopGuns(kit, shopRow, ownShopRow);
    // Far and unseen enemies plan, avoid, animate and draw more cheaply; the zombie also changes
    // its body for a lighter one with distance.
    Object::create("DusmanLOD")->add<DusmanLOD>([](DusmanLOD& lod) {
        lod.zombiLOD0 = resources::load<Mesh>("Zombi/LOD0");
        lod.zombiLOD1 = resources::load<Mesh>("Zombi/LOD1");
        lod.zombiLOD2 = resources::load<Mesh>("Zombi/LOD2");
    });
}
