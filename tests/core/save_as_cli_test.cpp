// "marquill --save-as FORM INPUT OUTPUT" run as a user runs it: no window, no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/conversions.h"
#include "tests/core/child_process.h"
#include "tests/core/harness.h"

using testing_support::ChildOptions;
using testing_support::ChildResult;
using testing_support::readFile;
using testing_support::runChild;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Runs marquill in the folder with no display in its environment.
ChildResult saveAs(const TempDir& folder, const std::vector<std::string>& arguments, long fileSizeLimit = -1,
                   long memoryLimit = -1) {
    std::vector<std::string> argv{MARQUILL_PROGRAM, "--save-as"};
    // The arguments go through unchecked, which lets a test pass too few, too many or an unknown
    // form.
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildOptions options;
    // Names are taken from this folder, so the tests can give short ones and the messages repeat
    // them, as in "Could not read file missing.htm!".
    options.workingFolder = folder.path().string();
    // HOME leads into the test's folder, so the run neither reads nor changes settings in the home
    // of whoever runs the tests.
    options.environment = {"PATH=/usr/bin:/bin", "HOME=" + folder.path().string()};
    // The default of -1, here and for the memory, means no limit.
    options.fileSizeLimit = fileSizeLimit;
    options.memoryLimit = memoryLimit;
    return runChild(argv, options);
}

}   // namespace

