#include "platform/physics/detail/dynamics.h"

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/space.h"

namespace physics::detail {
namespace {

constexpr float longestSubstep = 1.0f / 50.0f;
constexpr int maxSubsteps = 4;
constexpr float friction = 0.75f;
constexpr float bounciness = 0.35f;
/// Contacts further apart than this are only predicted.
constexpr float touchingGap = 0.01f;

/// A Bullet body that is in the world for as long as it lives, and knows its collider.
class Member : public btRigidBody {
public:
    explicit Member(btDynamicsWorld& world) : btRigidBody(0, nullptr, nullptr), world_(world)
    {
        setFriction(friction);
        setRestitution(bounciness);
    }

    static Ref<Collider> colliderOf(const btCollisionObject* object)
    {
        return static_cast<const Member*>(object)->collider_;
    }

protected:
    // Mass and pose must be set by now: Bullet picks the static or moving collision group from the
    // mass as the body is added, and may ask the pair filter about it at once, which reads
    // collider_.
    void join(btCollisionShape* shape, Ref<Collider> collider)
    {
        collider_ = collider;
        setCollisionShape(shape);
        world_.addRigidBody(this);
    }

    /// Must come before the shape's end, and so from the subclass's destructor.
    void leave() { world_.removeRigidBody(this); }

private:
    btDynamicsWorld& world_;
    Ref<Collider> collider_;
};

btTransform poseOf(const Component& component)
{
    return btTransform(toBullet(component.rotation()), toBullet(component.position()));
}

/// The solid colliders on and below an object, short of any other body.
void gatherParts(const Object& object, std::vector<Ref<Collider>>& parts)
{
    for (Component* component : object.componentsView()) {
        auto* collider = dynamic_cast<Collider*>(component);
        if (collider && collider->isRunning() && !collider->isTrigger() &&
            !collider->volume().isEmpty())
            parts.emplace_back(collider);
    }
    for (const Object* child : object.childrenView()) {
        if (!child->get<RigidBody>())
            gatherParts(*child, parts);
    }
}

bool isSimulated(const Collider& collider)
{
    const Ref<RigidBody> body = collider.getInParents<RigidBody>();
    return body && body->isRunning() && !body->isKinematic;
}

/// Bullet's damping is the share of speed that one second takes.
float toBulletDamping(float rate)
{
    // Bullet keeps (1 - damping) to the power of the time, so speed falls by e^(-rate * time); a
    // rate of 1 gives 0.632.
    return 1 - std::exp(-rate);
}

void tell(Ref<Collider> listener, const Collision& collision)
{
    if (!listener || !collision.other)
        return;
    const Ref<RigidBody> body = listener->getInParents<RigidBody>();
    (body ? body->object() : listener->object())->notify([&](Component& component) {
        component.onCollision(collision);
    });
}

}  // namespace

// One RigidBody with its parts as Bullet simulates it. The compound refers to the shapes by
// pointer, so shapes_ has to own them while the body is in the world.
class Dynamics::Body : public Member {
public:
    Body(btDynamicsWorld& world, const RigidBody& owner, std::vector<Ref<Collider>> parts)
        : Member(world), parts_(std::move(parts)), mass_(owner.mass)
    {
        const btTransform pose = poseOf(owner);
        float thinnest = infinity;
        for (const Ref<Collider>& part : parts_) {
            const Fit fit(part->volume());
            shapes_.emplace_back(part->volume(), true);
            // Each part is placed relative to the body: without rotation, a body at x = 5 and a
            // part at x = 7 give an offset of 2.
            compound_.addChildShape(pose.inverseTimes(fit.pose), shapes_.back().get());
            thinnest = std::min({thinnest, fit.size[0].x, fit.size[2].z});
        }
        if (!parts_.empty()) {
            // Bullet sweeps a sphere ahead of a body that moves further than the threshold in one
            // substep: with 0.2 and 1/50 s, that is above 10 units a second, and the sphere's
            // radius is 0.1.
            setCcdMotionThreshold(std::abs(thinnest));
            setCcdSweptSphereRadius(std::abs(thinnest) / 2);
        }
        btCollisionShape* shape = simplestShape();
        btVector3 inertia;
        shape->calculateLocalInertia(mass_, inertia);
        setMassProps(mass_, inertia);
        setCenterOfMassTransform(pose);
        // Contacts of the whole body are reported under its first part. Without parts the collider
        // is null and the pair filter turns every pair away, so the ghost sphere touches nothing.
        join(shape, parts_.empty() ? Ref<Collider>() : parts_.front());
    }

