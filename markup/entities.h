// Character entities, accented letters and characters by value.
#pragma once

#include <string_view>

#include "markup/selection.h"

namespace markup {

// "&name;" in front of the selection, the name exactly as given (entity names are case-sensitive).
Outcome InsertEntity(platform::EditControl& edit, std::string_view entityName);
// The first selected character becomes "&" + character + accent + ";", which is then selected;
// with nothing selected "&accent;" goes in at the caret.
Outcome MakeAccent(platform::EditControl& edit, std::string_view accentName);
// Asks for a number and inserts "&#number;".
Outcome AsciiByValue(platform::EditControl& edit);

}   // namespace markup
