// The private-profile calls on real files: lookups, value decoding, buffer cuts, integers, the exact
// bytes a write or delete leaves, file errors, and two processes writing at once.
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/atomic_file.h"
#include "tests/core/bytes_read.h"
#include "tests/core/file_obstacles.h"
#include "tests/core/harness.h"

namespace {

using testing_support::bytesReadSoFar;
using namespace std::string_literals;
using namespace std::string_view_literals;
using platform::GetPrivateProfileInt;
using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;
using testing_support::readFile;
using testing_support::writeFile;

// Each test gets a fresh folder and a path in it where no file exists yet; a test that needs one
// writes it first.
class Profile : public testing::Test {
protected:
    testing_support::TempDir dir;
    // Built from dir, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    const std::string path = dir.file("marquill.ini");
};

// One file serves all the lookups, and its order matters. "orphan" must stand before the first
// header, "[NoClose" right after a good section, and "[options]" after "[Options]", so that its
// key "w" is reachable only if a later copy of a section were searched.
constexpr std::string_view LOOKUP_FILE =
    "orphan=before\r\n"
    "[Options]\r\n"
    "ToolbarView=0\r\n"
    "  Spaced Key  =  spaced value  \r\n"
    "Empty=\r\n"
    "Blanks= \t \r\n"
    "Eq=a=b\r\n"
    ";ck=commented\r\n"
    "  ;ik=indented comment\r\n"
    "#hk=hash\r\n"
    "v=has ;semicolon\r\n"
    "NoEquals\r\n"
    "x=1\r\n"
    "x=2\r\n"
    "[ Padded ]\r\n"
    "p=1\r\n"
    "[Trail] ; comment\r\n"
    "t=1\r\n"
    "  [Indented]\r\n"
    "i=1\r\n"
    "[a]b]\r\n"
    "ab=1\r\n"
    "[NoClose\r\n"
    "nc=1\r\n"
    "[options]\r\n"
    "w=second copy\r\n"
    "[]\r\n"
    "e=empty name\r\n";

// One question to LOOKUP_FILE; the rule names the case when it fails.
struct Lookup {
    std::string_view rule, section, key;
    std::optional<std::string_view> expected;   // std::nullopt: the default
};

// Some rules need a pair of rows. "nc" is asked for under both "NoClose" and "a]b": the broken
// header names no section, yet the key does not fall to the section before it. In the same way the
// section "" finds "e" below "[]" but not "orphan", so an empty name is a real section and not the
// lines above the first header.
constexpr Lookup lookups[] = {
    {"section and key in any case", "OPTIONS", "toolbarview", "0"},
    {"mixed case", "oPtIoNs", "TOOLBARVIEW", "0"},
    {"a prefix of the key does not match", "Options", "Toolbar", std::nullopt},
    {"a longer key does not match", "Options", "ToolbarViewX", std::nullopt},
    {"a prefix of the section does not match", "Opt", "ToolbarView", std::nullopt},
    {"a longer section does not match", "OptionsX", "ToolbarView", std::nullopt},
    {"blanks around key and value trimmed", "Options", "Spaced Key", "spaced value"},
    {"the asked names are trimmed too", "  Options ", "  Spaced Key  ", "spaced value"},
    {"inner blanks of a key count", "Options", "SpacedKey", std::nullopt},
    {"an empty value is found, not the default", "Options", "Empty", ""},
    {"a blank value is empty", "Options", "Blanks", ""},
    {"split at the first '='", "Options", "Eq", "a=b"},
    {"no key holds '='", "Options", "Eq=a", std::nullopt},
    {"a ';' line is a comment", "Options", ";ck", std::nullopt},
    {"an indented ';' line is a comment", "Options", ";ik", std::nullopt},
    {"'#' starts no comment", "Options", "#hk", "hash"},
    {"no comment after a value", "Options", "v", "has ;semicolon"},
    {"a line without '=' is no key", "Options", "NoEquals", std::nullopt},
    {"the first duplicate key wins", "Options", "x", "1"},
    {"blanks inside the brackets trimmed", "Padded", "p", "1"},
    {"text after ']' ignored", "Trail", "t", "1"},
    {"an indented header", "Indented", "i", "1"},
    {"the name runs to the last ']'", "a]b", "ab", "1"},
    {"a header without ']' names no section", "NoClose", "nc", std::nullopt},
    {"a header without ']' still ends the section before it", "a]b", "nc", std::nullopt},
    {"the first duplicate section wins", "Options", "w", std::nullopt},
    {"keys before the first header belong to no section", "", "orphan", std::nullopt},
    {"an empty section name", "", "e", "empty name"},
    {"a missing section", "Missing", "ToolbarView", std::nullopt},
};

TEST_F(Profile, LooksUpWholeNamesInAnyCase) {
    writeFile(path, LOOKUP_FILE);
    for (const Lookup& c : lookups) {
        SCOPED_TRACE(c.rule);
        // No value in the file is "DEF", so getting it back proves that the key was not found. A
        // key with an empty value gives "" and can be told from a missing one.
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "DEF", path), c.expected.value_or("DEF"));
    }
}

