// The picture header reader on any bytes in a file: it never crashes, never reads past what it
// was given, and a size it reports fits the dialog fields.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "document/picture_size.h"

namespace {

const std::string& scratchPath() {
    static const std::string path = "/tmp/marquill-fuzz-picture-" + std::to_string(::getpid());
    return path;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(scratchPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (const auto picture = document::ReadPictureSize(scratchPath())) {
        if (picture->width < 1 || picture->width > 65535 || picture->height < 1 || picture->height > 65535)
            std::abort();
    }
    return 0;
}
