// The brain's life cycle, its frame, its senses and its chase.
#include "enemies/enemy_ai.h"

#include "endless/arenas/arena_uretici.h"

#include "feedback/sound/zombi_ses.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace {

/// The brain's lines that a chase reads in every frame.
constexpr std::size_t chaseLines = 4;

constexpr float growlRange = 22;
constexpr int growlPriority = 220;
constexpr float growlGap = 0.3f;  ///< Between the growls of any two enemies.

constexpr float sideStepReach = 1.15f;  ///< Of the attack range; a shooter side-steps within it.
constexpr float shortestSideStepInterval = 0.65f;
constexpr float sideChangeChance = 0.38f;
constexpr float nearestIdealDistance = 2.5f;
constexpr float sideStepSearchRadius = 2.5f;

float firstGrowlDelay()
{
    return rng().range(2, 8);
}

bool takeGrowlTurn()
{
    static clocks::Moment lastGrowl{-infinity};
    // A clock that has gone back, as after a restart, does not keep the gate shut.
    const float since = clocks::now() - lastGrowl;
    if (since >= 0 && since < growlGap)
        return false;
    lastGrowl = clocks::now();
    return true;
}

/// How far a side-step also leads away from the player: back when too close, in when too far.
float radialStep(float distance, float ideal, float stride)
{
    if (distance < 0.72f * ideal)
        return stride * 0.8f;
    if (distance > 1.25f * ideal)
        return stride * -0.45f;
    return rng().range(-0.45f, 0.45f);
}

}  // namespace

namespace {

/// The brain that a collider's object bears, by the collider's slot.
struct GovdeKaydi {
    std::uint32_t collider = 0;
    Ref<const EnemyAI> beyin;
};

std::vector<GovdeKaydi>& govdeKayitlari()
{
    return immortal<std::vector<GovdeKaydi>>();
}

/// Notes the colliders that the brain's object bears as it is made, if no other brain comes
/// before this one on it: a later brain, and colliders added later, are asked for as before.
void govdeleriKaydet(const EnemyAI& beyin)
{
    if (beyin.object()->get<EnemyAI>() != &beyin)
        return;
    std::vector<GovdeKaydi>& kayitlar = govdeKayitlari();
    for (const Ref<Collider>& collider : beyin.object()->getAll<Collider>()) {
        const EntityKey key = collider.key();
        if (key.slot >= kayitlar.size())
            kayitlar.resize(std::max<std::size_t>(key.slot + 1, kayitlar.size() * 2));
        kayitlar[key.slot] = {.collider = key.id, .beyin = &beyin};
    }
}

}  // namespace

void EnemyAI::AktifleriSifirla()
{
    Aktifler.clear();
    govdeKayitlari().clear();
}

bool EnemyAI::BeyinGovdesi(const Ref<Collider>& collider)
{
    const EntityKey key = collider.key();
    const std::vector<GovdeKaydi>& kayitlar = govdeKayitlari();
    return key.slot < kayitlar.size() && kayitlar[key.slot].collider == key.id &&
           kayitlar[key.slot].beyin;
}

void EnemyAI::onCreate()
{
    health = get<HealthSystem>();
    agent = object()->getOrAdd<NavAgent>();
    baseSpeed = agent->speed;
    baseAcceleration = agent->acceleration;
    baseStoppingDistance = agent->stoppingDistance;
    fromTemplate = {.enemyName = enemyName,
                    .attackStyle = attackStyle,
                    .attackRange = attackRange,
                    .attackDamage = attackDamage,
                    .attackCooldown = attackCooldown,
                    .touchDamage = touchDamage,
                    .canBeStaggered = canBeStaggered,
                    .baseSpeed = baseSpeed};
    if (obstructionMask == 0)
        obstructionMask = layers::only(layers::world);
    signals.recordCleanEmission(*object());
    govdeleriKaydet(*this);
}

void EnemyAI::onEnable()
{
    aktifIndeks = countOf(Aktifler);
    Aktifler.emplace_back(this);
}

void EnemyAI::onStart()
{
    zombiSesSrc = object()->add<AudioSource>();
    zombiSesSrc->makeSpatial(1, growlRange);
    zombiSesSrc->volume = 0.5f;
    zombiSesSrc->priority = growlPriority;
    sonHirilti = firstGrowlDelay();

    player = findByTag("Player");
    if (!player)
        logWarning("{}: 'Player' tag'li obje bulunamadı! Oyuncunun tag'ini kontrol et.", enemyName);
    if (health)
        health->OnDamaged.subscribe(this, &EnemyAI::OnDamaged);
}

void EnemyAI::onDisable()
{
    LeaveRegistry();
    destroy(std::exchange(sersemHalka, {}));
    cekiliyor = false;
    staggered = false;
    signals.removeLight();
    signals.hide();
}

