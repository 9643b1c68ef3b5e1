/// Where the game's usage events go.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

class Analytics {
public:
    struct Parameter {
        std::string key;
        std::variant<std::int64_t, double, std::string> value;

        // Compares the held type as well as its value, so integer 1 differs from double 1.0.
        bool operator==(const Parameter&) const = default;
    };

    // Lets an implementation be deleted through a base pointer.
    virtual ~Analytics() = default;

    virtual void log(const std::string& event, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace services
