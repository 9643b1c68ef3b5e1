#include "content/sounds/sounds.h"

#include "content/sounds/hell_king.h"
#include "content/sounds/mutant_boss.h"
#include "content/sounds/registry.h"
#include "content/sounds/skeleton_king.h"
#include "content/sounds/songs.h"
#include "content/sounds/time_judge.h"
#include "feedback/sound/audio_manager.h"
#include "platform/core/threads.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

#include <map>
#include <memory>

namespace {

struct Piece {
    const char* path;
    music::Song (*score)();
    /// Played long after the scene that holds it has loaded, if at all: a boss's theme, a set
    /// piece's. It is rendered when it first plays, or ahead of that on `AudioClip::makeAside`;
    /// any other as its scene loads.
    bool late = false;
};

constexpr Piece soundtrack[] = {
    {"Muzik/Menu", songs::menu},
    {"Muzik/Prolog", songs::prologue},
    {"Muzik/Tutorial", songs::tutorial},
    {"Muzik/Level1", songs::chapterOne},
    {"Muzik/Cehennem", songs::hellPlain},
    {"Muzik/Col", songs::desert},
    {"Muzik/Volkan", songs::volcano},
    {"Muzik/Boss", songs::boss, true},
    {"Muzik/Level2", songs::hospital},
    {"Muzik/Level3", songs::templeVillage},
    {"Muzik/ToriiKoridoru", songs::toriiCorridor, true},
    {"Muzik/Level4", songs::necropolis},
    {"Muzik/IskeletKral", sounds::skeletonKingTheme, true},
    {"Muzik/Level5GirisOda", songs::lateShift},
    {"Muzik/Level5GirisCehennem", songs::hellLanding, true},
    {"Muzik/KralCehennem", sounds::hellKingTheme, true},
    {"Muzik/Level6", songs::cityUnderCourt},
    {"Muzik/Rumetadra", sounds::timeJudgeTheme, true},
    {"Muzik/RumetadraFaz2", sounds::timeJudgeFaster, true},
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

/// The recipes of `sounds::add`, and what `sounds::makeAhead` has made of them for the resources
/// to take. A clip that the resources let go is made ahead again when next asked.
struct Kitchen {
    struct Recipe {
        std::function<sfx::Sound()> make;
        float peak;
    };
    std::map<std::string, Recipe, std::less<>> recipes;
    std::map<std::string, std::vector<float>, std::less<>> ready;
};

Kitchen& kitchen()
{
    return immortal<Kitchen>();
}

std::vector<float> cook(const Kitchen::Recipe& recipe)
{
    return std::move(recipe.make().normalise(recipe.peak).samples);
}

std::vector<float> samplesOf(const std::string& path)
{
    Kitchen& all = kitchen();
    if (const auto made = all.ready.find(path); made != all.ready.end())
        return std::move(all.ready.extract(made).mapped());
    return cook(all.recipes.at(path));
}

/// The threads that make sounds ahead, the calling one among them.
constexpr int cookingThreads = 4;

}  // namespace

void sounds::add(const std::string& path, std::function<sfx::Sound()> recipe, float peak)
{
    Kitchen& all = kitchen();
    all.recipes[path] = {std::move(recipe), peak};
    all.ready.erase(path);
    resources::add<AudioClip>(
        path, [path] { return AudioClip::create(path, samplesOf(path), sfx::sampleRate); });
}

void sounds::makeAhead(std::string_view folder)
{
    Kitchen& all = kitchen();
    std::vector<std::pair<const std::string*, const Kitchen::Recipe*>> wanted;
    for (const std::string& path : resources::paths<AudioClip>(std::string(folder) + '/')) {
        const auto recipe = all.recipes.find(path);
        if (recipe != all.recipes.end() && !all.ready.contains(path) &&
            !resources::isMade<AudioClip>(path))
            wanted.emplace_back(&recipe->first, &recipe->second);
    }

    // Recipes are pure, so that which thread makes which changes nothing in what is made.
    std::vector<std::vector<float>> made(wanted.size());
    onThreads(made.size(), cookingThreads,
              [&](std::size_t i) { made[i] = cook(*wanted[i].second); });

    for (std::size_t i = 0; i < made.size(); ++i)
        all.ready.emplace(*wanted[i].first, std::move(made[i]));
}

void sounds::forgetMusicThatNoSceneHolds()
{
    scenes::followLoads([](const std::string&) { resources::forgetUnheld<AudioClip>("Muzik/"); });
}

void registerSounds()
{
    for (const Piece& piece : soundtrack) {
        resources::add<AudioClip>(piece.path, [&piece] {
            // The clip keeps its score, to play it again once it has let its samples go.
            const auto song = std::make_shared<const music::Song>(piece.score());
            Shared<AudioClip> clip = AudioClip::createCompactLater(
                piece.path, song->frames(), sfx::sampleRate, 2, [song] { return song->render(); });
            if (!piece.late)
                clip->makeNow();
            return clip;
        });
    }
    sounds::registerDuel();
    sounds::registerSkeletonKing();
    sounds::registerHellKing();
    sounds::registerTimeJudge();
    sounds::registerEffects();
    sounds::registerGuns();
    sounds::registerHospital();
    sounds::registerKeepers();
    sounds::registerTemple();
    mutantSesleri::Kaydet();
    sounds::registerPrologue();
    sounds::registerSteps();
    sounds::registerVoices();
    sounds::registerDiner();
}

Ref<AudioManager> addAudioManager()
{
    return Object::create("AudioManager")->add<AudioManager>([](AudioManager& manager) {
        for (const auto& [field, path] : managerClips)
            manager.*field = resources::load<AudioClip>(path);
    });
}
