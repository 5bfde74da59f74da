// Start-up and tear-down: the settings file's place and the dialogs' style.
#pragma once

#include <string>

namespace shell {

// "marquill.ini" beside the program where one already stands (a portable copy) or where the
// program runs in its writable build folder; otherwise, and always for an installed program,
// $XDG_CONFIG_HOME/marquill/marquill.ini (default ~/.config/marquill/), the folder made.
std::string SettingsPathFor(const std::string& programPath);
// Applies the dialogs' style; false, after "CTL3D.DLL must be present", when it cannot. Start-up
// goes on either way.
bool LoadCtl3d();
void FreeCtl3d();

}   // namespace shell
