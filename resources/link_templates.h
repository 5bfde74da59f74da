// The templates of the link dialog and the anchor-name dialog: the same controls, two captions.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Describes two dialogs through one control array, so an id, position or button changed here
// changes in both, and dialog code can read either one with the same ids.
inline constexpr int IDC_LINK_VALUE = 101;
inline constexpr int IDC_LINK_BROWSE = 102;
inline constexpr int IDC_LINK_HISTORY = 103;

inline constexpr ControlTemplate LINK_CONTROLS[] = {
    {IDC_LINK_VALUE, ControlKind::Edit, "", 6, 6, 237, 12},
    {-1, ControlKind::Static, "Previous References:", 6, 24, 84, 8},
    {IDC_LINK_HISTORY, ControlKind::DropDownList, "", 92, 22, 151, 80},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 38, 50, 14},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 62, 38, 50, 14},
    {IDC_LINK_BROWSE, ControlKind::Button, "&Browse...", 193, 38, 50, 14},
};
inline constexpr DialogTemplate AHrefDlgBox{"AHrefDlgBox", "Select Reference Link", 249, 56, LINK_CONTROLS};
// The shared array gives this dialog the Browse button and the \"Previous References:\" label too;
// only the template's name and caption are its own.
inline constexpr DialogTemplate ANameDlgBox{"ANameDlgBox", "Select Name", 249, 56, LINK_CONTROLS};

}   // namespace resources
