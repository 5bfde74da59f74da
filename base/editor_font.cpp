// Heights and point sizes at the 96 dots per inch of the settings file.
#include "base/editor_font.h"

#include <cmath>
#include <cstdlib>

namespace base {

namespace {
constexpr double DOTS_PER_INCH = 96.0;
constexpr double POINTS_PER_INCH = 72.0;
}   // namespace

int HeightOfPoints(double points) { return -static_cast<int>(std::lround(points * DOTS_PER_INCH / POINTS_PER_INCH)); }

int PointsOfHeight(int height) {
    return static_cast<int>(std::lround(std::abs(static_cast<double>(height)) * POINTS_PER_INCH / DOTS_PER_INCH));
}

}   // namespace base
