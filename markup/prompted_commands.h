// Commands that ask for values and build an attribute or a tag from them.
#pragma once

#include <string_view>

#include "markup/prompts.h"
#include "markup/selection.h"

namespace markup {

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
// A PARAM tag from the name and value asked for, replacing the selection; both kept in section Java.
Outcome NameValueCommand(platform::EditControl& edit);
// "<HR SIZE=.. WIDTH=..%>" in place of the selection; the values kept in section HorizontalRule.
Outcome SpecialRuleCommand(platform::EditControl& edit);

}   // namespace markup
