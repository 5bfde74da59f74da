// Picture sizes from small files made here: each format, truncated headers, wrong magic, and
// things that are no picture file at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "document/picture_size.h"
#include "tests/core/harness.h"

using document::PictureSize;
using document::ReadPictureSize;
using testing_support::TempDir;

namespace {

// Low byte first: 300 is 0x012C and gives 2C 01. The shift binds tighter than the mask.
std::string le16(unsigned v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
std::string le24(unsigned v) { return le16(v & 0xFFFF) + char(v >> 16 & 0xFF); }
std::string le32(unsigned v) { return le16(v & 0xFFFF) + le16(v >> 16); }
// High byte first: 300 gives 01 2C. PNG and JPEG store their numbers this way, the other binary
// formats here low byte first.
std::string be16(unsigned v) { return {char(v >> 8 & 0xFF), char(v & 0xFF)}; }
std::string be32(unsigned v) { return be16(v >> 16) + be16(v & 0xFFFF); }
std::string bytes(std::size_t n) { return std::string(n, '\0'); }

// Width lies at byte 6 and height at byte 8, so the row cut to 8 bytes keeps the width and loses
// the height.
std::string gif(unsigned w, unsigned h) { return "GIF89a" + le16(w) + le16(h) + bytes(20); }
std::string png(unsigned w, unsigned h) {
    // Width starts at byte 16, after signature, chunk length and chunk name; a file cut to 18
    // bytes ends in the middle of it.
    return std::string("\x89PNG\r\n\x1A\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) + bytes(20);
}
// A JPEG with an application segment (and a fill byte) before its frame header.
std::string jpeg(unsigned w, unsigned h, char frame = '\xC0') {
    // A segment's length counts its own two bytes: 2 + 4 + 10 makes the 16 given. Height comes
    // before width, at bytes 26 and 28, so the cut to 28 bytes removes just the width.
    return std::string("\xFF\xD8\xFF\xE0", 4) + be16(16) + "JFIF" + bytes(10) + "\xFF\xFF" + frame + be16(17) + '\x08' +
           be16(h) + be16(w) + bytes(12);
}
// The length is 100 whatever the chunk holds. The files built here are shorter, and their sizes
// are still expected to be read.
std::string riff(const std::string& chunk) { return "RIFF" + le32(100) + "WEBP" + chunk; }
std::string webpLossy(unsigned w, unsigned h) {
    // Width and height follow the three-byte start code, at bytes 26 and 28; the row cut to 27
    // bytes ends inside the width.
    return riff("VP8 " + le32(30) + bytes(3) + "\x9D\x01\x2A" + le16(w) + le16(h) + bytes(10));
}
std::string webpLossless(unsigned w, unsigned h) {
    // Each side is stored less one in 14 bits, width lowest: 16 by 9 becomes 15 | 8 << 14, which
    // is 131087.
    return riff("VP8L" + le32(30) + '\x2F' + le32((w - 1) | (h - 1) << 14) + bytes(10));
}
std::string webpExtended(unsigned w, unsigned h) {
    // Also stored less one, in 24 bits each: a width of 5000 is written as 4999.
    return riff("VP8X" + le32(10) + bytes(4) + le24(w - 1) + le24(h - 1));
}
// A negative height marks rows stored from the top down. The cast keeps its two's complement bits,
// so -32 is written as 0xFFFFFFE0 and must be read back as 32.
std::string bmp(int w, int h) { return "BM" + bytes(12) + le32(40) + le32(w) + le32(unsigned(h)) + bytes(30); }
// The older header is 12 bytes long and has 16-bit sides; the header length tells the two layouts
// apart.
std::string bmpCore(unsigned w, unsigned h) { return "BM" + bytes(12) + le32(12) + le16(w) + le16(h) + bytes(8); }

}   // namespace

TEST(PictureSize, FromEachFormatsHeader) {
    struct Case {
        std::string_view rule;
        // A std::string, since the binary headers contain zero bytes at which a C string would
        // end.
        std::string file;
        std::optional<PictureSize> size;
    };
    const std::optional<PictureSize> none;
    // In the long SVG row stroke-width must not pass for width, both kinds of quotes count, and
    // the viewBox must not override the 30 by 40. A JPEG segment length of 0 is impossible, as it
    // cannot even cover its own two bytes.
    const Case cases[] = {
        {"GIF", gif(120, 45), PictureSize{120, 45}},
        {"PNG", png(800, 600), PictureSize{800, 600}},
        {"JPEG baseline after other segments", jpeg(640, 480), PictureSize{640, 480}},
        {"JPEG progressive", jpeg(33, 22, '\xC2'), PictureSize{33, 22}},
        {"WebP lossy", webpLossy(300, 200), PictureSize{300, 200}},
        {"WebP lossless", webpLossless(16, 9), PictureSize{16, 9}},
        {"WebP extended", webpExtended(5000, 70), PictureSize{5000, 70}},
        {"BMP", bmp(64, 32), PictureSize{64, 32}},
        {"BMP stored top-down", bmp(64, -32), PictureSize{64, 32}},
        {"BMP with the old core header", bmpCore(10, 20), PictureSize{10, 20}},
        {"SVG in px", "<svg width=\"100px\" height=\"50px\">", PictureSize{100, 50}},
        {"SVG plain numbers after declaration and comment",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn -->\n<!DOCTYPE svg>\n<svg xmlns=\"x\"\n"
         " stroke-width=\"9\" width = '30' height=\"40\" viewBox=\"0 0 3 4\"></svg>",
         PictureSize{30, 40}},
        {"SVG in per cent: no size", "<svg width=\"100%\" height=\"50%\">", none},
        {"SVG in em: no size", "<svg width=\"3em\" height=\"2em\">", none},
        {"SVG without height", "<svg width=\"30\">", none},
        {"a page holding an svg element is no SVG file", "<html><svg width=\"3\" height=\"4\"></svg>", none},
        {"GIF cut in its header", gif(1, 1).substr(0, 8), none},
        {"PNG cut before its size", png(1, 1).substr(0, 18), none},
        {"PNG without IHDR", std::string("\x89PNG\r\n\x1A\n", 8) + be32(13) + "IDAT" + bytes(12), none},
        {"JPEG cut in a segment", jpeg(1, 1).substr(0, 10), none},
        {"JPEG cut in its frame header", jpeg(640, 480).substr(0, 28), none},
        {"JPEG whose scan comes before any frame", std::string("\xFF\xD8\xFF\xDA", 4) + be16(8) + bytes(10), none},
        {"JPEG segment of length 0", std::string("\xFF\xD8\xFF\xE0", 4) + be16(0) + bytes(10), none},
        {"WebP cut short", webpLossy(3, 3).substr(0, 27), none},
        {"RIFF that is no WebP", "RIFF" + le32(100) + "WAVEfmt " + bytes(30), none},
        {"BMP with an unknown header size", "BM" + bytes(12) + le32(20) + bytes(30), none},
        {"zero width", gif(0, 5), none},
        {"wrong magic", "GIF00a" + bytes(20), none},
        {"empty file", "", none},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The name has no extension, so the format can only be told from the bytes. Each row
        // overwrites the file of the one before.
        const std::string path = dir.file("picture");
        testing_support::writeFile(path, c.file);
        EXPECT_EQ(ReadPictureSize(path), c.size);
    }
}

TEST(PictureSize, NoPictureFileGivesNothingWithoutBlocking) {
    TempDir dir;
    const std::string fifo = dir.file("pipe.gif");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);   // opening it to read would wait for a writer
    EXPECT_EQ(ReadPictureSize(fifo), std::nullopt);
    EXPECT_EQ(ReadPictureSize(dir.path().string()), std::nullopt);
    EXPECT_EQ(ReadPictureSize(dir.file("missing.png")), std::nullopt);
    const std::string unreadable = dir.file("locked.png");
    testing_support::writeFile(unreadable, png(2, 2));
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    // Root may read a file whatever its permissions, and would get 2 by 2 here, so the check is
    // left out for root.
    if (geteuid() != 0) {
        EXPECT_EQ(ReadPictureSize(unreadable), std::nullopt);
    }
}

TEST(PictureSize, AHugeFileIsReadOnlyAtItsHead) {
    TempDir dir;
    const std::string path = dir.file("big.jpg");
    {
        // The stream lives in a block of its own, so it is flushed and closed before the size is
        // read.
        std::ofstream out(path, std::ios::binary);
        out << jpeg(7, 8);
        // The 1 is widened before the shift, which would overflow a 32-bit int. Seeking alone does
        // not lengthen the file; the byte put next does.
        out.seekp(std::streamoff(1) << 32);   // a sparse file of 4 GiB
        out.put('\0');
    }
    EXPECT_EQ(ReadPictureSize(path), (PictureSize{7, 8}));
}
