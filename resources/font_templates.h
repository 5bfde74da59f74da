// The templates of the font-size dialog and the horizontal-rule dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

inline constexpr int IDC_FONT_SIZE = 101;
inline constexpr int IDC_FONT_INCREMENT = 102;
inline constexpr int IDC_FONT_MAX_HEIGHT = 103;
// The two labels have ids of their own, unlike "Size:", because they start disabled and code must
// be able to address them to enable them.
inline constexpr int IDC_FONT_INCREMENT_LABEL = 111;
inline constexpr int IDC_FONT_MAX_HEIGHT_LABEL = 114;
// The rule dialog reuses 101 and 102, which are the size and increment fields in the font dialog,
// so an id means something only together with its dialog.
inline constexpr int IDC_RULE_SIZE = 101;
inline constexpr int IDC_RULE_WIDTH = 102;

// Increment and Maximum Height start disabled, label and field alike. Whatever enables a field has
// to enable its label too, or the label stays grey beside a live field.
inline constexpr ControlTemplate FONT_SIZE_CONTROLS[] = {
    {-1, ControlKind::Static, "Size:", 6, 5, 60, 8},
    {IDC_FONT_SIZE, ControlKind::Edit, "", 70, 3, 40, 12},
    {IDC_FONT_INCREMENT_LABEL, ControlKind::Static, "Increment:", 6, 18, 60, 8, platform::CONTROL_DISABLED},
    {IDC_FONT_INCREMENT, ControlKind::Edit, "", 70, 16, 40, 12, platform::CONTROL_DISABLED},
    {IDC_FONT_MAX_HEIGHT_LABEL, ControlKind::Static, "Maximum Height:", 6, 31, 60, 8, platform::CONTROL_DISABLED},
    {IDC_FONT_MAX_HEIGHT, ControlKind::Edit, "", 70, 29, 40, 12, platform::CONTROL_DISABLED},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 44, 50, 13},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 62, 44, 50, 13},
};
inline constexpr DialogTemplate GetFontSizeDlgBox{"GetFontSizeDlgBox", "Font Size & Curve", 142, 61,
                                                  FONT_SIZE_CONTROLS};

// Labels start 2 units below the top of their fields (6 against 4, 20 against 18) to line up with
// the text inside. Cancel ends at 53 + 40 = 93, level with the fields at 36 + 57.
inline constexpr ControlTemplate RULE_CONTROLS[] = {
    {-1, ControlKind::Static, "Size:", 6, 6, 28, 8},
    {IDC_RULE_SIZE, ControlKind::Edit, "", 36, 4, 57, 12},
    {-1, ControlKind::Static, "Width:", 6, 20, 28, 8},
    {IDC_RULE_WIDTH, ControlKind::Edit, "", 36, 18, 57, 12},
    {platform::IDOK, ControlKind::DefaultButton, "&Ok", 6, 33, 40, 13},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 53, 33, 40, 13},
};
inline constexpr DialogTemplate HorulDlgBox{"HorulDlgBox", "Horizontal Rule", 99, 50, RULE_CONTROLS};

}   // namespace resources