// The raw text is what follows "v=" in the file; expected is what a reader gets.
struct Decoding {
    std::string_view rule, raw, expected;
};

// Decoding trims blanks first and then takes off one pair of equal quotes. So "x" with blanks
// outside its quotes gives x, while blanks inside the quotes stay. A lone quote is both the first
// and the last character, but it is no pair and stays.
constexpr Decoding decodings[] = {
    {"double quotes stripped", "\"double\"", "double"},
    {"single quotes stripped", "'single'", "single"},
    {"quotes keep blanks", "\" lead and trail \"", " lead and trail "},
    {"trimmed before the quotes are stripped", "  \"x\"  ", "x"},
    {"an opening quote alone stays", "\"open", "\"open"},
    {"a closing quote alone stays", "close\"", "close\""},
    {"mixed quotes stay", "\"mixed'", "\"mixed'"},
    {"a quote not at the end stays", "\"a\"b", "\"a\"b"},
    {"a lone quote stays", "\"", "\""},
    {"one pair only", "\"\"twice\"\"", "\"twice\""},
    {"inner quotes stay", "a \"b\" c", "a \"b\" c"},
    {"empty quotes give an empty value", "\"\"", ""},
};

TEST_F(Profile, DecodesValues) {
    for (const Decoding& c : decodings) {
        SCOPED_TRACE(c.rule);
        // The s suffix makes a std::string, so that the string_view can be appended.
        writeFile(path, "[S]\r\nv="s.append(c.raw).append("\r\n"));
        EXPECT_EQ(GetPrivateProfileString("S", "v", "DEF", path), c.expected);
    }
}

struct FileMark {
    std::string_view rule, text;
};

// Each text must give "found" for key "k" in section "A". The last one holds NUL bytes and needs
// the sv suffix, which takes the length from the literal; without it the text would end at the
// first NUL.
constexpr FileMark fileMarks[] = {
    {"LF line ends", "[A]\nk=found\n"},
    {"CR line ends", "[A]\rk=found\r"},
    {"mixed and empty lines", "[A]\r\n\r\r\n\nk=found\n\r"},
    {"no final line end", "[A]\r\nk=found"},
    {"a final ^Z", "[A]\r\nk=found\r\n\x1A"},
    {"a final ^Z right after the value", "[A]\r\nk=found\x1A"},
    {"a UTF-8 byte-order mark", "\xEF\xBB\xBF[A]\r\nk=found\r\n"},
    {"garbage and NUL bytes", "\xFF\xFE ]]] [[ ===\r\n\0\0\r\n[A]\r\nn\0l=1\r\nk=found\r\n"sv},
};

