// The Edit and Help menus' commands.
#pragma once

#include <cstdint>

namespace shell {

// Declares handlers in the form that ShellCommand stores, a number in and a number out, so that
// they can stand directly in the command table.
std::intptr_t UndoCommand(std::intptr_t);
std::intptr_t RedoCommand(std::intptr_t);
std::intptr_t CutCommand(std::intptr_t);
std::intptr_t CopyCommand(std::intptr_t);
std::intptr_t PasteCommand(std::intptr_t);
std::intptr_t DeleteCommand(std::intptr_t);
std::intptr_t SelectAllCommand(std::intptr_t);
std::intptr_t TimeDateCommand(std::intptr_t);
std::intptr_t HelpCommand(std::intptr_t);

}   // namespace shell
