// The main window's caption and the save-changes prompt.
#pragma once

#include <string_view>

namespace shell {

// "<title> - Marquill", "(untitled)" for an empty title.
void UpdateMainTitle(std::string_view title);
// Yes saves first and is returned only when the save succeeded; otherwise Cancel.
int AskSaveChanges(std::string_view title);

}   // namespace shell
