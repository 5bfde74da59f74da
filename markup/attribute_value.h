// Values written between double quotes in generated markup.
#pragma once

#include <string>
#include <string_view>

namespace markup {

// The value with each double quote as "&quot;", so that it cannot end the attribute early;
// nothing else changes.
[[nodiscard]] std::string QuotedValue(std::string_view value);

}   // namespace markup
