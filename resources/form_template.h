// The template of the form dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

inline constexpr int IDC_FORM_ACTION = 101;
inline constexpr int IDC_FORM_HISTORY = 103;
inline constexpr int IDC_FORM_POST = 104;
inline constexpr int IDC_FORM_GET = 105;

// The list's height of 80 takes in its opened part: 22 + 80 = 102 is past the dialog's height of
// 86, and the closed box shares its space with no other control. CONTROL_GROUP on Post starts the
// radio pair, so Get has to follow it without a flag of its own.
inline constexpr ControlTemplate FORM_CONTROLS[] = {
    {IDC_FORM_ACTION, ControlKind::Edit, "", 6, 6, 183, 12},
    {-1, ControlKind::Static, "Previous Actions:", 6, 24, 62, 8},
    {IDC_FORM_HISTORY, ControlKind::DropDownList, "", 70, 22, 119, 80},
    {-1, ControlKind::GroupBox, "Method", 6, 38, 100, 26},
    {IDC_FORM_POST, ControlKind::RadioButton, "Post", 14, 49, 36, 10, platform::CONTROL_GROUP},
    {IDC_FORM_GET, ControlKind::RadioButton, "Get", 58, 49, 36, 10},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 68, 50, 14},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 62, 68, 50, 14},
};
inline constexpr DialogTemplate FormsDlgBox{"FormsDlgBox", "Create Form and Action", 195, 86, FORM_CONTROLS};

}   // namespace resources
