// The one decimal conversion of the settings and the dialogs: text to a 32-bit integer.
#pragma once

#include <string_view>

namespace base {

// Leading blanks (space, tab), an optional sign, then digits up to the first non-digit;
// no digits gives 0. Overflow wraps modulo 2^32, as a 32-bit int would.
int DecimalValue(std::string_view text);

}   // namespace base
