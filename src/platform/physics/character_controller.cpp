#include "platform/physics/character_controller.h"

#include "platform/physics/detail/space.h"
#include "platform/physics/rigid_body.h"

namespace {

using namespace physics::detail;

constexpr int maxSlides = 5;
constexpr int maxRecoveries = 4;
/// Left between the skin and whatever stops it, so that the seams of a wall or floor do not catch.
constexpr float clearance = 0.002f;
constexpr float shortestMove = 1e-5f;
/// A longer move is walked in strides, so that no stride spans two stairs.
constexpr float longestStride = 0.2f;
constexpr int maxStrides = 32;

/// Where a move has got to. A value, so that a step can be tried out and thrown away.
struct Progress {
    Vec3 offset{0};
    MoveContacts contacts;
};

/// Works out one move: out of any overlap, then up, across and down.
class Solver {
public:
    explicit Solver(const CharacterController& character)
        : character_(character), body_(std::get<Capsule>(character.volume().form())),
          flattestWall_(std::cos(character.slopeLimit * degToRad) - 1e-4f)
    {
        body_.radius += character.skinWidth;
    }

    Progress solve(Vec3 displacement, bool wasGrounded) const
    {
        Progress progress{.offset = escapeScenery(), .contacts = {}};
        if (displacement.y > 0)
            rise(progress, displacement.y);
        walk(progress, flat(displacement), wasGrounded || displacement.y <= 0);
        if (displacement.y < 0)
            fall(progress, -displacement.y);
        if (displacement.y <= 0 && !progress.contacts.below)
            progress.contacts.below = footingAt(progress.offset).has_value();
        return progress;
    }

private:
    struct Hit : Contact {
        const Volume* volume;
    };

    bool isObstacle(const Collider& other) const
    {
        return !other.object()->isWithin(character_.object()) &&
               !Space::ignoreEachOther(character_, other);
    }

    std::optional<Hit> cast(Vec3 offset, Vec3 direction, float distance) const
    {
        std::optional<Hit> first;
        Sweep sweep{body_.movedBy(offset), direction, distance, AtStart::Block};
        Space::instance().search(boundsOf(sweep), {}, [&](const Occupant& other) {
            if (other.collider == &character_)
                return;
            // The shape first: most of what the search finds is missed, and its collider and
            // object need not then be read at all.
            const auto contact = other.volume.sweep(sweep);
            if (contact && isObstacle(*other.collider)) {
                first = Hit{*contact, &other.volume};
                sweep.length = contact->distance;
            }
        });
        return first;
    }

    /// Goes as far as `motion` allows, and leaves in it what is still to go.
    std::optional<Hit> advance(Vec3& offset, Vec3& motion) const
    {
        const float distance = length(motion);
        if (distance < shortestMove)
            return std::nullopt;
        const Vec3 direction = motion / distance;
        const std::optional<Hit> hit = cast(offset, direction, distance);
        const float covered = hit ? hit->distance : distance;
        offset += direction * covered;
        motion = direction * (distance - covered);
        return hit;
    }

    /// Swept too, or under an overhang these millimetres would add up.
    void backOff(Vec3& offset, Vec3 direction) const
    {
        Vec3 motion = direction * clearance;
        advance(offset, motion);
    }

    std::optional<Contact> deepestOverlap(Vec3 offset) const
    {
        std::optional<Contact> deepest;
        const Capsule body = body_.movedBy(offset);
        Space::instance().search(boundsOf(body), {}, [&](const Occupant& other) {
            if (other.volume.isRound())
                return;
            const auto contact = other.volume.nearest(body, 0);
            if (!contact || contact->distance > (deepest ? deepest->distance : -clearance) ||
                !isObstacle(*other.collider))
                return;
            if (const auto debris = other.collider->get<RigidBody>();
                !debris || debris->isKinematic)
                deepest = contact;
        });
        return deepest;
    }

    /// Swept like any other motion, so that a closing door cannot press it through a wall.
    Vec3 escapeScenery() const
    {
        Vec3 offset(0);
        for (int i = 0; i < maxRecoveries; ++i) {
            const std::optional<Contact> overlap = deepestOverlap(offset);
            if (!overlap)
                break;
            const Vec3 way =
                isLevel(overlap->normal) ? axis::up / overlap->normal.y : overlap->normal;
            Vec3 push = way * (clearance - overlap->distance);
            advance(offset, push);
        }
        return offset;
    }

    bool isLevel(Vec3 normal) const { return normal.y >= flattestWall_; }

    float soleHeight(Vec3 offset) const { return boundsOf(body_).min().y + offset.y; }

    /// Whether the capsule can stand on what it touches. The edge of a step meets the round sole
    /// at a steep angle, so there it is the surface just behind the edge that counts.
    bool isFooting(const Hit& hit, float steppingFrom) const
    {
        constexpr float behindEdge = 0.02f;
        constexpr float probeHeight = 0.05f;
        if (hit.point.y - steppingFrom > character_.stepHeight + character_.skinWidth)
            return false;
        if (isLevel(hit.normal))
            return true;
        const Vec3 above =
            hit.point - normalized(flat(hit.normal)) * behindEdge + axis::up * probeHeight;
        const auto surface = hit.volume->castRay({above, axis::down, 2 * probeHeight});
        return surface && isLevel(surface->normal);
    }

