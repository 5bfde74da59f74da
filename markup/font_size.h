// Font sizes around the selection: one relative size, a size curve, a base font.
#pragma once

#include <cstdint>

#include "markup/selection.h"

namespace markup {

// "<FONT SIZE=+2>" ... "</FONT>" in the tag case; the sign is always written, so 0 is "+0".
Outcome WrapFontSize(platform::EditControl& edit, std::int16_t size);
// "<BASEFONT SIZE= 3>" ... "</BASEFONT>" in the tag case, the size right-aligned in two places.
Outcome WrapBaseFont(platform::EditControl& edit, std::int16_t size);
// Every selected character in its own upper-case FONT tag; the size moves by the increment and
// turns when its magnitude reaches the maximum height (compared unsigned).
Outcome FontCurve(platform::EditControl& edit, std::int16_t size, std::int16_t increment, std::int16_t maxHeight);

// The menu commands: the font-size dialog or the number prompt first.
Outcome FontSizeCommand(platform::EditControl& edit);
Outcome FontCurveCommand(platform::EditControl& edit);
Outcome BaseFontCommand(platform::EditControl& edit);

}   // namespace markup
