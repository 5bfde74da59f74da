// History lists in the settings file, and the display forms of paths.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "base/utf8.h"
#include "document/history.h"
#include "tests/core/harness.h"

using document::PushHistory;
using document::ReadHistory;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Drives PushHistory and ReadHistory against settings files in temporary folders, and checks the
// path helpers on plain strings. The history tests seed a file, push values, then compare either
// the raw bytes or the list read back, joined by listOf into one string. Reading with limit n
// returns at most n-1 values while pushing uses n slots, and several expectations rest on that
// difference. One test forks real processes, since the lock on the settings file has to hold
// between processes.
std::string listOf(const std::vector<std::string>& values) {
    std::string s;
    for (const auto& v : values) s += v + ";";
    return s;
}

// Fills all 8 slots, v1 newest and v8 oldest, so that a push with limit 8 has to drop a value. The
// text is also the expected file content after a refused push, so its CRLF line ends matter.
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
    // v3 is already in slot 3, so the push is refused and the file keeps its bytes; the old entry
    // is not moved to the front.
    EXPECT_FALSE(PushHistory("v3", "HREF", "last", 8, ini));
    EXPECT_EQ(readFile(ini), eight());
    EXPECT_TRUE(PushHistory("V3", "HREF", "last", 8, ini));   // case-sensitive
    // V3 takes slot 1, v1 to v7 move down to slots 2 to 8, and v8 drops out. Reading with limit 8
    // returns slots 1 to 7, so v7 is stored but not listed.
    EXPECT_EQ(listOf(ReadHistory("HREF", "last", 8, ini)), "V3;v1;v2;v3;v4;v5;v6;");
    EXPECT_FALSE(PushHistory("v7", "HREF", "last", 8, ini));   // stored at 8: invisible, still a duplicate

    writeFile(ini, "");
    // With limit 0 there is no slot to compare with, so the second "a" is accepted too, yet slot 1
    // is still written. Limit 1 then reads nothing and limit 2 reads that one slot.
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
        // Comparing the raw bytes catches a list that was shifted before the refusal, which the
        // return value alone would not show.
        EXPECT_EQ(readFile(ini), eight());
    }
    writeFile(ini, eight());
    // Blanks at either end must survive the trip through the file, because the value is read back
    // exactly as pushed.
    EXPECT_TRUE(PushHistory("  blanks kept  ", "HREF", "last", 8, ini));
    EXPECT_EQ(ReadHistory("HREF", "last", 8, ini).at(0), "  blanks kept  ");
}

// Editors pushing at the same moment: each push reads, shifts and writes the list under the settings
// file's lock, so every value lands. The children start together once all are forked.
TEST(History, ConcurrentPushesFromManyProcessesAllLand) {
    struct Case {
        std::string_view rule, section, base;
        unsigned processes;
        document::HistoryValues values;
    };
    const Case cases[] = {
        {"20 link dialogs accepted at once, LastImages 20", "HREF", "last", 20, document::HistoryValues::Cut},
        {"5 editors saving at once", "General", "File", 5, document::HistoryValues::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir dir;
        const std::string ini = dir.file("marquill.ini");
        writeFile(ini, "[Options]\r\nLastImages=20\r\n");
        // The pipe is the starting gun. A read returns end of file only when no process holds the
        // write end, so each child closes its own copy first and the parent closes the last one
        // after the loop.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> children;
        std::set<std::string> pushed;
        for (unsigned i = 0; i < c.processes; ++i) {
            const std::string value = "/home/user/page" + std::to_string(i) + ".htm";
            pushed.insert(value);
            const pid_t child = ::fork();
            // The child leaves through _exit, which runs no destructors, so the folder and the
            // test state it inherited from the parent are not torn down twice.
            if (child == 0) {
                ::close(start[1]);
                char go = 0;
                (void)::read(start[0], &go, 1);   // returns when the parent closes its end
                ::_exit(PushHistory(value, c.section, c.base, c.processes, ini, c.values) == 1 ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            // The child reports its push as exit code 0 or 1; the test for a normal exit also
            // catches a child ended by a signal.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a push failed";
        }
        // One more than the number of processes, because reading stops one short of its limit: 21
        // is needed to see 20 values.
        const std::vector<std::string> stored = ReadHistory(c.section, c.base, c.processes + 1, ini, c.values);
        // Compared as sets, since the order of the values depends on which child gets the lock
        // first.
        EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), pushed);
        EXPECT_NE(readFile(ini).find("LastImages=20\r\n"), std::string::npos);
    }
}

TEST(History, LongValuesCutUnlessTheyArePaths) {
    TempDir dir;
    const std::string ini = dir.file("m.ini");
    const std::string longValue(100, 'p');
    PushHistory(longValue, "TEXT", "last", 8, ini);
    EXPECT_EQ(ReadHistory("TEXT", "last", 8, ini).at(0).size(), 79u);
    // The stored text reads back as 79 characters and is compared with the full 100, so the same
    // value counts as new. With Whole both sides keep 100 characters and the second push is
    // refused.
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
    // The 44-byte path becomes 18 bytes of its start plus the 13 of ".../index.htm", 31 in all.
    EXPECT_EQ(shortened, "/home/u/htmlfiles/.../index.htm");
    EXPECT_EQ(shortened.size(), 31u);
    // The file name is kept whole even when it alone exceeds the limit: the result is 48
    // characters for a limit of 32.
    EXPECT_EQ(document::ShortenPath("/a/" + std::string(40, 'n') + ".htm", 32), ".../" + std::string(40, 'n') + ".htm");
    // A single ampersand in menu text marks the shortcut letter, so a literal one has to be
    // doubled.
    EXPECT_EQ(document::MenuTextOf("/a&b/&c"), "/a&&b/&&c");
}

// A UTF-8 path is cut between characters whatever the room: never into mojibake.
TEST(Paths, ShorteningKeepsUtf8CharactersWhole) {
    const std::string path =
        "/home/\xC3\xA9t\xC3\xA9/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E/\xF0\x9F\x93\x81/project/index.htm";
    // Starts at 15 so that the 13-byte tail ".../index.htm" fits, then moves the cut through
    // characters of 2, 3 and 4 bytes.
    for (std::size_t m = 15; m < path.size(); ++m) {
        SCOPED_TRACE(m);
        const std::string shortened = document::ShortenPath(path, m);
        EXPECT_TRUE(base::isValidUtf8(shortened)) << shortened;
        EXPECT_TRUE(shortened.ends_with(".../index.htm")) << shortened;
        EXPECT_LE(shortened.size(), m);
    }
}
