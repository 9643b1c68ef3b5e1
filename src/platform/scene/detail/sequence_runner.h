/// Owns the running sequences and resumes them when their waits are over.
#pragma once

#include "platform/scene/clocks.h"
#include "platform/scene/component.h"

#include <optional>

namespace detail {

/// One started sequence, with the sequences that it awaits nested inside it.
struct SequenceRun {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::optional<Sequence> outermost;  ///< Empty once unwound.
    Sequence::Coroutine innermost;
    WaitClock clock = WaitClock::Real;
    double wakeTime = 0;
    int lastFrame = 0;  ///< The frame in which it last ran.
    bool executing = false;
    bool ended = false;
};

class SequenceRunner {
public:
    static SequenceRunner& instance() { return immortal<SequenceRunner>(); }

    SequenceHandle start(Component& owner, Sequence sequence);
    /// Null unless that sequence is still running.
    SequenceRun* find(std::uint64_t id);
    void stopAll(Component& owner);
    void resumeDue();
    /// Keeps the waits of what outlives a load as long as they were, on the restarted clocks.
    void rebase(const clocks::Restart& taken);

    static void stop(SequenceRun& run);

private:
    static void resume(SequenceRun& run);

    std::vector<std::unique_ptr<SequenceRun>> runs_;  ///< In order of id.
    std::uint64_t lastId_ = 0;
};

}  // namespace detail
