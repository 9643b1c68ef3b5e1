/// Objects: the named, placed nodes of the scene's tree, which carry components.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/detail/component_type.h"
#include "platform/scene/layers.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Object;

/// Whether a search also looks at inactive objects. Disabled components are always found.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose an object holds on to when it changes parent.
enum class Keep { WorldPose, LocalPose };

namespace detail {

class Cloner;
class LifeCycle;

struct Match {
    void* target = nullptr;
    EntityKey key{};

    template <class T>
    Ref<T> as() const
    {
        return {static_cast<T*>(target), key};
    }
};

/// Both search a subtree, or the whole scene when `root` is null.
Match findFirst(const Object* root, const ComponentQuery& query, Search search);
void findAll(const Object* root, const ComponentQuery& query, Search search,
             std::vector<Match>& matches);

template <class T>
std::vector<Ref<T>> toRefs(const std::vector<Match>& matches)
{
    std::vector<Ref<T>> refs;
    refs.reserve(matches.size());
    for (const Match& match : matches)
        refs.push_back(match.as<T>());
    return refs;
}

template <class T>
std::vector<Ref<T>> findAll(const Object* root, Search search)
{
    std::vector<Match> matches;
    findAll(root, queryFor<T>(), search, matches);
    return toRefs<T>(matches);
}

}  // namespace detail

/// The processor's cache line, by which an object lays out what every frame touches.
inline constexpr std::size_t cacheLineSize = 64;

/// Searches run depth-first in sibling order, beginning with the object itself. They take a class
/// of component, a base class or an interface, and give an empty handle when nothing is found.
class alignas(cacheLineSize) Object final : public Entity {
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
    };

    // A crowd's objects lie apart in memory and are read from it one by one, many times a frame, so
    // what each frame touches is laid out by cache line. The first line, after the entity's own
    // header, is all that writing a bone's local pose reads and writes. The second is what marking
    // a moved tree stale walks, the third and fourth the world pose that a read brings up to date.
    // What is read seldom (the name, the tag) comes last.
    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable bool worldPoseStale_ = true;  ///< When set, it is set on all descendants too.
    /// Set when a child's world pose may be up to date. While it is clear every child's is stale,
    /// and marking this tree stale needs to read none of them.
    mutable bool childPoseFresh_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    int layer_ = layers::world;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    /// The first of `components_` that asked to hear of pose changes, and the others after it in
    /// the same order. Only these are touched when the pose changes: the others would only be
    /// read from memory to do nothing. Nearly every object has one at most, a figure its
    /// collider, which a move then reaches from this line without reading a list of its own.
    Component* poseWatcher_ = nullptr;
    std::unique_ptr<std::vector<Component*>> laterPoseWatchers_;
    bool template_ = false;
    bool persistent_ = false;
    bool dying_ = false;

    alignas(cacheLineSize) mutable WorldPose worldPose_;
    std::vector<Component*> components_;

