// The split itself: the input copied into numbered pieces of a fixed number of characters.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The stream's length in bytes, its position left as it was; -1 when it cannot seek.
std::int64_t filesize(std::FILE* stream);

// Copies the input into pieces of `size` characters each, the last holding the rest; a size
// below 1 gives one piece. Ends the program through errorfile when a file cannot be opened.
void SplitPages(const std::string& path, std::int32_t size);
