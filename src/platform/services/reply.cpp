/*
 * Queues service replies in one mailbox and runs them in order when the frame reaches its reply
 * stage.
 */
#include "platform/services/reply.h"

#include "platform/core/utility.h"
#include "platform/scene/frame.h"

#include <vector>

namespace services {
namespace {

struct Mailbox {
    std::vector<std::function<void()>> actions;
};

void deliver()
{
    // The mailbox is emptied first, so a reply that calls `later` adds to the next delivery and
    // not to the list being walked.
    for (const auto& action : std::exchange(immortal<Mailbox>().actions, {}))
        contain("A service reply", action);
}

}  // namespace

void later(std::function<void()> action)
{
    frame::addSystem(Stage::Replies, deliver);
    immortal<Mailbox>().actions.push_back(std::move(action));
}

void dropPendingReplies()
{
    immortal<Mailbox>().actions.clear();
}

}  // namespace services
