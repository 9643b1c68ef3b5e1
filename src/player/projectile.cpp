/*
 * Flies a shot by casting a ray over each frame's step, with trigger contacts as a second way to
 * hit. Both ways drop bodies that the shot passes and end in `Hit`, which deals either a direct
 * hit or a blast and then lets the shot pierce or destroys it. `vuruldu` closes both ways while a
 * hit is being dealt, and only a pierce opens them again. `Init` must come first, since an unarmed
 * shot neither moves nor hits. Enemy shots stay in the shared `Aktifler` list until they are
 * parried or destroyed.
 */
#include "player/projectile.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/enemies/sonsuz_itme.h"
#include "hud/hasar_yon_gostergesi.h"
#include "hud/ui_manager.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/player_rules.h"
#include "player/stil_sayaci.h"

namespace {

// The ray reaches this far past the step, so a surface just beyond the shot's new place is hit in
// this frame.
constexpr float lookAhead = 0.05f;
constexpr float pierceFalloff = 0.82f;
// A collider can touch the blast while its body's position lies outside the radius. The falloff
// would then be negative, so this is the floor.
constexpr float weakestBlastShare = 0.3f;
constexpr float directWeight = 1;
constexpr float blastWeight = 1.5f;
constexpr float impactEffectSeconds = 1.5f;

/// The lists of one blast. They are pooled, not shared, since a death may set off another blast.
struct BlastQuery {
    std::vector<Ref<Collider>> hits;
    std::vector<Ref<HealthSystem>> targets;
};

// A query leaves the pool while its blast runs, so a nested blast finds another or makes a new
// one. The pool grows only to the deepest nesting reached.
std::vector<BlastQuery> blastPool;

BlastQuery takeBlastQuery()
{
    if (blastPool.empty())
        return {};
    BlastQuery query = std::move(blastPool.back());
    blastPool.pop_back();
    query.targets.clear();
    return query;
}

bool holds(const std::vector<Ref<HealthSystem>>& list, Ref<HealthSystem> target)
{
    return std::find(list.begin(), list.end(), target) != list.end();
}

}  // namespace

void Projectile::Init(int damageAmount, Vec3 dir, bool fromPlayer)
{
    damage = damageAmount;
    direction = normalized(dir);
    firedByPlayer = fromPlayer;
    baslangicNoktasi = position();
    vuruldu = savusturuldu = false;
    initialized = true;
    // Removed before it is added, so that a second `Init` cannot list the shot twice.
    std::erase(Aktifler, this);
    if (!fromPlayer)
        Aktifler.emplace_back(this);
    // At the default speed of 22, 4 seconds give a range of 88 units.
    destroy(object(), lifeTime);
}

void Projectile::Savustur(Vec3 yeniYon, float hasarCarpan, float hizCarpan)
{
    direction = normalized(yeniYon);
    firedByPlayer = savusturuldu = true;
    // The shot's own damage is scaled: 10 with a factor of 3 becomes 30. The lifetime set by
    // `Init` runs on and is not renewed.
    damage = player_rules::scaleDamage(static_cast<float>(damage), hasarCarpan);
    speed *= hizCarpan;
    yavaslatmaOrani = 0;
    baslangicNoktasi = position();
    object()->setRotation(lookRotation(direction));
    // Now the player's shot, it must not be offered for a parry again.
    std::erase(Aktifler, this);
}

bool Projectile::DusmanMermisi() const
{
    return InFlight() && !firedByPlayer;
}

void Projectile::onDestroy()
{
    std::erase(Aktifler, this);
}

void Projectile::onUpdate()
{
    // At a time scale of 0 the step is zero, but the look-ahead ray would still be cast and could
    // land a hit during a pause.
    if (!InFlight() || clocks::scale() <= 0)
        return;
    const float step = speed * clocks::delta();
    // An enemy's shot tests every layer. Its fellow enemies are sorted out by `Passes`, not by the
    // mask.
    const LayerMask mask = firedByPlayer ? layers::allBut(layers::player) : layers::all;

    // Every collider on the way counts: a wall may stand right behind a body that is passed.
    std::array<RayHit, 8> buffer;
    for (const RayHit& hit : physics::raycastAll(position(), direction, step + lookAhead, buffer,
                                                 mask, Triggers::Ignore)) {
        const Ref<HealthSystem> target = hit.collider->getInParents<HealthSystem>();
        if (Passes(target))
            continue;
        // Set before `Hit`, because `DealGunHit` reads it further down. Head hits exist only for
        // the player's shots in endless mode.
        sonKafa = firedByPlayer && target && SonsuzMod::Aktif() &&
                  SonsuzDavranis::KafaMi(hit.point, hit.collider, target);
        Hit(target, hit.point);
        // The step is skipped, since `Hit` has already put the shot at the point of impact. A shot
        // that pierces flies on from there in the next frame.
        return;
    }
    object()->move(direction * step);
}

void Projectile::onTriggerEnter(Collider& other)
{
    if (!InFlight())
        return;
    // A trigger without health, such as a zone, does not stop the shot, but a solid collider
    // without health does.
    const Ref<HealthSystem> target = other.getInParents<HealthSystem>();
    if (Passes(target) || (!target && other.isTrigger()))
        return;
    // A trigger contact gives no exact point, so it counts as a body hit, and a mark left by an
    // earlier ray hit must go.
    sonKafa = false;
    Hit(target, position());
}

