// The File menu's commands.
#pragma once

#include <cstdint>

namespace shell {

std::intptr_t NewDocumentCommand(std::intptr_t);
std::intptr_t NewWindowCommand(std::intptr_t);
std::intptr_t OpenCommand(std::intptr_t);
std::intptr_t SaveCommand(std::intptr_t);
std::intptr_t SaveAsCommand(std::intptr_t);
std::intptr_t InsertFileCommand(std::intptr_t);
std::intptr_t PrintCommand(std::intptr_t);
std::intptr_t ExitCommand(std::intptr_t);
std::intptr_t OpenRecentCommand(std::intptr_t entry);
// Loads a template chosen in the template folder; true when the document was replaced.
[[nodiscard]] bool NewFromTemplate();

}   // namespace shell
