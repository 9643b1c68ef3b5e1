#pragma once

#include "platform/physics/detail/bullet_shape.h"
#include "platform/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <map>

namespace physics::detail {

/// Bullet's simulation of the rigid bodies. Other colliders get a stand-in here only while a body
/// is near them, so a level and its crowd cost nothing until something flies.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void add(RigidBody& body);
    void step(float seconds);

private:
    class Body;
    class StandIn;

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Two colliders that touch, the older one first.
    struct Touch {
        std::pair<Ref<Collider>, Ref<Collider>> pair;
        Vec3 point;
        Vec3 normal;  ///< Out of the second.
    };

    void prepareBodies();
    void prepareStandIns(float seconds);
    void noteTouches();
    void announceTouches();

    /// Bullet's pools hold 4,096 contacts and as many pair algorithms, four megabytes, where
    /// the debris of a burst touches a few dozen things; past its pools Bullet allocates as it
    /// needs.
    static btDefaultCollisionConstructionInfo pooled()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration configuration_{pooled()};
    btCollisionDispatcher dispatcher_{&configuration_};
    PairFilter filter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    /// A body that is not being simulated maps to null.
    std::map<Ref<RigidBody>, std::unique_ptr<Body>> bodies_;
    std::map<Ref<Collider>, std::unique_ptr<StandIn>> standIns_;
    std::vector<Ref<Collider>> parts_;
    std::vector<Touch> touches_;
    std::vector<Touch> previousTouches_;
};

}  // namespace physics::detail
