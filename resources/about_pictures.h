// The About box's pictures: the logo and the 13 frames of its animation, 16 colours each.
#pragma once

#include "platform/dialog.h"

namespace resources {

inline constexpr int ABOUT_LOGO_WIDTH = 191;
inline constexpr int ABOUT_LOGO_HEIGHT = 50;
inline constexpr int ABOUT_FRAME_WIDTH = 17;
inline constexpr int ABOUT_FRAME_HEIGHT = 16;
inline constexpr int ABOUT_FRAME_COUNT = 13;

// Pure white (palette index 15) is the background, shown in the button face colour.
const platform::Bitmap& aboutLogo();
const platform::Bitmap& aboutFrame(int k);   // k from 1 to ABOUT_FRAME_COUNT

}   // namespace resources
