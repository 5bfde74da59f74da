// The toolbar's definition record and the bar built from it.
#include "settings/toolbar.h"

#include <algorithm>

#include "base/app_state.h"
#include "resources/toolbar_buttons.h"
#include "resources/toolbar_pictures.h"

namespace settings {

using platform::ToolbarDefinition;
using platform::ToolbarOrientation;

namespace {

// Both places that build the bar pass this caption, so a rebuilt bar keeps its title.
constexpr const char* CAPTION = "HTML ToolBar";

// Lives from window creation to its destruction, as the bar does.
ToolbarDefinition record;

ToolbarOrientation chosenOrientation() {
    return base::app().options.ToolbarVert ? ToolbarOrientation::Vertical : ToolbarOrientation::Horizontal;
}

// Walks the slots rather than the button table, so the table may be in any order and a slot no
// button claims is reset to its defaults. If two buttons name one slot, the first in the table
// gets it.
void fillSlots(ToolbarDefinition& definition) {
    const auto& buttons = resources::TOOLBAR_BUTTONS;
    for (int s = 0; s < platform::TOOLBAR_SLOTS; ++s) {
        platform::ToolbarSlot& slot = definition.barSlots[s];
        const auto* button = std::find_if(std::begin(buttons), std::end(buttons),
                                          [s](const resources::ToolbarButton& b) { return b.slot == s; });
        if (button == std::end(buttons)) {
            slot = {};
        } else {
            slot = {button->command, true, button->label, false};
        }
    }
}

}   // namespace

platform::ToolbarWindow* CreateToolbar(platform::MainWindow& window) {
    base::AppState& s = base::app();
    record = {};
    record.orientation = chosenOrientation();
    record.startsHidden = s.options.ToolbarView == 0;
    record.pictures = resources::toolbarPictures();
    fillSlots(record);
    // The record must be complete before this call, and toolbarWindow must be set before
    // ShowToolbar, which reads it.
    s.toolbarWindow = window.createToolbar(record, CAPTION);
    ShowToolbar();
    return s.toolbarWindow;
}

void SetToolbarOrientation() {
    base::AppState& s = base::app();
    if (!s.toolbarWindow || !s.mainWindow || record.orientation == chosenOrientation()) return;
    s.mainWindow->destroyToolbar(s.toolbarWindow);
    // The old bar is gone, so the record must not carry its pointer into the new one. Slots and
    // pictures stay as they are.
    record.window = nullptr;
    record.orientation = chosenOrientation();
    // ToolbarView may have changed since the record was filled.
    record.startsHidden = s.options.ToolbarView == 0;
    s.toolbarWindow = s.mainWindow->createToolbar(record, CAPTION);
    ShowToolbar();
}

void ShowToolbar() {
    const base::AppState& s = base::app();
    if (s.toolbarWindow) s.toolbarWindow->show(s.options.ToolbarView != 0);
}

void SetToolbarButton(int command, bool enabled) {
    base::AppState& s = base::app();
    // Without a bar the record is left alone too; CreateToolbar fills the slots afresh anyway.
    if (!s.toolbarWindow) return;
    // The record keeps the state, so a bar built again shows the same buttons greyed.
    for (platform::ToolbarSlot& slot : record.barSlots)
        if (!slot.gap && slot.command == command) slot.enabled = enabled;
    s.toolbarWindow->enableButton(command, enabled);
}

void DestroyToolbar() {
    base::AppState& s = base::app();
    if (s.toolbarWindow && s.mainWindow) s.mainWindow->destroyToolbar(s.toolbarWindow);
    // Cleared even when there is no main window; from here on the other functions find no bar and
    // do nothing.
    s.toolbarWindow = nullptr;
    record = {};
}

}   // namespace settings
