// The texts pagesnip writes: the usage text, the open failure and the banner.
#include "messages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void UsageText(std::FILE* stream) {
    std::fputs(
        "Usage: pagesnip <InputFile> [size of split]\n"
        "\t<InputFile> is the single html file.\n"
        "\t[size of split] defines the Kb to split file 8Kb as default.\n",
        stream);
}

void UsageError(int status) {
    UsageText(stderr);
    Copyright();
    std::exit(FinishOutput(status));
}

void errorfile(const std::string& path) {
    // The progress lines written so far come before the message when both streams share a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "Cannot open %s for some strange reason, sorry", path.c_str());
    std::fflush(stderr);
    Copyright();
    std::exit(FinishOutput(1));
}

int FinishOutput(int exitCode) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
    std::fprintf(stderr, "pagesnip: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

void Copyright() {
    std::fputs(
        "\n"
        "Marquill pagesnip, by the Marquill developers, 2025-2026\n"
        "More HTML programs at " PAGESNIP_HOME_PAGE "\n",
        stdout);
}
