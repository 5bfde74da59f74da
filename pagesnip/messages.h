// The texts pagesnip writes: the usage text, the open failure and the banner.
#pragma once

#include <cstdio>
#include <string>

// The usage text, three lines.
void UsageText(std::FILE* stream);

// Usage text on standard error, the banner, then the exit status: 1 for a wrong number of
// arguments, 2 for an option that is not pagesnip's.
[[noreturn]] void UsageError(int status);

// "Cannot open" naming the path on standard error, the banner, exit code 1.
[[noreturn]] void errorfile(const std::string& path);

// The banner on standard output: a line end, the maker and years, the home page.
void Copyright();

// The exit code once standard output has been flushed: 1, with a message on standard error,
// when anything written to it was lost (a full disk, a closed pipe).
int FinishOutput(int exitCode);
