// Remove HTML: the selected text without its tags.
#pragma once

#include "markup/selection.h"

namespace markup {

// The stripped text replaces the selection; the caret ends after it.
Outcome RemoveHTML(platform::EditControl& edit);

}   // namespace markup
