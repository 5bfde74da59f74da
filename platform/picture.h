// Pictures given as a few drawing steps on a 32 x 32 grid, so that they are sharp at any size
// and cost nothing to load: the toolbar's button pictures. Letters are drawn as strokes too, so
// that no font is needed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr int PICTURE_GRID = 32;
inline constexpr std::int32_t NO_COLOUR = -1;
// The colour of text on a button, as the desktop's palette gives it (greyed on a greyed button):
// the ink of outlines and letters, so they read on a light bar and on a dark one.
inline constexpr std::int32_t BUTTON_TEXT = -2;

enum class Draw : std::uint8_t {
    Pen,       // colour (0xRRGGBB, NO_COLOUR or BUTTON_TEXT), width: the outline of what follows
    Fill,      // colour: the inside of what follows
    Move,      // x, y: starts a path
    Line,      // x, y: a straight piece of the path
    Close,     // closes the path and paints it
    Stroke,    // paints the path as it is, outline only
    Rect,      // x, y, width, height
    Ellipse,   // x, y, width, height
    Arc,       // x, y, width, height, start, span: degrees, counter-clockwise from three o'clock
    ArcTo,     // as Arc, but a piece of the path, joined to it by a straight line
};

struct DrawStep {
    Draw draw;
    std::array<std::int32_t, 6> v{};
};

using Picture = std::span<const DrawStep>;

}   // namespace platform
