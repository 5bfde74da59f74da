// The template of the About box: the product's name and version, OK, and its two addresses.
#pragma once

#include "build_settings.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace resources {

inline constexpr int IDC_ABOUT_HOME_PAGE = 101;
inline constexpr int IDC_ABOUT_CONTACT = 102;

// The band between the frame and OK stays free: the logo is painted there, centred in the box.
inline constexpr platform::ControlTemplate ABOUT_CONTROLS[] = {
    {-1, platform::ControlKind::GroupBox, "", 6, 4, 151, 34},
    {-1, platform::ControlKind::Static, "Marquill", 14, 13, 135, 9},
    {-1, platform::ControlKind::Static, build::versionText, 14, 24, 135, 9},
    {platform::IDOK, platform::ControlKind::DefaultButton, "&OK", 57, 78, 50, 14},
    {IDC_ABOUT_HOME_PAGE, platform::ControlKind::Static, build::homePage, 6, 96, 151, 8},
    {IDC_ABOUT_CONTACT, platform::ControlKind::Static, build::contact, 6, 105, 151, 8},
};
inline constexpr platform::DialogTemplate AboutDlgBox{"AboutDlgBox", "About Marquill", 163, 119, ABOUT_CONTROLS};

}   // namespace resources
