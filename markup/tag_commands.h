// Edit > Go to Matching Tag and Edit > Select Element, on the page's element tree.
#pragma once

#include "markup/selection.h"
#include "platform/edit_control.h"

namespace markup {

// The caret goes into the partner of the tag it is on, as far into the name as it was, so a
// second press comes back; on a tag without a partner, or on no tag, it stays.
Outcome GoToMatchingTag(platform::EditControl& edit);
// Selects the element at the caret, from its start tag to the end of its end tag or to where the
// browser ends it; when that is already selected, or more is, the element holding the selection.
Outcome SelectElement(platform::EditControl& edit);

}   // namespace markup
