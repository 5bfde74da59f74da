// The texts pagesnip writes: the usage text, the open failure and the banner.
#pragma once

#include <string>

// Usage text on standard error, the banner, exit code 1.
[[noreturn]] void UsageError();

// "Cannot open" naming the path on standard error, the banner, exit code 1.
[[noreturn]] void errorfile(const std::string& path);

// The banner on standard output: a line end, the maker and years, the home page.
void Copyright();
