// The decimal conversion, computed in unsigned arithmetic so that overflow wraps instead of
// being undefined.
#include "base/decimal.h"

#include <cstdint>

namespace base {

int DecimalValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);   // modular since C++20
}

}   // namespace base
