#include "platform/scene/frame.h"

#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/detail/sequence_runner.h"
#include "platform/scene/scenes.h"

namespace {

using System = void (*)();

struct Systems {
    std::array<std::vector<System>, static_cast<int>(Stage::Visibility) + 1> byStage;
};

std::vector<System>& systemsOf(Stage stage)
{
    return immortal<Systems>().byStage[static_cast<int>(stage)];
}

void run(Stage stage)
{
    // By index, since a system may bring another into use.
    const std::vector<System>& systems = systemsOf(stage);
    for (std::size_t i = 0; i < systems.size(); ++i)
        contain("A platform system", *systems[i]);
}

void notifyActiveObjects(const std::function<void(Component&)>& callback)
{
    for (const Ref<Component>& component : findAll<Component>()) {
        if (component)
            contain(component->typeName(), [&] { callback(*component); });
    }
}

}  // namespace

namespace frame {

void step(float realSeconds)
{
    auto& lifeCycle = detail::LifeCycle::instance();
    clocks::advance(realSeconds);

    run(Stage::Input);
    run(Stage::Interface);
    run(Stage::Replies);

    lifeCycle.runStarts();
    lifeCycle.runUpdates();
    detail::SequenceRunner::instance().resumeDue();

    run(Stage::Navigation);
    run(Stage::Physics);
    run(Stage::Animation);

    // What was made during this frame is set up before it is first drawn.
    lifeCycle.runStarts();
    lifeCycle.runLateUpdates();

    run(Stage::Effects);
    run(Stage::Audio);

    lifeCycle.destroyDue();
    scenes::finishPendingLoad();

    beforeRender.raise();
    run(Stage::Layout);
    run(Stage::Visibility);
    lifeCycle.freeDestroyed();
}

void addSystem(Stage stage, System system)
{
    std::vector<System>& systems = systemsOf(stage);
    if (std::ranges::find(systems, system) == systems.end())
        systems.push_back(system);
}

void notifyPause(bool paused)
{
    notifyActiveObjects([&](Component& component) { component.onApplicationPause(paused); });
}

void notifyFocus(bool focused)
{
    notifyActiveObjects([&](Component& component) { component.onApplicationFocus(focused); });
}

void quit()
{
    notifyActiveObjects(&Component::onApplicationQuit);
    auto& lifeCycle = detail::LifeCycle::instance();
    lifeCycle.destroyRoots(/*persistentToo=*/true);
    lifeCycle.freeDestroyed();
}

}  // namespace frame
