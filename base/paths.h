// Path rules: only '/' separates components (a '\' is an ordinary character of a Linux file
// name); a name is the whole last component.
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

// The path from the root: a relative path is taken from the current folder.
std::string AbsolutePath(std::string_view path);

// A user's base folder by the XDG rules: the variable when it holds an absolute path, else
// homeRelative under the home folder ($HOME, else the account's); empty when there is no home.
std::string XdgFolder(const char* variable, std::string_view homeRelative);

}   // namespace base
