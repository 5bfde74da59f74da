// The menu resource "marquill": the menu bar with every popup, item and separator.
#pragma once

#include "platform/menu.h"

namespace resources {

// Popup positions of the menu bar.
inline constexpr int MENU_FILE = 0;
inline constexpr int MENU_EDIT = 1;
inline constexpr int MENU_HTML3 = 8;
inline constexpr int MENU_NETSCAPE = 9;
inline constexpr int MENU_IEXPLORER = 10;
inline constexpr int MENU_JAVA = 11;

const platform::MenuBar& mainMenu();

}   // namespace resources
