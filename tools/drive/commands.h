/// The commands of a drive script. To add one, write its function and give it a row in the table.
#pragma once

#include "tools/drive/arguments.h"

#include <span>

class Driver;

struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    void (*run)(Driver&, Arguments&);
};

std::span<const Command> commands();
