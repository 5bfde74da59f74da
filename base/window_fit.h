// Where a window goes on its screen: no larger than the screen's available area, and with its
// frame inside that area, moved no further than it must be.
#pragma once

#include <ostream>

namespace base {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;   // the window manager's frame around the window
};

// The window's own rectangle (inside its frame) for a wanted one.
ScreenRect FitWindow(const ScreenRect& wanted, const ScreenRect& available, const FrameMargins& frame);

inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

}   // namespace base
