/// A logged error fails the running test, unless the test says that it expects one.
#pragma once

#include "platform/core/log.h"

/// Excuses, and counts, the errors logged while it lives.
class ExpectedErrors {
public:
    ExpectedErrors() { ++active; }
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors() { --active; }

    int count() const { return loggedErrorCount() - before_; }
    static bool anyActive() { return active > 0; }

private:
    static inline int active = 0;
    int before_ = loggedErrorCount();
};
