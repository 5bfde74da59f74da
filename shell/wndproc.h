// The main window procedure and the ways the core sends it messages.
#pragma once

#include <cstdint>

#include "platform/main_window.h"

namespace shell {

std::intptr_t WNDPROC(platform::MainWindow& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// Sends WM_COMMAND with the command number to the main window and returns its result.
std::intptr_t SendCommand(int number, std::intptr_t lParam = 0);

}   // namespace shell
