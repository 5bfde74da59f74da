// The older elements that the menus insert and HTML no longer has, in lower case and
// alphabetical order, with how each one ends. Source: the menus' own commands (HTML 3, the
// Netscape, Internet Explorer and Java menus, Plain Text, Listing, Directory and Param), the
// elements they name being those of the HTML 3.0 draft and of those browsers.
#pragma once

#include <array>

#include "resources/html_elements.h"

namespace resources {

inline constexpr auto HTML_OLDER_ELEMENTS = std::to_array<ElementName>({
    {"abbrev", EndTag::Required},   {"acronym", EndTag::Required},  {"applet", EndTag::Required},
    {"au", EndTag::Required},       {"banner", EndTag::Required},   {"basefont", EndTag::None},
    {"bgsound", EndTag::None},      {"big", EndTag::Required},      {"blink", EndTag::Required},
    {"bodytext", EndTag::None},     {"bq", EndTag::Required},       {"center", EndTag::Required},
    {"credit", EndTag::Required},   {"dir", EndTag::Required},      {"fig", EndTag::Required},
    {"fn", EndTag::Required},       {"font", EndTag::Required},     {"frame", EndTag::None},
    {"frameset", EndTag::Required}, {"listing", EndTag::Required},  {"marquee", EndTag::Required},
    {"noembed", EndTag::Required},  {"noframes", EndTag::Required}, {"note", EndTag::Required},
    {"overlay", EndTag::None},      {"param", EndTag::None},        {"plaintext", EndTag::None},
    {"tt", EndTag::Required},
});

}   // namespace resources
