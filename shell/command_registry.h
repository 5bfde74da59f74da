// The command registry: every command number the menu, the accelerators and the toolbar send,
// each with its handler. Rows and the way to add one: shell/command_registry.cpp.
#pragma once

#include <cstdint>
#include <vector>

namespace shell {

// Runs the command's handler and returns its result; 0 for a number the registry lacks.
std::intptr_t RunCommand(int number, std::intptr_t lParam);
bool HasCommand(int number);
// Every number of the registry, in the table's order.
std::vector<int> CommandNumbers();

}   // namespace shell
