// The frame counts: a window whose title bar lies off the screen cannot be moved back.
#include "base/window_fit.h"

#include <algorithm>

namespace base {

namespace {

// The frame's start on one axis: where it was wanted, within the room the area leaves.
int placed(int wanted, int areaStart, int areaLength, int length) {
    return std::clamp(wanted, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

}   // namespace

ScreenRect FitWindow(const ScreenRect& wanted, const ScreenRect& available, const FrameMargins& frame) {
    const int across = frame.left + frame.right, down = frame.top + frame.bottom;
    const int width = std::max(1, std::min(wanted.width, available.width - across));
    const int height = std::max(1, std::min(wanted.height, available.height - down));
    const int x = placed(wanted.x - frame.left, available.x, available.width, width + across);
    const int y = placed(wanted.y - frame.top, available.y, available.height, height + down);
    return {x + frame.left, y + frame.top, width, height};
}

}   // namespace base
