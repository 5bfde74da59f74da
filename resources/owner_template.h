// The template of the owner details dialog. OK is its only way out: Escape and the close box do
// nothing.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Describes a dialog that collects a page owner's details and two optional lines, a credit and a
// creation date, each switched by a check box above its text. Insert and Set Defaults are plain
// buttons with ids of their own, apart from the OK that closes the dialog. The ids do not follow
// the screen: the topmost edit is 111.
inline constexpr int IDC_OWNER_NAME = 102;
inline constexpr int IDC_OWNER_EMAIL = 103;
inline constexpr int IDC_OWNER_URL = 104;
inline constexpr int IDC_OWNER_CREDIT_TEXT = 105;
inline constexpr int IDC_OWNER_DATE_LEAD = 106;
inline constexpr int IDC_OWNER_INSERT = 107;
inline constexpr int IDC_OWNER_SET_DEFAULTS = 108;
inline constexpr int IDC_OWNER_CREDIT = 109;
inline constexpr int IDC_OWNER_DATE = 110;
inline constexpr int IDC_OWNER_TEXT1 = 111;
// The date is a Static with an id and no text: dialog code fills it in, and the user can change
// only the lead text to its left.
inline constexpr int IDC_OWNER_DATE_TEXT = 112;

inline constexpr ControlTemplate OWNER_CONTROLS[] = {
    {IDC_OWNER_TEXT1, ControlKind::Edit, "", 6, 6, 199, 12},
    {-1, ControlKind::Static, "Name:", 6, 24, 44, 8},
    {IDC_OWNER_NAME, ControlKind::Edit, "", 52, 22, 153, 12},
    {-1, ControlKind::Static, "E-mail:", 6, 40, 44, 8},
    {IDC_OWNER_EMAIL, ControlKind::Edit, "", 52, 38, 153, 12},
    {-1, ControlKind::Static, "Home page:", 6, 56, 44, 8},
    {IDC_OWNER_URL, ControlKind::Edit, "", 52, 54, 153, 12},
    {IDC_OWNER_CREDIT, ControlKind::CheckBox, "Insert Marquill information and link", 6, 72, 199, 10},
    {IDC_OWNER_CREDIT_TEXT, ControlKind::Edit, "", 6, 86, 150, 12},
    {-1, ControlKind::Static, "Marquill", 160, 88, 45, 8},
    {IDC_OWNER_DATE, ControlKind::CheckBox, "Insert date of creation", 6, 104, 199, 10},
    {IDC_OWNER_DATE_LEAD, ControlKind::Edit, "", 6, 118, 110, 12},
    {IDC_OWNER_DATE_TEXT, ControlKind::Static, "", 120, 120, 85, 8},
    {IDC_OWNER_INSERT, ControlKind::Button, "&Insert", 6, 142, 60, 14},
    {IDC_OWNER_SET_DEFAULTS, ControlKind::Button, "&Set Defaults", 75, 142, 60, 14},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 145, 142, 60, 14},
};
// Escape::Ignored goes with an array that has no IDCANCEL control; a Cancel button added there
// would call for another look at this argument.
inline constexpr DialogTemplate OwnerDetailDlgBox{"OwnerDetailDlgBox", "Owner Details",          211, 162,
                                                  OWNER_CONTROLS,      platform::Escape::Ignored};

}   // namespace resources
