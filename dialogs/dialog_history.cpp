// History lists of the markup dialogs.
#include "dialogs/dialog_history.h"

#include <cstdint>

#include "base/app_state.h"

namespace dialogs {
namespace {

// Binds the general history functions to the dialogs' base name, length and settings file, so that
// reading and pushing a section agree on where its values are.
constexpr const char* HISTORY_BASE = "last";

// The cast makes the length unsigned: -1 would become 65535.
unsigned historyLength() { return static_cast<std::uint16_t>(base::app().options.LastImages); }

}   // namespace

std::vector<std::string> ReadDialogHistory(std::string_view section, document::HistoryValues values) {
    return document::ReadHistory(section, HISTORY_BASE, historyLength(), base::app().settingsPath, values);
}

void PushDialogHistory(std::string_view value, std::string_view section, document::HistoryValues values) {
    document::PushHistory(value, section, HISTORY_BASE, historyLength(), base::app().settingsPath, values);
}

}   // namespace dialogs
