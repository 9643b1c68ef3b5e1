#include "tools/drive/game_state.h"

#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "enemies/enemy_ai.h"
#include "platform/core/text.h"
#include "platform/render/renderer.h"
#include "platform/scene/clocks.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "player/boss_roles.h"
#include "player/health_system.h"
#include "player/weapon_hands.h"
#include "player/weapon_system.h"
#include "player/zincir_kanca.h"
#include "shell/altin.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/progress_manager.h"
#include "shell/zaman_yonetici.h"
#include "tools/drive/arguments.h"
#include "tools/drive/body_watch.h"

#include <compare>

namespace {

Json playerPosition()
{
    const Ref<Object> player = findByTag("Player");
    if (!player)
        return {};
    const Vec3 position = player->position();
    return Json::array({position.x, position.y, position.z});
}

Json killCount()
{
    if (SonsuzMod::Instance)
        return SonsuzMod::Instance->KillSayisi;
    return GameManager::Instance ? GameManager::Instance->enemiesKilled : Json();
}

/// The health of the campaign's boss in the scene, while it lives.
Json bossHealth()
{
    for (const Ref<HealthSystem>& health : findAll<HealthSystem>()) {
        if (!health->IsDead() && health->object()->get<ICampaignBoss>())
            return health->currentHealth;
    }
    return {};
}

struct Comparison {
    std::string_view op;
    bool (*test)(std::partial_ordering);
};

constexpr Comparison comparisons[] = {
    {"==", [](std::partial_ordering order) { return order == 0; }},
    {"!=", [](std::partial_ordering order) { return order != 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
};

/// The names of the controls whose pictures are seen, each once, back to front.
Json seenControls()
{
    std::vector<std::string> seen;
    for (const ui::SeenArea& area : ui::seenAreas()) {
        if (area.control && std::ranges::find(seen, area.object->name) == seen.end())
            seen.push_back(area.object->name);
    }
    return Json::array({seen.begin(), seen.end()});
}

/// Whether the player sees the gun that the HUD names, in his hands.
bool gunInHand(const WeaponSystem* guns, const WeaponData* weapon)
{
    if (!guns || !weapon || !weapon->viewModel || !weapon->viewModel->isActive())
        return false;
    const Ref<Renderer> arms = guns->hands ? guns->hands->mesh : nullptr;
    return arms && arms->isEnabled() && arms->object()->isActive();
}

/// What the chain hook has done since it was made: its throws, the enemies it stuck in and those
/// it pulled, counted by listening to it.
struct HookCount {
    Ref<ZincirKanca> hook;
    int throws = 0;
    int stuck = 0;
    int heavy = 0;  ///< Of those stuck.
    int pulled = 0;
};

HookCount& hookCount()
{
    static HookCount count;
    const Ref<ZincirKanca> hook = ZincirKanca::Instance();
    if (hook && hook != count.hook) {
        count = {hook};
        hook->Firlatildi.subscribe(hook, [] { ++hookCount().throws; });
        hook->Saplandi.subscribe(hook, [](Ref<EnemyAI> enemy) {
            HookCount& counted = hookCount();
            ++counted.stuck;
            if (enemy && ZincirKanca::Agir(*enemy, counted.hook->agirCanEsigi))
                ++counted.heavy;
        });
        hook->Cekildi.subscribe(hook, [](Ref<EnemyAI>) { ++hookCount().pulled; });
    }
    return count;
}

/// The chain hook, where the player has one: whether it is unlocked and ready, and its count.
Json hookState()
{
    const HookCount& count = hookCount();
    if (!count.hook)
        return {};
    int stunned = 0;
    for (const Ref<EnemyAI>& enemy : EnemyAI::Aktifler)
        stunned += enemy && enemy->Sersem() ? 1 : 0;
    return Json::object({
        {"unlocked", ZincirKanca::Acik()},
        {"ready", count.hook->Hazir()},
        {"busy", count.hook->Mesgul()},
        {"throws", count.throws},
        {"stuck", count.stuck},
        {"heavy", count.heavy},
        {"pulled", count.pulled},
        {"stunned", stunned},
    });
}

/// The guns that the player may take up, by name.
Json gunsInHand(const WeaponSystem* guns)
{
    std::vector<Json> unlocked;
    for (const WeaponData& weapon : guns ? guns->weapons : std::vector<WeaponData>{}) {
        if (weapon.unlocked)
            unlocked.emplace_back(weapon.weaponName);
    }
    return Json::array(std::move(unlocked));
}

/// The figure shown beside the summary's row of that title, read off the screen.
Json summaryFigure(const Object& panel, std::string_view title)
{
    const std::string shown = Dil::T(title);
    bool next = false;
    for (const Object* child : panel.childrenView()) {
        const Label* label = child->isActive() ? child->get<Label>().get() : nullptr;
        if (!label)
            continue;
        if (next)
            return text::parseInt(label->text).value_or(-1);
        next = label->text == shown;
    }
    return {};
}

/// The level-complete screen's kills and gold as it shows them, while it shows.
Json levelSummary()
{
    const Ref<Object> screen = findObject("LevelOzet");
    const Ref<Object> panel = screen ? screen->findChild("Panel") : nullptr;
    if (!panel)
        return {};
    return Json::object({
        {"kills", summaryFigure(*panel, "ÖLDÜRÜLEN DÜŞMAN")},
        {"gold", summaryFigure(*panel, "KAZANILAN ALTIN")},
    });
}

int goldAtLoad = 0;
Json keptState;

/// The player's deaths, and the game time that passed, over every scene since the run began.
struct Play {
    Ref<HealthSystem> dead;  ///< The player who last died, counted once.
    int deaths = 0;
    double seconds = 0;
};

Play& play()
{
    static Play counted;
    return counted;
}

/// The value that `expected` names: where it begins with $, a field of the state, less or more a
/// number that follows it (as "$kept.gold-450").
std::string valueOf(std::string_view expected)
{
    if (!expected.starts_with('$'))
        return std::string(expected);
    const size_t sign = expected.find_first_of("+-", 1);
    const Json value = stateField(expected.substr(1, sign - 1));
    if (sign == std::string_view::npos)
        return value.isString() ? value.asString() : value.dump();
    const std::optional<float> change = text::parseFloat(expected.substr(sign));
    if (!value.isNumber() || !change)
        failCommand("{} is not a number and a change to it", expected);
    return Json(value.asFloat() + *change).dump();
}

}  // namespace

void noteGoldAtLoad()
{
    goldAtLoad = Altin::Miktar();
}

void beginRun(Json kept)
{
    keptState = std::move(kept);
    play() = {};
}

Json stateToKeep()
{
    // The state that this run started from is not kept again in the next.
    Json earlier = std::exchange(keptState, {});
    Json state = gameState();
    keptState = std::move(earlier);
    return state;
}

void watchHook()
{
    hookCount();
}

void watchPlay()
{
    Play& counted = play();
    counted.seconds += clocks::delta();
    const Ref<HealthSystem> health = playerPart<HealthSystem>();
    if (health && health->IsDead() && health != counted.dead) {
        counted.dead = health;
        ++counted.deaths;
    }
}

std::vector<Ref<Object>> livingEnemies()
{
    std::vector<Ref<Object>> living;
    for (const Ref<EnemyAI>& enemy : EnemyAI::Aktifler) {
        const Ref<HealthSystem> health = enemy ? enemy->get<HealthSystem>() : nullptr;
        if (health && !health->IsDead())
            living.push_back(enemy->object());
    }
    // A boss with a brain of its own, and none of the common one, is an enemy all the same. Only
    // the campaign has such bosses; in the endless run the walk would read every part of the
    // horde between two frames, and the next frame would find its own data out of the cache.
    if (SonsuzMod::Aktif())
        return living;
    for (const Ref<HealthSystem>& health : findAll<HealthSystem>()) {
        const Ref<Object> body = health->object();
        if (!health->IsDead() && body->get<ICampaignBoss>() && !body->get<EnemyAI>())
            living.push_back(body);
    }
    return living;
}

Json gameState()
{
    const Ref<HealthSystem> health = playerPart<HealthSystem>();
    const Ref<WeaponSystem> guns = playerPart<WeaponSystem>();
    const WeaponData* weapon = guns ? guns->CurrentWeapon() : nullptr;
    const std::vector<std::string> pauses = ZamanYonetici::Sebepler();
    const std::vector<std::string> faults = ui::textFaults();
    const std::optional<float> nearestBody = body_watch::nearest();
    return Json::object({
        {"scene", scenes::currentName()},
        {"timeScale", clocks::scale()},
        {"sceneSeconds", clocks::now()},
        {"gameSeconds", play().seconds},
        {"deaths", play().deaths},
        {"pauses", Json::array({pauses.begin(), pauses.end()})},
        {"position", playerPosition()},
        {"health", health ? health->currentHealth : Json()},
        {"armor", health ? health->currentArmor : Json()},
        {"weapon", weapon ? weapon->weaponName : Json()},
        {"gunInHand", gunInHand(guns.get(), weapon)},
        {"enemies", livingEnemies().size()},
        {"kills", killCount()},
        {"bossHealth", bossHealth()},
        {"runSeconds", SonsuzMod::Instance ? SonsuzMod::Instance->Sure : Json()},
        {"level", SonsuzSeviye::Instance ? SonsuzSeviye::Instance->seviye : Json()},
        {"gold", Altin::Miktar()},
        {"earned", Altin::Miktar() - goldAtLoad},
        {"summary", levelSummary()},
        {"kept", keptState},
        {"guns", gunsInHand(guns.get())},
        {"unlocked", ProgressManager::UnlockedLevel()},
        {"secrets", GameManager::Instance ? GameManager::Instance->secretsFound : Json()},
        {"objects", objectCount()},
        {"textFaults", Json::array({faults.begin(), faults.end()})},
        {"backdrop", ui::backdropOpacity()},
        {"controls", seenControls()},
        {"hook", hookState()},
        {"nearestBody", nearestBody ? Json(*nearestBody) : Json()},
    });
}

bool holds(const Json& actual, std::string_view op, std::string_view given)
{
    const std::string expected = valueOf(given);
    if (op == "has") {
        if (!actual.isArray())
            failCommand("{} is not a list", actual.dump());
        return std::ranges::any_of(actual.items(), [&](const Json& item) {
            return item.asString(item.dump()) == expected;
        });
    }
    const auto comparison = std::ranges::find(comparisons, op, &Comparison::op);
    if (comparison == std::end(comparisons))
        failCommand("'{}' is not one of == != < <= > >= has", op);

    if (const std::optional<float> number = text::parseFloat(expected); number && actual.isNumber())
        return comparison->test(actual.asFloat() <=> *number);
    if (op != "==" && op != "!=")
        failCommand("{} and {} are not both numbers", actual.dump(), expected);
    return comparison->test(actual.asString(actual.dump()) <=> expected);
}

Json stateField(std::string_view field)
{
    const Json state = gameState();
    const std::string_view name = field.substr(0, field.find('.'));
    if (!state.has(name))
        failCommand("the state has no field '{}'", name);
    if (name == field)
        return state[name];
    // A field of an object, as "hook.pulled".
    if (const std::string_view key = field.substr(name.size() + 1); state[name].isObject()) {
        if (!state[name].has(key))
            failCommand("{} has no field '{}'", state[name].dump(), key);
        return state[name][key];
    }

    constexpr std::string_view axes[] = {".x", ".y", ".z"};
    const size_t axis = std::ranges::find(axes, field.substr(name.size())) - std::begin(axes);
    if (axis >= std::min(state[name].items().size(), std::size(axes)))
        failCommand("{} has no such coordinate", state[name].dump());
    return state[name].items()[axis];
}