public:
    /// A new active object at its parent's origin; with no parent, at the origin of the scene.
    static Ref<Object> create(std::string name, Ref<Object> parent = {});
    /// The root of a template: a tree outside every scene that gets no callbacks, is never found by
    /// scene-wide searches, and lasts until it is destroyed. It is there to be cloned.
    static Ref<Object> createTemplate(std::string name);

    std::string name;
    std::string tag;
    bool isStatic = false;  ///< A promise never to move, for batching and navigation.

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerOfTree(int layer);

    bool isActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are active, in a scene.
    bool isActive() const { return active_; }
    void setActive(bool active);
    /// Lets a root object and its tree survive scene loads.
    void makePersistent() { persistent_ = true; }

    Ref<Object> parent() const { return parent_; }
    Ref<Object> root();
    void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool isWithin(Ref<const Object> ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> child(int index) const { return children_.at(index); }
    /// A snapshot, so the loop over it may change the tree.
    std::vector<Ref<Object>> children() const { return {children_.begin(), children_.end()}; }
    /// The object and everything below it.
    std::vector<Ref<Object>> tree(Search search = Search::IncludeInactive);
    /// A direct child by name, or a deeper one by a path like "Arm/Hand"; inactive ones too.
    Ref<Object> findChild(std::string_view path) const;
    /// The first object with this name anywhere in the tree; inactive ones too.
    Ref<Object> findInTree(std::string_view name);
    void setSiblingIndex(int index);
    void moveToFirstSibling() { setSiblingIndex(0); }
    void moveToLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }
    /// The names from the root down, joined by slashes.
    std::string path() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position) { setLocalPose(position, localRotation_, localScale_); }
    void setLocalRotation(Quat rotation) { setLocalPose(localPosition_, rotation, localScale_); }
    void setLocalScale(Vec3 scale) { setLocalPose(localPosition_, localRotation_, scale); }
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    void setLocalPose(Vec3 position, Quat rotation)
    {
        setLocalPose(position, rotation, localScale_);
    }

    void setLocalPose(Vec3 position, Quat rotation, Vec3 scale)
    {
        localPosition_ = position;
        localRotation_ = rotation;
        localScale_ = scale;
        invalidateWorldPose();
    }

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// Exact unless a rotated child of an unevenly scaled parent is sheared.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    const Mat4& worldMatrix() const { return worldPose().matrix; }
    /// The same matrix, worked out afresh when it is stale but kept neither on this object nor on
    /// its stale ancestors, which are worked out the same way. For a glance at many objects that
    /// will move again before anything else reads them: keeping their poses would make the next
    /// move of an ancestor mark them stale once more, reading each from memory again.
    Mat4 worldMatrixUnkept() const;
    /// Its last column alone, to the same bit, without working out this object's own turn.
    Vec3 positionUnkept() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(Vec3 position, Quat rotation);
    void setWorldScale(Vec3 scale);

    /// Moves by an offset in world space.
    void move(Vec3 offset) { setPosition(position() + offset); }
    /// Turns about the object's own axes.
    void rotateLocal(Quat turn) { setLocalRotation(glm::normalize(localRotation_ * turn)); }
    /// Turns about the world's axes.
    void rotateWorld(Quat turn) { setRotation(turn * rotation()); }
    void orbit(Vec3 center, Vec3 about, float degrees);
    void lookAt(Vec3 point, Vec3 up = axis::up);

    /// Points take position, rotation and scale into account; directions only rotation.
    Vec3 toWorldPoint(Vec3 point) const { return transformPoint(worldMatrix(), point); }
    Vec3 toLocalPoint(Vec3 point) const;
    Vec3 toWorldDirection(Vec3 direction) const { return rotation() * direction; }
    Vec3 toLocalDirection(Vec3 direction) const { return conjugate(rotation()) * direction; }

    /// On an active object this runs `onCreate` and `onEnable` before it returns.
    template <class T>
    Ref<T> add()
    {
        return add<T>([](T&) {});
    }

    /// Calls `configure(T&)` before any callback of the new component.
    template <class T>
    Ref<T> add(auto&& configure)
    {
        T* component = new T();
        attach(*component, detail::componentType<T>());
        const Ref<T> added = component;
        configure(*component);
        wake(*component);
        return added;
    }

    template <class T>
    Ref<T> get() const
    {
        return match(detail::queryFor<T>()).template as<T>();
    }

    template <class T>
    Ref<T> getOrAdd()
    {
        const Ref<T> found = get<T>();
        return found ? found : add<T>();
    }

    template <class T>
    std::vector<Ref<T>> getAll() const
    {
        std::vector<detail::Match> matches;
        matchAll(detail::queryFor<T>(), matches);
        return detail::toRefs<T>(matches);
    }

    /// On the object itself or its nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> getInParents() const
    {
        return matchUpwards(detail::queryFor<T>()).template as<T>();
    }

    /// The object itself is always searched; `search` decides on inactive branches below it.
    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const
    {
        return detail::findFirst(this, detail::queryFor<T>(), search).template as<T>();
    }

    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const
    {
        return detail::findAll<T>(this, search);
    }

    /// The first component whose class has this name.
    Ref<Component> getByTypeName(std::string_view typeName) const;

    /// Calls `callback` for each component that has been created, disabled ones included, and logs
    /// what it throws. This is how contacts and animation events are delivered.
    void notify(const std::function<void(Component&)>& callback);

    /// For the platform's hot loops: no copy is made, so change nothing while walking them.
    std::span<Object* const> childrenView() const { return children_; }
    std::span<Component* const> componentsView() const { return components_; }
    /// For the platform's hot loops over objects scattered in memory: asks the processor to fetch
    /// the local pose ahead of a write to it, so that many such fetches wait at once. The pose and
    /// the flag that the write tests share one cache line.
    void prefetchPose() const { __builtin_prefetch(&localPosition_, 1); }
    /// The same ahead of a glance at its place (`positionUnkept`): the lines of its local pose, of
    /// its parent and of the place kept in its world pose.
    void prefetchPlace() const
    {
        __builtin_prefetch(&localPosition_);
        __builtin_prefetch(&parent_);
        __builtin_prefetch(&worldPose_.matrix[3]);
    }
    /// The same ahead of a read of its world pose, of the line that begins it.
    void prefetchWorldPose() const { __builtin_prefetch(&worldPose_); }
    /// The same for its parent, once the line that names the parent has come.
    void prefetchParentPlace() const
    {
        if (parent_)
            parent_->prefetchPlace();
    }

    detail::Match match(const detail::ComponentQuery& query) const;
    void matchAll(const detail::ComponentQuery& query, std::vector<detail::Match>& matches) const;

    /// Made where `tree_arena` says, as components are.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void* operator new(std::size_t /*size*/, void* memory) noexcept { return memory; }
    static void operator delete(void* memory, std::size_t size,
                                std::align_val_t alignment) noexcept;