    ~Body() override { leave(); }

    bool suits(const RigidBody& owner, const std::vector<Ref<Collider>>& parts) const
    {
        const auto fits = [](const BulletShape& shape, const Ref<Collider>& part) {
            return shape.suits(part->volume());
        };
        return owner.mass == mass_ && parts == parts_ && std::ranges::equal(shapes_, parts, fits);
    }

    /// Takes over whatever the game has written since the last step.
    void read(RigidBody& owner)
    {
        const Vec3 spinImpulse = owner.takeAngularImpulse();
        // position_ and rotation_ are what write last left, so a difference means that the object
        // was moved since.
        const bool displaced = owner.position() != position_ || owner.rotation() != rotation_;
        if (displaced)
            setCenterOfMassTransform(poseOf(owner));
        // A sleeping body is not simulated, so a change must wake it. Exact comparison works
        // because write copied these very velocities.
        if (displaced || spinImpulse != Vec3(0) ||
            owner.velocity != fromBullet(getLinearVelocity()) ||
            owner.angularVelocity != fromBullet(getAngularVelocity()))
            activate();

        setGravity(toBullet(owner.useGravity ? gravity : Vec3(0)));
        setDamping(toBulletDamping(owner.linearDamping), toBulletDamping(owner.angularDamping));
        setLinearVelocity(toBullet(owner.velocity));
        // The inverse inertia is in world axes and follows the pose, so the pose has to be set
        // first. The limit applies to the sum, after the impulse.
        const Vec3 spin = fromBullet(getInvInertiaTensorWorld() * toBullet(spinImpulse));
        setAngularVelocity(toBullet(clampLength(owner.angularVelocity + spin, owner.maxSpin)));
    }

    void write(RigidBody& owner)
    {
        owner.velocity = fromBullet(getLinearVelocity());
        owner.angularVelocity = fromBullet(getAngularVelocity());
        if (isActive())
            owner.object()->setPose(fromBullet(getCenterOfMassPosition()),
                                    fromBullet(getOrientation()));
        // Read back from the owner rather than from Bullet: any rounding in setPose would
        // otherwise look like a move to read, and keep the body awake.
        position_ = owner.position();
        rotation_ = owner.rotation();
    }

    /// All that it could touch within this time.
    std::optional<Bounds> reach(float seconds) const
    {
        constexpr float leeway = 0.5f;
        if (parts_.empty())
            return std::nullopt;
        btVector3 min;
        btVector3 max;
        getAabb(min, max);
        Bounds bounds = Bounds::between(fromBullet(min), fromBullet(max));
        bounds.extents += getLinearVelocity().length() * seconds + leeway;
        return bounds;
    }

private:
    /// Bullet keeps a fast body from tunnelling only when its shape is one convex piece.
    btCollisionShape* simplestShape()
    {
        constexpr float negligible = 0.01f;
        if (parts_.empty())
            return &ghost_;
        // A round volume needs only its y axis upright, within about 8 degrees, as a turn about
        // that axis changes nothing. Others must be turned by less than about 1.6 degrees: w is
        // the cosine of half the angle, and its sign carries no meaning.
        const btTransform& offset = compound_.getChildTransform(0);
        const bool aligned = parts_.front()->volume().isRound()
                                 ? offset.getBasis()[1].y() > 1 - negligible
                                 : std::abs(offset.getRotation().w()) > 1 - square(negligible);
        const bool plain =
            parts_.size() == 1 && aligned && offset.getOrigin().length() < negligible;
        return plain ? shapes_.front().get() : &compound_;
    }

    std::vector<Ref<Collider>> parts_;
    std::vector<BulletShape> shapes_;
    btCompoundShape compound_{false};
    btSphereShape ghost_{0.25f};  ///< Gives a body without colliders something to spin by.
    float mass_;
    Vec3 position_{0};
    Quat rotation_;
};

// A collider that no simulated body carries, static because its mass stays zero. prepareStandIns
// sets `needed` on those within some body's reach, then drops the rest and clears the mark for the
// next step.
class Dynamics::StandIn : public Member {
public:
    StandIn(btDynamicsWorld& world, Collider& collider)
        : Member(world), shape(collider.volume(), false)
    {
        setCenterOfMassTransform(Fit(collider.volume()).pose);
        join(shape.get(), collider);
    }

    ~StandIn() override { leave(); }

