#pragma once

#include "drive/driver.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// A list of driver commands, one a line; "#" starts a comment.
class Script {
public:
    /// Reads every line first, so a bad one is reported before anything has run. Throws `DriveError`.
    explicit Script(std::string_view text);

    /// Throws `DriveError`, naming the line.
    void Run(Driver& driver) const;

private:
    struct Command {
        int line;
        std::function<void(Driver&)> run;
    };

    std::vector<Command> _commands;
};

} // namespace drive
