// Commands that ask for one value and build an attribute or a tag from it.
#pragma once

#include <string_view>

#include "markup/selection.h"

namespace markup {

// Whether the text prompt offers its Browse button.
enum class Browse { Hidden, Shown };

// ' Name="typed text" ': the prompt's caption is "Please input " + description.
Outcome TextAttributeCommand(platform::EditControl& edit, std::string_view name, std::string_view description,
                             Browse browse);
// '<tag src="typed text">'.
Outcome SourceTagCommand(platform::EditControl& edit, std::string_view tag, std::string_view description);
// ' Name=number ': the number prompt's caption is the name.
Outcome NumberAttributeCommand(platform::EditControl& edit, std::string_view name);
// ' onClick="typed code" ', the handler name as given.
Outcome EventHandlerCommand(platform::EditControl& edit, std::string_view handler, std::string_view eventWord);
// An APPLET container for the typed class.
Outcome JavaAppletCommand(platform::EditControl& edit);
// Selects the line whose number is typed, without its line end.
Outcome GotoLineCommand(platform::EditControl& edit);

}  // namespace markup