bool Projectile::Passes(Ref<HealthSystem> target) const
{
    // Equal flags mean the same side: an enemy's shot passes enemies and the player's shot passes
    // the player. Bodies already pierced are passed too.
    return target && (target->isPlayer == firedByPlayer || holds(gecilen, target));
}

void Projectile::Hit(Ref<HealthSystem> target, Vec3 point)
{
    // Marked as spent before any damage, so a contact reported in the meantime cannot deal a
    // second hit.
    vuruldu = true;
    // A blast measures its distances from here, so the shot must be moved before `Explode`.
    object()->setPosition(point);
    const bool hurt =
        explosionRadius > 0 ? Explode() : HasarUygula(target, damage, direction, HitKind::Direct);
    if (hurt && firedByPlayer && UIManager::Instance)
        UIManager::Instance->ShowHitMarker();
    if (impactEffectTemplate)
        destroy(clone(impactEffectTemplate, point, Quat()), impactEffectSeconds);
    if (!TryPierce(target))
        destroy(object());
}

bool Projectile::TryPierce(Ref<HealthSystem> target)
{
    if (!target || target->isPlayer || explosionRadius > 0 || sonsuzDelme <= 0)
        return false;
    --sonsuzDelme;
    // The shot goes on from the surface of this body and would hit it again in the next frame if
    // it were not remembered.
    gecilen.push_back(target);
    // Each pierce weakens the next hit: 50 becomes 41, then 34.
    damage = player_rules::scaleDamage(static_cast<float>(damage), pierceFalloff);
    vuruldu = false;
    return true;
}

bool Projectile::Explode()
{
    BlastQuery query = takeBlastQuery();
    physics::overlapSphereAll(position(), explosionRadius, query.hits);
    // A body with several colliders must take the blast once. All targets are gathered before any
    // damage, as a death may change the scene.
    for (const Ref<Collider>& collider : query.hits) {
        const Ref<HealthSystem> target = collider->getInParents<HealthSystem>();
        if (target && !holds(query.targets, target))
            query.targets.push_back(target);
    }

    bool hurt = false;
    for (const Ref<HealthSystem>& target : query.targets) {
        // An earlier target's death may have removed this one.
        if (!target)
            continue;
        const Vec3 away = target->position() - position();
        // With a radius of 4, a target 1 unit away gets a share of 0.75, so 10 damage becomes 7.5
        // and is rounded up to 8.
        const float share = clamp(1 - length(away) / explosionRadius, weakestBlastShare, 1);
        const int amount = ceilToInt(share * static_cast<float>(damage));
        hurt |= HasarUygula(target, amount, away, HitKind::Blast);
    }
    blastPool.push_back(std::move(query));
    return hurt;
}

bool Projectile::HasarUygula(Ref<HealthSystem> target, int amount, Vec3 impact, HitKind kind)
{
    // A blast gathers bodies of both sides, so the shooter's own side is dropped here.
    if (!target || target->IsDead() || target->isPlayer == firedByPlayer)
        return false;
    const bool fromGun = firedByPlayer && !sonsuzKaynakAd.empty();
    if (savusturuldu || fromGun)
        StilSayaci::Isaretle(target, savusturuldu ? StilKaynak::Savusturma : StilKaynak::Silah);

    // Success is read from the health itself, since a hit need not cost any. A target that is gone
    // afterwards counts as hurt.
    const int before = target->currentHealth;
    target->PrepareImpact(impact, kind == HitKind::Direct ? directWeight : blastWeight);
    if (fromGun)
        DealGunHit(target, amount, impact, kind);
    else
        target->TakeDamage(amount);

    const bool hurt = !target || target->currentHealth < before;
    if (hurt && target && target->isPlayer)
        AfflictPlayer(*target);
    return hurt;
}

// In endless mode the head mark and factors are settled before the blow is dealt, and the
// follow-up effects come after it. Only direct hits have these effects.
void Projectile::DealGunHit(Ref<HealthSystem> target, int amount, Vec3 impact, HitKind kind) const
{
    const bool endless = SonsuzMod::Aktif();
    const bool head = kind == HitKind::Direct && sonKafa;
    if (endless) {
        const float headFactor = head ? SonsuzStat::Al(SonsuzStat::Kanal::KafaHasari) : 1;
        amount = player_rules::scaleDamage(static_cast<float>(amount),
                                           SonsuzDavranis::VurusCarpani(head, false) * headFactor);
        SonsuzTetik::SonVurusKafa = head;
        SonsuzTetik::SonVurusKritik = sonsuzKritik;
    }
    SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, sonsuzKaynakAd, target, amount);
    // The blow may have removed the target, so it is checked here, and again before the push
    // because the triggers run in between.
    if (!endless || kind != HitKind::Direct || !target)
        return;

    if (head)
        SonsuzTetik::Kafa(target->position(), target);
    else
        SonsuzTetik::GovdeVurusu();
    if (SonsuzStat::Itme() > 0 && target && !target->IsDead())
        SonsuzItme::Uygula(target->object(), impact, SonsuzStat::Itme());
}

void Projectile::AfflictPlayer(const HealthSystem& player) const
{
    const Ref<PlayerController> body = player.get<PlayerController>();
    if (body && yavaslatmaOrani > 0 && yavaslatmaSuresi > 0)
        body->YavaslatmaUygula(yavaslatmaOrani, yavaslatmaSuresi);
    // Passes on where the shot came from, not where it landed.
    HasarYonGostergesi::Goster(baslangicNoktasi);
}
