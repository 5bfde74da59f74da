// The templates of the modeless find and replace dialogs.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

// Both dialogs share these ids, so the same code can read the text, options and direction from
// either. IDC_REPLACE_WITH, IDC_REPLACE and IDC_REPLACE_ALL occur only in the replace table, so
// shared code can't count on them.
inline constexpr int IDC_FIND_WHAT = 101;
inline constexpr int IDC_REPLACE_WITH = 102;
inline constexpr int IDC_MATCH_CASE = 103;
// Find Next is the default button under the id of OK, so IDOK from these dialogs means a search. A
// switch with a case for both names would not compile.
inline constexpr int IDC_FIND_NEXT = platform::IDOK;
inline constexpr int IDC_REPLACE = 104;
inline constexpr int IDC_REPLACE_ALL = 105;
inline constexpr int IDC_WHOLE_WORD = 106;
inline constexpr int IDC_UP = 107;
inline constexpr int IDC_DOWN = 108;

// CONTROL_GROUP on Up starts the radio pair, and on Find Next it starts the next group, which
// leaves Up and Down alone in theirs. A radio button added for the direction belongs between those
// two rows.
inline constexpr platform::ControlTemplate FIND_CONTROLS[] = {
    {-1, platform::ControlKind::Static, "Fi&nd what:", 5, 8, 40, 8},
    {IDC_FIND_WHAT, platform::ControlKind::Edit, "", 47, 6, 128, 12},
    {IDC_WHOLE_WORD, platform::ControlKind::CheckBox, "Match &whole word only", 5, 26, 96, 12},
    {IDC_MATCH_CASE, platform::ControlKind::CheckBox, "Match &case", 5, 42, 64, 12},
    {-1, platform::ControlKind::GroupBox, "Direction", 107, 22, 68, 34},
    {IDC_UP, platform::ControlKind::RadioButton, "&Up", 111, 36, 28, 12, platform::CONTROL_GROUP},
    {IDC_DOWN, platform::ControlKind::RadioButton, "&Down", 140, 36, 33, 12},
    {IDC_FIND_NEXT, platform::ControlKind::DefaultButton, "&Find Next", 182, 5, 50, 14, platform::CONTROL_GROUP},
    {platform::IDCANCEL, platform::ControlKind::Button, "Cancel", 182, 23, 50, 14},
};
// The height of 62 leaves 6 units below the Direction frame, which ends at 22 + 34 = 56.
inline constexpr platform::DialogTemplate FindDlgBox{"FindDlgBox", "Find", 236, 62, FIND_CONTROLS};

// The underlined letters are all different here (N, P, W, C, U, D, F, R, A). Cancel has none, as C
// belongs to Match case; a new control needs a letter that is still free.
inline constexpr platform::ControlTemplate REPLACE_CONTROLS[] = {
    {-1, platform::ControlKind::Static, "Fi&nd what:", 5, 8, 48, 8},
    {IDC_FIND_WHAT, platform::ControlKind::Edit, "", 55, 6, 114, 12},
    {-1, platform::ControlKind::Static, "Re&place with:", 5, 26, 48, 8},
    {IDC_REPLACE_WITH, platform::ControlKind::Edit, "", 55, 24, 114, 12},
    {IDC_WHOLE_WORD, platform::ControlKind::CheckBox, "Match &whole word only", 5, 44, 96, 12},
    {IDC_MATCH_CASE, platform::ControlKind::CheckBox, "Match &case", 5, 60, 64, 12},
    {-1, platform::ControlKind::GroupBox, "Direction", 105, 40, 66, 34},
    {IDC_UP, platform::ControlKind::RadioButton, "&Up", 109, 54, 28, 12, platform::CONTROL_GROUP},
    {IDC_DOWN, platform::ControlKind::RadioButton, "&Down", 138, 54, 31, 12},
    {IDC_FIND_NEXT, platform::ControlKind::DefaultButton, "&Find Next", 176, 4, 50, 14, platform::CONTROL_GROUP},
    {IDC_REPLACE, platform::ControlKind::Button, "&Replace", 176, 21, 50, 14},
    {IDC_REPLACE_ALL, platform::ControlKind::Button, "Replace &All", 176, 38, 50, 14},
    {platform::IDCANCEL, platform::ControlKind::Button, "Cancel", 176, 55, 50, 14},
};
inline constexpr platform::DialogTemplate ReplaceDlgBox{"ReplaceDlgBox", "Replace", 232, 78, REPLACE_CONTROLS};

}   // namespace resources
