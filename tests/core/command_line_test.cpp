// The command lines of both programs: what the editor's words ask for, the version, unknown options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"
#include "tests/core/child_process.h"

using shell::ProgramRequest;
using testing_support::ChildResult;
using testing_support::runChild;

TEST(CommandLine, WordsAndOptions) {
    using Kind = ProgramRequest::Kind;
    struct Case {
        const char* rule;
        std::vector<std::string> words;
        Kind kind;
        std::string file;
    };
    // The first "--" is dropped and whatever follows it is a word, so "a -- --help" names the file
    // "a --help", while "page.htm --help" asks for help. The file stays empty for every kind but
    // Edit.
    const Case cases[] = {
        {"no words: an untitled page", {}, Kind::Edit, ""},
        {"words are one path joined by blanks", {"my", "page.htm"}, Kind::Edit, "my page.htm"},
        {"a single dash is a name", {"-", "-x.htm"}, Kind::Edit, "- -x.htm"},
        {"-- ends the options", {"--", "--notes.htm"}, Kind::Edit, "--notes.htm"},
        {"-- after a word", {"a", "--", "--help"}, Kind::Edit, "a --help"},
        {"-- alone", {"--"}, Kind::Edit, ""},
        {"--help anywhere before --", {"page.htm", "--help"}, Kind::Help, ""},
        {"--version", {"--version"}, Kind::Version, ""},
        {"an unknown option", {"page.htm", "--bogus"}, Kind::UnknownOption, ""},
        {"--save-as counts only first", {"page.htm", "--save-as"}, Kind::UnknownOption, ""},
        {"a prefix of an option is unknown", {"--vers"}, Kind::UnknownOption, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const ProgramRequest request = shell::ParseArguments(c.words);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.file, c.file);
    }
    // After a leading --save-as the remaining words are handed on in order and unjudged, so "--in"
    // is not refused as an unknown option.
    const ProgramRequest saveAs = shell::ParseArguments({"--save-as", "html", "--in", "out"});
    EXPECT_EQ(saveAs.kind, Kind::SaveAs);
    EXPECT_EQ(saveAs.saveAsWords, (std::vector<std::string>{"html", "--in", "out"}));
    // The option is kept as it was typed, with its "=1", and not cut at the '='.
    EXPECT_EQ(shell::ParseArguments({"--bogus=1"}).option, "--bogus=1");
}

// Runs the built programs themselves, so that exit codes and the choice between standard output
// and standard error are tested along with the words.
TEST(CommandLine, BothProgramsAnswerVersionAndRefuseUnknownOptions) {
    struct Case {
        const char* program;
        const char* name;
        // Only the beginning of the error text is compared, so the usage may go on after it
        // without breaking the test.
        std::string usageStart;
    };
    // The editor names the option it refuses before its usage; pagesnip starts with the usage at
    // once.
    const Case cases[] = {
        {MARQUILL_PROGRAM, "marquill", "marquill: unknown option --bogus\nUsage: marquill [--] [FILE]\n"},
        {PAGESNIP_PROGRAM, "pagesnip", "Usage: pagesnip <InputFile> [size of split]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildResult version = runChild({c.program, "--version"});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, std::string(c.name) + " 2.2\n");
        EXPECT_EQ(version.err, "");
        // The file name after the unknown option does not rescue the call: it ends with 2 and
        // writes to standard error.
        const ChildResult unknown = runChild({c.program, "--bogus", "page.htm"});
        EXPECT_EQ(unknown.exitCode, 2);
        EXPECT_EQ(unknown.err.substr(0, c.usageStart.size()), c.usageStart);
        // Usage that was asked for is an answer and goes to standard output with exit code 0.
        const ChildResult help = runChild({c.program, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_NE(help.out.find("Usage: "), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
}
