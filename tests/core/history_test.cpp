// History lists in the settings file, and the display forms of paths.
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "document/history.h"
#include "tests/core/harness.h"

using document::PushHistory;
using document::ReadHistory;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

std::string listOf(const std::vector<std::string>& values) {
    std::string s;
    for (const auto& v : values) s += v + ";";
    return s;
}

std::string eight() {
    std::string s = "[HREF]\r\n";
    for (int i = 1; i <= 8; ++i) s += "last" + std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    return s;
}

}   // namespace

TEST(History, PushRules) {
    TempDir dir;
    const std::string ini = dir.file("m.ini");

    writeFile(ini, eight());
    EXPECT_FALSE(PushHistory("v3", "HREF", "last", 8, ini));
    EXPECT_EQ(readFile(ini), eight());
    EXPECT_TRUE(PushHistory("V3", "HREF", "last", 8, ini));   // case-sensitive
    EXPECT_EQ(listOf(ReadHistory("HREF", "last", 8, ini)), "V3;v1;v2;v3;v4;v5;v6;");
    EXPECT_FALSE(PushHistory("v7", "HREF", "last", 8, ini));   // stored at 8: invisible, still a duplicate

    writeFile(ini, "");
    EXPECT_TRUE(PushHistory("a", "TEXT", "last", 0, ini));
    EXPECT_TRUE(PushHistory("a", "TEXT", "last", 0, ini));
    EXPECT_TRUE(ReadHistory("TEXT", "last", 1, ini).empty());
    EXPECT_EQ(listOf(ReadHistory("TEXT", "last", 2, ini)), "a;");
}

// A value the settings file cannot hold is refused before the list moves, so no entry is lost or doubled.
TEST(History, AValueTheFileCannotHoldLeavesTheListAsItWas) {
    TempDir dir;
    const std::string ini = dir.file("m.ini");
    for (std::string_view value : {"line\nbreak", "carriage\rreturn", "ends in ^Z\x1A"}) {
        SCOPED_TRACE(testing::PrintToString(value));
        writeFile(ini, eight());
        EXPECT_FALSE(PushHistory(value, "HREF", "last", 8, ini));
        EXPECT_EQ(readFile(ini), eight());
    }
    writeFile(ini, eight());
    EXPECT_TRUE(PushHistory("  blanks kept  ", "HREF", "last", 8, ini));
    EXPECT_EQ(ReadHistory("HREF", "last", 8, ini).at(0), "  blanks kept  ");
}

TEST(History, LongValuesCutUnlessTheyArePaths) {
    TempDir dir;
    const std::string ini = dir.file("m.ini");
    const std::string longValue(100, 'p');
    PushHistory(longValue, "TEXT", "last", 8, ini);
    EXPECT_EQ(ReadHistory("TEXT", "last", 8, ini).at(0).size(), 79u);
    EXPECT_TRUE(PushHistory(longValue, "TEXT", "last", 8, ini));   // the cut text never matches again
    PushHistory(longValue, "General", "File", 5, ini, document::HistoryValues::Whole);
    EXPECT_EQ(ReadHistory("General", "File", 5, ini, document::HistoryValues::Whole).at(0), longValue);
    EXPECT_FALSE(PushHistory(longValue, "General", "File", 5, ini, document::HistoryValues::Whole));
}

TEST(Paths, NamesAndShortening) {
    EXPECT_EQ(document::FileNameOf("/home/u/web.v2/README"), "README");
    EXPECT_EQ(document::FileNameOf("page.htm"), "page.htm");
    EXPECT_EQ(document::FileNameOf("/srv/a\\b.htm"), "a\\b.htm") << "a backslash is part of a Linux name";
    EXPECT_EQ(document::ShortenPath("/home/u/short.htm", 32), "/home/u/short.htm");
    const std::string shortened = document::ShortenPath("/home/u/htmlfiles/projects/website/index.htm", 32);
    EXPECT_EQ(shortened, "/home/u/htmlfiles/.../index.htm");
    EXPECT_EQ(shortened.size(), 31u);
    EXPECT_EQ(document::ShortenPath("/a/" + std::string(40, 'n') + ".htm", 32), ".../" + std::string(40, 'n') + ".htm");
    EXPECT_EQ(document::MenuTextOf("/a&b/&c"), "/a&&b/&&c");
}

// A UTF-8 path is cut between characters whatever the room: never into mojibake.
TEST(Paths, ShorteningKeepsUtf8CharactersWhole) {
    const std::string path =
        "/home/\xC3\xA9t\xC3\xA9/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E/\xF0\x9F\x93\x81/project/index.htm";
    for (std::size_t m = 15; m < path.size(); ++m) {
        SCOPED_TRACE(m);
        const std::string shortened = document::ShortenPath(path, m);
        EXPECT_TRUE(base::isValidUtf8(shortened)) << shortened;
        EXPECT_TRUE(shortened.ends_with(".../index.htm")) << shortened;
        EXPECT_LE(shortened.size(), m);
    }
}
