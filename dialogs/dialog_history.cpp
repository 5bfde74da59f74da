// History lists of the markup dialogs.
#include "dialogs/dialog_history.h"

#include <cstdint>

#include "base/app_state.h"
#include "document/history.h"

namespace dialogs {
namespace {

constexpr const char* HISTORY_BASE = "last";

unsigned historyLength() { return static_cast<std::uint16_t>(base::app().options.LastImages); }

}   // namespace

std::vector<std::string> ReadDialogHistory(std::string_view section) {
    return document::ReadHistory(section, HISTORY_BASE, historyLength(), base::app().settingsPath);
}

void PushDialogHistory(std::string_view value, std::string_view section) {
    document::PushHistory(value, section, HISTORY_BASE, historyLength(), base::app().settingsPath);
}

}   // namespace dialogs
