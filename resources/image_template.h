// The template of the image dialog.
#pragma once

#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Describes a dialog that takes an image's address, size and alternative text, with a list of
// earlier images and a Browse button as other ways to fill in the address. Dialog code reaches the
// fields through the ids; the labels have -1.
inline constexpr int IDC_IMAGE_SOURCE = 101;
inline constexpr int IDC_IMAGE_BROWSE = 102;
inline constexpr int IDC_IMAGE_HISTORY = 103;
inline constexpr int IDC_IMAGE_ALTERNATIVE = 110;
inline constexpr int IDC_IMAGE_WIDTH = 111;
inline constexpr int IDC_IMAGE_HEIGHT = 112;

// The list's height of 80 takes in its opened part: 54 + 80 = 134 runs past the dialog's 98 units.
inline constexpr ControlTemplate IMAGE_CONTROLS[] = {
    {IDC_IMAGE_SOURCE, ControlKind::Edit, "", 6, 6, 241, 12},
    {-1, ControlKind::Static, "Width", 6, 24, 26, 8},
    {IDC_IMAGE_WIDTH, ControlKind::Edit, "", 34, 22, 40, 12},
    {-1, ControlKind::Static, "Height", 84, 24, 26, 8},
    {IDC_IMAGE_HEIGHT, ControlKind::Edit, "", 112, 22, 40, 12},
    {-1, ControlKind::Static, "Alternative Text", 6, 40, 60, 8},
    {IDC_IMAGE_ALTERNATIVE, ControlKind::Edit, "", 68, 38, 179, 12},
    {-1, ControlKind::Static, "Previous Images:", 6, 56, 62, 8},
    {IDC_IMAGE_HISTORY, ControlKind::DropDownList, "", 68, 54, 179, 80},
    {platform::IDOK, ControlKind::DefaultButton, "&OK", 6, 78, 50, 14},
    {platform::IDCANCEL, ControlKind::Button, "&Cancel", 62, 78, 50, 14},
    {IDC_IMAGE_BROWSE, ControlKind::Button, "&Browse...", 197, 78, 50, 14},
};
// The width is the source edit and a margin of 6 on both sides: 6 + 241 + 6 = 253.
inline constexpr DialogTemplate ImageDlgBox{"ImageDlgBox", "Select Image Source", 253, 98, IMAGE_CONTROLS};

}   // namespace resources
