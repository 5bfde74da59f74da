// Searching and replacing in the document: a forward scan from searchPos, with no wrap-around,
// and the find/replace message that carries the dialogs' requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/edit_control.h"
#include "platform/find_replace.h"

namespace shell {

// The first match of what at or after from; an empty search text never matches.
std::optional<std::size_t> FindInBuffer(std::string_view text, std::string_view what, std::size_t from);

// Selects the first match at or after searchPos and moves searchPos right after it; 1 when found.
[[nodiscard]] int SearchText(platform::EditControl& edit, std::uint32_t& searchPos,
                             const platform::FindReplace& request);
// Replaces the match that the last search selected while it is still selected there, else the
// next match at or after searchPos; searchPos then follows the replacement. 1 when one was found.
[[nodiscard]] int ReplaceNext(platform::EditControl& edit, std::uint32_t& searchPos,
                              const platform::FindReplace& request);
// Replaces every match from searchPos to the end, as one undo step; 1 when there was one.
[[nodiscard]] int ReplaceAll(platform::EditControl& edit, std::uint32_t& searchPos,
                             const platform::FindReplace& request);

// The find/replace message: a dialog's Find Next, Replace or Replace All, or its closing.
std::intptr_t FindReplaceNotification(platform::FindReplace& request);

}   // namespace shell
