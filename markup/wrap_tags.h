// Tag pairs around the selection, comments, and the title-and-heading construct.
#pragma once

#include <string_view>

#include "markup/selection.h"

namespace markup {

// Line-break flags of the wraps: where a CR LF goes.
inline constexpr int BreakAfterOpen = 1;
inline constexpr int BreakBeforeClose = 2;
inline constexpr int BreakAfterClose = 4;
inline constexpr int InlineBreaks = 0;
inline constexpr int BlockBreaks = BreakAfterOpen | BreakBeforeClose;
inline constexpr int ContainerBreaks = BreakAfterOpen | BreakBeforeClose | BreakAfterClose;

Outcome WrapTag(platform::EditControl& edit, std::string_view tagName, int flags);
// The attribute text follows the tag name in the opening tag, after one space; both take the tag case.
Outcome WrapTagWithAttributes(platform::EditControl& edit, std::string_view tagName, std::string_view attributes,
                              int flags);
// The tag with one attribute, name="value": the name takes the tag case, the typed value keeps its own.
Outcome WrapTagWithValue(platform::EditControl& edit, std::string_view tagName, std::string_view attribute,
                         std::string_view value, int flags);
// The inner tag's wrap and then the outer's around it, built and written at once: a construct the
// control refuses leaves the document, its undo history and its modified mark as they were.
Outcome WrapTagPair(platform::EditControl& edit, std::string_view outerName, std::string_view innerName, int flags);
Outcome WrapComment(platform::EditControl& edit);
// "<TITLE>...</TITLE>" and "<H1>...</H1>", each followed by a bare line feed, always upper case.
Outcome InsertTitleHeading(platform::EditControl& edit);

}   // namespace markup
