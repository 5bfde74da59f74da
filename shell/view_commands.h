// The switches of the Edit menu: word wrap, kept as General / WordWrap, and the status bar and
// the line-number margin, kept in section View.
#pragma once

#include <cstdint>

#include "platform/main_window.h"

namespace shell {

// General / WordWrap: on unless its value starts with "n" (the default).
bool WordWrapSetting();
// At window creation: reads View / StatusBar (1 by default) and View / LineNumbers (0 by default),
// shows both and checks their menu items and the Word Wrap item.
void LoadViewSettings(platform::MainWindow& window);
// Each switches its part on or off at once, checks its item and writes its key for the next start.
std::intptr_t WordWrapCommand(std::intptr_t);
std::intptr_t StatusBarCommand(std::intptr_t);
std::intptr_t LineNumbersCommand(std::intptr_t);

}   // namespace shell
