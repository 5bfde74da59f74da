// The description of the editor's font, as the settings file stores it: a height in the Windows
// form (negative: the character height in pixels at 96 dots per inch; positive: the cell height),
// an average character width (0: the face's own), a weight from 1 to 1000 and a face name.
#pragma once

#include <string>

namespace base {

inline constexpr int FONT_NORMAL = 400;
inline constexpr int FONT_BOLD = 700;
inline constexpr std::size_t FACE_NAME_LENGTH = 31;
// The height of 10 points.
inline constexpr int TEN_POINTS = -13;

struct FontDescription {
    std::string faceName;   // empty: the system's fixed-width font, at its own size when height is 0
    int height = 0;
    int width = 0;
    int weight = FONT_NORMAL;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    bool operator==(const FontDescription&) const = default;
};

// The stored height of a size in points: -(points x 96 / 72), rounded half away from zero.
int HeightOfPoints(double points);
// The size in whole points of a negative (character) height, rounded to the nearest point.
int PointsOfHeight(int height);

}   // namespace base
