// The request record that the modeless find and replace dialogs share with the main window, and
// its flags, with the values of the 16-bit platform. Each button press reaches the window
// procedure as the registered find/replace message carrying the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

inline constexpr std::uint32_t FR_DOWN = 0x1;        // the direction's Down; Up without it
inline constexpr std::uint32_t FR_WHOLEWORD = 0x2;   // Match whole word only
inline constexpr std::uint32_t FR_MATCHCASE = 0x4;
inline constexpr std::uint32_t FR_FINDNEXT = 0x8;
inline constexpr std::uint32_t FR_REPLACE = 0x10;
inline constexpr std::uint32_t FR_REPLACEALL = 0x20;
inline constexpr std::uint32_t FR_DIALOGTERM = 0x40;

// The longest search or replacement text, in bytes: the buffers hold 256 with the terminator.
inline constexpr std::size_t FIND_TEXT_LENGTH = 255;

struct FindReplace {
    std::uint32_t flags = 0;
    std::string* findWhat = nullptr;
    std::string* replaceWith = nullptr;   // none for the find dialog
};

}   // namespace platform