    BulletShape shape;
    bool needed = true;
};

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto colliderAt = [](const btBroadphaseProxy* proxy) {
        return Member::colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    };
    const Ref<Collider> first = colliderAt(a);
    const Ref<Collider> second = colliderAt(b);
    // This filter replaces Bullet's own check, so the masks have to be tested here. One direction
    // is enough: static objects have group 2 and a mask without it, so two of them give 0, while a
    // moving one on either side lets the pair through.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && first && second &&
           !Space::ignoreEachOther(*first, *second);
}

Dynamics::Dynamics()
{
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
}

Dynamics::~Dynamics() = default;

void Dynamics::add(RigidBody& body)
{
    bodies_[body].reset();
}

void Dynamics::step(float seconds)
{
    if (seconds <= 0 || (bodies_.empty() && standIns_.empty()))
        return;
    prepareBodies();
    prepareStandIns(seconds);

    // The old list stays sorted, which announceTouches needs for its binary search.
    std::swap(touches_, previousTouches_);
    touches_.clear();
    // 1/60 s takes one substep and 0.05 s takes three; past 0.08 s there are still four, each
    // longer than 1/50 s.
    const int substeps = std::min(ceilToInt(seconds / longestSubstep), maxSubsteps);
    for (int i = 0; i < substeps; ++i) {
        // Zero makes Bullet take exactly one step of this length, with no clock of its own.
        // Touches are noted after each, lest one that ends before the last substep be missed.
        world_.stepSimulation(seconds / static_cast<float>(substeps), 0);
        noteTouches();
    }

    for (const auto& [owner, body] : bodies_) {
        if (body)
            body->write(*owner);
    }
    announceTouches();
}

void Dynamics::prepareBodies()
{
    std::erase_if(bodies_, [](const auto& it) { return !it.first || !it.first->isRunning(); });
    for (auto& [owner, body] : bodies_) {
        if (owner->isKinematic) {
            body.reset();
            continue;
        }
        parts_.clear();
        gatherParts(*owner->object(), parts_);
        if (!body || !body->suits(*owner, parts_))
            body = std::make_unique<Body>(world_, *owner, parts_);
        body->read(*owner);
    }
}

void Dynamics::prepareStandIns(float seconds)
{
    const auto require = [&](const Occupant& occupant) {
        if (isSimulated(*occupant.collider))
            return;
        std::unique_ptr<StandIn>& standIn = standIns_[occupant.collider];
        if (!standIn || !standIn->shape.suits(occupant.volume))
            standIn = std::make_unique<StandIn>(world_, *occupant.collider);
        else if (occupant.hasMoved)
            standIn->setCenterOfMassTransform(Fit(occupant.volume).pose);
        standIn->needed = true;
    };
    for (const auto& [owner, body] : bodies_) {
        if (const auto region = body ? body->reach(seconds) : std::nullopt)
            Space::instance().search(*region, {}, require);
    }
    std::erase_if(standIns_,
                  [](const auto& it) { return !std::exchange(it.second->needed, false); });
}

void Dynamics::noteTouches()
{
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const Ref<Collider> a = Member::colliderOf(manifold.getBody0());
        const Ref<Collider> b = Member::colliderOf(manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A contact with a gap still counts if it has pushed: a quick bounce may be apart
            // again by the end of the substep.
            if (point.getDistance() > touchingGap && point.getAppliedImpulse() <= 0)
                continue;
            // Bullet's normal points from B to A. Ordering the pair may swap the two, and then the
            // normal turns as well, to keep pointing out of the second.
            const Vec3 outOfB = fromBullet(point.m_normalWorldOnB);
            touches_.push_back({std::minmax(a, b), fromBullet(point.getPositionWorldOnB()),
                                a < b ? outOfB : -outOfB});
            break;
        }
    }
}

// Several manifolds or substeps can report one pair, so one touch of each is kept. A pair that
// also touched in the last step stays silent until it has parted.
void Dynamics::announceTouches()
{
    const auto byPair = [](const Touch& a, const Touch& b) { return a.pair < b.pair; };
    std::ranges::sort(touches_, byPair);
    const auto repeats = std::ranges::unique(touches_, {}, &Touch::pair);
    touches_.erase(repeats.begin(), repeats.end());
    for (const Touch& touch : touches_) {
        if (std::ranges::binary_search(previousTouches_, touch, byPair))
            continue;
        tell(touch.pair.first, {touch.pair.second, touch.point, touch.normal});
        tell(touch.pair.second, {touch.pair.first, touch.point, -touch.normal});
    }
}

}  // namespace physics::detail
