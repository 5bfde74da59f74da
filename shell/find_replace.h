// Searching and replacing in the document: down from searchPos or up from searchBefore, with no
// wrap-around, and the find/replace message that carries the dialogs' requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "markup/tag_case.h"
#include "platform/edit_control.h"
#include "platform/find_replace.h"

namespace shell {

// How a search compares the search text with the page.
struct SearchRule {
    bool matchCase = true;   // byte for byte; else both sides' letters folded as the tag case folds them
    markup::TextEncoding encoding = markup::TextEncoding::Utf8;
    bool wholeWord = false;   // only a match with no letter, digit or '_' right before or after it
};

// The first match of what at or after from; an empty search text never matches.
std::optional<std::size_t> FindInText(std::string_view text, std::string_view what, std::size_t from,
                                      const SearchRule& rule);
// The last match of what that ends at or before `before`.
std::optional<std::size_t> FindLastInText(std::string_view text, std::string_view what, std::size_t before,
                                          const SearchRule& rule);

// Selects the first match at or after searchPos and moves searchPos right after it; true when found.
[[nodiscard]] bool SearchText(platform::EditControl& edit, std::uint32_t& searchPos,
                              const platform::FindReplace& request);
// Selects the last match that ends at or before searchBefore (AppState), which moves to its start;
// searchPos goes right after it, as after a search down. True when found.
[[nodiscard]] bool SearchTextUp(platform::EditControl& edit, std::uint32_t& searchPos,
                                const platform::FindReplace& request);
// Replaces the match that the last search selected while it is still selected there, else the
// next match in the request's direction; searchPos then follows the replacement and searchBefore
// stands at its start. True when one was found.
[[nodiscard]] bool ReplaceNext(platform::EditControl& edit, std::uint32_t& searchPos,
                               const platform::FindReplace& request);
// Replaces every match from searchPos to the end (up: from the start to searchBefore), as one
// undo step; true when there was one.
[[nodiscard]] bool ReplaceAll(platform::EditControl& edit, std::uint32_t& searchPos,
                              const platform::FindReplace& request);

// Searches down or up, as the request's direction says.
[[nodiscard]] bool SearchInDirection(platform::EditControl& edit, std::uint32_t& searchPos,
                                     const platform::FindReplace& request);

// The find/replace message: a dialog's Find Next, Replace or Replace All, or its closing.
std::intptr_t FindReplaceNotification(platform::FindReplace& request);

}   // namespace shell
