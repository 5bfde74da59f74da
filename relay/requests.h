// The answers to the requests of relay/request_reader.h, as text:
//   open     a new page of the browser showing URL                      -> "opened" or "failed"
//   reload   every page whose URL (less any fragment) is URL             -> "reloaded N"
//   pages    the pages the browser shows                                 -> "URL<TAB>TITLE" lines
//   preview  every page whose URL (less any fragment) is URL shows the
//            body as its document, at that URL                           -> "previewed N"
#pragma once

#include <string>
#include <string_view>

#include "devtools.h"

namespace relay {

// The answer to a whole request, line and body, each kind within its own time limit.
std::string AnswerRequest(DevTools& browser, std::string_view whole);

}   // namespace relay
