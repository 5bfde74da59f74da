// Start-up and tear-down: the settings file's place and the dialogs' style.
#pragma once

#include <string>

namespace shell {

// "marquill.ini" beside the program; where that folder cannot be written,
// $XDG_CONFIG_HOME/marquill/marquill.ini (default ~/.config/marquill/).
std::string SettingsPathFor(const std::string& programPath);
int LoadCtl3d();
void FreeCtl3d();

}   // namespace shell
