#include "platform/scene/object.h"

#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/roll.h"
#include "platform/scene/tree_arena.h"

#include <stdexcept>

using detail::LifeCycle;

Ref<Object> Object::create(std::string name, Ref<Object> parent)
{
    auto* object = new Object(std::move(name));
    object->link(parent.get());
    object->active_ = !parent || parent->active_;
    return object;
}

Ref<Object> Object::createTemplate(std::string name)
{
    auto* object = new Object(std::move(name));
    object->template_ = true;
    object->link(nullptr);
    return object;
}

void* Object::operator new(std::size_t size, std::align_val_t alignment)
{
    return detail::entityMemory(size, static_cast<std::size_t>(alignment));
}

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept
{
    detail::freeEntityMemory(memory, size, static_cast<std::size_t>(alignment));
}

void Object::setLayerOfTree(int layer)
{
    layer_ = layer;
    for (Object* child : children_)
        child->setLayerOfTree(layer);
}

void Object::setActive(bool active)
{
    if (std::exchange(activeSelf_, active) != active)
        LifeCycle::instance().refreshActivity(*this);
}

Ref<Object> Object::root()
{
    return parent_ ? parent_->root() : this;
}

void Object::setParent(Ref<Object> parent, Keep keep)
{
    if (parent == parent_)
        return;
    if (parent && parent->isWithin(this))
        throw std::logic_error(name + " cannot become its own descendant");

    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    unlink();
    template_ = false;
    link(parent.get());
    invalidateWorldPose();
    if (keep == Keep::WorldPose) {
        setPose(oldPosition, oldRotation);
        setWorldScale(oldScale);
    }
    LifeCycle::instance().refreshActivity(*this);
}

bool Object::isWithin(Ref<const Object> ancestor) const
{
    return ancestor == this || (parent_ && parent_->isWithin(ancestor));
}

void Object::setSiblingIndex(int index)
{
    std::vector<Object*>& list = siblings();
    std::erase(list, this);
    list.insert(list.begin() + clamp(index, 0, countOf(list)), this);
}

std::string Object::path() const
{
    return parent_ ? parent_->path() + '/' + name : name;
}

std::vector<Object*>& Object::siblings() const
{
    if (parent_)
        return parent_->children_;
    return template_ ? LifeCycle::instance().templates : LifeCycle::instance().roots;
}

void Object::link(Object* parent)
{
    parent_ = parent;
    siblings().push_back(this);
    if (parent_ && !worldPoseStale_)
        parent_->childPoseFresh_ = true;
}

void Object::unlink()
{
    std::erase(siblings(), this);
    parent_ = nullptr;
}

void Object::attach(Component& component, detail::ComponentType& type)
{
    component.object_ = this;
    component.type_ = &type;
    components_.push_back(&component);
    for (detail::Roll& roll : detail::rolls()) {
        if (roll.type == &type)
            roll.members.push_back({&component, component.key()});
    }
}

void Object::wake(Component& component)
{
    LifeCycle::instance().settle(component);
}

void Object::notify(const std::function<void(Component&)>& callback)
{
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.created_ && !component.dying_)
            contain(component.typeName(), [&] { callback(component); });
    }
}

std::vector<detail::Roll>& detail::rolls()
{
    return immortal<std::vector<Roll>>();
}

void detail::keepRoll(ComponentType& type)
{
    if (std::ranges::find(rolls(), &type, &Roll::type) == rolls().end())
        rolls().push_back({.type = &type});
}

void destroy(Ref<Entity> target, float delay)
{
    if (target)
        LifeCycle::instance().scheduleDestruction(target, delay);
}

void destroyNow(Ref<Entity> target)
{
    if (target)
        LifeCycle::instance().destroyEntity(*target);
}