TEST(SaveAsCommandLine, EachFormWritesWhatSaveAsWrites) {
    const std::string file = "<P>\"#\" $x @y 50% it's\n<B>b</B>\r\nend";   // LF line ends repaired as on opening
    // The text the editor would hold: the same page with its first line end, a bare LF in the
    // file, turned into CR LF like the second.
    const std::string page = "<P>\"#\" $x @y 50% it's\r\n<B>b</B>\r\nend";
    const std::pair<const char*, int> forms[] = {
        {"html", document::FILTER_HTML}, {"text", document::FILTER_WITHOUT_HTML}, {"unix", document::FILTER_UNIX},
        {"c", document::FILTER_C},       {"perl", document::FILTER_PERL},         {"js", document::FILTER_JAVASCRIPT},
    };
    for (const auto& [form, filter] : forms) {
        SCOPED_TRACE(form);
        TempDir dir;
        writeFile(dir.file("page.htm"), file);
        const ChildResult run = saveAs(dir, {form, "page.htm", "out"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, "");
        // The expected bytes come from the conversion itself, applied to the repaired text. This
        // checks that the command picks the right form and repairs the line ends; a literal result
        // for one form follows below.
        EXPECT_EQ(readFile(dir.file("out")), document::ConvertForSaveAs(filter, page).value());
        // The conversion reads its input and must not write the repaired line ends back into it.
        EXPECT_EQ(readFile(dir.file("page.htm")), file);
    }
    TempDir dir;
    writeFile(dir.file("page.htm"), file);
    ASSERT_EQ(saveAs(dir, {"text", "page.htm", "page.txt"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.file("page.txt")), "\"#\" $x @y 50% it's\r\nb\r\nend");
}

// A conversion is no editor: the editor's size limit does not hold for it, only the largest page
// and the memory there is, each refused with a message naming the file and its size.
TEST(SaveAsCommandLine, PagesOfAnySize) {
    TempDir dir;
    // Every character is a double quote, which a C string has to escape, so the output grows well
    // beyond the input.
    writeFile(dir.file("big.htm"), std::string(32000, '"'));
    const ChildResult big = saveAs(dir, {"c", "big.htm", "big.c"});
    EXPECT_EQ(big.exitCode, 0);
    EXPECT_EQ(readFile(dir.file("big.c")), document::SaveAsProgram(std::string(32000, '"'), document::FORM_C));

    // Files that take no room on the disk: holes read as zero bytes.
    writeFile(dir.file("huge.htm"), "");
    // 2 147 483 649 bytes, two more than the largest page of 2 147 483 647, so the refusal comes
    // from the size alone.
    std::filesystem::resize_file(dir.file("huge.htm"), (1ULL << 31) + 1);
    const ChildResult huge = saveAs(dir, {"unix", "huge.htm", "huge.out"});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_EQ(huge.err,
              "The file huge.htm (2 147 483 649 bytes) is too large to open. The editor holds pages of up to "
              "2 147 483 647 bytes.\nCould not read file huge.htm!\n");
    // The input is refused before the output is touched, so not even an empty file appears.
    EXPECT_FALSE(std::filesystem::exists(dir.file("huge.out")));
}

#if !defined(__SANITIZE_ADDRESS__)   // the sanitizer's own mappings need more address space than the limit
TEST(SaveAsCommandLine, APageThatDoesNotFitInMemory) {
    TempDir dir;
    writeFile(dir.file("wide.htm"), "");
    // 1 073 741 824 bytes is below the largest page, so the size check lets it pass. The limit of
    // 768 MiB, or 805 306 368 bytes, is what cannot hold it.
    std::filesystem::resize_file(dir.file("wide.htm"), 1L << 30);
    const ChildResult wide = saveAs(dir, {"html", "wide.htm", "wide.out"}, -1, 768L << 20);
    EXPECT_EQ(wide.exitCode, 1);
    EXPECT_EQ(wide.err,
              "There is not enough memory to open the file wide.htm (1 073 741 824 bytes).\nCould not read file "
              "wide.htm!\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("wide.out")));
}
#endif

TEST(SaveAsCommandLine, ReadAndWriteFailures) {
    struct Case {
        const char* rule;
        std::string input, output, err;
    };
    const Case cases[] = {
        {"a missing input", "missing.htm", "out.c", "Could not read file missing.htm!\n"},
        {"a folder as input", "folder", "out.c", "Could not read file folder!\n"},
        {"a folder in the output's place", "page.htm", "folder", "Could not write file folder\nIs a directory\n"},
        {"an output in a missing folder", "page.htm", "nowhere/out.c",
         "Could not write file nowhere/out.c\nNo such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir dir;
        writeFile(dir.file("page.htm"), "<P>page");
        // Every row gets a good page and a folder with a file in it, so only the name that the row
        // puts in the wrong place can fail.
        std::filesystem::create_directory(dir.file("folder"));
        writeFile(dir.file("folder/inside"), "kept");
        const ChildResult run = saveAs(dir, {"c", c.input, c.output});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        // The first two rows name this output and fail on reading, so nothing may have been made
        // for it.
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.c")));
        EXPECT_EQ(readFile(dir.file("folder/inside")), "kept");
    }
}

TEST(SaveAsCommandLine, AFailedWriteLeavesTheExistingFileAsItWas) {
    TempDir dir;
    writeFile(dir.file("page.htm"), "<P>page");
    writeFile(dir.file("page.pl"), "old script");
    // The script for this page is longer than 64 bytes, so the write fails before it is complete.
    const ChildResult run = saveAs(dir, {"perl", "page.htm", "page.pl"}, 64);   // the disk is full after 64 bytes
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Could not write file page.pl\nFile too large\n");
    EXPECT_EQ(readFile(dir.file("page.pl")), "old script");
    // The two entries are page.htm and page.pl; the empty braces are the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);   // no temporary left
}

TEST(SaveAsCommandLine, WrongArgumentsShowTheUsage) {
    // No arguments, one too few, a form that does not exist, and one too many.
    const std::vector<std::string> cases[] = {
        {}, {"c", "page.htm"}, {"pdf", "page.htm", "out"}, {"c", "page.htm", "out", "more"}};
    for (const std::vector<std::string>& arguments : cases) {
        TempDir dir;
        writeFile(dir.file("page.htm"), "<P>page");
        const ChildResult run = saveAs(dir, arguments);
        // Wrong arguments give 2, apart from the 1 of a file that cannot be read or written, so a
        // script can tell them apart.
        EXPECT_EQ(run.exitCode, 2);
        // Searching backwards from position 0 finds the line only at the very start, and leaves
        // the text after it free.
        EXPECT_EQ(run.err.rfind("Usage: marquill --save-as FORM INPUT OUTPUT\n", 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
    }
}

TEST(SaveAsCommandLine, HtmlKeepsTheLfLineEndsOfAnLfPage) {
    TempDir dir;
    // Every line end is a bare LF, so the page counts as an LF page and the html form gives the
    // same bytes back.
    writeFile(dir.file("page.htm"), "<P>a</P>\nb\n");
    ASSERT_EQ(saveAs(dir, {"html", "page.htm", "out.htm"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.file("out.htm")), "<P>a</P>\nb\n");
    ASSERT_EQ(saveAs(dir, {"text", "page.htm", "out.txt"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.file("out.txt")), "a\r\nb\r\n");   // the conversions work on the editor's text
}
