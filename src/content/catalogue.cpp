/*
 * Calls the registration function of each content area in turn, so that a resource can afterwards
 * be loaded by its path. Only the list lives here: the calls take no arguments, hand nothing to
 * one another and return nothing that is checked. It has to run before the first load of a path it
 * covers.
 */
#include "content/catalogue.h"

#include "content/bosses/burning_eye.h"
#include "content/bosses/hell_king.h"
#include "content/bosses/mutant.h"
#include "content/bosses/samurai.h"
#include "content/bosses/skeleton_king.h"
#include "content/bosses/time_judge.h"
#include "content/creatures/creatures.h"
#include "content/props/arena_props.h"
#include "content/props/campaign_props.h"
#include "content/props/chain_resource.h"
#include "content/props/pickups.h"
#include "content/sounds/sounds.h"
#include "content/textures/acid_look.h"
#include "content/textures/arena_materials.h"
#include "content/textures/campaign_materials.h"
#include "content/textures/city_materials.h"
#include "content/textures/effect_materials.h"
#include "content/textures/hell_materials.h"
#include "content/textures/hospital_materials.h"
#include "content/textures/hud_art.h"
#include "content/textures/mode_covers.h"
#include "content/textures/necropolis_materials.h"
#include "content/textures/portal_textures.h"
#include "content/textures/temple_materials.h"
#include "content/weapons/armoury.h"
#include "content/weapons/gun_grain.h"
#include "content/weapons/katana.h"
#include "endless/arenas/sonsuz_oto_ikon.h"

// A new area needs its header above and its call in this list. A forgotten call still compiles,
// and the area's paths are then left unregistered by this function.
void registerContent()
{
    // One line for each area of content.
    registerSounds();
    registerUiKit();
    SonsuzOtoIkon::registerSprites();
    registerModeCovers();
    registerCreatures();
    registerBurningEye();
    registerMutantBoss();
    registerSamurai();
    registerSkeletonKing();
    registerHellKing();
    registerTimeJudge();
    registerWeapons();
    registerGunGrain();
    weapons::registerKatana();
    registerEffectMaterials();
    registerAcidLook();
    registerArenaMaterials();
    registerCampaignMaterials();
    registerHospitalMaterials();
    registerTempleMaterials();
    registerNecropolisMaterials();
    registerHellMaterials();
    registerCityMaterials();
    registerArenaProps();
    registerPickups();
    registerPortalTextures();
    registerCampaignProps();
    registerChainResource();
}
