/*
 * Carries components through creation, enabling, start, disabling and destruction. A change of
 * activity first updates the flags of the whole tree, and then `settle` brings each affected
 * component in line with them. Newly running components wait for `runStarts`, which puts them on
 * the update lists. Destruction runs the farewell callbacks while the tree is still linked, then
 * retires the entities into `destroyed_`, where their memory stays until `freeDestroyed`.
 * Callbacks may change the scene at nearly every step, so lists hold `Ref` handles that are
 * checked again before use.
 */
#include "platform/scene/detail/life_cycle.h"

namespace detail {

void LifeCycle::refreshActivity(Object& root)
{
    Components affected;
    spreadActivity(root, affected);
    // Sequences end before the first `onDisable` runs. If the root's flag did not change,
    // `affected` is empty and nothing happens.
    if (!root.active_) {
        for (const Ref<Component>& component : affected) {
            if (component)
                component->stopAllSequences();
        }
    }
    settleAll(affected);
}

void LifeCycle::spreadActivity(Object& object, Components& affected)
{
    const bool placeIsActive = object.parent_ ? object.parent_->active_ : !object.template_;
    const bool active = object.activeSelf_ && placeIsActive;
    // A child's state depends on its parent's, so where the flag stays the same nothing below can
    // change and the walk stops.
    if (std::exchange(object.active_, active) == active)
        return;
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (Object* child : object.children_)
        spreadActivity(*child, affected);
}

void LifeCycle::sortByExecutionOrder(Components& components)
{
    // Stable, so equals keep the order they were gathered in: -10000, 0, 0 leaves the two zeros as
    // they were. A handle that has gone empty sorts as 0 and is skipped later.
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) {
        return component ? component->type_->executionOrder : 0;
    });
}

void LifeCycle::settleAll(Components& components)
{
    sortByExecutionOrder(components);
    for (const Ref<Component>& component : components) {
        if (component)
            settle(*component);
    }
}

void LifeCycle::settle(Component& component)
{
    if (quiet_ || component.dying_)
        return;
    // The flag is set before the call, so that a `settle` reached from inside `onCreate` does not
    // create the component twice.
    if (component.object_->active_ && !std::exchange(component.created_, true))
        contain(component.typeName(), [&] { component.onCreate(); });

    // Read only now: creation may have disabled, deactivated or destroyed the component.
    const bool shouldRun = component.enabled_ && component.object_->active_ && !component.dying_;
    if (shouldRun && !component.running_)
        beginRunning(component);
    else if (!shouldRun && component.running_)
        stopRunning(component);
}

void LifeCycle::beginRunning(Component& component)
{
    // Set before `onEnable`, so that a component which disables itself there is seen as running
    // and gets its `onDisable`.
    component.running_ = true;
    if (component.started_) {
        updates_.add(component);
        lateUpdates_.add(component);
    } else {
        awaitingStart_.emplace_back(component);
    }
    contain(component.typeName(), [&] { component.onEnable(); });
}

void LifeCycle::stopRunning(Component& component)
{
    component.running_ = false;
    // One that has not started is on neither list, and `remove` passes over it.
    updates_.remove(component);
    lateUpdates_.remove(component);
    contain(component.typeName(), [&] { component.onDisable(); });
}

void LifeCycle::buildQuietly(const std::function<void()>& build)
{
    // While this is set, `settle` returns at once, so nothing wakes half built. Afterwards all
    // components settle together in execution order, not in the order they were made.
    quiet_ = true;
    contain("Building the scene", build);
    quiet_ = false;

    Components components = findAll<Component>(nullptr, Search::IncludeInactive);
    settleAll(components);
}

void LifeCycle::runStarts()
{
    while (!awaitingStart_.empty()) {
        // The batch is moved out because `onStart` may add to the waiting list. Those newcomers
        // form the next batch of the same call.
        Components batch = std::exchange(awaitingStart_, {});
        sortByExecutionOrder(batch);
        for (const Ref<Component>& handle : batch) {
            Component* const component = handle.get();
            // One disabled before its turn is dropped and listed again when enabled. Disabled and
            // enabled again before this runs, it is listed twice, and `started_` stops the second
            // start.
            if (!component || !component->running_ || std::exchange(component->started_, true))
                continue;
            updates_.add(*component);
            lateUpdates_.add(*component);
            contain(component->typeName(), [&] { component->onStart(); });
        }
    }
}

