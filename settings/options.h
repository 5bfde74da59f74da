// The [Options] section of the settings file and the option fields of the state record.
#pragma once

#include <cstdint>

namespace settings {

void LoadOptions();
void SaveOptions();
// Command 271: the options dialog; OK stores the options and brings the toolbar and the layout
// in line with them at once, the four menus at the next start.
std::intptr_t OptionsCommand(std::intptr_t lParam);

}   // namespace settings
