// pagesnip's entry point: checks the command line and splits the named file.
#include "messages.h"
#include "piece_size.h"
#include "split_pages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The file and the size, once the options are taken out; "--" ends the options, so a file
// whose name begins with dashes can still be named.
std::vector<char*> operandsOf(int argc, char** argv) {
    std::vector<char*> operands;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const bool option = options && std::strncmp(argv[i], "--", 2) == 0;
        if (!option) {
            operands.push_back(argv[i]);
        } else if (std::strcmp(argv[i], "--") == 0) {
            options = false;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            UsageText(stdout);
            std::exit(FinishOutput(0));
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("pagesnip " PAGESNIP_VERSION);
            std::exit(FinishOutput(0));
        } else {
            UsageError(2);
        }
    }
    return operands;
}

}   // namespace

int main(int argc, char** argv) {
    const std::vector<char*> operands = operandsOf(argc, argv);
    if (operands.empty() || operands.size() > 2) UsageError(1);
    const std::int32_t size = operands.size() == 2 ? pieceSizeOf(operands[1]) : defaultPieceSize;
    SplitPages(operands[0], size);
    Copyright();
    return FinishOutput(0);
}
