// From a roster row to a living enemy, and the reward for its death.
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_kat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/enemies/elit_can_bari.h"
#include "endless/enemies/havuzlu_dusman.h"
#include "endless/enemies/sonsuz_baski_denetci.h"
#include "endless/enemies/sonsuz_dusman_havuzu.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/enemies/sonsuz_varyant.h"
#include "endless/loot/sonsuz_pickup.h"
#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/tree_arena.h"
#include "player/health_system.h"

namespace {

/// From this base health an enemy is heavy, and its gem is red and richer.
constexpr int AGIR_DUSMAN_HP = 150;
constexpr float AGIR_XP_CARPAN = 1.5f;

// Elites come from just these first rows of the roster, so the order of the rows matters.
constexpr int eliteRows = 2;
constexpr int eliteGems = 6;
constexpr float eliteGemScatter = 1.5f;
constexpr Color eliteTint{0.9f, 0.15f, 0.1f};
constexpr float eliteTintStrength = 0.45f;

/// The two parts without which an object is no enemy.
struct Vitals {
    Ref<EnemyAI> brain;
    Ref<HealthSystem> health;
};

/// Destroys an object that lacks either.
std::optional<Vitals> vitalsOrDiscard(Ref<Object> enemy)
{
    const Vitals vitals{enemy->getInChildren<EnemyAI>(Search::IncludeInactive),
                        enemy->getInChildren<HealthSystem>(Search::IncludeInactive)};
    if (vitals.brain && vitals.health)
        return vitals;
    destroy(enemy);
    return {};
}

/// A leap needs a navigation mesh, which the arenas lack.
void turnLeapIntoMelee(EnemyAI& brain)
{
    if (brain.attackStyle != EnemyAI::AttackStyle::Leap)
        return;
    brain.attackStyle = EnemyAI::AttackStyle::Melee;
    // A longer range was meant for the leap, so it drops to 2.2, while a range of 2.5 stays as it
    // is.
    if (brain.attackRange > 3)
        brain.attackRange = 2.2f;
}

void scaleStats(const Vitals& vitals, float healthFactor, float damageFactor)
{
    HealthSystem& health = *vitals.health;
    health.maxHealth = health.currentHealth = roundToInt(float(health.maxHealth) * healthFactor);
    EnemyAI& brain = *vitals.brain;
    brain.attackDamage = roundToInt(float(brain.attackDamage) * damageFactor);
    if (brain.touchDamage >= 1)
        brain.touchDamage = std::max(1, roundToInt(float(brain.touchDamage) * damageFactor));
}

EnemyAI::SonsuzRol drawRole()
{
    using enum EnemyAI::SonsuzRol;
    const float draw = rng().value();
    if (draw < 0.55f)
        return Takipci;
    return draw < 0.85f ? Kesici : Atilgan;
}

float speedBonusAt(float dk)
{
    return 1 + std::min(0.06f * dk, 0.3f) + clamp(0.09f * (dk - 10), 0, 1.55f);
}

/// Gems grow with the root of the enemies' health.
float gemGrowth(const SonsuzMod& mod)
{
    return std::sqrt(std::max(1.0f, mod.HpCarpan()));
}

void dressAsElite(const Object& elite)
{
    for (const auto& skin : elite.getAllInChildren<SkinnedRenderer>(Search::IncludeInactive))
        skin->fixedBounds.reset();
    for (const auto& renderer : elite.getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (!renderer->material())
            continue;
        const Shared<Material> material = renderer->ownMaterial();
        material->setColor(lerp(material->color(), eliteTint, eliteTintStrength));
    }
}

// A base health of 200 at a growth of 1 gives 200 / 40 + 4 = 9 for each of the six gems, 54 in
// all. The health must be the one before scaling, as gemGrowth brings in the run's growth here.
void payForElite(SonsuzMod& mod, Vec3 place, int baseHealth)
{
    mod.KillEkle();
    const int value = roundToInt((float(baseHealth) / 40 + 4) * gemGrowth(mod));
    for (int i = 0; i < eliteGems; ++i) {
        const Vec3 scatter{rng().signedValue(), 0, rng().signedValue()};
        SonsuzElmas::Olustur(place + scatter * eliteGemScatter, value, true);
    }
}

}  // namespace

// Uret uses Instance and Oyuncu() unchecked, so ask here before calling it.
bool SonsuzSpawner::YerVar() const
{
    return SonsuzMod::Instance && SonsuzMod::Instance->Oyuncu() && TavanPayi() > 0;
}

void SonsuzSpawner::ZorlaSpawn()
{
    if (YerVar())
        Uret();
}

bool SonsuzSpawner::UretKonumda(Vec3 poz)
{
    return YerVar() && !SonsuzMod::Instance->Bitti && Uret(nullptr, poz);
}

