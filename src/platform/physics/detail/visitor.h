#pragma once

#include <utility>

namespace physics::detail {

/// A borrowed callable: like `std::function`, but it never allocates. Only for parameters.
template <class Signature>
class Visitor;

template <class Result, class... Args>
class Visitor<Result(Args...)> {
public:
    template <class Callable>
    Visitor(const Callable& callable)
        : callable_(&callable), call_([](const void* target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target))(std::forward<Args>(args)...);
          })
    {
    }

    Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    const void* callable_;
    Result (*call_)(const void*, Args...);
};

}  // namespace physics::detail
