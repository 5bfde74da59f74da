// The Search commands: the modeless find and replace dialogs, and Find Next from the menu.
#pragma once

#include <cstdint>

namespace shell {

std::intptr_t FindCommand(std::intptr_t);
std::intptr_t FindNextCommand(std::intptr_t);
std::intptr_t FindPreviousCommand(std::intptr_t);   // Find Next, searching up
std::intptr_t ReplaceCommand(std::intptr_t);

}   // namespace shell
