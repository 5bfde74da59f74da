// The editor's font: restored from section Font when the window is made, chosen with the font
// chooser (command 40), applied to the edit control at once and stored again.
#pragma once

#include <cstdint>

#include "platform/edit_control.h"

namespace settings {

// The stored font, or the system's fixed-width font when no face is stored; a face that is not
// installed, or a height of 0 or of more than 500 pixels, gives that font at 10 points.
void CreateEditorFont(platform::EditControl& edit);
// True when the user chose a font; it is then the editor's font description.
[[nodiscard]] bool ChooseEditorFont();
// Shows the description's font in the edit control and stores it.
void ApplyEditorFont(platform::EditControl& edit);
std::intptr_t FontCommand(std::intptr_t lParam);

}   // namespace settings
