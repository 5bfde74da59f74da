// Path rules: '/' separates components (a '\' is accepted too); a name is the whole last component.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

bool IsSeparator(char c);
// Offset of the last component's first character.
std::size_t NameStart(std::string_view path);
// The path less its last component and the separator before it ("/" stays "/").
std::string DirectoryOf(std::string_view path);

}   // namespace base