TEST_F(Profile, ReadsAnyLineEndsAndStrayBytes) {
    for (const FileMark& c : fileMarks) {
        SCOPED_TRACE(c.rule);
        writeFile(path, c.text);
        EXPECT_EQ(GetPrivateProfileString("A", "k", "DEF", path), "found");
    }
    // A line of 1 MiB stands before the key, so a reader with a line buffer of fixed size would
    // lose its place or cut the value.
    writeFile(path, "[A]\r\nlong=" + std::string(1 << 20, 'x') + "\r\nk=found\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "DEF", path), "found");
    EXPECT_EQ(GetPrivateProfileString("A", "long", "DEF", path).size(), std::size_t{1} << 20);
}

// maxChars is the size of a C buffer, terminator included: a size of n keeps n - 1 characters, and
// 0 sets no limit.
struct Cut {
    std::string_view rule, key, def;
    std::size_t maxChars;
    std::string_view expected;
};

// The ten letters of "v" fit a size of 11 and lose one at 10. For "q" the quotes come off before
// the cut: size 4 gives "dou", where cutting first would have left a quote and "do". The default
// is cut the same way, and it loses trailing blanks but not leading ones.
constexpr Cut cuts[] = {
    {"0 cuts nothing", "v", "", 0, "abcdefghij"},
    {"a roomy buffer", "v", "", 64, "abcdefghij"},
    {"just room for the terminator", "v", "", 11, "abcdefghij"},
    {"one short", "v", "", 10, "abcdefghi"},
    {"size 5 keeps 4", "v", "", 5, "abcd"},
    {"size 2 keeps 1", "v", "", 2, "a"},
    {"size 1 keeps nothing", "v", "", 1, ""},
    {"the unquoted text is cut", "q", "", 4, "dou"},
    {"the default is cut too", "missing", "LongDefault", 5, "Long"},
    {"the default loses its trailing blanks", "missing", "DEF \t ", 0, "DEF"},
    {"the default keeps its leading blanks", "missing", "  DEF", 0, "  DEF"},
};

TEST_F(Profile, CutsToTheBufferSize) {
    writeFile(path, "[T]\r\nv=abcdefghij\r\nq=\"double\"\r\n");
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(GetPrivateProfileString("T", c.key, c.def, path, c.maxChars), c.expected);
    }
}

struct Integer {
    std::string_view rule, raw;
    int expected;
};

// Reading stops at the first character that is no digit, so "0x1F" gives 0. Text without digits
// also gives 0; the default is for a value that is missing or empty after decoding. 2147483648 is
// 2^31, one more than an int holds, and wraps to INT_MIN.
constexpr Integer integers[] = {
    {"digits", "99999", 99999},
    {"a negative value after blanks", " -12abc", -12},
    {"a plus sign", "+7", 7},
    {"no digits gives 0, not the default", "abc", 0},
    {"an empty value gives the default", "", 55},
    {"a blank value gives the default", "   ", 55},
    {"empty quotes give the default", "\"\"", 55},
    {"quotes stripped first", "\"5\"", 5},
    {"decimal only", "0x1F", 0},
    {"32-bit wrapping", "2147483648", INT_MIN},
};

TEST_F(Profile, ReadsIntegers) {
    for (const Integer& c : integers) {
        SCOPED_TRACE(c.rule);
        writeFile(path, "[S]\r\nn="s.append(c.raw).append("\r\n"));
        // The file has "[S]" and "n"; asking for "s" and "N" checks that integer lookups ignore
        // case too.
        EXPECT_EQ(GetPrivateProfileInt("s", "N", 55, path), c.expected);
    }
    // The file of the last case is still there, so here just the key is missing; in the next check
    // the whole file is. The default comes back as given, negative or not.
    EXPECT_EQ(GetPrivateProfileInt("S", "missing", -3, path), -3);
    EXPECT_EQ(GetPrivateProfileInt("S", "n", -3, dir.file("missing.ini")), -3);
}

// One write: the file before, the arguments, the file after and the result. No value deletes the
// key, and no key deletes the section, whatever the value. written is the expected return value,
// which is true also for a delete that finds nothing to delete.
struct Edit {
    std::string_view rule, before, section;
    std::optional<std::string_view> key, value;
    std::string_view after;
    bool written = true;
};

