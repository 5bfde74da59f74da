// Escaping of attribute values.
#include "markup/attribute_value.h"

namespace markup {

// Escapes in one pass; the reserve covers the input length only, as each quote grows from one byte
// to six.
std::string QuotedValue(std::string_view value) {
    std::string quoted;
    quoted.reserve(value.size());
    for (char c : value) {
        if (c == '"') {
            quoted += "&quot;";
        } else {
            quoted += c;
        }
    }
    return quoted;
}

}   // namespace markup
