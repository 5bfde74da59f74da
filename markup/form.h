// The form command: a FORM element around the selection.
#pragma once

#include "markup/selection.h"

namespace markup {

inline constexpr const char* SELECT_FORM_TEXT = "Select text for FORM";

// Needs a selection whatever WarningSelectArea says; the element is fixed upper case.
Outcome InsertForm(platform::EditControl& edit);

}   // namespace markup
