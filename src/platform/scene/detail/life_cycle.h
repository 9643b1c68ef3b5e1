/// Delivers the callbacks that take a component from its creation to its destruction.
#pragma once

#include "platform/scene/clocks.h"
#include "platform/scene/detail/call_list.h"

namespace detail {

class LifeCycle {
public:
    static LifeCycle& instance() { return immortal<LifeCycle>(); }

    std::vector<Object*> roots;
    std::vector<Object*> templates;

    /// Visits the scene's roots and then the persistent ones, until `visit` returns true.
    bool anyRoot(auto&& visit) const
    {
        for (const bool persistent : {false, true}) {
            for (Object* root : roots) {
                if (root->persistent_ == persistent && visit(*root))
                    return true;
            }
        }
        return false;
    }

    /// Brings the tree's active flags up to date, and delivers the callbacks that follow.
    void refreshActivity(Object& root);
    /// Delivers whichever of create, enable and disable the component is due.
    void settle(Component& component);
    /// Runs `build` with all callbacks held back, and then delivers them.
    void buildQuietly(const std::function<void()>& build);

    void runStarts();
    void runUpdates() { updates_.run(); }
    void runLateUpdates() { lateUpdates_.run(); }

    void scheduleDestruction(Ref<Entity> target, float delay);
    /// Keeps what outlives a load due as long after it as before, on the scene's restarted clock.
    void rebase(const clocks::Restart& taken);
    void destroyDue();
    void destroyEntity(Entity& target);
    void destroyRoots(bool persistentToo);
    /// Frees the memory of what was destroyed. No callback may be in progress.
    void freeDestroyed();

private:
    struct Doomed {
        Ref<Entity> target;
        double time = 0;
    };
    using Components = std::vector<Ref<Component>>;

    static void spreadActivity(Object& object, Components& affected);
    static void condemn(Object& object, std::vector<Ref<Object>>& objects, Components& components);
    static void sortByExecutionOrder(Components& components);

    void settleAll(Components& components);
    void beginRunning(Component& component);
    void stopRunning(Component& component);
    void destroyTrees(const std::vector<Ref<Object>>& trees);
    void takeLeave(const Components& components);
    void bury(Component& component);
    void bury(Object& object);

    CallList updates_ = CallList::updates();
    CallList lateUpdates_ = CallList::lateUpdates();
    Components awaitingStart_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
    bool quiet_ = false;
};

}  // namespace detail
