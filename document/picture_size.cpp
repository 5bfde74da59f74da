// A small bounded reader of picture headers: each format's size fields at fixed places, JPEG's
// frame header found by walking its segments.
#include "document/picture_size.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace document {
namespace {

// Enough for the fixed fields read from it, the farthest of which end at byte 30 of a WebP file.
constexpr std::size_t HEAD_BYTES = 64;
constexpr std::size_t SVG_HEAD_BYTES = std::size_t{16} * 1024;
constexpr int MAX_JPEG_SEGMENTS = 4096;
constexpr int MAX_SIDE = 65535;

class PictureFile {
public:
    explicit PictureFile(const std::string& path) : in_(path, std::ios::binary) {}
    bool open() const { return in_.is_open(); }
    // Up to count bytes from the offset; fewer at the end of the file.
    std::string read(std::uint64_t offset, std::size_t count) {
        // A read that met the end of the file leaves the stream failed, and without clear every
        // later seek and read would fail too.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        std::string bytes(count, '\0');
        in_.read(bytes.data(), static_cast<std::streamsize>(count));
        bytes.resize(in_ ? count : static_cast<std::size_t>(in_.gcount()));
        return bytes;
    }

private:
    std::ifstream in_;
};

// The cast keeps bytes from 0x80 up from turning negative where char is signed. These helpers
// check no bounds: the caller makes sure of the length first.
unsigned byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
// The bytes 2C 01 give 300 here; be16 gives 300 for 01 2C.
unsigned le16(std::string_view b, std::size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
unsigned be16(std::string_view b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t le24(std::string_view b, std::size_t i) { return le16(b, i) | std::uint32_t(byteAt(b, i + 2)) << 16; }
std::uint32_t le32(std::string_view b, std::size_t i) { return le24(b, i) | std::uint32_t(byteAt(b, i + 3)) << 24; }
std::uint32_t be32(std::string_view b, std::size_t i) { return std::uint32_t(be16(b, i)) << 16 | be16(b, i + 2); }

// Takes 64 bits so that a 32-bit side from a header arrives unwrapped and is then refused by the
// range.
std::optional<PictureSize> sized(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool startsWith(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

std::optional<PictureSize> gifSize(std::string_view h) {
    if (h.size() < 10) return std::nullopt;
    return sized(le16(h, 6), le16(h, 8));
}

std::optional<PictureSize> pngSize(std::string_view h) {
    // IHDR must be the first chunk: its name follows the 8-byte signature and a 4-byte length, and
    // the sides follow the name.
    if (h.size() < 24 || h.substr(12, 4) != "IHDR") return std::nullopt;
    return sized(be32(h, 16), be32(h, 20));
}

std::optional<PictureSize> bmpSize(std::string_view h) {
    if (h.size() < 26) return std::nullopt;
    // The header's own length tells the layout: 12 is the old core header with 16-bit sides, 40
    // and more have signed 32-bit sides.
    const std::uint32_t header = le32(h, 14);
    if (header == 12) return sized(le16(h, 18), le16(h, 20));
    if (header < 40) return std::nullopt;
    const auto height = static_cast<std::int32_t>(le32(h, 22));   // negative: rows run top-down
    // Widened before the sign is turned, as the smallest 32-bit value has no positive counterpart
    // there. A height of -200 gives 200; a negative width is refused by sized.
    return sized(static_cast<std::int32_t>(le32(h, 18)), height < 0 ? -std::int64_t(height) : height);
}

std::optional<PictureSize> webpSize(std::string_view h) {
    if (h.size() < 30 || h.substr(8, 4) != "WEBP") return std::nullopt;
    const std::string_view chunk = h.substr(12, 4);
    // The mask takes the 14 bits of the side and drops the two scaling bits above: 0x4064 gives
    // 100.
    if (chunk == "VP8 " && h.substr(23, 3) == "\x9D\x01\x2A") return sized(le16(h, 26) & 0x3FFF, le16(h, 28) & 0x3FFF);
    if (chunk == "VP8L" && byteAt(h, 20) == 0x2F) {
        const std::uint32_t bits = le32(h, 21);
        // Lossless files pack both sides, each less one, into 14 bits apiece: 299 stands for a
        // width of 300.
        return sized((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (chunk == "VP8X") return sized(std::int64_t(le24(h, 24)) + 1, std::int64_t(le24(h, 27)) + 1);
    return std::nullopt;
}

// Walks the segments up to the first frame header; scan data or the end comes first in a
// file without one.
std::optional<PictureSize> jpegSize(PictureFile& file) {
    std::uint64_t at = 2;
    for (int segment = 0; segment < MAX_JPEG_SEGMENTS; ++segment) {
        // Marker and length in one read; two bytes are enough for a marker that has no length.
        const std::string marker = file.read(at, 4);
        if (marker.size() < 2 || byteAt(marker, 0) != 0xFF) return std::nullopt;
        const unsigned code = byteAt(marker, 1);
        if (code == 0xFF) {   // fill byte
            ++at;
            continue;
        }
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {   // no length follows
            at += 2;
            continue;
        }
        if (code == 0xD9 || code == 0xDA || marker.size() < 4) return std::nullopt;
        const unsigned length = be16(marker, 2);
        // The length counts its own two bytes, so a smaller one is broken.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the range but are not frame headers: Huffman tables, a reserved
        // code and arithmetic coding conditions.
        const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            // After marker and length come one byte of precision, then the height, then the width,
            // so the width is taken from offset 3 and the height from 1.
            const std::string header = file.read(at + 4, 5);
            if (header.size() < 5) return std::nullopt;
            return sized(be16(header, 3), be16(header, 1));
        }
        // From 2 with a length of 16 the next marker is at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "120", "120px" or the same between blanks.
std::optional<int> svgLength(std::string_view value) {
    while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && isBlank(value.back())) value.remove_suffix(1);
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // Six digits at most keep the number within int; sized then refuses what is over 65535.
    if (value.empty() || value.size() > 6) return std::nullopt;
    int number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The value of the attribute in the tag's text, when it stands there quoted.
std::optional<std::string_view> attributeOf(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A blank must stand before the name, so "stroke-width" is not taken for "width"; the
        // search then goes on behind it.
        if (at == 0 || !isBlank(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && isBlank(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && isBlank(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// The root element's start tag, past the XML declaration, comments and the document type.
std::optional<std::string_view> svgRoot(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    for (;;) {
        while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
        std::string_view close;
        if (startsWith(text, "<?")) {
            close = "?>";
        } else if (startsWith(text, "<!--")) {
            // Comments are tested before other "<!" constructs, because a '>' inside a comment
            // does not end it.
            close = "-->";
        } else if (startsWith(text, "<!")) {
            close = ">";
        } else {
            break;
        }
        const std::size_t end = text.find(close);
        if (end == std::string_view::npos) return std::nullopt;
        text.remove_prefix(end + close.size());
    }
    // The blank or '>' after the name keeps "<svgx" out; the text returned starts right behind the
    // name, so the first attribute has the blank before it that attributeOf asks for.
    if (!startsWith(text, "<svg") || text.size() < 5 || (!isBlank(text[4]) && text[4] != '>')) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(4, end - 4);
}

std::optional<PictureSize> svgSize(std::string_view text) {
    const auto root = svgRoot(text);
    if (!root) return std::nullopt;
    const auto width = attributeOf(*root, "width");
    const auto height = attributeOf(*root, "height");
    if (!width || !height) return std::nullopt;
    const auto w = svgLength(*width), h = svgLength(*height);
    if (!w || !h) return std::nullopt;
    return sized(*w, *h);
}

}   // namespace

std::ostream& operator<<(std::ostream& out, const PictureSize& size) {
    return out << size.width << " x " << size.height;
}

std::optional<PictureSize> ReadPictureSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    PictureFile file(path);
    if (!file.open()) return std::nullopt;
    const std::string head = file.read(0, HEAD_BYTES);
    if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a")) return gifSize(head);
    if (startsWith(head, "\x89PNG\r\n\x1A\n")) return pngSize(head);
    // The frame header may lie beyond the head, so the walk reads from the file itself.
    if (startsWith(head, "\xFF\xD8")) return jpegSize(file);
    if (startsWith(head, "RIFF")) return webpSize(head);
    if (startsWith(head, "BM")) return bmpSize(head);
    // SVG is text without a fixed signature, so it is tried last, on a longer head.
    return svgSize(file.read(0, SVG_HEAD_BYTES));
}

}   // namespace document
