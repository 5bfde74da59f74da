// pagesnip's entry point: checks the command line and splits the named file.
#include "messages.h"
#include "piece_size.h"
#include "split_pages.h"

#include <cstdint>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) UsageError();
    const std::int32_t size = argc == 3 ? pieceSizeOf(argv[2]) : defaultPieceSize;
    SplitPages(argv[1], size);
    Copyright();
    return 0;
}
