// The toolbar as the editor describes it to the platform: the definition record, and the bar
// window built from it, which the main window creates and owns (see MainWindow::createToolbar).
// Implemented by platform/headless/headless_toolbar.cpp and platform/qt/qt_toolbar.cpp.
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/picture.h"

namespace platform {

inline constexpr int TOOLBAR_SLOTS = 36;
// The band the bar takes along the top or the left edge of the client area, in pixels.
inline constexpr int TOOLBAR_THICKNESS = 28;

enum class ToolbarOrientation { Horizontal = 0, Vertical = 1 };

// A place on the bar: a button that sends its command, or a gap between groups.
struct ToolbarSlot {
    int command = 0;   // 0 for a gap
    bool enabled = true;
    std::string label;   // the editor's own copy: tooltip and accessible name; empty for a gap
    bool gap = true;
};

class ToolbarWindow;

struct ToolbarDefinition {
    ToolbarOrientation orientation = ToolbarOrientation::Horizontal;
    int buttonSize = 22;
    int slotCount = TOOLBAR_SLOTS;
    bool startsHidden = false;
    ToolbarWindow* window = nullptr;     // written by the platform when it builds the bar
    std::span<const Picture> pictures;   // one for each button, in slot order; empty: none drawn
    std::array<ToolbarSlot, TOOLBAR_SLOTS> barSlots{};
};

// A click on an enabled button sends WM_COMMAND with the slot's command to the main window.
class ToolbarWindow {
public:
    virtual ~ToolbarWindow() = default;
    virtual void show(bool shown) = 0;
    // Shows the button that sends the command as usable or greyed; a greyed one sends nothing.
    virtual void enableButton(int command, bool enabled) = 0;
};

}   // namespace platform