// A replaced line keeps its own line end, but a new line ends in CR LF even in a file of LF lines.
// A value is put in quotes where decoding would change it: at blanks on either end or an enclosing
// pair of quotes. Refused are texts that would not read back as the same key or value, such as a
// line break, or a last ^Z, which a reader drops. The byte-order mark case is refused because a
// mark at the start of a file is skipped, which would turn the line behind it into a header.
const Edit edits[] = {
    {"replaces the value and keeps the key's spelling", "[Options]\r\nToolbarView=0\r\n", "Options", "ToolBarView", "1",
     "[Options]\r\nToolbarView=1\r\n"},
    {"finds the key in any case", "[Options]\r\nToolbarView=0\r\n", "OPTIONS", "TOOLBARVIEW", "1",
     "[Options]\r\nToolbarView=1\r\n"},
    {"keeps the blanks before the value and the line's own line end", "[A]\nk = old  \nz=1\n", "A", "k", "new",
     "[A]\nk = new\nz=1\n"},
    {"updates the first of duplicate keys", "[A]\r\nx=1\r\nx=2\r\n", "A", "x", "9", "[A]\r\nx=9\r\nx=2\r\n"},
    {"a new key goes after the last key line, before comments and blanks",
     "[A]\r\na1=1\r\na2=2\r\n\r\n; about B\r\n[B]\r\nb=1\r\n", "A", "NewKey", "3",
     "[A]\r\na1=1\r\na2=2\r\nNewKey=3\r\n\r\n; about B\r\n[B]\r\nb=1\r\n"},
    {"a new key in a section without keys goes after its header", "[A]\r\n; note\r\n[B]\r\n", "A", "k", "v",
     "[A]\r\nk=v\r\n; note\r\n[B]\r\n"},
    {"a new key goes into the first of duplicate sections", "[A]\r\na=1\r\n[a]\r\nb=2\r\n", "A", "b", "3",
     "[A]\r\na=1\r\nb=3\r\n[a]\r\nb=2\r\n"},
    {"a header without ']' ends the section", "[A]\r\na=1\r\n[Broken\r\nb=1\r\n", "A", "c", "3",
     "[A]\r\na=1\r\nc=3\r\n[Broken\r\nb=1\r\n"},
    {"a new key after a last line without line end", "[A]\r\na1=1", "A", "a2", "2", "[A]\r\na1=1\r\na2=2\r\n"},
    {"a new section goes at the end, with no blank line", "[A]\r\na1=1\r\n", "NewSec", "k", "v",
     "[A]\r\na1=1\r\n[NewSec]\r\nk=v\r\n"},
    {"a new section after a last line without line end", "[A]\r\na1=1", "NewSec", "k", "v",
     "[A]\r\na1=1\r\n[NewSec]\r\nk=v\r\n"},
    {"a new section keeps the blank lines before it", "[A]\r\na=1\r\n\r\n\r\n", "N", "k", "v",
     "[A]\r\na=1\r\n\r\n\r\n[N]\r\nk=v\r\n"},
    {"a new section goes before a final ^Z", "[A]\r\na=1\r\n\x1A", "N", "k", "v", "[A]\r\na=1\r\n[N]\r\nk=v\r\n\x1A"},
    {"an empty file", "", "Sec", "k", "v", "[Sec]\r\nk=v\r\n"},
    {"names are written trimmed", "", "  E  ", "  newkey  ", "x", "[E]\r\nnewkey=x\r\n"},
    {"untouched lines keep every byte", "; top\n  [A]  \n\tk1 = v1\n\n[B]\nk2=v2\n", "a", "k3", "v3",
     "; top\n  [A]  \n\tk1 = v1\nk3=v3\r\n\n[B]\nk2=v2\n"},
    {"stray bytes on other lines survive", "[A]\r\n\xFF\0\x01 junk\r\na=1\r\n\0"sv, "A", "a", "2",
     "[A]\r\n\xFF\0\x01 junk\r\na=2\r\n\0"sv},
    {"an empty string keeps the key", "[A]\r\nk=v\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
    {"a value enclosed in quotes is quoted again, so that it reads back whole", "[A]\r\n", "A", "w", "\"quoted\"",
     "[A]\r\nw=\"\"quoted\"\"\r\n"},
    {"blanks at either end are kept in quotes", "[A]\r\nk=v\r\n", "A", "k", "  padded\t",
     "[A]\r\nk=\"  padded\t\"\r\n"},
    {"only blanks are kept in quotes", "", "A", "k", "   ", "[A]\r\nk=\"   \"\r\n"},
    {"a quote at one end only is written as it is", "[A]\r\n", "A", "k", "'open", "[A]\r\nk='open\r\n"},
    {"rewriting the stored quoted form changes nothing", "[A]\r\nk=\" x\"\r\n", "A", "k", " x", "[A]\r\nk=\" x\"\r\n"},
    {"a value ending in ^Z is refused", "[A]\r\nk=v", "A", "k", "x\x1A", "[A]\r\nk=v", false},
    {"a value with a line break is refused", "[A]\r\nk=v\r\n", "A", "k", "line1\r\ninjected=yes", "[A]\r\nk=v\r\n",
     false},
    {"a value with a NUL is refused", "[A]\r\nk=v\r\n", "A", "k", "a\0b"sv, "[A]\r\nk=v\r\n", false},
    {"a key holding '=' is refused", "[A]\r\n", "A", "k=x", "v", "[A]\r\n", false},
    {"a key that would be a comment is refused", "[A]\r\n", "A", ";k", "v", "[A]\r\n", false},
    {"a key that would be a header is refused", "[A]\r\n", "A", "[k]", "v", "[A]\r\n", false},
    {"a blank key is refused", "[A]\r\n", "A", "  ", "v", "[A]\r\n", false},
    {"a blank section is refused", "[A]\r\n", " ", "k", "v", "[A]\r\n", false},
    {"a section with a line break is refused", "", "A]\r\n[B", "k", "v", "", false},

    {"deletes the key line only", "[A]\r\nk1=1\r\nk2=2\r\n[B]\r\nk1=3\r\n", "a", "K1", std::nullopt,
     "[A]\r\nk2=2\r\n[B]\r\nk1=3\r\n"},
    {"deletes only the first duplicate key", "[A]\r\nd=1\r\nd=2\r\n", "A", "d", std::nullopt, "[A]\r\nd=2\r\n"},
    {"deletes a last key without line end", "[A]\r\na=1\r\nb=2", "A", "b", std::nullopt, "[A]\r\na=1\r\n"},
    {"deleting a missing key changes nothing", "[A]\r\na=1\r\n", "A", "zz", std::nullopt, "[A]\r\na=1\r\n"},
    {"deleting a key of a missing section changes nothing", "[A]\r\na=1\r\n", "Z", "a", std::nullopt, "[A]\r\na=1\r\n"},
    {"deletes a section's header and keys, keeping its comments and the next section",
     "[A]\r\n; comment in A\r\na=1\r\n\r\n[B]\r\nb=1\r\n", "A", std::nullopt, std::nullopt,
     "; comment in A\r\n\r\n[B]\r\nb=1\r\n"},
    {"deletes only the first copy of a section", "[A]\r\na=1\r\n[a]\r\nb=2\r\n", "A", std::nullopt, std::nullopt,
     "[a]\r\nb=2\r\n"},
    {"deletes the last section, keeping a final ^Z", "[A]\r\na=1\r\n[B]\r\nb=1\x1A", "B", std::nullopt, std::nullopt,
     "[A]\r\na=1\r\n\x1A"},
    {"a missing key deletes the section whatever the value", "[A]\r\na=1\r\n[B]\r\n", "A", std::nullopt, "x",
     "[B]\r\n"},
    {"a delete that would bring a byte-order mark to the start is refused", "[A]\r\na=1\r\n\xEF\xBB\xBF[B]\r\nb=2\r\n",
     "A", std::nullopt, std::nullopt, "[A]\r\na=1\r\n\xEF\xBB\xBF[B]\r\nb=2\r\n", false},
    {"a delete keeps a byte-order mark that was at the start", "\xEF\xBB\xBF[A]\r\na=1\r\n[B]\r\n", "A", std::nullopt,
     std::nullopt, "\xEF\xBB\xBF[B]\r\n"},
    {"deleting a missing section changes nothing", "[A]\r\na=1\r\n", "Z", std::nullopt, std::nullopt, "[A]\r\na=1\r\n"},
};

TEST_F(Profile, WritesAndDeletesInPlace) {
    for (const Edit& c : edits) {
        SCOPED_TRACE(c.rule);
        writeFile(path, c.before);
        // Both checks are needed: a refused write must return false and also leave the bytes as
        // they were.
        EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, path), c.written);
        EXPECT_EQ(readFile(path), c.after);
    }
}