// Looks the template up in the roster, so one without a row yields nothing. The scale multiplies
// whatever size Uret left on the enemy.
Ref<Object> SonsuzSpawner::KopyaUret(Ref<Object> sablon, Vec3 poz, float olcek)
{
    const auto row = std::ranges::find(dusmanlar, sablon, &Kayit::sablonObje);
    if (!YerVar() || row == dusmanlar.end())
        return {};
    // Uret reaches SonsuzVaryant::Uygula, which reads this flag. The guard clears it on every way
    // out, else later spawns would all stay ordinary.
    SonsuzVaryant::Bastir = true;
    const ScopeGuard allowVariants([] { SonsuzVaryant::Bastir = false; });
    const Ref<Object> copy = Uret(&*row, poz);
    if (copy)
        copy->setLocalScale(copy->localScale() * olcek);
    return copy;
}

// The order counts: base health is read, the stats are scaled, a variant may be added, and only
// then is the death hook bound and the enemy listed in canlilar. An empty result means no row, no
// template, or an enemy lacking its vital parts.
Ref<Object> SonsuzSpawner::Uret(const Kayit* kayitZorla, std::optional<Vec3> konumZorla)
{
    const SonsuzMod& mod = *SonsuzMod::Instance;
    const float dk = mod.Dakika();
    const Kayit* row = kayitZorla ? kayitZorla : Sec(dk);
    if (!row || !row->sablonObje)
        return {};
    const Vec3 place =
        konumZorla ? ZeminHizala(*konumZorla) : SpawnNoktasi(mod.Oyuncu()->position());
    HavuzluDusman& hd = *HavuzluUret(row->sablonObje, place);
    const Ref<Object> enemy = hd.object();
    const std::optional<Vitals> vitals = vitalsOrDiscard(enemy);
    if (!vitals)
        return {};

    for (const HavuzluDusman::Skin& skin : hd.skinler) {
        if (skin.cizici && !skin.zarf)
            skin.cizici->fixedBounds.reset();
    }
    if (const Ref<Camera> camera = Camera::main())
        LodSec(hd, camera->position(), true);

    // Kept before scaling, because the reward multiplies it by gemGrowth; the scaled figure would
    // count the run's growth twice.
    hd.tabanHP = vitals->health->maxHealth;
    // Copied at birth, so a later change of the mutation leaves this enemy's reward as it was.
    hd.mutElmas = SonsuzMutasyon::ElmasCarpan;
    scaleStats(*vitals, mod.HpCarpan() * SonsuzMutasyon::HpCarpan * SonsuzBaskiDenetci::HpEk(),
               mod.DusmanHasarCarpan());
    EnemyAI& brain = *vitals->brain;
    turnLeapIntoMelee(brain);
    brain.sonsuzRol = drawRole();
    brain.sonsuzHizBonusu = speedBonusAt(dk) * SonsuzMutasyon::HizCarpan * SonsuzKat::HizCarpan();
    brain.ZorlaAggro();

    SonsuzVaryant::Uygula(enemy, row->sablonObje, brain, vitals->health, hd.tabanHP, dk);
    hd.KancaBagla(vitals->health, this);
    canlilar.push_back(enemy);
    return enemy;
}

// Asks the pool for a used enemy of this template first, and clones a new one only when it gets
// none. Either way the enemy ends up active, at `poz` plus its dogumOfset.
Ref<HavuzluDusman> SonsuzSpawner::HavuzluUret(Ref<Object> sablon, Vec3 poz)
{
    if (!havuz)
        havuz = SonsuzDusmanHavuzu::Hazirla(*this);
    if (const Ref<HavuzluDusman> used = havuz->Ver(sablon)) {
        // The upkeep rests while the run is over, so its last life may still be listed.
        std::erase(canlilar, used->object());
        used->Hazirla();
        // Posed before it is activated, so that it wakes in its new place.
        used->object()->setPose(poz + used->dogumOfset, Quat());
        used->object()->setActive(true);
        return used;
    }

    // A pooled enemy lives until the run ends or its kind's pool is full: its parts are made
    // side by side, to be read together in every frame.
    const tree_arena::Gathering together(sablon.id());
    const Ref<Object> enemy = PasifUret(sablon, poz);
    AnimatorKurallari(*enemy);
    const Ref<HavuzluDusman> fresh = enemy->add<HavuzluDusman>();
    fresh->sablon = sablon;
    fresh->havuz = havuz;
    // PasifUret may have lifted the root by its agent's base offset. With an offset of 1 this
    // holds (0, 1, 0), and a reused enemy gets the same lift without its agents being asked again.
    fresh->dogumOfset = enemy->position() - poz;
    fresh->Kaydet();
    ZarfVeLodKur(*fresh);
    ++havuz->Olusturulan;
    return fresh;
}

