#include "enemies/direct_steering.h"

#include "enemies/enemy_ai.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

#include <array>

namespace {

constexpr float standOffShare = 0.75f;  ///< Of the attack range; any closer, it only turns.
constexpr float longestLead = 1.6f;
constexpr float climbSpeed = 14;

constexpr float scanInterval = 0.15f;
constexpr float scanRadius = 1.4f;
constexpr int mostNeighbours = 8;
constexpr float sceneryPush = 1.6f;  ///< A neighbour pushes with 1.
constexpr float separationWeight = 0.9f;
constexpr std::array<std::string_view, 3> sceneryPrefixes{"SE_", "SC_", "SV_"};

constexpr float widestFlank = 5.5f;
constexpr float flankInterval = 2.5f;
constexpr float flankChangeChance = 0.25f;

constexpr float shortestDash = 4;
constexpr float longestDash = 16;
constexpr float dashWarning = 0.35f;
constexpr float dashDuration = 0.45f;
constexpr float dashSpeedFactor = 3.2f;

/// The player's smoothed horizontal velocity, measured once a frame for the whole horde.
class PlayerTracker {
public:
    Vec3 velocityOf(const Object& player)
    {
        if (clocks::frame() == frame)
            return velocity;
        // After a gap, or with another player, the displacement is not one frame's worth.
        if (player.id() != playerId || clocks::frame() != frame + 1) {
            velocity = Vec3(0);
        } else if (clocks::delta() > 1e-4f) {
            const Vec3 measured = flat(player.position() - position) / clocks::delta();
            velocity = lerp(velocity, clampLength(measured, fastest), 0.25f);
        }
        playerId = player.id();
        frame = clocks::frame();
        position = player.position();
        return velocity;
    }

private:
    static constexpr float fastest = 30;

    int playerId = 0;
    int frame = -1;
    Vec3 position{0};
    Vec3 velocity{0};
};

PlayerTracker playerTracker;

bool isScenery(const Object& object)
{
    return std::ranges::any_of(
        sceneryPrefixes, [&](std::string_view prefix) { return object.name.starts_with(prefix); });
}

/// Horizontal, and as strong as one over the distance.
Vec3 repulsion(Vec3 point, Vec3 source)
{
    const Vec3 away = flat(point - source);
    const float distanceSquared = lengthSquared(away);
    return distanceSquared > square(0.01f) ? away / distanceSquared : Vec3(0);
}

}  // namespace

void turnTowards(Object& body, Vec3 heading, float rate)
{
    const Vec3 level = flat(heading);
    if (lengthSquared(level) > 0.001f)
        body.setRotation(slerp(body.rotation(), lookRotation(level), rate * clocks::delta()));
}

void DirectSteering::step(const Pursuit& pursuit)
{
    const Vec3 playerPosition = pursuit.player.position();
    // Measured across the ground: by the straight distance, the crowd would walk in under a
    // player in the air, and he would land with his eyes inside them.
    if (flatDistance(playerPosition, pursuit.body.position()) <=
        standOffShare * pursuit.attackRange) {
        turnTowards(pursuit.body, playerPosition - pursuit.body.position(), 10);
        return;
    }

    keepApart(pursuit.body);
    const Vec3 velocity = playerTracker.velocityOf(pursuit.player);
    switch (pursuit.role) {
    case Role::Takipci: {
        const float lead = std::min(pursuit.distance / std::max(pursuit.speed, 1.0f), longestLead);
        steerTo(pursuit, playerPosition + velocity * lead);
        break;
    }
    case Role::Kesici: steerTo(pursuit, flankPoint(pursuit, velocity)); break;
    case Role::Atilgan:
        if (!stepDash(pursuit, velocity))
            steerTo(pursuit, playerPosition + velocity * 0.5f);
        break;
    }
}

