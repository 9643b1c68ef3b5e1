#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/tree_arena.h"

#include <unordered_map>

namespace detail {

/// Copies a tree in two passes. The first reserves a key and memory for every object and component;
/// the second copy-constructs them, while each `Ref` that is copied looks its target up here.
class Cloner {
public:
    /// The copy is not awake yet, so the caller can place it first.
    static Object& copy(const Object& original, Object* parent)
    {
        Cloner cloner;
        cloner.gathered_ = tree_arena::gathering();
        cloner.reserveTree(original);
        if (cloner.gathered_)
            cloner.placeGathered(original);

        current = &cloner;
        handleRemapper = remap;
        const ScopeGuard finish([] { handleRemapper = nullptr; });
        Object& root = cloner.constructTree(original, parent);
        root.name += "(Clone)";
        return root;
    }

private:
    struct Reservation {
        EntityKey key;
        void* memory = nullptr;
        std::ptrdiff_t shift = 0;
    };

    static std::ptrdiff_t remap(EntityKey& key)
    {
        const auto found = current->reservations_.find(key.id);
        if (found == current->reservations_.end())
            return 0;
        key = found->second.key;
        return found->second.shift;
    }

    /// How far a copy at `memory` lies from its original: a handle to the original, copied, is
    /// moved by as much to reach the copy.
    static std::ptrdiff_t shiftTo(const void* memory, const Entity& original)
    {
        const auto from = reinterpret_cast<std::intptr_t>(dynamic_cast<const void*>(&original));
        return reinterpret_cast<std::intptr_t>(memory) - from;
    }

    /// A gathered tree's memory, and with it the shift, is taken only once every key is, by
    /// `placeGathered`.
    void reserve(const Entity& original, std::size_t size, std::size_t alignment)
    {
        void* const memory = gathered_ ? nullptr : entityMemory(size, alignment);
        reservations_[original.key().id] = {
            .key = Entity::reserveKey(),
            .memory = memory,
            .shift = shiftTo(memory, original),
        };
    }

    void reserveTree(const Object& object)
    {
        // Each is deleted as its own class, which frees it by the alignment it was made with.
        reserve(object, sizeof(Object), alignof(Object));
        for (const Component* component : object.components_) {
            if (component->type_->copy)
                reserve(*component, component->type_->size, component->type_->alignment);
            else
                logError("{} cannot be cloned", component->typeName());
        }
        for (const Object* child : object.children_)
            reserveTree(*child);
    }

    /// A gathered tree is laid out in the order that a frame reads it: its root, then every
    /// component, most of them the root's, then the objects below, which mostly only posing reads.
    /// The keys were reserved in the tree's own order, as for any clone.
    void placeGathered(const Object& root)
    {
        place(root, sizeof(Object), alignof(Object));
        placeComponents(root);
        for (const Object* child : root.children_)
            placeObjects(*child);
    }

    void placeComponents(const Object& object)
    {
        for (const Component* component : object.components_) {
            if (component->type_->copy)
                place(*component, component->type_->size, component->type_->alignment);
        }
        for (const Object* child : object.children_)
            placeComponents(*child);
    }

    void placeObjects(const Object& object)
    {
        place(object, sizeof(Object), alignof(Object));
        for (const Object* child : object.children_)
            placeObjects(*child);
    }

    void place(const Entity& original, std::size_t size, std::size_t alignment)
    {
        Reservation& reservation = reservations_.at(original.key().id);
        reservation.memory = entityMemory(size, alignment);
        reservation.shift = shiftTo(reservation.memory, original);
    }

    void* memoryFor(const Entity& original) const
    {
        const auto found = reservations_.find(original.key().id);
        return found == reservations_.end() ? nullptr : found->second.memory;
    }

    Object& constructTree(const Object& original, Object* parent) const
    {
        auto* object = new (memoryFor(original)) Object(original);
        for (const Component* component : original.components_) {
            if (void* memory = memoryFor(*component))
                object->attach(*component->type_->copy(memory, *component), *component->type_);
        }
        for (const Object* child : original.children_)
            constructTree(*child, object);
        // Linked last, so that a tree can be cloned into itself.
        object->link(parent);
        return *object;
    }

    static inline const Cloner* current = nullptr;
    std::unordered_map<std::uint32_t, Reservation> reservations_;
    bool gathered_ = false;
};

}  // namespace detail

Object::Object(const Object& original)
    : Entity(original), localPosition_(original.localPosition_),
      localRotation_(original.localRotation_), localScale_(original.localScale_),
      activeSelf_(original.activeSelf_), layer_(original.layer_), name(original.name),
      tag(original.tag), isStatic(original.isStatic)
{
}

Ref<Object> clone(Ref<const Object> original, Ref<Object> parent)
{
    const Ref<Object> copy = detail::Cloner::copy(*original, parent.get());
    detail::LifeCycle::instance().refreshActivity(*copy);
    return copy;
}

Ref<Object> clone(Ref<const Object> original, Vec3 position, Quat rotation, Ref<Object> parent)
{
    const Ref<Object> copy = detail::Cloner::copy(*original, parent.get());
    copy->setPose(position, rotation);
    detail::LifeCycle::instance().refreshActivity(*copy);
    return copy;
}
