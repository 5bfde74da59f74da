// The template of the progress dialog shown while a document prints.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

inline constexpr int IDC_PRINT_TITLE = 10;

inline constexpr platform::ControlTemplate PRINT_CONTROLS[] = {
    {-1, platform::ControlKind::Static, "Printing", 6, 6, 148, 8},
    {IDC_PRINT_TITLE, platform::ControlKind::Static, "", 6, 18, 148, 8},
    {platform::IDCANCEL, platform::ControlKind::DefaultButton, "Cancel", 55, 34, 50, 14},
};
inline constexpr platform::DialogTemplate PrintDlgBox{"PrintDlgBox", "Print", 160, 54, PRINT_CONTROLS};

}   // namespace resources