void DirectSteering::keepApart(const Object& body)
{
    ayrismaSayac -= clocks::delta();
    if (ayrismaSayac > 0)
        return;
    ayrismaSayac = scanInterval;

    ayrisma = Vec3(0);
    const Vec3 here = body.position();
    std::array<Ref<Collider>, mostNeighbours> buffer;
    for (const Ref<Collider>& collider :
         physics::overlapSphere(here, scanRadius, buffer, layers::all, Triggers::Ignore)) {
        const Object& other = *collider->object();
        if (other.isWithin(body))
            continue;
        if (EnemyAI::BeyinGovdesi(collider) || other.getInParents<EnemyAI>())
            ayrisma += repulsion(here, other.position());
        else if (isScenery(other))
            ayrisma += sceneryPush * repulsion(here, collider->closestPoint(here));
    }
}

Vec3 DirectSteering::flankPoint(const Pursuit& pursuit, Vec3 playerVelocity)
{
    if (kesiciYon == 0) {
        // Flankers take their sides in turn, counted from the scene's start: an identifier's
        // parity would turn them all whenever anything made earlier, or a cache filled before,
        // shifted the count.
        static scenes::Counter flankers;
        kesiciYon = flankers.next() % 2 == 0 ? 1.0f : -1.0f;
    }
    kesiciYenile -= clocks::delta();
    if (kesiciYenile <= 0) {
        kesiciYenile = flankInterval;
        if (rng().chance(flankChangeChance))
            kesiciYon = -kesiciYon;
    }

    const Vec3 playerPosition = pursuit.player.position();
    const Vec3 ahead = normalized(flat(playerPosition - pursuit.body.position()));
    const float offset = widestFlank * inverseLerp(4, 14, pursuit.distance);
    return playerPosition + playerVelocity * 0.9f + cross(axis::up, ahead) * kesiciYon * offset;
}

/// True while the dash or its warning takes the place of ordinary steering.
bool DirectSteering::stepDash(const Pursuit& pursuit, Vec3 playerVelocity)
{
    if (atilisKalan > 0) {
        atilisKalan -= clocks::delta();
        advance(pursuit.body, atilisYonu, pursuit.speed * pursuit.speedBonus * dashSpeedFactor, 12);
        return true;
    }
    if (telegrafKalan > 0) {
        telegrafKalan -= clocks::delta();
        const Vec3 toPlayer = pursuit.player.position() - pursuit.body.position();
        turnTowards(pursuit.body, toPlayer, 14);
        if (telegrafKalan <= 0) {
            atilisKalan = dashDuration;
            atilisYonu = normalized(flat(toPlayer + playerVelocity * 0.35f));
        }
        return true;
    }

    atilisSayac -= clocks::delta();
    if (atilisSayac > 0 || pursuit.distance <= shortestDash || pursuit.distance >= longestDash)
        return false;
    atilisSayac = rng().range(4.5f, 7);
    telegrafKalan = dashWarning;
    return true;
}

void DirectSteering::steerTo(const Pursuit& pursuit, Vec3 target)
{
    const Vec3 pull = normalized(flat(target - pursuit.body.position()));
    const Vec3 wish = pull + ayrisma * separationWeight;
    if (lengthSquared(wish) >= 1e-4f)
        advance(pursuit.body, normalized(wish), pursuit.speed * pursuit.speedBonus, 8);
}

/// Writes the pose once, since each write has to be passed down through all the bones.
void DirectSteering::advance(Object& body, Vec3 heading, float speed, float turnRate)
{
    const float seconds = clocks::delta();
    Vec3 next = body.position() + heading * (speed * seconds);
    if (EnemyAI::SonsuzZemin)
        next.y = moveTowards(next.y, heightOverGround(next), climbSpeed * seconds);
    body.setPose(next, slerp(body.rotation(), lookRotation(heading), turnRate * seconds));
}

float DirectSteering::heightOverGround(Vec3 point)
{
    const float ground = EnemyAI::ZeminYuksekligi(point.x, point.z);
    if (!zeminOffset)
        zeminOffset = clamp(point.y - ground, -0.2f, 1.5f);
    return ground + *zeminOffset;
}
