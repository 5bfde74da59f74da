// A page's document replaced by the editor's unsaved text, at the page's own address, its scroll
// position kept.
#pragma once

#include <string>

#include "devtools.h"

namespace relay {

// Replaces the document of the page's main frame with the HTML and puts back what was at the top
// of the view. False when the page did not take it by the deadline; a script still running then
// is stopped, so that the next update finds the page free.
bool PreviewPage(DevTools& browser, const std::string& targetId, const std::string& html, Clock::time_point deadline);

}   // namespace relay
