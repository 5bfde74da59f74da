// Pictures given as a few drawing steps on a 32 x 32 grid, so that they are sharp at any size
// and cost nothing to load: the toolbar's button pictures.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr int PICTURE_GRID = 32;
inline constexpr std::int32_t NO_COLOUR = -1;

enum class Draw : std::uint8_t {
    Pen,       // colour (0xRRGGBB or NO_COLOUR), width: the outline of what follows
    Fill,      // colour: the inside of what follows
    Move,      // x, y: starts a path
    Line,      // x, y: a straight piece of the path
    Close,     // closes the path and paints it
    Stroke,    // paints the path as it is, outline only
    Rect,      // x, y, width, height
    Ellipse,   // x, y, width, height
    Arc,       // x, y, width, height, start, span: degrees, counter-clockwise from three o'clock
    Text,      // x, y, width, height, size, style (TEXT_ flags): the text centred in the box
};

inline constexpr std::int32_t TEXT_BOLD = 1;
inline constexpr std::int32_t TEXT_ITALIC = 2;
inline constexpr std::int32_t TEXT_SERIF = 4;

struct DrawStep {
    Draw draw;
    std::array<std::int32_t, 6> v{};
    const char* text = nullptr;   // UTF-8, for Draw::Text
};

using Picture = std::span<const DrawStep>;

}   // namespace platform