private:
    friend class Component;
    friend class detail::Cloner;
    friend class detail::LifeCycle;

    explicit Object(std::string name) : name(std::move(name)) {}
    Object(const Object& original);
    ~Object() override = default;

    const WorldPose& worldPose() const
    {
        if (worldPoseStale_)
            refreshWorldPose();
        return worldPose_;
    }

    void invalidateWorldPose()
    {
        if (!worldPoseStale_)
            markTreeStale();
    }

    void refreshWorldPose() const;
    void markTreeStale();
    void listPoseWatchers();
    void forgetPoseWatchers();
    std::vector<Object*>& siblings() const;
    void link(Object* parent);
    void unlink();
    void attach(Component& component, detail::ComponentType& type);
    void wake(Component& component);
    detail::Match matchUpwards(const detail::ComponentQuery& query) const;
};

/// Copies a template or a live tree into the scene, keeping its local pose, and appends "(Clone)"
/// to its name. Fields keep their values, and handles into the tree follow the copy; subscribers
/// and sequences stay behind. If the copy is active its `onCreate`s run before this returns.
Ref<Object> clone(Ref<const Object> original, Ref<Object> parent = {});
/// The same, placed in the world before any callback runs.
Ref<Object> clone(Ref<const Object> original, Vec3 position, Quat rotation,
                  Ref<Object> parent = {});

/// Destroys an object with its tree, or one component, when the frame ends; with a delay, in the
/// frame in which that much game time has passed. Empty and dead handles are ignored.
void destroy(Ref<Entity> target, float delay = 0);
/// The same, at once: callbacks run and handles turn false before this returns.
void destroyNow(Ref<Entity> target);

/// An active object anywhere in the scene, by name or by a path like "Canvas/Map".
Ref<Object> findObject(std::string_view path, Search search = Search::ActiveOnly);
Ref<Object> findByTag(std::string_view tag);
/// The scene's own roots in order, then the persistent ones.
std::vector<Ref<Object>> rootObjects();
/// How many objects there are, not counting templates.
int objectCount();

/// The first in the whole scene. This walks the tree: keep the result rather than ask every frame.
template <class T>
Ref<T> findFirst(Search search = Search::ActiveOnly)
{
    return detail::findFirst(nullptr, detail::queryFor<T>(), search).template as<T>();
}

template <class T>
std::vector<Ref<T>> findAll(Search search = Search::ActiveOnly)
{
    return detail::findAll<T>(nullptr, search);
}
