// History lists in the settings file, and the display forms of paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace document {

// Dialog values are cut to 79 characters when read; lists of paths keep them whole.
enum class HistoryValues { Cut, Whole };

// Adds the value at index 1 and returns true; returns false, the list unchanged, when the value is
// already in the list or the settings file cannot store it.
bool PushHistory(std::string_view value, std::string_view section, std::string_view base, unsigned n,
                 const std::string& settingsPath, HistoryValues values = HistoryValues::Cut);
// Entries 1 to n - 1, most recent first, empty slots skipped.
std::vector<std::string> ReadHistory(std::string_view section, std::string_view base, unsigned n,
                                     const std::string& settingsPath, HistoryValues values = HistoryValues::Cut);
// The last component of the path; empty for an empty path.
std::string FileNameOf(std::string_view path);
// At most m characters: the head of the path, "...", a separator and the whole name.
std::string ShortenPath(std::string_view path, std::size_t m);
// A menu item's text for a path: every '&' doubled so that the path shows as it is.
std::string MenuTextOf(std::string_view text);

}   // namespace document
