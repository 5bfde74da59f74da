// The names the syntax colouring knows: every element and attribute of the lists in resources/,
// current and older, lower case, each once, blank-separated.
#pragma once

#include <string>

namespace resources {

std::string ColouredHtmlNames();

}   // namespace resources
