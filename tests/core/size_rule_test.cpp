// The size rule of pages: every reader, with the LargePages option off and on.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>

#include "base/app_state.h"
#include "base/commands.h"
#include "document/save_as_command.h"
#include "platform/headless/memory_edit.h"
#include "platform/message_params.h"
#include "platform/messages.h"
#include "resources/find_templates.h"
#include "tests/core/harness.h"

using namespace platform;
using testing_support::Harness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

const std::string SIZE_MESSAGE =
    "I am sorry but I am too small to open files bigger than 32k. Please use pagesnip (supplied) to cut up this file.";
const std::string OUT_OF_SPACE = "Edit control out of space. Please use pagesnip to split your file.";

// With the option off, 31999 is taken by every reader and 32000 is refused by those that load a
// file into the window. At 64001 pasting and Select All fail too, and 3,000,000 is far past all
// classic limits. Row::classic follows this order.
constexpr std::array<std::size_t, 4> SIZES{31999, 32000, 64001, 3'000'000};

// What a reader did with a page of the file's size: whether the whole page went through.
using Reader = std::function<bool(Harness&, const std::string& file, std::size_t size)>;

// Compares the whole text, so a page cut short counts as not taken, just like one that was
// refused.
bool holdsPage(Harness& h, std::size_t size) { return h.text() == std::string(size, 'x'); }

void drop(Harness& h, const std::string& file, bool ctrl) {
    const DroppedFiles dropped{{file}, ctrl};
    h.send(WM_DROPFILES, PackDroppedFiles(dropped));
}

// One reader and what it should do at each size. run performs the action in a fresh Harness and
// reports only whether the whole page went through; the test compares that with classic and checks
// the messages itself.
struct Row {
    const char* reader;
    bool onCommandLine;   // the file is named on the command line when the window starts
    Reader run;
    std::array<bool, 4> classic;   // taken at each size with the option off; on, every size is
    // Null means that falling short is silent: no message may appear even when run returns false.
    const std::string* refusal;    // the message a refusal shows first
};

const Row ROWS[] = {
    {"the file named on the command line",
     true,
     [](Harness& h, const std::string&, std::size_t size) { return holdsPage(h, size); },
     {true, false, false, false},
     &SIZE_MESSAGE},
    {"Open",
     false,
     [](Harness& h, const std::string& file, std::size_t size) {
         // The answer has to be in place before the command, which asks for the file while it
         // runs.
         h.platform.fileAnswers = {{true, file, 1}};
         h.command(base::CMD_OPEN);
         return holdsPage(h, size);
     },
     {true, false, false, false},
     &SIZE_MESSAGE},
    {"Insert File",
     false,
     [](Harness& h, const std::string& file, std::size_t size) {
         h.platform.fileAnswers = {{true, file, 3}};
         h.command(base::CMD_INSERT_FILE);
         return holdsPage(h, size);
     },
     {true, false, false, false},
     &SIZE_MESSAGE},
    {"a dropped file",
     false,
     [](Harness& h, const std::string& file, std::size_t size) {
         drop(h, file, false);
         return holdsPage(h, size);
     },
     {true, false, false, false},
     &SIZE_MESSAGE},
    {"a file dropped with Ctrl",
     false,
     [](Harness& h, const std::string& file, std::size_t size) {
         drop(h, file, true);
         return holdsPage(h, size);
     },
     {true, false, false, false},
     &SIZE_MESSAGE},
    {"a delimited table",
     false,
     [](Harness& h, const std::string& file, std::size_t size) {
         h.platform.fileAnswers = {{true, file, 3}};
         // The script presses OK in the table dialog, and like the file answer it must be set
         // before the command runs.
         h.platform.dialogScripts = {[](headless::HeadlessDialog& d) { d.press(IDOK); }};
         h.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);
         // The file's text may have other text around it here, so the unbroken run of x is
         // searched for instead of comparing the whole page.
         return h.text().find(std::string(size, 'x')) != std::string::npos;
     },
     {true, false, false, false},
     &SIZE_MESSAGE},
    {"pasting into the control",
     false,
     [](Harness& h, const std::string&, std::size_t size) {
         // The clipboard is reached through the class and not through this Harness, so each run
         // fills it anew.
         headless::MemoryEdit::clipboard() = std::string(size, 'x');
         h.command(base::CMD_PASTE);
         return holdsPage(h, size);
     },
     {true, true, false, false},
     &OUT_OF_SPACE},
    {"Select All",
     false,
     [](Harness& h, const std::string&, std::size_t size) {
         // The page is set directly, with the caret after its last character, so that only Select
         // All is put to the test and not a reader that might refuse the size.
         h.setEditState(std::string(size, 'x') + "|");
         h.command(base::CMD_SELECT_ALL);
         // Taken means that the selection reaches the end. With the option off it stops at 32767,
         // so 32000 characters are covered and 64001 are not.
         return h.edit().selection() == Selection{0, static_cast<int>(size)};
     },
     {true, true, false, false},
     nullptr},
    {"a conversion from the command line",
     false,
     [](Harness& h, const std::string& file, std::size_t size) {
         std::ostringstream err;
         const std::string out = h.dir.file("out.htm");
         // This runs apart from the window's page; the Harness only lends its folder for the
         // output. Both the zero exit code and an unchanged copy are needed, and the option makes
         // no difference at any size.
         return document::RunSaveAsCommand({"html", file, out}, err) == 0 && readFile(out) == std::string(size, 'x');
     },
     {true, true, true, true},
     nullptr},
};

}   // namespace

