// Colour attributes from the colour chooser, with the custom colours kept for the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "markup/selection.h"
#include "platform/platform.h"

namespace markup {

// All 16 custom colours white again; done once when the main window is created.
void InitColourChooser();
// The custom colours as the chooser left them.
const platform::CustomColours& customColours();
// The chooser's colour, 0xRRGGBB, or nothing on Cancel.
std::optional<std::uint32_t> PickColour();

// ' NAME="#rrggbb" ' in front of the selection, the whole text in the tag case.
Outcome InsertColourAttribute(platform::EditControl& edit, std::string_view attributeName);
// ' "#rrggbb" ', the same way.
Outcome InsertCustomColour(platform::EditControl& edit);

}   // namespace markup