    std::optional<Hit> footingAt(Vec3 offset) const
    {
        const std::optional<Hit> hit = cast(offset, axis::down, 4 * clearance);
        return hit && isFooting(*hit, soleHeight(offset)) ? hit : std::nullopt;
    }

    void rise(Progress& progress, float height) const
    {
        Vec3 motion = axis::up * height;
        for (int i = 0; i < maxSlides; ++i) {
            const std::optional<Hit> hit = advance(progress.offset, motion);
            if (!hit)
                return;
            backOff(progress.offset, hit->normal);
            if (isLevel(-hit->normal)) {
                progress.contacts.above = true;
                return;
            }
            motion = projectOnPlane(motion, hit->normal);
        }
    }

    void fall(Progress& progress, float depth) const
    {
        Vec3 motion = axis::down * depth;
        Vec3 lastNormal(0);
        for (int i = 0; i < maxSlides; ++i) {
            const std::optional<Hit> hit = advance(progress.offset, motion);
            if (!hit)
                return;
            if (isFooting(*hit, soleHeight(progress.offset))) {
                backOff(progress.offset, axis::up);
                break;
            }
            progress.contacts.sides = true;
            motion = projectOnPlane(motion, hit->normal);
            if (dot(motion, lastNormal) < 0) {
                // Two steep faces hold the capsule up if the crease between them is level enough.
                const Vec3 crease = normalized(cross(lastNormal, hit->normal));
                if (length(flat(crease)) >= flattestWall_ || crease == Vec3(0))
                    break;
                motion = projectOnto(motion, crease);
            }
            lastNormal = hit->normal;
        }
        progress.contacts.below = true;
    }

    /// Follows slopes at full horizontal speed, and takes anything steeper as an upright wall.
    void slide(Progress& progress, Vec3 motion) const
    {
        const Vec3 wanted = motion;
        Vec3 lastWall(0);
        for (int i = 0; i < maxSlides; ++i) {
            const std::optional<Hit> hit = advance(progress.offset, motion);
            if (!hit)
                return;
            motion = flat(motion);
            if (isLevel(hit->normal)) {
                backOff(progress.offset, axis::up);
                motion.y = -dot(motion, hit->normal) / hit->normal.y;
                continue;
            }
            progress.contacts.sides = true;
            const Vec3 wall = normalized(flat(hit->normal));
            motion -= wall * std::min(dot(motion, wall), 0.0f);
            if (dot(motion, wanted) <= shortestMove * length(wanted) ||
                dot(motion, lastWall) < -shortestMove)
                return;
            backOff(progress.offset, wall);
            lastWall = wall;
        }
    }

    /// Up, across and down again; nothing unless that ends on something to stand on.
    std::optional<Progress> stepOver(Progress progress, Vec3 motion) const
    {
        const float startHeight = progress.offset.y;
        const std::optional<Hit> footing = footingAt(progress.offset);
        const float ground = footing ? footing->point.y : soleHeight(progress.offset);
        Vec3 lift = axis::up * character_.stepHeight;
        advance(progress.offset, lift);
        slide(progress, motion);
        Vec3 drop = axis::down * (progress.offset.y - startHeight + 2 * clearance);
        const std::optional<Hit> landing = advance(progress.offset, drop);
        if (!landing || !isFooting(*landing, ground))
            return std::nullopt;
        backOff(progress.offset, axis::up);
        return progress;
    }

    void stride(Progress& progress, Vec3 motion, bool mayStep) const
    {
        const Progress start = progress;
        slide(progress, motion);
        if (!progress.contacts.sides || !mayStep)
            return;
        const std::optional<Progress> stepped = stepOver(start, motion);
        if (stepped && dot(stepped->offset - progress.offset, normalized(motion)) > shortestMove)
            progress = *stepped;
    }

    void walk(Progress& progress, Vec3 motion, bool mayStep) const
    {
        const int strides = std::min(ceilToInt(length(motion) / longestStride), maxStrides);
        for (int i = 0; i < strides; ++i)
            stride(progress, motion / static_cast<float>(strides), mayStep);
    }

    const CharacterController& character_;
    Capsule body_;        ///< Where the move began, skin included.
    float flattestWall_;  ///< Normals that point up less than this belong to walls.
};

}  // namespace

MoveContacts CharacterController::move(Vec3 displacement)
{
    if (!isRunning() || !isFinite(displacement))
        return {};
    // A paused game asks for no motion, and must find the character as it left it.
    if (displacement == Vec3(0) && clocks::delta() == 0)
        return {.below = grounded_};

    const Progress progress = Solver(*this).solve(displacement, grounded_);
    object()->move(progress.offset);
    grounded_ = progress.contacts.below;
    velocity_ = clocks::delta() > 0 ? progress.offset / clocks::delta() : Vec3(0);
    return progress.contacts;
}