void EnemyAI::LeaveRegistry()
{
    int index = std::exchange(aktifIndeks, -1);
    if (index < 0 || index >= countOf(Aktifler) || Aktifler[index].id() != id()) {
        const auto found = std::ranges::find(Aktifler, id(), &Ref<EnemyAI>::id);
        if (found == Aktifler.end())
            return;
        index = static_cast<int>(found - Aktifler.begin());
    }
    Aktifler[index] = Aktifler.back();
    Aktifler.pop_back();
    if (index < countOf(Aktifler) && Aktifler[index])
        Aktifler[index]->aktifIndeks = index;
}

void EnemyAI::HavuzSifirla()
{
    enemyName = fromTemplate.enemyName;
    attackStyle = fromTemplate.attackStyle;
    attackRange = fromTemplate.attackRange;
    attackDamage = fromTemplate.attackDamage;
    attackCooldown = fromTemplate.attackCooldown;
    touchDamage = fromTemplate.touchDamage;
    canBeStaggered = fromTemplate.canBeStaggered;
    baseSpeed = fromTemplate.baseSpeed;
    enraged = false;

    state = State::Idle;
    nextAttackTime = nextTouchTime = leapEndTime = sonrakiMenzilliKonum = 0;
    menzilliYon = 1;
    atesHazirlaniyor = leapHazirlaniyor = false;
    sonHirilti = firstGrowlDelay();

    staggered = staggerUsed = false;
    ilkHasarZamani = -1;
    sersemBitis = -1;
    cekiliyor = hareketKilidi = buzdaTutulu = false;

    hizCarpani = sonsuzHizBonusu = 1;
    yolAraligi = yolSayac = 0;
    sonsuzRol = SonsuzRol::Takipci;
    steering = {};
}

namespace {

/// The ground heights asked last, in slots by point. Each enemy's shadow asks where its steering
/// stepped the frame before.
struct ZeminBellegi {
    struct Kayit {
        std::uint32_t x = 0;
        std::uint32_t z = 0;
        float yukseklik = 0;
        bool dolu = false;
    };
    static constexpr int bitler = 12;

    std::array<Kayit, std::size_t{1} << bitler> kayitlar;
    float (*kaynak)(float, float) = nullptr;
};

ZeminBellegi& zeminBellegi()
{
    static ZeminBellegi bellek;
    return bellek;
}

}  // namespace

float EnemyAI::ZeminYuksekligi(float x, float z)
{
    using Yukseklik = float (*)(float, float);
    // Over the drawn ground its corners answer at once, and sooner than a height remembered: the
    // crowd stands on a few of the ground's cells, where the heights remembered lie scattered by
    // point, each a read of its own from memory. The table holds what these corners gave, as it
    // is emptied whenever the ground is drawn, so either way the height is the same to the bit.
    if (const std::optional<float> drawn = ArenaUretici::CizilenYukseklik(x, z))
        return *drawn;
    // The heights are those of the ground as it is drawn, which the function's only at its
    // samples. An arena publishes a plain function of its layout; anything else, as in tests, is
    // asked every time.
    const Yukseklik* kaynak = SonsuzZemin.target<Yukseklik>();
    if (!kaynak)
        return ArenaUretici::GorunenYukseklik(x, z);
    ZeminBellegi& bellek = zeminBellegi();
    if (*kaynak != bellek.kaynak) {
        ZeminDegisti();
        bellek.kaynak = *kaynak;
    }
    const auto bx = std::bit_cast<std::uint32_t>(x);
    const auto bz = std::bit_cast<std::uint32_t>(z);
    const std::uint32_t slot =
        ((bx * 0x9E3779B1u) ^ (bz * 0x85EBCA77u)) >> (32 - ZeminBellegi::bitler);
    ZeminBellegi::Kayit& kayit = bellek.kayitlar[slot];
    if (kayit.dolu && kayit.x == bx && kayit.z == bz)
        return kayit.yukseklik;
    kayit = {.x = bx, .z = bz, .yukseklik = ArenaUretici::GorunenYukseklik(x, z), .dolu = true};
    return kayit.yukseklik;
}

void EnemyAI::ZeminDegisti()
{
    zeminBellegi().kayitlar.fill({});
}

bool EnemyAI::IsLiving() const
{
    return health && !health->IsDead();
}

void EnemyAI::AskAhead() const
{
    // In a crowd each brain comes from memory again in each frame, a line at a time as the step
    // reaches it, and its health lies apart: asked for at once, the lines wait together.
    static_assert(sizeof(EnemyAI) >= chaseLines * cacheLineSize);
    const auto* here = reinterpret_cast<const char*>(this);
    for (std::size_t line = 1; line < chaseLines; ++line)
        __builtin_prefetch(here + line * cacheLineSize);
    if (const HealthSystem* can = health.get()) {
        __builtin_prefetch(can);
        __builtin_prefetch(reinterpret_cast<const char*>(can) + cacheLineSize);
    }
}

