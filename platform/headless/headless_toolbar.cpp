// The in-memory toolbar.
#include "platform/headless/headless_toolbar.h"

#include <algorithm>

#include "platform/messages.h"

namespace platform::headless {

// Copies the slots from the definition, then greys buttons and answers clicks by command. A click
// is sent to the owner as WM_COMMAND only while the bar is shown and the button is enabled.
HeadlessToolbar::HeadlessToolbar(MainWindow& owner, const ToolbarDefinition& definition, std::string_view caption)
    : owner_(owner),
      orientation_(definition.orientation),
      barSlots_(definition.barSlots),
      pictureCount_(definition.pictures.size()),
      caption_(caption),
      shown_(!definition.startsHidden) {}

namespace {

// A template so that const and non-const callers get a matching pointer. Gaps are skipped whatever
// command they hold, and the first match wins.
template <class Slots>
auto* buttonOf(Slots& slots, int command) {
    const auto it = std::find_if(slots.begin(), slots.end(),
                                 [command](const ToolbarSlot& s) { return !s.gap && s.command == command; });
    return it == slots.end() ? nullptr : &*it;
}

}   // namespace

void HeadlessToolbar::enableButton(int command, bool enabled) {
    if (ToolbarSlot* slot = buttonOf(barSlots_, command)) slot->enabled = enabled;
}

bool HeadlessToolbar::enabled(int command) const {
    const ToolbarSlot* slot = buttonOf(barSlots_, command);
    // The null check makes a command without a button count as disabled.
    return slot && slot->enabled;
}

void HeadlessToolbar::click(int command) {
    const ToolbarSlot* slot = buttonOf(barSlots_, command);
    if (shown_ && slot && slot->enabled) owner_.send(WM_COMMAND, static_cast<std::uintptr_t>(command), 0);
}

}   // namespace platform::headless