TEST(SizeRule, EveryReaderWithTheOptionOffAndOn) {
    TempDir files;
    // Each file is named by its size and written once; all the rows read the same four.
    for (const std::size_t size : SIZES) writeFile(files.file(std::to_string(size)), std::string(size, 'x'));
    for (const Row& row : ROWS) {
        for (std::size_t i = 0; i < SIZES.size(); ++i) {
            for (const bool large : {false, true}) {
                SCOPED_TRACE(std::string(row.reader) + ", " + std::to_string(SIZES[i]) + " bytes, option " +
                             (large ? "on" : "off"));
                const std::string file = files.file(std::to_string(SIZES[i]));
                // The option must be in the settings text and the file on the command line when
                // the Harness is built. A new one for every combination keeps pages and messages
                // from carrying over.
                Harness h("", large ? "[Options]\r\nLargePages=1\r\n" : "", row.onCommandLine ? file : "");
                const bool taken = row.run(h, file, SIZES[i]);
                // For example, Open at 32000 bytes must fail with the option off, where classic[1]
                // is false, and succeed with it on.
                EXPECT_EQ(taken, large || row.classic[i]);
                // A success must be silent, and so must a failure without a refusal text.
                // Otherwise only the first message is compared, as others may follow it.
                if (taken || !row.refusal)
                    EXPECT_TRUE(h.platform.messages.empty());
                else
                    EXPECT_EQ(h.messageTexts().front(), *row.refusal);
            }
        }
    }
}

// The option is read at each command: ticked or cleared, it holds for what comes next.
TEST(SizeRule, TheOptionHoldsAtOnce) {
    Harness h;
    // A command runs while the option is still off, so a limit fixed at the start or at the first
    // command would make the paste below fail.
    h.command(base::CMD_UNDO);
    base::app().options.LargePages = 1;
    headless::MemoryEdit::clipboard() = std::string(70000, 'x');
    h.command(base::CMD_PASTE);
    EXPECT_EQ(h.text().size(), 70000u);
    base::app().options.LargePages = 0;
    // The page still holds 70000 characters, more than the classic limits allow. Clearing the
    // option does not shorten it, but the selection now ends at 32767.
    h.command(base::CMD_SELECT_ALL);
    EXPECT_EQ(h.edit().selection(), (Selection{0, 32767}));
    // One more character at the end is refused and the length stays at 70000. The single message
    // checked below also shows that Select All gave none.
    h.edit().setSelection(70000, 70000);
    h.edit().type("y");
    EXPECT_EQ(h.text().size(), 70000u);
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{OUT_OF_SPACE});
}

// A file past the largest page is refused before it is read, named with its size; the page stays.
TEST(SizeRule, AFileLargerThanAnyPage) {
    TempDir files;
    const std::string huge = files.file("huge.htm");
    writeFile(huge, "");
    // 2^31 + 1 is 2,147,483,649, the size named in the message, two bytes more than the largest
    // page of 2^31 - 1.
    std::filesystem::resize_file(huge, (1ULL << 31) + 1);   // a hole: no room on the disk
    Harness h("keep|", "[Options]\r\nLargePages=1\r\n");
    h.platform.fileAnswers = {{true, huge, 1}};
    h.command(base::CMD_OPEN);
    EXPECT_EQ(h.text(), "keep");
    // Both messages are expected, in this order: first the reason with the sizes, then the general
    // failure to read.
    EXPECT_EQ(h.messageTexts(),
              (std::vector<std::string>{"The file huge.htm (2 147 483 649 bytes) is too large to open. The editor "
                                        "holds pages of up to 2 147 483 647 bytes.",
                                        "Could not read file huge.htm!"}));
    EXPECT_EQ(h.platform.messages[0].style, MB_ICONSTOP);
}

// Work that runs out of memory changes nothing and says so; a change past what the page can take
// is refused with the large pages' own message, not the classic one.
TEST(SizeRule, MemoryRunningOutChangesNothing) {
    Harness h("|<P>page one, page two</P>", "[Options]\r\nLargePages=1\r\n");
    // Set once the page is in place, so that the shortage meets Replace All and not the setup.
    h.edit().memoryFor = 8;
    h.command(base::CMD_REPLACE);
    headless::HeadlessDialog& replace = *h.platform.openDialog();
    replace.type(resources::IDC_FIND_WHAT, "page");
    replace.type(resources::IDC_REPLACE_WITH, "pages");
    // Each of the two matches would grow by one letter. The page must come out with neither
    // replaced, and without an undo step for work that was given up.
    replace.press(resources::IDC_REPLACE_ALL);
    EXPECT_EQ(h.text(), "<P>page one, page two</P>");
    EXPECT_FALSE(h.edit().canUndo());
    EXPECT_EQ(h.messageTexts(),
              std::vector<std::string>{"There is not enough memory to finish this. The page is as it was."});

    Harness full("|", "[Options]\r\nLargePages=1\r\n");
    // Five characters against a limit of four: the change is refused as a whole, so the page stays
    // empty and does not keep "1234".
    full.edit().setLimit(4);
    full.edit().type("12345");
    EXPECT_EQ(full.text(), "");
    EXPECT_EQ(full.messageTexts(),
              std::vector<std::string>{"The page cannot take this change: it would pass the largest page the editor "
                                       "holds, or the memory there is. The page is as it was."});
}
