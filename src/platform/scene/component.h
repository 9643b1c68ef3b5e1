/// Components: the behaviour and data that objects carry. Including this header brings in all that
/// a component usually needs.
#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/utility.h"
#include "platform/scene/clocks.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"
#include "platform/scene/tween.h"

class Collider;
struct Collision;

namespace detail {
class CallList;
class SequenceRunner;
}  // namespace detail

/// The base of all components.
///
/// A component is default-constructed by `Object::add` and copy-constructed by `clone`, and does
/// its work in callbacks, never in a constructor or destructor. What a callback throws is logged as
/// an error, and the frame goes on.
class Component : public Entity {
public:
    /// Redeclare this to run before (lower) or after (higher) other classes. It orders starts,
    /// updates and late updates, and the creation of components that wake together.
    static constexpr int executionOrder = 0;

    Ref<Object> object() const { return object_; }
    std::string_view typeName() const { return type_->name; }
    /// False for the platform's own components, such as colliders and renderers.
    virtual bool isGameLogic() const { return true; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True from `onEnable` to `onDisable`: enabled, on an active object.
    bool isRunning() const { return running_; }

    Vec3 position() const { return object_->position(); }
    Quat rotation() const { return object_->rotation(); }
    Vec3 forward() const { return object_->forward(); }

    template <class T>
    Ref<T> get() const
    {
        return object_->get<T>();
    }

    template <class T>
    Ref<T> getInParents() const
    {
        return object_->getInParents<T>();
    }

    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const
    {
        return object_->getInChildren<T>(search);
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const
    {
        return object_->getAllInChildren<T>(search);
    }

    /// Runs a sequence up to its first wait, and from then on after each frame's updates. It
    /// survives this component being disabled, and ends when the component is destroyed or its
    /// object deactivated. On an inactive object nothing starts.
    SequenceHandle start(Sequence sequence);
    void stopAllSequences();
    /// Timers in game time. They are sequences, and end as those do.
    SequenceHandle after(float delay, std::function<void()> action);
    SequenceHandle every(float firstDelay, float interval, std::function<void()> action);

    /// Contacts and animation events reach disabled components too.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollision(const Collision& /*collision*/) {}
    virtual void onAnimationEvent(std::string_view /*name*/) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    /// Made where `tree_arena` says: beside the other parts of a figure made in one gathering,
    /// on the heap otherwise.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void* operator new(std::size_t /*size*/, void* memory) noexcept { return memory; }
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::size_t size,
                                std::align_val_t alignment) noexcept;

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), enabled_(original.enabled_) {}

    /// Once, when the object is first active, even if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, just before the first update.
    virtual void onStart() {}
    /// Also on deactivation, and before `onDestroy`.
    virtual void onDisable() {}
    /// Only if `onCreate` ran. Whatever is destroyed along with this component is still readable.
    virtual void onDestroy() {}

    /// Asks for `onTransformChanged`.
    void watchTransform();

private:
    friend class Object;
    friend class detail::CallList;
    friend class detail::Cloner;
    friend class detail::LifeCycle;
    friend class detail::SequenceRunner;
    friend struct detail::ComponentQuery;

    virtual void onUpdate() { type_->hasUpdate = false; }
    /// After every update, sequence and animation of the frame.
    virtual void onLateUpdate() { type_->hasLateUpdate = false; }
    /// The world pose, having been read, has changed. Only note the fact here: do not read the pose
    /// or touch the tree. The next call comes once the pose has been read and changed again.
    virtual void onTransformChanged() {}

    Object* object_ = nullptr;
    detail::ComponentType* type_ = nullptr;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int sequenceCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool watchesPose_ = false;
};

/// The base of the platform's own components. They wake before the game logic that wakes with them,
/// so an `onCreate` can already cast against the scene's colliders.
class BuiltinComponent : public Component {
public:
    static constexpr int executionOrder = -10'000;

    bool isGameLogic() const override { return false; }
};
