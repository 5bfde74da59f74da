// The window's place on a screen: never larger than the available area, its frame inside it.
#include <gtest/gtest.h>

#include "base/window_fit.h"

using base::FitWindow;
using base::FrameMargins;
using base::ScreenRect;

// Checks that FitWindow first shrinks a window to the available area less its frame, then moves it
// until the frame lies inside too.
TEST(WindowFit, StaysInsideTheAvailableArea) {
    struct Case {
        const char* rule;
        ScreenRect wanted, available;
        FrameMargins frame;
        ScreenRect fitted;
    };
    const ScreenRect laptop{0, 0, 1366, 768};
    // 1366 / 1.5 is cut to 910, and 768 / 1.5 is 512, less 28 for the panel.
    const ScreenRect belowPanel{0, 28, 910, 484};   // 1366 x 768 at 1.5 times, a panel on top
    const FrameMargins frame{1, 24, 1, 1};
    // In the second row the width is 910 - 1 - 1 = 908, the height 484 - 24 - 1 = 459 and the top
    // 28 + 24 = 52. In the third the left edge is 1366 - 1 - 800 = 565.
    const Case cases[] = {
        {"a window that fits stays as it is", {100, 100, 800, 600}, laptop, frame, {100, 100, 800, 600}},
        {"too large for the area: shrunk and placed in it", {55, 0, 1200, 900}, belowPanel, frame, {1, 52, 908, 459}},
        {"off the right and bottom edges: moved back in", {1000, 600, 800, 600}, laptop, frame, {565, 167, 800, 600}},
        {"the title bar above the area: moved down", {10, 0, 400, 300}, belowPanel, frame, {10, 52, 400, 300}},
        {"no frame known yet", {-50, -50, 400, 300}, laptop, {}, {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(FitWindow(c.wanted, c.available, c.frame), c.fitted);
    }
}
