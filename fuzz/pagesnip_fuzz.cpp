// pagesnip's text mode and splitting: reading drops CR and ends at ^Z, writing turns LF into
// CR LF, and the pieces of a split hold the text read, each exactly the piece size but the last.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_input.h"
#include "pagesnip/split_pages.h"
#include "pagesnip/text_mode.h"

namespace {

std::string textRead(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\x1a') break;
        if (c != '\r') out += c;
    }
    return out;
}

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pagesnip-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();   // the progress lines
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::int32_t pieceSize = input.byte() % 64;   // 0: one piece takes everything
    const std::string bytes(input.rest());
    const std::filesystem::path& folder = workFolder();
    const std::filesystem::path page = folder / "page.htm";
    {
        std::ofstream out(page, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    const std::string expected = textRead(bytes);

    FileHandle file(std::fopen(page.c_str(), "rb"));
    TextModeReader reader(file.get());
    std::string read;
    for (std::string_view chunk = reader.next(); !chunk.empty(); chunk = reader.next()) read += chunk;
    if (read != expected || reader.failed()) std::abort();

    SplitPages(page.string(), pieceSize);
    std::string joined;
    std::size_t pieces = 0;
    for (;; ++pieces) {
        const std::filesystem::path piece = folder / ("page" + std::to_string(pieces + 1) + ".htm");
        if (!std::filesystem::exists(piece)) break;
        const std::string onDisk = readWhole(piece);
        std::filesystem::remove(piece);
        const std::string text = textRead(onDisk);
        // On disk every LF is CR LF and there is no other CR.
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        if (crlf != onDisk) std::abort();
        if (pieceSize > 0 && text.size() > static_cast<std::size_t>(pieceSize)) std::abort();
        if (pieceSize > 0 && pieces > 0 && joined.size() != pieces * static_cast<std::size_t>(pieceSize)) std::abort();
        joined += text;
    }
    if (joined != expected) std::abort();
    if (pieceSize > 0 && pieces != (expected.size() + pieceSize - 1) / pieceSize) std::abort();
    if (pieceSize == 0 && pieces != (expected.empty() ? 0u : 1u)) std::abort();
    return 0;
}
