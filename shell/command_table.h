// The shell's commands: each number mapped to its handler.
#pragma once

#include <cstdint>
#include <span>

namespace shell {

struct ShellCommand {
    int number;
    std::intptr_t (*handler)(std::intptr_t lParam);
};

std::span<const ShellCommand> shellCommands();
const ShellCommand* findShellCommand(int number);

}   // namespace shell