// Whatever a write accepts reads back exactly, in a new key, an existing one and a last line.
TEST_F(Profile, AcceptedValuesReadBackExactly) {
    // Texts that the file format could take for something else: blanks and quotes that decoding
    // strips, a comment, a header, a second '=', a byte-order mark and a ^Z that is not at the
    // end.
    const std::string_view values[] = {
        " lead", "trail ", "\tboth\t",         "\"q\"",    "'s'",    "\"",   "\"\"", "a\"b\"", "x=y", ";c",
        "[h]",   "",       "\xEF\xBB\xBFmark", "\x1A mid", "\"  \"", "' x '"};
    // In turn no section at all, an existing key, and an existing key on a last line without line
    // end.
    for (std::string_view before : {"", "[A]\r\nk=old\r\n", "[A]\r\nk=old"}) {
        for (std::string_view value : values) {
            // PrintToString shows control bytes as escapes, so that a failing value can be read in
            // the output.
            SCOPED_TRACE(testing::Message()
                         << "before " << testing::PrintToString(before) << ", value " << testing::PrintToString(value));
            writeFile(path, before);
            ASSERT_TRUE(WritePrivateProfileString("A", "k", value, path));
            // With "DEF" as the default, an empty value that was lost shows up as a failure.
            EXPECT_EQ(GetPrivateProfileString("A", "k", "DEF", path), value);
        }
    }
}

