// The requests that the editor sends over the socket, one line each, answered as text:
//   "open URL"    a new page of the browser showing URL          -> "opened" or "failed"
//   "reload URL"  every page whose URL (less any fragment) is URL -> "reloaded N"
//   "pages"       the pages the browser shows                     -> "URL<TAB>TITLE" lines
#pragma once

#include <string>
#include <string_view>

#include "devtools.h"

namespace relay {

std::string AnswerRequest(DevTools& browser, std::string_view request, Clock::time_point deadline);

}   // namespace relay
