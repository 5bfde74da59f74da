// The template of the options dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Describes the dialog that edits the program's settings: saving, log file, case of tags, toolbar,
// popup menus, editor aids and a memory figure. The ids are how dialog code reads and sets the
// controls, and the array gives their starting state and place. The ids have gaps and do not
// follow the screen, so code has to go by name and not by counting.
inline constexpr int IDC_LOG_PATH = 101;
inline constexpr int IDC_LOG_BROWSE = 102;
inline constexpr int IDC_MEMORY_BLOCKS = 103;
inline constexpr int IDC_RELOAD = 176;
inline constexpr int IDC_WARNING_SELECT = 202;
// The three case choices have neighbouring ids, 204 to 206, in the order of the array; code that
// treats them as a range depends on that.
inline constexpr int IDC_UPPERCASE = 204;
inline constexpr int IDC_LOWERCASE = 205;
inline constexpr int IDC_UNDEFINED_CASE = 206;
inline constexpr int IDC_TOOLBAR_SHOW = 207;
inline constexpr int IDC_TOOLBAR_VERTICAL = 208;
inline constexpr int IDC_TOOLBAR_INVERT = 209;
// These four ids run in another order than the boxes on screen, which are HTML 3, Netscape,
// Internet Explorer, Java: 214, 213, 212, 215. A loop over the ids does not match a loop over the
// rows.
inline constexpr int IDC_DELETE_MSIE = 212;
inline constexpr int IDC_DELETE_NETSCAPE = 213;
inline constexpr int IDC_DELETE_HTML3 = 214;
inline constexpr int IDC_DELETE_JAVA = 215;
inline constexpr int IDC_BACKUP = 217;
inline constexpr int IDC_NO_LOG = 220;
inline constexpr int IDC_USE_LOG = 221;
inline constexpr int IDC_LARGE_PAGES = 230;
inline constexpr int IDC_RECOVERY = 231;
inline constexpr int IDC_PREVIEW = 232;
inline constexpr int IDC_COMPLETE = 233;
inline constexpr int IDC_ACCESS_CHECKS = 234;

// The tooltip of "Preview as you type" where no relay can run.
inline constexpr const char* PREVIEW_NEEDS_RELAY = "Preview needs a Chromium-family browser started by Test Page";

// CONTROL_GROUP marks the first button of each radio set, which keeps the log choice and the tag
// case apart. The log's Browse button and the toolbar's Vertical and Invert start disabled, so
// dialog code has to enable them when they apply. A group box holds its controls by position
// alone: the Java box ends at 137 + 10 = 147, just inside 94 + 54 = 148. Cancel has no mnemonic,
// and C already belongs to \"Complete as you type\".
inline constexpr ControlTemplate OPTION_CONTROLS[] = {
    {-1, ControlKind::GroupBox, "", 4, 2, 132, 46},
    {IDC_BACKUP, ControlKind::CheckBox, "Create backups at all times", 8, 11, 124, 10},
    {IDC_WARNING_SELECT, ControlKind::CheckBox, "Warning upon not selecting text", 8, 23, 124, 10},
    {IDC_RELOAD, ControlKind::CheckBox, "Reload upon save", 8, 35, 124, 10},
    {IDC_NO_LOG, ControlKind::RadioButton, "Do not use log file", 8, 54, 124, 10, platform::CONTROL_GROUP},
    {IDC_USE_LOG, ControlKind::RadioButton, "Use log file", 8, 66, 124, 10},
    {-1, ControlKind::Static, "Log file:", 8, 82, 30, 8},
    {IDC_LOG_PATH, ControlKind::Edit, "", 40, 80, 96, 12},
    {IDC_LOG_BROWSE, ControlKind::Button, "Browse...", 86, 96, 50, 14, platform::CONTROL_DISABLED},
    {-1, ControlKind::GroupBox, "HTML Tags", 140, 2, 80, 46},
    {IDC_UPPERCASE, ControlKind::RadioButton, "Uppercase", 146, 12, 70, 10, platform::CONTROL_GROUP},
    {IDC_LOWERCASE, ControlKind::RadioButton, "Lowercase", 146, 23, 70, 10},
    {IDC_UNDEFINED_CASE, ControlKind::RadioButton, "Undefined", 146, 34, 70, 10},
    {-1, ControlKind::GroupBox, "Toolbar", 140, 48, 80, 46},
    {IDC_TOOLBAR_SHOW, ControlKind::CheckBox, "Show", 146, 58, 70, 10},
    {IDC_TOOLBAR_VERTICAL, ControlKind::CheckBox, "Vertical", 146, 69, 70, 10, platform::CONTROL_DISABLED},
    {IDC_TOOLBAR_INVERT, ControlKind::CheckBox, "Invert", 146, 80, 70, 10, platform::CONTROL_DISABLED},
    {-1, ControlKind::GroupBox, "Delete Popup Menus", 140, 94, 80, 54},
    {IDC_DELETE_HTML3, ControlKind::CheckBox, "HTML 3", 146, 104, 70, 10},
    {IDC_DELETE_NETSCAPE, ControlKind::CheckBox, "Netscape V2.0", 146, 115, 70, 10},
    {IDC_DELETE_MSIE, ControlKind::CheckBox, "Internet Explorer", 146, 126, 70, 10},
    {IDC_DELETE_JAVA, ControlKind::CheckBox, "Java", 146, 137, 70, 10},
    {-1, ControlKind::GroupBox, "Editor", 4, 150, 216, 52},
    {IDC_LARGE_PAGES, ControlKind::CheckBox, "Open &large pages (no 32K limit)", 8, 160, 124, 10},
    {IDC_RECOVERY, ControlKind::CheckBox, "Keep a &recovery copy", 8, 172, 124, 10},
    {IDC_PREVIEW, ControlKind::CheckBox, "&Preview as you type", 8, 184, 124, 10},
    {IDC_COMPLETE, ControlKind::CheckBox, "&Complete as you type", 140, 160, 78, 10},
    {IDC_ACCESS_CHECKS, ControlKind::CheckBox, "&Access checks", 140, 172, 78, 10},
    {-1, ControlKind::Static, "Memory Blocks For Dialogs", 8, 209, 96, 8},
    {IDC_MEMORY_BLOCKS, ControlKind::Edit, "", 104, 207, 32, 12},
    {platform::IDOK, ControlKind::DefaultButton, "&Ok", 140, 207, 38, 13},
    {platform::IDCANCEL, ControlKind::Button, "Cancel", 182, 207, 38, 13},
};
// The last row ends at 207 + 13 = 220, which leaves a margin of 4, so another row needs a greater
// height here.
inline constexpr DialogTemplate OptionDlgBox{"OptionDlgBox", "Options", 224, 224, OPTION_CONTROLS};

}   // namespace resources
