// A file's line ends from opening to saving: LF files go back with LF, everything else as the
// editor holds it, and the status bar says which from the moment the file is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/commands.h"
#include "tests/core/harness.h"

using platform::FileDialogResult;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

constexpr int ENTER = -1;   // types "x" and Enter in place of a command

struct Case {
    const char* rule;
    std::string file;       // on disk before opening
    std::string selected;   // what the edit selects before the command, empty: the caret at 0
    int command;            // 0: type at the caret what the user types, "x" or "x" and Enter
    std::string held;       // the editor's text after the edit
    std::string saved;      // the file after Save
    const char* status;     // the line ends the status bar shows
};

const Case cases[] = {
    {"LF only goes back with LF", "a\nb\n", "", 0, "xa\r\nb\r\n", "xa\nb\n", "LF"},
    {"a first byte LF counts as a lone LF", "\nb", "", 0, "x\r\nb", "x\nb", "LF"},
    {"CR LF stays CR LF", "a\r\nb", "", 0, "xa\r\nb", "xa\r\nb", "CR LF"},
    {"mixed is written with CR LF throughout", "a\nb\r\nc", "", 0, "xa\r\nb\r\nc", "xa\r\nb\r\nc", "CR LF"},
    {"a lone CR makes the file not all LF", "a\rb\nc", "", 0, "xa\rb\r\nc", "xa\rb\r\nc", "CR LF"},
    {"an empty file is written as a new page", "", "", ENTER, "x\r\n", "x\r\n", "CR LF"},
    {"a file without line ends likewise", "one line", "", ENTER, "x\r\none line", "x\r\none line", "CR LF"},
    {"an LF page that gains a title keeps its LF", "Home\nx", "Home", base::CMD_HEADING_TITLE,
     "<TITLE>Home</TITLE>\n<H1>Home</H1>\n\r\nx", "<TITLE>Home</TITLE>\n<H1>Home</H1>\n\nx", "LF"},
    {"a CR LF page keeps the title's bare LFs", "Home\r\nx", "Home", base::CMD_HEADING_TITLE,
     "<TITLE>Home</TITLE>\n<H1>Home</H1>\n\r\nx", "<TITLE>Home</TITLE>\n<H1>Home</H1>\n\r\nx", "CR LF"},
};

}   // namespace

TEST(LineEnds, KeptFromOpeningToSaving) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        const std::string page = files.file("page.htm");
        writeFile(page, c.file);
        Harness h("", "", page);
        EXPECT_EQ(h.window.statusLine.lineEnds, c.status) << "as soon as the file is open";
        const std::size_t at = h.text().find(c.selected);
        h.edit().setSelection(static_cast<int>(at), static_cast<int>(at + c.selected.size()));
        if (c.command > 0)
            h.command(c.command);
        else
            h.edit().type(c.command == ENTER ? "x\r\n" : "x");
        EXPECT_EQ(h.text(), c.held);
        ASSERT_EQ(h.command(base::CMD_SAVE), 1);
        EXPECT_EQ(readFile(page), c.saved);
        EXPECT_EQ(h.window.statusLine.lineEnds, c.status);
    }
}

TEST(LineEnds, SaveAsKeepsThemForThePageAndNotForConversions) {
    struct Row {
        int filter;
        const char* written;
    };
    const Row rows[] = {
        {1, "<B>a</B>\nb\n"},   // HTML: the page with its own line ends
        {7, "<B>a</B>\nb\n"},   // All Files: the page likewise
        {2, "a\r\nb\r\n"},      // Without HTML works on the editor's text, as always
        {3, "<B>a</B>\nb\n"},   // UNIX Format drops every CR anyway
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.filter);
        TempDir files;
        writeFile(files.file("page.htm"), "<B>a</B>\nb\n");
        Harness h("", "", files.file("page.htm"));
        h.platform.fileAnswers = {FileDialogResult{true, files.file("out"), r.filter}};
        ASSERT_EQ(h.command(base::CMD_SAVE_AS), 1);
        EXPECT_EQ(readFile(files.file("out")), r.written);
    }
}

TEST(LineEnds, ANewPageAfterAnLfFileIsWrittenWithCrLf) {
    TempDir files;
    writeFile(files.file("lf.htm"), "a\nb");
    Harness h("", "", files.file("lf.htm"));
    std::filesystem::create_directory(h.dir.file("template"));
    writeFile(h.dir.file("template/initial.htm"), "<HTML>\n</HTML>");   // a template with LF line ends
    h.platform.fileAnswers = {FileDialogResult{true, h.dir.file("template/initial.htm"), 1},
                              FileDialogResult{true, files.file("new.htm"), 1}};
    h.command(base::CMD_NEW_DOCUMENT);
    EXPECT_EQ(h.window.statusLine.lineEnds, "CR LF");
    ASSERT_EQ(h.command(base::CMD_SAVE), 1);   // untitled: Save As
    EXPECT_EQ(readFile(files.file("new.htm")), "<HTML>\r\n</HTML>");
}