TEST_F(Profile, KeepsLongLinesOnWrite) {
    // The comment line is 1 MiB long and has to be copied whole, although the edit is on the line
    // after it.
    const std::string longLine = "; " + std::string(1 << 20, '#') + "\r\n";
    writeFile(path, "[A]\r\n" + longLine + "a=1");
    ASSERT_TRUE(WritePrivateProfileString("A", "a", "2", path));
    // The edited last line had no line end and gets none.
    EXPECT_EQ(readFile(path), "[A]\r\n" + longLine + "a=2");
}

TEST_F(Profile, CreatesOnlyWhatAWriteNeeds) {
    EXPECT_EQ(GetPrivateProfileString("Sec", "k", "DEF", path), "DEF");
    // Deleting from a missing file counts as done, for a key and for a section, and must not
    // create the file.
    EXPECT_TRUE(WritePrivateProfileString("Sec", "k", std::nullopt, path));
    EXPECT_TRUE(WritePrivateProfileString("Sec", std::nullopt, std::nullopt, path));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a delete created the file";

    EXPECT_TRUE(WritePrivateProfileString("Sec", "k", "v", path));
    EXPECT_EQ(readFile(path), "[Sec]\r\nk=v\r\n");

    const std::string inMissingFolder = dir.file("missing/marquill.ini");
    // A write may create the file but not the folder it belongs in.
    EXPECT_FALSE(WritePrivateProfileString("Sec", "k", "v", inMissingFolder));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    // The lock file next to the settings stays after a write, so exactly these two names are
    // expected. A set is used because a folder is listed in no fixed order.
    EXPECT_EQ(names, (std::set<std::string>{"marquill.ini", "marquill.ini.lock"})) << "a temporary file was left";
}

