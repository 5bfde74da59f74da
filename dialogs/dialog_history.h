// The dialogs' history lists: section by section, base name "last", length LastImages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/history.h"

namespace dialogs {

// The values a dialog lists, most recent first; lists of paths keep them whole.
[[nodiscard]] std::vector<std::string> ReadDialogHistory(std::string_view section,
                                                         document::HistoryValues values = document::HistoryValues::Cut);
// The accepted value at the top of the list, unless it is already there.
void PushDialogHistory(std::string_view value, std::string_view section,
                       document::HistoryValues values = document::HistoryValues::Cut);

}   // namespace dialogs
