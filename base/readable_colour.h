// Colours that read on their background: the contrast ratio of two colours, as accessibility
// guidelines measure it, and a colour moved in lightness, its hue kept, until it reads.
#pragma once

#include <cstdint>

namespace base {

using Rgb = std::uint32_t;   // 0xRRGGBB

// The least contrast at which text reads easily (the usual guideline for normal-sized text).
inline constexpr double READABLE_CONTRAST = 4.5;

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);
// A background is dark when the text drawn on it is lighter than it.
bool IsDarkBackground(Rgb background, Rgb text);
// The colour with its lightness mirrored (black becomes white, navy becomes light blue): the
// counterpart on a dark background of a colour chosen for a light one.
Rgb MirroredLightness(Rgb colour);
// The colour itself when it reads on the background; otherwise made lighter on a dark
// background and darker on a light one, hue and saturation kept, until it does.
Rgb ReadableOn(Rgb colour, Rgb background, double ratio = READABLE_CONTRAST);

}   // namespace base
