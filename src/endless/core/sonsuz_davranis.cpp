/*
 * Turns the passives' levels into damage multipliers, headshot tests, life steal and corpse
 * blasts. `HasarSonrasi` is for after the damage is dealt: it steals life and extends the kill
 * chain, which the multipliers of later hits read. Heal requests are granted only up to what is
 * left of a one-second allowance, and life steal has to pass an allowance of its own and then the
 * general one. The allowances, the chain, the saved fractions and the cached heads sit in one
 * state, which a reset replaces except for two fields.
 */
#include "endless/core/sonsuz_davranis.h"

#include "endless/core/sahne_sifirlama.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/enemies/sonsuz_flas.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"

#include <unordered_map>

namespace SonsuzDavranis {

namespace {

constexpr float lowHealthShare = 0.3f;
constexpr float lowHealthBonusPerLevel = 0.2f;
constexpr float chainWindow = 3;
constexpr int chainStacksPerLevel = 4;
constexpr float chainBonusPerStack = 0.05f;
constexpr float automaticStealShare = 0.4f;
constexpr float specialWeaponStealTiers = 2;
constexpr float corpseBlastDamage = 26;
constexpr float corpseBlastRadius = 3.4f;
constexpr int corpseBlastColliders = 16;

/// The head zone round the head's origin, at a scale of 1.
constexpr float headRadius = 0.34f;
constexpr float headReachDown = 0.22f;
constexpr float headReachUp = 0.5f;
/// A body without a head has its neck at this share of its height.
constexpr float neckHeight = 0.8f;
constexpr float headSweepInterval = 20;

/// The passives are written from outside too, by tests and by the drive tool's `give`.
const HerSahneKurulurkenSifirla<Sifirla> sahneyleSifirlanir;

/// A tally that starts again each second.
class SecondWindow {
public:
    float remainingOf(float cap)
    {
        // The second is restarted only here, so ask for the remainder before spending, or the
        // amount is booked on a second that is already over.
        if (clocks::now() - start_ >= 1) {
            start_ = clocks::now();
            spent_ = 0;
        }
        // The cap may change between calls: with 9 spent, a cap of 12 leaves 3 and a cap of 8
        // leaves 0, not a negative amount.
        return std::max(0.0f, cap - spent_);
    }

