// The templates of the prompt dialogs: text prompt, number prompt and name/value pair.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Describes three small prompts that share a pattern of edits above an OK and a Cancel button. Ids
// are unique only within one dialog: 101 is the main edit of all three, while 102 is Browse in the
// text prompt and the value edit in the name/value pair. An id therefore means something only
// together with its own dialog.
inline constexpr int IDC_PROMPT_TEXT = 101;
inline constexpr int IDC_PROMPT_BROWSE = 102;
inline constexpr int IDC_PROMPT_HISTORY = 103;
inline constexpr int IDC_PROMPT_NUMBER = 101;
inline constexpr int IDC_PARAM_NAME = 101;
inline constexpr int IDC_PARAM_VALUE = 102;

// Browse starts hidden, so a prompt shows it only if dialog code reveals it; its place at the
// right edge stays empty otherwise.
inline constexpr ControlTemplate GET_TEXT_CONTROLS[] = {
    {IDC_PROMPT_TEXT, ControlKind::Edit, "", 6, 6, 237, 12},
    {-1, ControlKind::Static, "Previous Strings:", 6, 24, 58, 8},
    {IDC_PROMPT_HISTORY, ControlKind::DropDownList, "", 66, 22, 177, 80},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 38, 50, 14},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 62, 38, 50, 14},
    {IDC_PROMPT_BROWSE, ControlKind::Button, "&Browse...", 193, 38, 50, 14, platform::CONTROL_HIDDEN},
};
inline constexpr DialogTemplate GetTextDlgBox{"GetTextDlgBox", "Get Text Dialog Box", 249, 56, GET_TEXT_CONTROLS};

inline constexpr ControlTemplate GET_NUMBER_CONTROLS[] = {
    {-1, ControlKind::Static, "Value : ", 6, 8, 30, 8},
    {IDC_PROMPT_NUMBER, ControlKind::Edit, "", 38, 6, 54, 12},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 23, 40, 14},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 52, 23, 40, 14},
};
// The buttons set the size: 52 + 40 + 6 = 98 wide and 23 + 14 + 4 = 41 high.
inline constexpr DialogTemplate GetNoDlgBox{"GetNoDlgBox", "Ascii Value", 98, 41, GET_NUMBER_CONTROLS};

// Labels sit 2 units below the top of their edits, 6 against 4 and 21 against 19, so that the text
// of both lines up.
inline constexpr ControlTemplate NAME_VALUE_CONTROLS[] = {
    {-1, ControlKind::Static, "Name:", 6, 6, 30, 8},
    {IDC_PARAM_NAME, ControlKind::Edit, "", 38, 4, 132, 12},
    {-1, ControlKind::Static, "Value:", 6, 21, 30, 8},
    {IDC_PARAM_VALUE, ControlKind::Edit, "", 38, 19, 132, 12},
    {platform::IDOK, ControlKind::DefaultButton, "&Ok", 38, 33, 50, 13},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 94, 33, 50, 13},
};
inline constexpr DialogTemplate NameValDlg{"NameValDlg", "Name Value Pairs", 176, 50, NAME_VALUE_CONTROLS};

}   // namespace resources
