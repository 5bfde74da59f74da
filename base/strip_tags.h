// The tag-stripping rule shared by Remove HTML and the "without HTML" Save As.
#pragma once

#include <string>
#include <string_view>

namespace base {

// The text less every stretch from a '<' up to and including the next '>'. Nothing else counts:
// a '>' outside a tag stays, a '<' with no later '>' drops the rest, entities stay as written.
std::string StripTags(std::string_view text);

}   // namespace base
