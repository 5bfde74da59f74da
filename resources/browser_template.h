// The template of the web browsers setup dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// These ids tie the dialog's code to its controls and need to differ only within this dialog;
// other templates use 102 for controls of their own.
inline constexpr int IDC_BROWSER_ADD = 102;
inline constexpr int IDC_BROWSER_DEFAULT = 103;
inline constexpr int IDC_BROWSER_LIST = 104;
inline constexpr int IDC_BROWSER_RELOAD_VALUE = 105;
// The radio buttons have the ids 106, 107, 109 and 110. Since 108 is the Set Default button, a
// loop from 106 to 110 would also hit a control that is no radio button.
inline constexpr int IDC_BROWSER_NETSCAPE = 106;
inline constexpr int IDC_BROWSER_EXPLORER = 107;
inline constexpr int IDC_BROWSER_SET_DEFAULT = 108;
inline constexpr int IDC_BROWSER_MOSAIC = 109;
inline constexpr int IDC_BROWSER_OTHER = 110;

// A row gives id, kind, text, left, top, width, height and optional flags. Rows with -1 are
// captions and frames that share that id, so it can't pick out one of them. The reload field sits
// inside its frame: it ends at 120 + 66 = 186, the frame at 6 + 188 = 194.
inline constexpr ControlTemplate BROWSER_CONTROLS[] = {
    {-1, ControlKind::Static, "Default Browser :", 6, 6, 90, 8},
    {IDC_BROWSER_DEFAULT, ControlKind::Edit, "", 6, 16, 188, 12},
    {-1, ControlKind::GroupBox, "Reload Value", 6, 34, 188, 60},
    {IDC_BROWSER_NETSCAPE, ControlKind::RadioButton, "Netscape 1.0 ++", 12, 46, 100, 10, platform::CONTROL_GROUP},
    {IDC_BROWSER_EXPLORER, ControlKind::RadioButton, "Internet Explorer 2.0++", 12, 58, 100, 10},
    {IDC_BROWSER_MOSAIC, ControlKind::RadioButton, "Mosaic 2.0++", 12, 70, 100, 10},
    {IDC_BROWSER_OTHER, ControlKind::RadioButton, "Other Browser", 12, 82, 100, 10},
    {IDC_BROWSER_RELOAD_VALUE, ControlKind::Edit, "", 120, 58, 66, 12},
    {-1, ControlKind::Static, "Browsers Installed :", 6, 100, 90, 8},
    {IDC_BROWSER_LIST, ControlKind::ListBox, "", 6, 110, 188, 46},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 160, 44, 14},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 54, 160, 44, 14},
    {IDC_BROWSER_ADD, ControlKind::Button, "&Add...", 102, 160, 44, 14},
    {IDC_BROWSER_SET_DEFAULT, ControlKind::Button, "&Set Default", 150, 160, 44, 14},
};
inline constexpr DialogTemplate BrowserDlgBox{"BrowserDlgBox", "Web Browsers Setup", 200, 179, BROWSER_CONTROLS};

}   // namespace resources
