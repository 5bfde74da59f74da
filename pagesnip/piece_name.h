// The names of the piece files: the input path less its extension, the number, ".htm".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The input path without the extension of its last component; a dot inside a folder name or
// at the start of the file name is no extension.
std::string_view baseNameOf(std::string_view path);

// Builds the name of piece n into out and returns true; returns false and builds nothing when
// the path is empty.
[[nodiscard]] bool FileToTextName(std::string_view path, std::string& out, std::int64_t n);