bool EnemyAI::IsAggro() const
{
    return state != State::Idle && IsLiving();
}

void EnemyAI::ZorlaAggro()
{
    if (state == State::Idle && !(health && health->IsDead()))
        state = State::Chase;
}

bool EnemyAI::OnMesh() const
{
    // Asked first, since in the endless mode no agent runs, and a horde's agents lie apart.
    return NavAgent::anyRunning() && agent && agent->isEnabled() && agent->isOnMesh();
}

void EnemyAI::HaltAgent()
{
    if (!OnMesh())
        return;
    agent->isStopped = true;
    agent->setVelocity(Vec3(0));
}

void EnemyAI::onUpdate()
{
    AskAhead();
    // Neither the stagger's step nor the stun's kills it.
    const bool living = IsLiving();
    if (StepStagger(living) || StepStun(living) || !player || !living)
        return;

    const float distance = length(player->position() - position());
    TouchPlayer(distance);
    Growl();
    ApplySpeed();
    switch (state) {
    case State::Idle:
        if (Notices(distance))
            state = State::Chase;
        break;
    case State::Chase: Chase(distance); break;
    case State::Leaping: StepLeap(distance); break;
    }
}

void EnemyAI::Growl()
{
    sonHirilti -= clocks::delta();
    if (sonHirilti > 0 || !zombiSesSrc)
        return;
    sonHirilti = rng().range(4, 11);
    if (!zombiSesSrc->isPlaying() && takeGrowlTurn())
        zombiSesSrc->playOneShot(ZombiSes::Hirilti(), state == State::Idle ? 0.35f : 0.5f);
}

void EnemyAI::ApplySpeed()
{
    if (!OnMesh())
        return;
    if (Tutulu()) {
        if (!agent->isStopped)
            HaltAgent();
    } else if (state != State::Leaping) {
        agent->speed = HedefHiz() * leapPace;
    }
}

bool EnemyAI::Notices(float distance) const
{
    if (distance <= hearRange)
        return true;
    return distance <= sightRange &&
           !physics::linecast(Eyes(), PlayersChest(), obstructionMask, Triggers::Ignore);
}

void EnemyAI::Chase(float distance)
{
    if (!Tutulu())
        Approach(distance);
    if (distance <= attackRange && clocks::now() >= nextAttackTime)
        StartAttack(distance);
}

void EnemyAI::Approach(float distance)
{
    if (OnMesh()) {
        FollowPath(distance);
        return;
    }
    steering.step({.body = *object(),
                   .player = *player,
                   .role = sonsuzRol,
                   .distance = distance,
                   .attackRange = attackRange,
                   .speed = HedefHiz(),
                   .speedBonus = sonsuzHizBonusu});
}

void EnemyAI::FollowPath(float distance)
{
    agent->isStopped = false;
    yolSayac -= clocks::delta();

    const bool sideSteps = attackStyle == AttackStyle::Ranged && menzilliTaktikHareket;
    if (sideSteps && distance <= sideStepReach * attackRange) {
        Reposition(distance);
        return;
    }
    if (yolAraligi > 0 && yolSayac > 0)
        return;
    if (sideSteps)
        agent->stoppingDistance = baseStoppingDistance;
    yolSayac = yolAraligi;
    agent->setDestination(player->position());
}

void EnemyAI::Reposition(float distance)
{
    if (clocks::now() < sonrakiMenzilliKonum)
        return;
    agent->stoppingDistance = 0.25f;
    sonrakiMenzilliKonum = clocks::now() +
                           std::max(menzilliKonumAraligi, shortestSideStepInterval) +
                           rng().range(-0.18f, 0.18f);

    const Vec3 offset = flat(position() - player->position());
    const Vec3 away = normalized(lengthSquared(offset) < 0.04f ? -player->forward() : offset);
    if (rng().chance(sideChangeChance))
        menzilliYon = -menzilliYon;
    const Vec3 side = cross(axis::up, away) * menzilliYon * menzilliYanAdim;
    const float ideal = clamp(menzilliIdealMesafe, nearestIdealDistance, 0.9f * attackRange);
    const Vec3 center = position() + away * radialStep(distance, ideal, menzilliYanAdim);

    if (const auto spot = navigation::nearestPoint(center + side, sideStepSearchRadius)) {
        agent->setDestination(*spot);
    } else if (const auto other = navigation::nearestPoint(center - side, sideStepSearchRadius)) {
        menzilliYon = -menzilliYon;
        agent->setDestination(*other);
    }
}
