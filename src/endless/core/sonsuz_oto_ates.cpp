/*
 * Pulls the trigger for the player whenever a living enemy is in view and in range. Several times
 * a second HedefVar looks along the line of sight, then in a cone around it; a hit refills a short
 * hold time, during which Tut keeps firing. Birak lets go when that time runs out or something
 * blocks firing. Manual fire is switched off as long as the component lives.
 */
#include "endless/core/sonsuz_oto_ates.h"

#include "enemies/finishers/finisher_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/ates_bolgesi.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/weapon_system.h"

namespace {

constexpr LayerMask NISAN_MASKE = layers::allBut(layers::player);
// Enemies are left out, so one body does not hide another; only the rest of the scene counts as
// cover.
constexpr LayerMask coverMask = layers::allBut(layers::player, layers::enemy);
constexpr float scanInterval = 0.05f;
constexpr int mostScanned = 160;
constexpr float aimRadius = 0.22f;
constexpr float usedShareOfRange = 0.92f;
constexpr float emptyPullInterval = 0.5f;
constexpr float pausedBelowScale = 0.05f;

}  // namespace

void SonsuzOtoAtes::onStart()
{
    silah = get<WeaponSystem>();
    oyuncuCan = get<HealthSystem>();
    infaz = getInChildren<FinisherSystem>(Search::IncludeInactive);
    kam = getInChildren<Camera>(Search::IncludeInactive);
    if (const Ref<AtesBolgesi> zone = findFirst<AtesBolgesi>(Search::IncludeInactive)) {
        atesButonu = zone->object();
        atesButonu->setActive(false);
    }
    MobileLookController::ManuelAtesKapali = true;
}

void SonsuzOtoAtes::onUpdate()
{
    if (!silah)
        return;
    // Repeated each frame, so that a reset made elsewhere does not last.
    MobileLookController::ManuelAtesKapali = true;
    if (Engelli()) {
        Birak();
        return;
    }

    // Physics queries are spread out to at most 20 a second; hedefteKalan bridges the frames
    // between them.
    taramaSayac -= clocks::delta();
    if (taramaSayac <= 0) {
        taramaSayac = scanInterval;
        if (HedefVar())
            hedefteKalan = takipPayi;
    }

    if (hedefteKalan > 0) {
        hedefteKalan -= clocks::delta();
        Tut();
    } else {
        Birak();
    }
}

void SonsuzOtoAtes::onDestroy()
{
    MobileLookController::ManuelAtesKapali = false;
    // Stops the weapon whatever tetikAcik says, so the run cannot leave it firing.
    if (silah)
        silah->StopFiring();
    if (atesButonu)
        atesButonu->setActive(true);
}

float SonsuzOtoAtes::TetikMesafesi() const
{
    const WeaponData* weapon = silah ? silah->CurrentWeapon() : nullptr;
    if (!weapon || weapon->range <= 0)
        return menzil;
    // Stops a little short of the weapon's reach: a range of 20 gives 18.4, unless menzil is
    // smaller.
    return std::min(menzil, usedShareOfRange * weapon->range);
}

bool SonsuzOtoAtes::HedefVar()
{
    if (!kam)
        kam = Camera::main();
    if (!kam)
        return false;
    const Ray view{kam->position(), kam->forward()};
    const float reach = TetikMesafesi();

    const auto ahead = physics::sphereCast(view.origin, aimRadius, view.direction, reach,
                                           NISAN_MASKE, Triggers::Ignore);
    // The mask includes walls, so one in front ends the cast and is refused here by its layer. The
    // wider search then still gets its turn.
    if (ahead && ahead->object()->layer() == layers::enemy && CanliHedef(*ahead->collider))
        return true;

    // Kept between scans to avoid an allocation each time. It takes at most 160 colliders.
    static std::array<Ref<Collider>, mostScanned> buffer;
    const auto nearby = physics::overlapSphere(view.origin, reach, buffer,
                                               layers::only(layers::enemy), Triggers::Ignore);
    return std::ranges::any_of(nearby, [&](const Ref<Collider>& collider) {
        return CanliHedef(*collider) && KonideGorunuyor(view, collider->bounds());
    });
}

bool SonsuzOtoAtes::Engelli() const
{
    return clocks::scale() < pausedBelowScale || (oyuncuCan && oyuncuCan->IsDead()) ||
           (infaz && infaz->Infazda());
}

bool SonsuzOtoAtes::CanliHedef(const Collider& collider) const
{
    // The health may sit on a parent of the collider that was hit, as with separate body parts.
    const Ref<HealthSystem> health = collider.getInParents<HealthSystem>();
    return health && health != oyuncuCan && health->currentHealth > 0;
}

bool SonsuzOtoAtes::KonideGorunuyor(const Ray& view, const Bounds& target) const
{
    // A large enemy counts by its edge that is nearest to the line of sight.
    const float depth = std::max(0.5f, dot(view.direction, target.center - view.origin));
    // The depth of at least 0.5 keeps the probe point in front of the eye. For a box 10 ahead, its
    // centre 3 to the side and its half-width 1, the nearest point is 2 aside: about 11 degrees,
    // not the centre's 17.
    const Vec3 nearest = target.closestPoint(view.at(depth));
    return angleBetween(view.direction, nearest - view.origin) <= koniAci &&
           !physics::linecast(view.origin, nearest, coverMask, Triggers::Ignore);
}

void SonsuzOtoAtes::Tut()
{
    if (!silah->AtesEdebilir()) {
        // Unable to fire with ammunition left, or before the next dry pull is due, the trigger is
        // released.
        if (!silah->CephaneBitti() || clocks::now() < bosDeneme) {
            Birak();
            return;
        }
        // An occasional dry pull lets the weapon deal with being empty in its own way.
        bosDeneme = clocks::now() + emptyPullInterval;
    }
    silah->StartFiring();
    tetikAcik = true;
}

void SonsuzOtoAtes::Birak()
{
    // The flag is cleared as it is read, so repeated calls stop the weapon once per pull.
    if (std::exchange(tetikAcik, false) && silah)
        silah->StopFiring();
}