TEST_F(Profile, LeavesTheFileAloneWhenNothingChanges) {
    writeFile(path, "[A]\r\nk=v\r\n");
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // The names differ in case and the value is the same, so there is nothing to write. Together
    // with the delete of a missing key this covers both ways to change nothing.
    EXPECT_TRUE(WritePrivateProfileString("a", "K", "v", path));
    EXPECT_TRUE(WritePrivateProfileString("A", "missing", std::nullopt, path));
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // A new file moved into the old one's place would have another inode number.
    EXPECT_EQ(before.st_ino, after.st_ino) << "the file was replaced";
}

TEST_F(Profile, KeepsTheFilePermissions) {
    writeFile(path, "[A]\r\nk=v\r\n");
    // Set with chmod because the mode given to a new file is reduced by the umask. A write that
    // puts a new file in place has to carry this mode over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "w", path));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type, which st_mode also holds.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(Profile, WritesThroughASymbolicLink) {
    std::filesystem::create_directory(dir.path() / "real");
    writeFile(dir.file("real/settings.ini"), "[A]\r\nk=v\r\n");
    // The target is relative to the folder of the link, so it leads to the file written just
    // above.
    std::filesystem::create_symlink("real/settings.ini", path);
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "w", path));
    EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the link was replaced by a plain file";
    // The new value must be in the file that the link names, and a read through the link must find
    // it there.
    EXPECT_EQ(readFile(dir.file("real/settings.ini")), "[A]\r\nk=w\r\n");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", path), "w");
}

// A FIFO in the settings file's place reads as a missing file and is never opened for writing.
TEST_F(Profile, AFifoIsNoSettingsFile) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // Opening a FIFO can block until someone opens the other end. The calls run in a child so that
    // a hang there does not stop the test program.
    const auto outcome = testing_support::runInChild([&] {
        return GetPrivateProfileString("A", "k", "DEF", path) == "DEF" &&
                       !WritePrivateProfileString("A", "k", "v", path)
                   ? 0
                   : 1;
    });
    EXPECT_EQ(outcome, 0) << "hung or read the FIFO";
    // Still a FIFO, so the refused write did not put a plain file in its place.
    EXPECT_TRUE(S_ISFIFO(testing_support::statusOf(path).st_mode));
}

