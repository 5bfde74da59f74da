// pagesnip's pieces: their sizes, line ends, bytes and names, and its progress lines.
#include "run_pagesnip.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace std::string_literals;

namespace {

using Files = std::map<std::string, std::string>;

// One run and its whole outcome: exit code 0, these pieces and no other new file. With pieces
// empty, the run must succeed without writing one.
struct SplitCase {
    std::string rule;
    std::string input;   // the path as typed, relative to the working folder
    std::string bytes;
    std::vector<std::string> sizeArgument;                     // none or one
    std::vector<std::pair<std::string, std::string>> pieces;   // names and bytes on disk, in order
};

// Pieces of the LF text with these character counts, named base1.htm, base2.htm ...
std::vector<std::pair<std::string, std::string>> pieces(const std::string& base, const std::string& text,
                                                        const std::vector<std::size_t>& counts) {
    // Guards the table itself: counts that do not add up to the text fail here.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::size_t{0}), text.size()) << base;
    std::vector<std::pair<std::string, std::string>> result;
    std::size_t at = 0;
    // Counts are in characters of the LF text, and the CRs come in after the cut, so a line end
    // counts once though it takes two bytes on disk. For counts {8192, 1}, base1.htm gets offsets
    // 0 to 8191 and base2.htm the character at 8192.
    for (std::size_t count : counts) {
        result.emplace_back(base + std::to_string(result.size() + 1) + ".htm", crlf(text.substr(at, count)));
        at += count;
    }
    return result;
}

// The size argument counts units of 1024 characters, 8 when absent; below 1 or without digits, the
// text stays in one piece. The two sizes just past 32 bits would expose wrapping: 4194305 * 1024
// is 2^32 + 1024 and -4194303 * 1024 is -2^32 + 1024, so both would come down to 1024 and cut the
// 3000 characters into three pieces.
std::vector<SplitCase> sizeCases() {
    const std::string text20k = htmlText(20000);
    return {
        {"20 000 characters: two full pieces of 8192, then the rest",
         "PAGE.HTM",
         text20k,
         {},
         pieces("PAGE", text20k, {8192, 8192, 3616})},
        {"size 16 gives pieces of 16 384 characters",
         "PAGE.HTM",
         htmlText(40000),
         {"16"},
         pieces("PAGE", htmlText(40000), {16384, 16384, 7232})},
        {"exactly one piece size: one piece", "PAGE.HTM", htmlText(8192), {}, pieces("PAGE", htmlText(8192), {8192})},
        {"one character more: a second piece of one character",
         "PAGE.HTM",
         htmlText(8193),
         {},
         pieces("PAGE", htmlText(8193), {8192, 1})},
        {"one character less: one piece", "PAGE.HTM", htmlText(8191), {}, pieces("PAGE", htmlText(8191), {8191})},
        {"size 1: pieces of 1024 characters",
         "PAGE.HTM",
         htmlText(2049),
         {"1"},
         pieces("PAGE", htmlText(2049), {1024, 1024, 1})},
        {"leading blanks and a plus sign are read",
         "PAGE.HTM",
         htmlText(4097),
         {" \t+2"},
         pieces("PAGE", htmlText(4097), {2048, 2048, 1})},
        {"the number stops at the first non-digit",
         "PAGE.HTM",
         htmlText(2049),
         {"2kb"},
         pieces("PAGE", htmlText(2049), {2048, 1})},
        {"no digits: one piece", "PAGE.HTM", text20k, {"abc"}, pieces("PAGE", text20k, {20000})},
        {"size 0: one piece", "PAGE.HTM", text20k, {"0"}, pieces("PAGE", text20k, {20000})},
        {"a negative size: one piece", "PAGE.HTM", text20k, {"-3"}, pieces("PAGE", text20k, {20000})},
        {"a size past 32 bits clamps instead of wrapping to 1024",
         "PAGE.HTM",
         htmlText(3000),
         {"4194305"},
         pieces("PAGE", htmlText(3000), {3000})},
        {"a negative size past 32 bits stays negative instead of wrapping to 1024",
         "PAGE.HTM",
         htmlText(3000),
         {"-4194303"},
         pieces("PAGE", htmlText(3000), {3000})},
        {"a size too long for any integer: one piece",
         "PAGE.HTM",
         htmlText(3000),
         {"99999999999999999999999"},
         pieces("PAGE", htmlText(3000), {3000})},
    };
}

std::vector<SplitCase> textModeCases() {
    const std::string lines = htmlText(9000);
    std::string cutByCtrlZ = htmlText(8210);
    // Leaves 8200 characters before the Ctrl-Z: a full piece of 8192 and one of 8.
    cutByCtrlZ[8200] = '\x1a';
    // In the boundary case the 1023 letters and the LF make exactly 1024 characters, so b opens
    // piece 2; counting the CR would push the LF out of piece 1. The binary case needs the s
    // suffix, because a plain literal would end at its NUL after three bytes.
    return {
        {"CR LF input: pieces keep CR LF, a line end counts one character",
         "PAGE.HTM",
         crlf(lines),
         {},
         pieces("PAGE", lines, {8192, 808})},
        {"LF-only input: pieces get CR LF", "PAGE.HTM", "a\nb\n\n", {}, {{"PAGE1.htm", "a\r\nb\r\n\r\n"}}},
        {"a line end on the boundary: its CR is not counted",
         "PAGE.HTM",
         std::string(1023, 'a') + "\r\nb",
         {"1"},
         {{"PAGE1.htm", std::string(1023, 'a') + "\r\n"}, {"PAGE2.htm", "b"}}},
        {"a lone CR is dropped", "PAGE.HTM", "a\rb\r\rc\r", {}, {{"PAGE1.htm", "abc"}}},
        {"Ctrl-Z ends the copy", "PAGE.HTM", "abc\x1a\r\ndef", {}, {{"PAGE1.htm", "abc"}}},
        {"Ctrl-Z first: no piece", "PAGE.HTM", "\x1a<html>", {}, {}},
        {"Ctrl-Z ends the copy inside a later piece",
         "PAGE.HTM",
         cutByCtrlZ,
         {},
         pieces("PAGE", cutByCtrlZ.substr(0, 8200), {8192, 8})},
        {"Latin-1, UTF-8 and binary bytes pass unchanged",
         "PAGE.HTM",
         "\xe9\xe0\xff\0\x01\x7f\xc3\xa9\x1b"s,
         {},
         {{"PAGE1.htm", "\xe9\xe0\xff\0\x01\x7f\xc3\xa9\x1b"s}}},
        {"an empty input: no piece", "PAGE.HTM", "", {}, {}},
    };
}

std::vector<SplitCase> nameCases() {
    const std::string text = htmlText(9000);
    // 124 characters of folders, with a dot in the first one's name.
    const std::string longFolder = std::string(60, 'f') + ".d/" + std::string(60, 'g') + "/";
    // A piece's name is the input path less its extension, then the number and .htm. A dot starts
    // an extension only after the last separator and not as the first character of the name. On
    // POSIX a backslash is an ordinary file-name character, so a.b\c is one file in the folder,
    // although pagesnip must treat the backslash as a separator.
    return {
        {"no extension: the number follows the name", "README", text, {}, pieces("README", text, {8192, 808})},
        {"two dots: only the last extension goes", "MY.PAGE.HTM", text, {}, pieces("MY.PAGE", text, {8192, 808})},
        {"a dot in a folder name is no extension", "web.v2/README", "x", {}, {{"web.v2/README1.htm", "x"}}},
        {"the extension of a file in a dotted folder goes", "web.v2/page.html", "x", {}, {{"web.v2/page1.htm", "x"}}},
        {"a leading dot is no extension", ".profile", "x", {}, {{".profile1.htm", "x"}}},
        {"a backslash separates too: the dot before it stays", "a.b\\c", "x", {}, {{"a.b\\c1.htm", "x"}}},
        {"a backslash separates too: the extension after it goes", "x\\y.txt", "x", {}, {{"x\\y1.htm", "x"}}},
        {"a path longer than 80 characters",
         longFolder + "page.htm",
         text,
         {},
         pieces(longFolder + "page", text, {8192, 808})},
    };
}

// Returns void because ASSERT_NE needs it; a failed assertion leaves only this case, and the
// caller's loop goes on to the next.
void checkSplit(const SplitCase& c) {
    SCOPED_TRACE(c.rule);
    TempFolder folder;
    writeFile(folder.path() / c.input, c.bytes);
    std::vector<std::string> arguments{c.input};
    arguments.insert(arguments.end(), c.sizeArgument.begin(), c.sizeArgument.end());

    const RunResult run = runPagesnip(folder.path(), arguments);

    std::string progress = "Splitting " + c.input + " into :\n";
    // The input is expected back with its own bytes, so a run that alters it fails.
    Files expected{{c.input, c.bytes}};
    for (const auto& [name, bytes] : c.pieces) {
        progress += "\t" + name + " \n";
        expected[name] = bytes;
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, progress + banner());
    const Files actual = filesIn(folder.path());
    // Equal counts, and each expected name found below, together rule out stray files.
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        EXPECT_EQ(found->second.size(), bytes.size()) << name;
        // EXPECT_TRUE keeps the message to the first 200 bytes in readable form, where EXPECT_EQ
        // would print both strings.
        EXPECT_TRUE(found->second == bytes) << name << ": " << visible(found->second.substr(0, 200));
    }
}