void LifeCycle::scheduleDestruction(Ref<Entity> target, float delay)
{
    doomed_.push_back({.target = target, .time = clocks::preciseNow() + delay});
}

void LifeCycle::rebase(const clocks::Restart& taken)
{
    // Keeps the time left the same: due at 12 when the clock is set back from 10 to 0, it becomes
    // due at 2.
    for (Doomed& doomed : doomed_)
        doomed.time -= taken.game;
}

void LifeCycle::destroyDue()
{
    // By index, since a destruction may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].target && doomed_[i].time <= clocks::preciseNow())
            destroyEntity(*doomed_[i].target);
    }
    // Also drops entries whose target was destroyed some other way before its time.
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.target; });
}

void LifeCycle::destroyEntity(Entity& target)
{
    if (auto* object = dynamic_cast<Object*>(&target)) {
        destroyTrees({object});
        return;
    }
    auto& component = static_cast<Component&>(target);
    if (std::exchange(component.dying_, true))
        return;
    takeLeave({component});
    // Its own callbacks may have destroyed the whole object, and this component with it, so it
    // must not be buried twice.
    if (component.isAlive()) {
        std::erase(component.object_->components_, &component);
        component.object_->listPoseWatchers();
        bury(component);
    }
}

void LifeCycle::destroyRoots(bool persistentToo)
{
    // Callbacks may leave new objects behind, so this goes on until none is left.
    while (true) {
        // Gathered as handles first, since destroying a tree changes `roots` and a callback may
        // destroy another tree in the list.
        std::vector<Ref<Object>> trees;
        for (Object* root : roots) {
            if (!root->dying_ && (persistentToo || !root->persistent_))
                trees.emplace_back(root);
        }
        if (trees.empty())
            return;
        destroyTrees(trees);
    }
}

void LifeCycle::destroyTrees(const std::vector<Ref<Object>>& trees)
{
    std::vector<Ref<Object>> objects;
    // Callbacks may add to the trees, so they are swept until nothing new turns up.
    while (true) {
        Components components;
        for (const Ref<Object>& tree : trees) {
            if (tree)
                condemn(*tree, objects, components);
        }
        // `condemn` reports only what was not yet marked as dying, so each sweep returns just the
        // newcomers. Objects without components are still collected by the last sweep.
        if (components.empty())
            break;
        takeLeave(components);
    }
    for (const Ref<Object>& object : objects) {
        // Burying a parent buries its children too, so their handles are empty by the time the
        // loop reaches them. One that a callback moved elsewhere is still buried here.
        if (object) {
            object->unlink();
            bury(*object);
        }
    }
}

void LifeCycle::condemn(Object& object, std::vector<Ref<Object>>& objects, Components& components)
{
    if (!std::exchange(object.dying_, true))
        objects.emplace_back(object);
    for (Component* component : object.components_) {
        if (!std::exchange(component->dying_, true))
            components.emplace_back(component);
    }
    for (Object* child : object.children_)
        condemn(*child, objects, components);
}

void LifeCycle::takeLeave(const Components& components)
{
    // Two passes, so that every component of the group has stopped before the first `onDestroy`
    // runs.
    for (const Ref<Component>& handle : components) {
        if (Component* const component = handle.get()) {
            component->stopAllSequences();
            if (component->running_)
                stopRunning(*component);
        }
    }
    for (const Ref<Component>& component : components) {
        if (component && component->created_)
            contain(component->typeName(), [&] { component->onDestroy(); });
    }
}

void LifeCycle::bury(Component& component)
{
    // Only one whose object was destroyed from inside its own farewell can still be running.
    component.dying_ = true;
    component.stopAllSequences();
    if (component.running_)
        stopRunning(component);
    component.retire();
    destroyed_.emplace_back(&component);
}

void LifeCycle::bury(Object& object)
{
    object.forgetPoseWatchers();
    // The list is emptied before the loop, so a callback run from `bury` cannot alter what is
    // being walked.
    for (Component* component : std::exchange(object.components_, {}))
        bury(*component);
    for (Object* child : std::exchange(object.children_, {}))
        bury(*child);
    object.active_ = false;
    object.parent_ = nullptr;
    object.retire();
    destroyed_.emplace_back(&object);
}

void LifeCycle::freeDestroyed()
{
    // Until this call a buried entity's memory remains, so a callback that destroyed its own
    // component can still return into it.
    destroyed_.clear();
}

}  // namespace detail