// A folder reads like a missing file, while a write to it fails and leaves it there.
TEST_F(Profile, FailsOnAFolderInTheFilesPlace) {
    std::filesystem::create_directory(path);
    EXPECT_EQ(GetPrivateProfileString("A", "k", "DEF", path), "DEF");
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", path));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Each child writes its own keys into one section while the parent keeps reading a key that was
// there before: no write may be lost, and no reader may see a half-written file.
TEST_F(Profile, TwoProcessesWritingAtOnceLoseNothing) {
    // Each child makes this many writes, enough for the two to overlap with each other and with
    // the parent's reads.
    constexpr int WRITES = 150;
    writeFile(path, "[S]\r\nseed=1\r\n");
    std::vector<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it never returns into the test and does not remove
        // the folder that the parent and the other child still use.
        if (child == 0) {
            bool ok = true;
            for (int i = 0; i < WRITES; ++i) {
                const std::string number = std::to_string(i);
                // The write stands before "&& ok" so that it is made even after an earlier one
                // failed. The prefix keeps the keys of the two children apart: a0 to a149 and b0
                // to b149.
                ok = WritePrivateProfileString("S", prefix + number, number, path) && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    int badReads = 0;
    for (std::size_t running = children.size(); running > 0;) {
        // The comparison adds 1 for each read that did not find the seed, as would happen with an
        // empty or half-written file.
        badReads += GetPrivateProfileString("S", "seed", "", path) != "1";
        for (pid_t& child : children) {
            int status = 0;
            // 0 marks a child already collected; it has to be skipped, because waitpid takes 0 to
            // mean any child of the process group. WNOHANG returns at once while the child runs,
            // so the reading goes on.
            if (child == 0 || ::waitpid(child, &status, WNOHANG) != child) continue;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
            child = 0;
            --running;
        }
    }
    EXPECT_EQ(badReads, 0);

    const std::string bytes = readFile(path);
    // New keys go after the last key of the section, so the seed stays the first line under the
    // header.
    ASSERT_TRUE(bytes.starts_with("[S]\r\nseed=1\r\n"));
    // The loop below depends on this: without a final line end, find would return npos, and npos +
    // 2 wraps round to 1, so the loop would never end.
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    // The order in which the children's lines mix differs from run to run, so the lines are
    // compared as a set.
    std::set<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.insert(bytes.substr(at, end - at));
        at = end + 2;
    }
    std::set<std::string> expected{"[S]", "seed=1"};
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < WRITES; ++i) expected.insert(prefix + std::to_string(i) + "=" + std::to_string(i));
    EXPECT_EQ(lines, expected);
    // The set hides a line written twice; counting line ends catches it. Expected are the header,
    // the seed and 2 * 150 keys, 302 in all.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2 + 2 * WRITES);
}

// A burst of reads while nothing writes the file reads it once; every write, by another editor or
// in place with the same size, is seen by the very next read, however soon it follows.
TEST_F(Profile, ABurstOfReadsReadsTheFileOnceAndSeesEveryWrite) {
    // More than 1 MiB of other content, so that reading the whole file again stands out in the
    // count of bytes.
    const std::string filler = "[Other]\r\n" + std::string(1 << 20, 'x') + "\r\n";
    writeFile(path, filler + "[S]\r\nkey=aaaa\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));   // the file is settled
    // This read may fetch the file; the count starts after it and covers just the twenty that
    // follow.
    ASSERT_EQ(GetPrivateProfileString("S", "key", "", path), "aaaa");
    const long long before = bytesReadSoFar();
    if (before < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    for (int i = 0; i < 20; ++i) ASSERT_EQ(GetPrivateProfileString("S", "key", "", path), "aaaa");
    // The limit is below the size of the file, so one more full read in the whole burst would
    // fail. It is not 0 because small reads, such as the one of the counter itself, may count too.
    EXPECT_LT(bytesReadSoFar() - before, 1 << 20) << "the burst read the file again";

    struct Writer {
        std::string_view rule;
        bool settleFirst;   // the file is left alone a moment before the read that precedes the write
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // the path and text as arguments.
        void (*write)(const std::string& path, const std::string& text);
    };
    // The cases leave fewer and fewer signs of a change. The first puts a new file in place; the
    // second keeps the file and its size, so the time is what differs; in the third the write
    // follows so soon that even the time may be the same.
    const Writer writers[] = {
        {"another editor's write, a new file", true,
         [](const std::string& p, const std::string& text) {
             // Runs in another process, so that nothing this process remembers about the file can
             // be updated by the write itself.
             EXPECT_EQ(testing_support::runInChild([&] { return base::ReplaceFile(p, text) ? 0 : 1; }), 0);
         }},
        {"a write in place of the same size", true,
         [](const std::string& p, const std::string& text) { writeFile(p, text); }},
        {"a write in place at once after the read", false,
         [](const std::string& p, const std::string& text) { writeFile(p, text); }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.rule);
        writeFile(path, filler + "[S]\r\nkey=aaaa\r\n");
        if (w.settleFirst) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Makes sure the old content has been read before the write; "bbbb" has the same length as
        // "aaaa", so the size tells nothing.
        ASSERT_EQ(GetPrivateProfileString("S", "key", "", path), "aaaa");
        w.write(path, filler + "[S]\r\nkey=bbbb\r\n");
        EXPECT_EQ(GetPrivateProfileString("S", "key", "", path), "bbbb");
        // A key that is not there must still give the default right after a change.
        EXPECT_EQ(GetPrivateProfileInt("S", "missing", 7, path), 7);
    }
}

}   // namespace