TEST(PagesnipSplit, PieceSizes) {
    for (const SplitCase& c : sizeCases()) checkSplit(c);
}

TEST(PagesnipSplit, TextModeLineEndsAndBytes) {
    for (const SplitCase& c : textModeCases()) checkSplit(c);
}

TEST(PagesnipSplit, PieceNames) {
    for (const SplitCase& c : nameCases()) checkSplit(c);
}

TEST(PagesnipSplit, AbsolutePathNamesPiecesBesideTheInput) {
    // The program runs in elsewhere while the input is named by its full path, so a piece placed
    // by the working folder would show up there.
    TempFolder folder, elsewhere;
    const std::string input = (folder.path() / "site.v1" / "page.htm").string();
    writeFile(input, "<p>\n");

    const RunResult run = runPagesnip(elsewhere.path(), {input});

    const std::string piece = (folder.path() / "site.v1" / "page1.htm").string();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Splitting " + input + " into :\n\t" + piece + " \n" + banner());
    EXPECT_EQ(readFile(piece), "<p>\r\n");
    EXPECT_TRUE(filesIn(elsewhere.path()).empty());
}

TEST(PagesnipSplit, ReplacesAnOlderPieceOfTheSameName) {
    TempFolder folder;
    writeFile(folder.path() / "PAGE.HTM", "new");
    // Longer than the new text, so a piece overwritten without being truncated would keep a tail
    // of it.
    writeFile(folder.path() / "PAGE1.htm", "an older and much longer piece");

    const RunResult run = runPagesnip(folder.path(), {"PAGE.HTM"});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readFile(folder.path() / "PAGE1.htm"), "new");
}

}   // namespace

TEST(PagesnipSplit, DoubleDashEndsTheOptionsForANameWithDashes) {
    TempFolder folder;
    writeFile(folder.path() / "--notes.htm", "<p>\n");

    // The -- does not count as an argument; three plain words would be refused with the usage
    // text. The name and the size follow it as usual, and the four characters fit in one piece.
    const RunResult run = runPagesnip(folder.path(), {"--", "--notes.htm", "1"});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Splitting --notes.htm into :\n\t--notes1.htm \n" + banner());
    EXPECT_EQ(readFile(folder.path() / "--notes1.htm"), "<p>\r\n");
}