Ref<Object> SonsuzSpawner::PasifUret(Ref<Object> sablon, Vec3 poz)
{
    // Cloned asleep, so that nothing wakes before the agents are off.
    const bool wasActive = sablon->isActiveSelf();
    sablon->setActive(false);
    const ScopeGuard restore([=] { sablon->setActive(wasActive); });
    const Ref<Object> enemy = clone(sablon, poz, Quat());

    for (const Ref<NavAgent>& agent : enemy->getAllInChildren<NavAgent>(Search::IncludeInactive)) {
        // Only an agent on the root lifts the whole enemy; those on children are just switched
        // off.
        if (agent->object() == enemy)
            enemy->move(axis::up * agent->baseOffset);
        agent->setEnabled(false);
    }
    enemy->setActive(true);
    return enemy;
}

// Elites bypass both the pool and YerVar: each is a fresh clone, and may appear even when
// TavanPayi() leaves no room. They still join canlilar.
Ref<Object> SonsuzSpawner::ElitUret(float hpCarp, float hasarCarp, float boyCarp, float hizCarp,
                                    std::string_view isim)
{
    const Ref<SonsuzMod> mod = SonsuzMod::Instance;
    if (!mod || !mod->Oyuncu() || dusmanlar.empty())
        return {};
    const Kayit& row = dusmanlar[rng().rangeInt(0, std::min(countOf(dusmanlar), eliteRows))];
    if (!row.sablonObje)
        return {};

    // Elites are a kind apart from their template's plain figures, as a hole left by one kind is
    // sized by what that kind took: a negative kind is never a template's id.
    const tree_arena::Gathering together(-row.sablonObje.id());
    const Ref<Object> elite = PasifUret(row.sablonObje, SpawnNoktasi(mod->Oyuncu()->position()));
    AnimatorKurallari(*elite);
    elite->name = fmt::format("ELIT_{}", isim);
    elite->setLocalScale(elite->localScale() * boyCarp);
    const std::optional<Vitals> vitals = vitalsOrDiscard(elite);
    if (!vitals)
        return {};
    SonsuzEnvanter::GucluKaydet(vitals->health);

    EnemyAI& brain = *vitals->brain;
    turnLeapIntoMelee(brain);
    brain.enemyName = isim;
    // Reach grows less than the body: at a size of 1.5, a range of 2.2 becomes 2.2 * 1.5 * 0.8 =
    // 2.64. This must follow turnLeapIntoMelee, which could otherwise overwrite the enlarged
    // range.
    brain.attackRange *= boyCarp * 0.8f;
    brain.hizCarpani = hizCarp;
    brain.sonsuzRol = EnemyAI::SonsuzRol::Atilgan;
    brain.canBeStaggered = false;
    brain.sonsuzHizBonusu = SonsuzKat::HizCarpan() * (1 + std::min(0.04f * mod->Dakika(), 0.4f));
    dressAsElite(*elite);

    const int tabanHP = vitals->health->maxHealth;
    scaleStats(*vitals, hpCarp * SonsuzDenge::ElitZorlukCarpani(mod->HpCarpan()),
               hasarCarp * mod->DusmanHasarCarpan());
    elite->add<ElitCanBari>();
    brain.ZorlaAggro();
    // The base health is captured now, but the place is read at death, so the gems fall where the
    // elite fell.
    vitals->health->OnDeath.subscribe(mod, [=] { payForElite(*mod, elite->position(), tabanHP); });
    canlilar.push_back(elite);
    return elite;
}

void SonsuzSpawner::NormalOlum(const HavuzluDusman& hd) const
{
    if (SonsuzMod::Instance)
        NormalOlumIsle(*SonsuzMod::Instance, hd.position(), hd.tabanHP, hd.mutElmas);
}

void SonsuzSpawner::NormalOlumIsle(SonsuzMod& mod, Vec3 p, int tabanHP, float mutElmas) const
{
    mod.KillEkle();

    const bool heavy = tabanHP >= AGIR_DUSMAN_HP;
    int value = roundToInt((float(tabanHP) / 45 + 1) * gemGrowth(mod) * mutElmas);
    if (heavy)
        value = roundToInt(float(value) * AGIR_XP_CARPAN);
    SonsuzElmas::Olustur(p, value, heavy);
    if (SonsuzEnvanter::EkElmas())
        SonsuzElmas::Olustur(p + Vec3(0.7f, 0, 0.4f), value, heavy);

    // One draw against stacked thresholds, so a death drops at most one pickup. With chances of
    // 0.01 and 0.02 for the first two, a draw of 0.015 misses Miknatis and gives Kalkan.
    const float draw = rng().value();
    if (draw < miknatisSans)
        SonsuzPickup::Olustur(p, SonsuzPickup::Tur::Miknatis);
    else if (draw < miknatisSans + kalkanSans)
        SonsuzPickup::Olustur(p, SonsuzPickup::Tur::Kalkan);
    else if (draw < miknatisSans + kalkanSans + medkitSans)
        SonsuzPickup::Olustur(p, SonsuzPickup::Tur::Medkit);
}
