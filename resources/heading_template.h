// The template of the heading-range dialog of Name Headings.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

// Describes a small dialog that asks for all headings or for a range of them: the ids let dialog
// code reach the controls, the array places them, and the template at the end ties array, caption
// and size together.
inline constexpr int IDC_HEADING_ALL = 101;
inline constexpr int IDC_HEADING_SPECIFIC = 102;
inline constexpr int IDC_HEADING_FROM = 103;
inline constexpr int IDC_HEADING_TO = 104;

// Both range edits start disabled, so Specific is of no use until dialog code enables them. The
// controls with id -1 share it and cannot be told apart by it.
inline constexpr platform::ControlTemplate HEADING_CONTROLS[] = {
    {-1, platform::ControlKind::GroupBox, "", 6, 4, 118, 46},
    {IDC_HEADING_ALL, platform::ControlKind::RadioButton, "All", 12, 13, 50, 10, platform::CONTROL_GROUP},
    {IDC_HEADING_SPECIFIC, platform::ControlKind::RadioButton, "Specific", 12, 31, 42, 10},
    {IDC_HEADING_FROM, platform::ControlKind::Edit, "", 56, 30, 24, 12, platform::CONTROL_DISABLED},
    {-1, platform::ControlKind::Static, "to", 84, 32, 10, 8},
    {IDC_HEADING_TO, platform::ControlKind::Edit, "", 96, 30, 24, 12, platform::CONTROL_DISABLED},
    {platform::IDOK, platform::ControlKind::DefaultButton, "&Ok", 6, 56, 50, 14},
    {platform::IDCANCEL, platform::ControlKind::Button, "&Cancel", 74, 56, 50, 14},
};
inline constexpr platform::DialogTemplate HeadingDlgBox{"HeadingDlgBox", "Name Headings", 130, 76, HEADING_CONTROLS};

}   // namespace resources
