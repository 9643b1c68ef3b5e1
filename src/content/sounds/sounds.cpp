#include "content/sounds/sounds.h"

#include "content/sounds/registry.h"
#include "content/sounds/songs.h"
#include "feedback/sound/audio_manager.h"
#include "platform/scene/resources.h"

namespace {

struct Piece {
    const char* path;
    music::Song (*score)();
};

constexpr Piece soundtrack[] = {
    {"Muzik/Menu", songs::menu},          {"Muzik/Prolog", songs::prologue},
    {"Muzik/Tutorial", songs::tutorial},  {"Muzik/Level1", songs::chapterOne},
    {"Muzik/Cehennem", songs::hellPlain}, {"Muzik/Col", songs::desert},
    {"Muzik/Volkan", songs::volcano},     {"Muzik/Boss", songs::boss},
};

struct ManagerClip {
    Shared<AudioClip> AudioManager::* field;
    const char* path;
};

constexpr ManagerClip managerClips[] = {
    {&AudioManager::rustPistol, "Ses/rustPistol"},
    {&AudioManager::coilSpitter, "Ses/coilSpitter"},
    {&AudioManager::graveBore, "Ses/graveBore"},
    {&AudioManager::ashRepeater, "Ses/ashRepeater"},
    {&AudioManager::riftCannon, "Ses/riftCannon"},
    {&AudioManager::enemyHit, "Ses/enemyHit"},
    {&AudioManager::enemyDeath, "Ses/enemyDeath"},
    {&AudioManager::spiderNoise, "Ses/spiderNoise"},
    {&AudioManager::playerHurt, "Ses/playerHurt"},
    {&AudioManager::axeSwing, "Ses/axeSwing"},
    {&AudioManager::finisherHit, "Ses/finisherHit"},
    {&AudioManager::pickupHealth, "Ses/pickupHealth"},
    {&AudioManager::pickupAmmo, "Ses/pickupAmmo"},
    {&AudioManager::pickupWeapon, "Ses/pickupWeapon"},
    {&AudioManager::uiClick, "Ses/uiClick"},
    {&AudioManager::staggerAlert, "Ses/staggerAlert"},
};

}  // namespace

void sounds::add(const std::string& path, std::function<sfx::Sound()> recipe, float peak)
{
    resources::add<AudioClip>(path, [path, recipe = std::move(recipe), peak] {
        return AudioClip::create(path, std::move(recipe().normalise(peak).samples),
                                 sfx::sampleRate);
    });
}

void registerSounds()
{
    for (const Piece& piece : soundtrack) {
        resources::add<AudioClip>(piece.path, [&piece] {
            return AudioClip::create(piece.path, piece.score().render(), sfx::sampleRate, 2);
        });
    }
    sounds::registerEffects();
    sounds::registerGuns();
    sounds::registerPrologue();
    sounds::registerSteps();
    sounds::registerVoices();
}

Ref<AudioManager> addAudioManager()
{
    return Object::create("AudioManager")->add<AudioManager>([](AudioManager& manager) {
        for (const auto& [field, path] : managerClips)
            manager.*field = resources::load<AudioClip>(path);
    });
}
