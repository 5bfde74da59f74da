// pagesnip's failures: wrong argument counts, inputs it cannot read, pieces it cannot write.
#include "run_pagesnip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Compared whole with standard error, so tabs and line ends count too.
const std::string usage =
    "Usage: pagesnip <InputFile> [size of split]\n"
    "\t<InputFile> is the single html file.\n"
    "\t[size of split] defines the Kb to split file 8Kb as default.\n";

// The path appears as typed or as derived from it, without the temporary folder: PAGE2.htm, not
// its full path.
std::string cannotOpen(const std::string& path) { return "Cannot open " + path + " for some strange reason, sorry"; }

TEST(PagesnipFailures, WrongArgumentCountShowsUsage) {
    // The program's own name is not among these, so the counts tried are 0, 3 and 4, on either
    // side of the accepted 1 and 2.
    const std::vector<std::vector<std::string>> commandLines{
        {}, {"PAGE.HTM", "8", "extra"}, {"PAGE.HTM", "8", "extra", "more"}};
    for (const auto& arguments : commandLines) {
        SCOPED_TRACE(arguments.size());
        TempFolder folder;
        writeFile(folder.path() / "PAGE.HTM", "<p>");

        const RunResult run = runPagesnip(folder.path(), arguments);

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, usage);
        EXPECT_EQ(run.out, banner());
        // PAGE.HTM alone is left, so no piece was written before the arguments were refused.
        EXPECT_EQ(filesIn(folder.path()).size(), 1u);
    }
}

TEST(PagesnipFailures, UnreadableInputNamesIt) {
    struct Case {
        std::string rule, input;
    };
    const Case cases[] = {
        {"a missing input", "missing.htm"},
        {"an input in a missing folder", "nowhere/page.htm"},
        {"an input that is a folder", "folder.htm"},
        {"an empty path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempFolder folder;
        fs::create_directory(folder.path() / "folder.htm");

        const RunResult run = runPagesnip(folder.path(), {c.input});

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, cannotOpen(c.input));
        EXPECT_EQ(run.out, banner());
        // filesIn leaves folders out, so folder.htm itself does not count here.
        EXPECT_TRUE(filesIn(folder.path()).empty());
    }
}

// Each obstacle stands in the place of piece 2; piece 1 is written and stays.
TEST(PagesnipFailures, PieceThatCannotBeWrittenStopsTheRun) {
    struct Case {
        std::string rule;
        // Called after the input is written, since a hard link needs an existing file, and before
        // the run. The lambdas capture nothing, which lets them convert to this pointer type.
        void (*place)(const fs::path& piece, const fs::path& input);
        bool opens;   // the piece is created, and listed, before its writes fail
        long fileSizeLimit = -1;
    };
    const Case cases[] = {
        {"a folder of the piece's name", [](const fs::path& piece, const fs::path&) { fs::create_directory(piece); },
         false},
        {"a link from the piece's name to the input, which must not be replaced",
         [](const fs::path& piece, const fs::path& input) { fs::create_symlink(input.filename(), piece); }, false},
        {"a hard link from the piece's name to the input",
         [](const fs::path& piece, const fs::path& input) { fs::create_hard_link(input, piece); }, false},
        {"a link from the piece's name to another file, which must not be written through",
         [](const fs::path& piece, const fs::path&) {
             writeFile(piece.parent_path() / "victim.txt", "victim");
             fs::create_symlink("victim.txt", piece);
         },
         false},
        {"a FIFO of the piece's name", [](const fs::path& piece, const fs::path&) { mkfifo(piece.c_str(), 0644); },
         false},
        {"a piece whose writes fail (disk full): piece 2 holds only line ends, twice its size on disk",
         [](const fs::path&, const fs::path&) {}, true, 12000},
    };
    // Piece 1 holds the HTML text, piece 2 only line ends, so that piece 2 alone passes the size limit.
    const std::string text = htmlText(8192) + std::string(11808, '\n');
    // The 20000 characters would make pieces of 8192, 8192 and 3616. Piece 2 is 8192 line ends, so
    // 16384 bytes with their CRs, past the limit of 12000; piece 1 gains one CR per line and stays
    // under 8400.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempFolder folder;
        const fs::path input = folder.path() / "PAGE.txt";
        writeFile(input, text);
        c.place(folder.path() / "PAGE2.htm", input);

        const RunResult run = runPagesnip(folder.path(), {"PAGE.txt"}, c.fileSizeLimit);

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, cannotOpen("PAGE2.htm"));
        // Only one case makes this file. Its unchanged bytes show that the link was not followed
        // for writing.
        if (fs::exists(folder.path() / "victim.txt")) {
            EXPECT_EQ(readFile(folder.path() / "victim.txt"), "victim");
        }
        // The banner ends the output even after a failure.
        EXPECT_EQ(run.out, "Splitting PAGE.txt into :\n\tPAGE1.htm \n"s + (c.opens ? "\tPAGE2.htm \n" : "") + banner());
        // Two cases tie PAGE2.htm to the input, so writing through either link would show here.
        EXPECT_EQ(readFile(input), text);
        EXPECT_EQ(readFile(folder.path() / "PAGE1.htm"), crlf(text.substr(0, 8192)));
        // A third piece was due, so its absence shows that the run stopped at piece 2.
        EXPECT_FALSE(fs::exists(folder.path() / "PAGE3.htm"));
    }
}

}   // namespace