    void spend(float amount) { spent_ += amount; }

private:
    clocks::Moment start_{0};  ///< Kept over a load, the second runs from the new scene's start.
    float spent_ = 0;
};

struct State {
    bool patlamaIcinde = false;
    int zincirYigin = 0;
    // Far enough back that no chain seems to be running when the clock stands at 0.
    float sonKill = -999;
    float kanBirikim = 0;  ///< Stolen health that does not make a whole point yet.
    float silahKanBirikim = 0;
    SecondWindow kanPencere;
    SecondWindow iyilesmePencere;
    Ref<HealthSystem> oyuncu;
    // A null head is an answer too: the target was searched and has none.
    std::unordered_map<Ref<HealthSystem>, Ref<Object>> kafaOnbellek;
    float onbellekTemizlik = 0;
};

State& state()
{
    return immortal<State>();
}

Ref<HealthSystem> Oyuncu()
{
    // Looked up again whenever the kept reference is empty, as it is after a reset.
    if (!state().oyuncu)
        state().oyuncu = SonsuzYukseltmeler::OyuncuCan();
    return state().oyuncu;
}

bool isLow(Ref<HealthSystem> health)
{
    // A missing target or a maximum of 0 is not low, and is ruled out before the division. The
    // comparison is strict: 30 of 100 is not low, 29 is.
    return health && health->maxHealth > 0 &&
           float(health->currentHealth) / float(health->maxHealth) < lowHealthShare;
}

/// Adds to a store of fractions, and takes its whole points out.
int takeWhole(float& store, float added)
{
    // A store of 0.7 with 0.6 added gives out 1 and keeps 0.3, so small amounts are not lost to
    // rounding.
    store += added;
    const int whole = floorToInt(store);
    store -= float(whole);
    return whole;
}

float stealTiers()
{
    return SonsuzStat::CanCalma() + float(KanVergisi);
}

void stealLife(int hasar, bool manuelSilah)
{
    if (stealTiers() <= 0 || hasar <= 0 || !Oyuncu())
        return;
    // With one tier, 100 damage by hand asks for 0.017 * 100 = 1.7 points, and an automatic weapon
    // for 40% of that, 0.68.
    const float rate = (0.005f + 0.012f * stealTiers()) * (manuelSilah ? 1 : automaticStealShare);
    // No extra tiers are passed, since `EmisButcesi` adds the player's own; passing them here
    // would count them twice.
    const float granted = EmisTalep(std::min(rate, 1.0f) * float(hasar), Oyuncu(), 0);
    if (const int whole = takeWhole(state().kanBirikim, granted); whole > 0)
        Oyuncu()->AddHealth(whole);
}

void extendChain()
{
    // `ZincirYigin` must be read before the kill time is renewed: it gives 0 once the window has
    // passed, so a late kill starts again at 1. A level of 2 allows 8 stacks.
    state().zincirYigin = std::min(ZincirYigin() + 1, chainStacksPerLevel * Zincir);
    state().sonKill = clocks::now();
    SonsuzSes::ZincirKill(state().zincirYigin);
}

bool isNamedHead(const Object& part)
{
    const std::string name = text::toLower(part.name);
    // Takes the word only on its own or set off by a separator: "rig:Head", "b_head" and
    // "Head.001" match, "forehead" and "headband" do not.
    return name == "head" || name.ends_with(":head") || name.ends_with("_head") ||
           name.starts_with("head.");
}

Ref<Object> findHead(Object& body)
{
    // The rig's own head bone is preferred; names are searched only when there is no animator or
    // it has no such bone.
    const Ref<Animator> animator = body.getInChildren<Animator>();
    if (animator && animator->bone(HumanBone::Head))
        return animator->bone(HumanBone::Head);
    for (const Ref<Object>& part : body.tree(Search::ActiveOnly)) {
        if (isNamedHead(*part))
            return part;
    }
    return {};
}

/// Searches once for each target, even when it has no head.
Ref<Object> headOf(Ref<HealthSystem> target)
{
    auto& heads = state().kafaOnbellek;
    if (clocks::now() - state().onbellekTemizlik > headSweepInterval) {
        state().onbellekTemizlik = clocks::now();
        // Drops the entries whose target is gone, so the cache does not grow with each enemy of a
        // long run.
        std::erase_if(heads, [](const auto& entry) { return !entry.first; });
    }
    const auto [entry, isNew] = heads.try_emplace(target);
    if (isNew)
        entry->second = findHead(*target->object());
    return entry->second;
}

bool isAboveNeck(float height, Ref<Collider> body, float scale)
{
    const Bounds bounds = body->bounds();
    float half = bounds.extents.y;
    // A capsule is measured by its own height, which does not change when the body leans as its
    // bounds do, and is no shorter than its two round ends. With height 2, radius 0.4, scale 1 and
    // a centre at 1, the neck is at 0 + 0.8 * 2 = 1.6.
    if (const Ref<CapsuleCollider> capsule = body.as<CapsuleCollider>())
        half = scale * std::max(capsule->height() / 2, capsule->radius());
    return height >= bounds.center.y - half + neckHeight * 2 * half;
}

}  // namespace

void Kur()
{
    // A launch starts with a heal window of its own, whatever an earlier game in the process spent.
    SifirdanBaslat();
    HerSahnedeSifirla<Sifirla>();
}

void SifirdanBaslat()
{
    // This clears the passives but carries two fields of the state over; the assignment after it
    // drops those as well.
    Sifirla();
    state() = {};
}

void Sifirla()
{
    Nisanci = Delici = SonMermi = Sogukkanli = Zincir = KanVergisi = Balta = Zirh = 0;
    CesetPatlamasi = AlevliCark = false;
    // The heal limiter's second and the special weapons' stolen fraction run on across loads.
    State fresh;
    // The new state is filled on the side, because these fields must be read before the old one is
    // replaced. The life-steal window is not carried over and starts afresh.
    fresh.iyilesmePencere = state().iyilesmePencere;
    fresh.silahKanBirikim = state().silahKanBirikim;
    state() = std::move(fresh);
}

float OtoCarpani()
{
    // The low-health bonus is added and the chain multiplies it: `Sogukkanli` at 2 gives 1.4, 8
    // stacks give another 1.4, together 1.96.
    float factor = 1;
    if (Sogukkanli > 0 && isLow(Oyuncu()))
        factor += lowHealthBonusPerLevel * float(Sogukkanli);
    if (Zincir > 0)
        factor *= 1 + chainBonusPerStack * float(ZincirYigin());
    return factor;
}

float VurusCarpani(bool kafa, bool sonMermiAtisi)
{
    float factor = OtoCarpani();
    // Level 1 makes a headshot 1.8 times as strong. Without the passive, this adds nothing for the
    // head.
    if (kafa && Nisanci > 0)
        factor *= 1.4f + 0.4f * float(Nisanci);
    // At level 0 the factor is 1, so no test of the level is needed. Level 1 doubles the shot.
    if (sonMermiAtisi)
        factor *= float(SonMermi + 1);
    return factor;
}

bool KafaMi(Vec3 nokta, Ref<Collider> collider, Ref<HealthSystem> hp)
{
    // During a run the point is tested at any level of `Nisanci`; outside one, only when the
    // passive is held.
    if (!hp || !collider || (!SonsuzMod::Aktif() && Nisanci <= 0))
        return false;
    // The floor keeps the division below away from zero for bodies that are scaled flat.
    const float scale = std::max(0.2f, hp->object()->worldScale().y);
    const Ref<Object> head = headOf(hp);
    if (!head)
        return isAboveNeck(nokta.y, collider, scale);
    // Dividing by the scale lets one zone fit all sizes: at scale 2, a point 0.6 to the side
    // counts as 0.3, inside the radius of 0.34. The zone is an upright cylinder, which reaches
    // further up than down.
    const Vec3 offset = (nokta - head->position()) / scale;
    return length(flat(offset)) <= headRadius && offset.y >= -headReachDown &&
           offset.y <= headReachUp;
}

float IyilesmeTalep(float istek, Ref<HealthSystem> hs)
{
    if (istek <= 0 || !hs)
        return 0;
    // Outside a run nothing is limited or booked.
    if (!SonsuzMod::Aktif())
        return istek;
    const float cap = SonsuzDenge::SurekliIyilesmeTavani(float(hs->maxHealth),
                                                         SonsuzMod::Instance->DusmanHasarCarpan());
    const float granted = std::min(istek, state().iyilesmePencere.remainingOf(cap));
    // The grant is booked at once, so ask one time for each heal and heal by the result; a trial
    // call would use up the allowance.
    state().iyilesmePencere.spend(granted);
    return granted;
}

float EmisButcesi(Ref<HealthSystem> hs, float ekKademe)
{
    if (!hs)
        return 0;
    // Negative extra tiers count as none. With no tiers at all the cap is 0, as the formula alone
    // would still allow a small share.
    const float tiers = std::max(0.0f, ekKademe) + stealTiers();
    const float zorluk = SonsuzMod::Aktif() ? SonsuzMod::Instance->DusmanHasarCarpan() : 1;
    return state().kanPencere.remainingOf(
        tiers > 0 ? SonsuzDenge::CanCalmaTavani(tiers, zorluk, float(hs->maxHealth)) : 0);
}

float EmisTalep(float istek, Ref<HealthSystem> hs, float ekKademe)
{
    if (istek <= 0)
        return 0;
    // The steal allowance is applied first, then the general one, and only what passes both is
    // booked as stolen. A request of 10 with 6 and 4 left grants 4 and takes 4 from each.
    const float granted = IyilesmeTalep(std::min(istek, EmisButcesi(hs, ekKademe)), hs);
    state().kanPencere.spend(granted);
    return granted;
}

int SilahEmisi(float istek, Ref<HealthSystem> hs)
{
    // These fractions have a store apart from the one that `stealLife` pays out itself, because
    // here the caller does the healing.
    return takeWhole(state().silahKanBirikim, EmisTalep(istek, hs, specialWeaponStealTiers));
}

void HasarSonrasi(Ref<HealthSystem> hedef, int hasar, bool manuelSilah)
{
    stealLife(hasar, manuelSilah);
    // Any report on a dead target extends the chain, so a kill should be reported only once.
    if (Zincir > 0 && hedef && hedef->IsDead())
        extendChain();
}

void CesetPatlat(Vec3 poz)
{
    // The explosion's own victims do not explode.
    if (!CesetPatlamasi || std::exchange(state().patlamaIcinde, true))
        return;
    // A nested call has returned before this point, so only the outermost one clears the flag.
    const ScopeGuard finish([] { state().patlamaIcinde = false; });

    const int damage = roundToInt(corpseBlastDamage * SonsuzEnvanter::EsyaCarpani());
    std::array<Ref<Collider>, corpseBlastColliders> buffer;
    for (const Ref<Collider>& collider :
         physics::overlapSphere(poz, corpseBlastRadius, buffer, layers::all, Triggers::Ignore)) {
        if (const Ref<EnemyAI> enemy = collider ? collider->getInParents<EnemyAI>() : nullptr)
            SonsuzIstatistik::Vur("cellat", "CELLAT", enemy->get<HealthSystem>(), damage);
    }
    SonsuzFlas::Patlama(poz);
}

float AlinanHasarCarpani()
{
    // Each level takes off 10%, down to 0.6: level 3 gives 0.7, and levels above 4 add nothing.
    return clamp(1 - 0.1f * float(Zirh), 0.6f, 1);
}

int ZincirYigin()
{
    // The stored count is not cleared when the window ends, it only reads as 0. A kill exactly 3
    // seconds old still counts.
    return clocks::now() - state().sonKill <= chainWindow ? state().zincirYigin : 0;
}

bool InfazAcik()
{
    return Balta > 0;
}

int InfazCanGeri()
{
    // Level 1 gives back nothing, level 3 gives 16.
    return 8 * std::max(0, Balta - 1);
}

}  // namespace SonsuzDavranis
