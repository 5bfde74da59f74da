// The colour chooser and the colour attributes.
#include "markup/colours.h"

#include <cstdio>
#include <string>

namespace markup {
namespace {

// Runs the platform's colour chooser and turns the chosen number into attribute text. One set of
// custom colours is shared by every call, and the chooser is handed that set itself, so its
// changes are there the next time. A cancelled choice ends the command before anything is
// inserted.
constexpr std::uint32_t WHITE = 0xFFFFFF;

platform::CustomColours& colours() {
    // Filled on first use, so the colours start white even if the chooser is opened before
    // InitColourChooser has run.
    static platform::CustomColours custom = [] {
        platform::CustomColours all;
        all.fill(WHITE);
        return all;
    }();
    return custom;
}

// "#rrggbb", two lower-case hexadecimal digits each.
std::string hexColour(std::uint32_t rgb) {
    // Seven characters and the terminator; the masks hold each part to two digits, so 0xFF8000
    // gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return text;
}

}   // namespace

void InitColourChooser() { colours().fill(WHITE); }

const platform::CustomColours& customColours() { return colours(); }

// The chooser never opens on the previous colour.
std::optional<std::uint32_t> PickColour() { return platform::ui().chooseColour(0, colours()); }

Outcome InsertColourAttribute(platform::EditControl& edit, std::string_view attributeName) {
    const auto colour = PickColour();
    if (!colour) return Outcome::Cancelled;
    return InsertCased(edit, " " + std::string(attributeName) + "=\"" + hexColour(*colour) + "\" ");
}

Outcome InsertCustomColour(platform::EditControl& edit) {
    const auto colour = PickColour();
    if (!colour) return Outcome::Cancelled;
    return InsertCased(edit, " \"" + hexColour(*colour) + "\" ");
}

}   // namespace markup
