// The status bar's texts: the elements holding the caret, the caret's place, the encoding, the
// line ends a save writes and the modified mark.
#pragma once

#include "base/app_state.h"
#include "platform/edit_control.h"
#include "platform/main_window.h"

namespace shell {

[[nodiscard]] platform::StatusLine StatusLineOf(const platform::EditControl& edit, const base::AppState& state);
// Shows the current texts while the status bar is on. Called on the edit control's notifications,
// after every message and when a new element tree arrives, never on a timer.
void UpdateStatusLine();

}   // namespace shell
