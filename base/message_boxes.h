// The editor's fixed message boxes, shown by every layer.
#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr const char* PRODUCT_NAME = "Marquill";
inline constexpr const char* UNTITLED = "(untitled)";
inline constexpr const char* SIZE_LIMIT_TEXT =
    "I am sorry but I am too small to open files bigger than 32k. Please use pagesnip (supplied) to cut up this file.";

// Formats the one "%s" of the format with the argument ("(untitled)" when empty) and shows it
// with the exclamation icon. The text is never cut.
void WarnBox(std::string_view format, std::string_view argument);
// "Could not write file %s" with the name, and on a second line the system's reason
// ("No space left on device"); the box shows it as a warning, the command line prints it.
std::string WriteFailureText(std::string_view name, std::string_view reason);
void WarnWriteFailure(std::string_view name, std::string_view reason);
void ShowSizeLimitMessage();
void ShowSelectTextWarning();
void ShowOutOfSpaceMessage();
// With large pages: a change that would take the page past the largest page or the memory there is.
void ShowPageFullMessage();
// Work that ran out of memory and was taken back.
void ShowOutOfMemoryMessage();
// "%s" replaced by the argument; a format without one is returned as it is.
std::string FormatWithArgument(std::string_view format, std::string_view argument);

}   // namespace base
