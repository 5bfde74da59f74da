// Start-up and the main window procedure on the headless backend.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "base/message_boxes.h"
#include "platform/message_params.h"
#include "platform/messages.h"
#include "resources/menu.h"
#include "tests/core/harness.h"

using namespace platform;
using testing_support::Harness;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Sends messages and commands to the main window through a Harness and checks the caption, menus,
// edit text, message boxes and files that result. Building the Harness is the start-up itself: it
// reads the settings text and opens the command-line path, so files must be written before it.
// Answers to message boxes and file dialogs are queued before the message that brings them up,
// because that message is handled to its end before send returns. The modified flag in base::app()
// links the tests on typing, undo, saving and closing.
std::vector<std::string> popupTexts(const MenuBar& bar) {
    std::vector<std::string> texts;
    for (const MenuItem& popup : bar.popups) texts.push_back(popup.text);
    return texts;
}

// Picks the recent files out of the File menu by their commands, 161 to 165, so the other items of
// that menu do not matter.
std::vector<std::string> recentItems(Harness& h) {
    std::vector<std::string> texts;
    for (const MenuItem& item : h.window.menuBar().popups[0].items)
        if (item.command >= 161 && item.command <= 165) texts.push_back(item.text);
    return texts;
}

const std::string sizeMessage =
    "I am sorry but I am too small to open files bigger than 32k. Please use pagesnip (supplied) to cut up this file.";

}   // namespace

TEST(StartUp, UntitledCaptionAndFullMenuBar) {
    Harness h;
    EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");
    EXPECT_EQ(popupTexts(h.window.menuBar()),
              (std::vector<std::string>{"&File", "&Edit", "HT&ML", "&Styles", "&List", "Fo&rms", "&Tables",
                                        "Ch&aracter", "HTML3", "Netscape", "IExplorer", "&Java", "T&ools", "Help"}));
    EXPECT_EQ(h.edit().limit(), 64000);
    EXPECT_FALSE(h.edit().wordWrap());
    EXPECT_TRUE(h.window.acceptsFiles);
}

TEST(StartUp, CommandLineFile) {
    struct Case {
        const char* rule;
        std::size_t size;
        bool opens;
    };
    // The limit is exclusive: 31,999 bytes open and 32,000 do not. The text is a run of 'x'
    // without line ends, so loading adds nothing and the sizes can be compared directly.
    const Case cases[] = {
        {"31 999 bytes open", 31999, true},
        {"32 000 bytes are refused with the size message first", 32000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        const std::string page = files.file("page.htm");
        writeFile(page, std::string(c.size, 'x'));
        Harness h("", "", page);
        if (c.opens) {
            EXPECT_EQ(h.window.caption(), "page.htm - Marquill");
            EXPECT_EQ(h.text().size(), c.size);
            EXPECT_TRUE(h.platform.messages.empty());
        } else {
            EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");
            // A refused file gives two messages, and their order counts: first the reason, then
            // the general failure. The path stays empty, so the page is untitled and not tied to
            // the refused file.
            EXPECT_EQ(h.messageTexts(), (std::vector<std::string>{sizeMessage, "File page.htm cannot be read!"}));
            EXPECT_EQ(h.platform.messages[0].caption, "Apologies but....");
            EXPECT_EQ(h.platform.messages[1].style, MB_ICONEXCLAMATION);
            EXPECT_TRUE(base::app().currentPath.empty());
        }
    }
}

TEST(StartUp, MissingCommandLineFileAndFolders) {
    TempDir files;
    // A folder is treated like a missing file: one message and an untitled page.
    for (const std::string& path : {files.file("missing.htm"), files.path().string()}) {
        Harness h("", "", path);
        EXPECT_EQ(h.window.caption(), "(untitled) - Marquill");
        ASSERT_EQ(h.platform.messages.size(), 1u);
        // The message shows just the part of the path after the last slash.
        EXPECT_EQ(h.platform.messages[0].text,
                  "File " + std::string(path.substr(path.rfind('/') + 1)) + " cannot be read!");
    }
}

TEST(StartUp, LineEndsRepairedAndBytesKept) {
    TempDir files;
    const std::string page = files.file("page.htm");
    // The length is given because the text holds a zero byte. Two of the three line feeds lack a
    // carriage return and gain one, so 11 bytes become 13; the lone carriage return, the zero byte
    // and 0xE9 stay as they are.
    writeFile(page, std::string("\na\r\nb\nc\rd\0\xE9", 11));
    Harness h("", "", page);
    EXPECT_EQ(h.text(), std::string("\r\na\r\nb\r\nc\rd\0\xE9", 13));
}

TEST(StartUp, WordWrapSetting) {
    // A missing setting means no wrapping, and a value that merely begins with "y", such as "yes
    // please", turns it on.
    const std::pair<const char*, bool> cases[] = {{"", false},
                                                  {"[General]\r\nWordWrap=n\r\n", false},
                                                  {"[General]\r\nWordWrap=y\r\n", true},
                                                  {"[General]\r\nWordWrap=yes please\r\n", true},
                                                  {"[general]\r\nwordwrap=no\r\n", false}};
    for (const auto& [settings, wraps] : cases) {
        SCOPED_TRACE(settings);
        Harness h("", settings);
        EXPECT_EQ(h.edit().wordWrap(), wraps);
    }
}

TEST(StartUp, MenuOptionsRemoveTheirMenus) {
    // A value of 1 takes the menu away; a key left out keeps it.
    Harness h("", "[Options]\r\nHTML3Menu=1\r\nJavaMenu=1\r\n");
    EXPECT_EQ(popupTexts(h.window.menuBar()),
              (std::vector<std::string>{"&File", "&Edit", "HT&ML", "&Styles", "&List", "Fo&rms", "&Tables",
                                        "Ch&aracter", "Netscape", "IExplorer", "T&ools", "Help"}));
    // The Java key is spelled with other capitals than above and still works, so keys are matched
    // without regard to case.
    Harness all("", "[Options]\r\nHTML3Menu=1\r\nNet2Menu=1\r\nMSIEMEnu=1\r\nJavaMEnu=1\r\n");
    EXPECT_EQ(popupTexts(all.window.menuBar()),
              (std::vector<std::string>{"&File", "&Edit", "HT&ML", "&Styles", "&List", "Fo&rms", "&Tables",
                                        "Ch&aracter", "T&ools", "Help"}));
    EXPECT_NE(all.window.menuBar().findCommand(5002), nullptr);   // Image Width stays in HT&ML
}

TEST(Window, TypingMarksModifiedAndOutOfSpaceWarns) {
    Harness h("ab|");
    EXPECT_EQ(base::app().modified, 0);
    h.edit().type("c");
    EXPECT_EQ(base::app().modified, 1);
    // Fills the control exactly to its limit, so the next letter finds no room: the text keeps its
    // 64,000 characters and one message is shown.
    h.setEditState(std::string(64000, 'x') + "|");
    h.edit().type("y");
    EXPECT_EQ(h.text().size(), 64000u);
    ASSERT_EQ(h.platform.messages.size(), 1u);
    EXPECT_EQ(h.platform.messages[0],
              (platform::headless::ShownMessage{"Edit control out of space. Please use pagesnip to split your file.",
                                                "Marquill", MB_ICONSTOP}));
}

TEST(Window, ClosePrompt) {
    struct Case {
        const char* rule;
        int answer;
        bool titled;
        bool destroyed;
    };
    // In the last row no answer is queued for the Save As dialog, so it comes back cancelled. The
    // save has then not happened, and the close must stop although the user said Yes.
    const Case cases[] = {
        {"No drops the changes", IDNO, true, true},
        {"Cancel keeps the window", IDCANCEL, true, false},
        {"Yes saves and closes", IDYES, true, true},
        {"Yes on an untitled page whose Save As is cancelled keeps the window", IDYES, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        const std::string page = files.file("page.htm");
        writeFile(page, "old");
        Harness h("", "", c.titled ? page : "");
        h.typeOver("new");
        h.platform.messageAnswers = {c.answer};
        h.send(WM_CLOSE);
        EXPECT_EQ(h.window.destroyed, c.destroyed);
        EXPECT_EQ(h.platform.messages.at(0).text,
                  c.titled ? "Save current changes in page.htm?" : "Save current changes in (untitled)?");
        EXPECT_EQ(h.platform.messages.at(0).style, MB_ICONQUESTION | MB_YESNOCANCEL);
        if (c.titled) {
            // The file tells Yes and No apart: both close the window, but only Yes may change what
            // is on disk.
            EXPECT_EQ(testing_support::readFile(page), c.answer == IDYES ? "new" : "old");
        }
        if (c.destroyed) {
            EXPECT_EQ(h.window.quitCode, 0);
        }
    }
}

TEST(Window, FailedSaveCancelsTheClose) {
    TempDir files;
    const std::string page = files.file("sub/page.htm");
    std::filesystem::create_directory(files.file("sub"));
    writeFile(page, "old");
    Harness h("", "", page);
    h.typeOver("new");
    // The page was opened while its folder existed; removing the folder now makes the write fail.
    std::filesystem::remove_all(files.file("sub"));
    h.platform.messageAnswers = {IDYES};
    h.send(WM_CLOSE);
    // Closing here would lose the text, so a failed save counts as a cancelled close: the window
    // stays and the document is still marked as modified.
    EXPECT_FALSE(h.window.destroyed);
    EXPECT_EQ(h.messageTexts().back(), "Could not write file page.htm\nNo such file or directory");
    EXPECT_EQ(base::app().modified, 1);
}

// The modified mark follows whether the text differs from the file: undo or redo back to the
// text last loaded or saved clears it, and closing then asks nothing. Steps: a letter is typed,
// U undoes, S saves, C saves a conversion over the page's own file.
TEST(Window, TheModifiedMarkFollowsTheSavePoint) {
    struct Case {
        const char* rule;
        const char* steps;
        bool modified;
    };
    // In "xSUzU" the save stores the text with x, the undo takes x out, and typing z discards the
    // way forward to x. The last undo gives the text without x, which differs from the file, so
    // the mark stays. In "xSyCU" the undo returns to the text once saved, but the conversion has
    // since replaced it on disk.
    const Case cases[] = {
        {"typing, then undo back to the loaded text", "xyUU", false},
        {"undo short of the loaded text", "xyU", true},
        {"undo back to the saved text", "xSyU", false},
        {"undo past the saved text", "xSyUU", true},
        {"a new change after undoing past the saved text", "xSUz", true},
        {"and undoing it again: the file holds x", "xSUzU", true},
        {"a conversion written over the file: no text of the history is the file's", "xSyCU", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TempDir files;
        writeFile(files.file("page.htm"), "ab");
        Harness h("", "", files.file("page.htm"));
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'U') {
                h.command(base::CMD_UNDO);
            } else if (*step == 'S') {
                h.command(base::CMD_SAVE);
            } else if (*step == 'C') {
                // The same path as the open page, so the conversion overwrites the page's own
                // file. The answer must be queued before the command opens the dialog.
                h.platform.fileAnswers.push_back({true, files.file("page.htm"), 3});   // UNIX Format
                h.command(base::CMD_SAVE_AS);
            } else {
                // Letters are typed one at a time, so each is an undo step of its own; the rows
                // count on this.
                h.edit().type(std::string(1, *step));
            }
        }
        EXPECT_EQ(base::app().modified, c.modified ? 1 : 0);
        EXPECT_EQ(h.window.statusLine.modified, c.modified ? "Modified" : "");
        // Cancel is used just if the prompt appears: a modified page then stays open, an
        // unmodified one closes without asking.
        h.platform.messageAnswers = {IDCANCEL};
        h.send(WM_CLOSE);
        EXPECT_EQ(h.window.destroyed, !c.modified);
    }
}

TEST(Window, UnmodifiedClosesAndEndsSessionWithoutAsking) {
    Harness h;
    // 1 lets the session end and 0 refuses. The message only asks, so the window still has to be
    // closed afterwards.
    EXPECT_EQ(h.send(WM_QUERYENDSESSION), 1);
    h.send(WM_CLOSE);
    EXPECT_TRUE(h.window.destroyed);
    EXPECT_TRUE(h.platform.messages.empty());
    Harness modified("|");
    modified.edit().type("x");
    modified.platform.messageAnswers = {IDCANCEL};
    // Cancel at the save prompt keeps the changes by refusing the end of the session.
    EXPECT_EQ(modified.send(WM_QUERYENDSESSION), 0);
}

TEST(Window, DroppedFiles) {
    TempDir files;
    const std::string first = files.file("first.htm");
    writeFile(first, "one\n");
    writeFile(files.file("second.htm"), "two");
    DroppedFiles drop{{first, files.file("second.htm")}, false};

    Harness insert("ab[cd]");
    insert.send(WM_DROPFILES, platform::PackDroppedFiles(drop));
    // Without Ctrl the first file goes in where the selection starts, the selected "cd" is kept
    // but no longer selected, and the caret follows the new text. The second file is not used. The
    // line feed becomes a full line end, and the page stays untitled.
    EXPECT_EQ(insert.editState(), "abone\r\n|cd");
    EXPECT_EQ(insert.window.caption(), "(untitled) - Marquill");

    // With Ctrl the first file is opened in place of the current text, and its folder is
    // remembered as OpenPath.
    drop.ctrlHeld = true;
    Harness open("x|");
    open.send(WM_DROPFILES, platform::PackDroppedFiles(drop));
    EXPECT_EQ(open.text(), "one\r\n");
    EXPECT_EQ(open.window.caption(), "first.htm - Marquill");
    EXPECT_EQ(base::app().modified, 0);
    EXPECT_NE(open.settings().find("OpenPath=" + files.path().string() + "\r\n"), std::string::npos);

    Harness cancelled("x|");
    cancelled.edit().type("y");
    // Opening would discard the typed "y", so the user is asked first; Cancel leaves the text as
    // it was.
    cancelled.platform.messageAnswers = {IDCANCEL};
    cancelled.send(WM_DROPFILES, platform::PackDroppedFiles(drop));
    EXPECT_EQ(cancelled.text(), "xy");

    DroppedFiles missing{{files.file("gone.htm")}, false};
    Harness failed("x|");
    failed.send(WM_DROPFILES, platform::PackDroppedFiles(missing));
    EXPECT_EQ(failed.messageTexts(), std::vector<std::string>{"Could not read file gone.htm!"});
}

TEST(Window, RecentFilesItems) {
    // File3 is left out. The number in the menu and the command follow the entry, not its place in
    // the list, so File4 is shown as 4 and sends 164.
    const std::string settings =
        "[General]\r\nFile1=/home/u/a&b.htm\r\nFile2=/home/u/htmlfiles/projects/website/index.htm\r\nFile4=/x.htm\r\n";
    Harness h("", settings);
    // An ampersand in a path is doubled, since a single one would mark the access key. In the long
    // path the middle folders give way to "..." while the beginning and the file name stay.
    EXPECT_EQ(recentItems(h),
              (std::vector<std::string>{"&1 /home/u/a&&b.htm", "&2 /home/u/htmlfiles/.../index.htm", "&4 /x.htm"}));
    EXPECT_EQ(h.window.menuBar().popups[0].items.back().command, 164);
}

TEST(Window, MenuEnabling) {
    Harness h("ab|");
    // Items are enabled or greyed when their menu is about to open, so this message has to come
    // before the checks, and again after the state changes below.
    h.send(WM_INITMENUPOPUP, 0, 1);
    const MenuBar& bar = h.window.menuBar();
    EXPECT_FALSE(bar.findCommand(21)->enabled);
    EXPECT_FALSE(bar.findCommand(22)->enabled);
    EXPECT_FALSE(bar.findCommand(20)->enabled);
    h.setEditState("[ab]");
    // Copying puts text on the clipboard for Paste. Typing then replaces the selection and leaves
    // a change, but nothing selected, so the new letter is selected again for Cut and Copy.
    h.edit().copy();
    h.edit().type("c");
    h.edit().setSelection(0, 1);
    h.send(WM_INITMENUPOPUP, 0, 1);
    EXPECT_TRUE(bar.findCommand(21)->enabled);
    EXPECT_TRUE(bar.findCommand(24)->enabled);
    EXPECT_TRUE(bar.findCommand(20)->enabled);
    EXPECT_TRUE(bar.findCommand(23)->enabled);
}

TEST(Window, LayoutPlacesTheEditControlBesideTheToolbar) {
    struct Case {
        const char* rule;
        const char* settings;
        platform::headless::Placement expected;
    };
    // The client is 300 by 200. A bar on top leaves 200 - 28 = 172 of the height, one at the left
    // leaves 300 - 28 = 272 of the width. With the bar hidden its direction has no effect.
    const Case cases[] = {
        {"a horizontal bar takes the top 28 pixels", "", {0, 28, 300, 172}},
        {"a vertical bar takes the left 28 pixels", "[Options]\r\nToolbarVert=1\r\n", {28, 0, 272, 200}},
        {"without the bar the edit control fills the client",
         "[Options]\r\nToolbarView=0\r\nToolbarVert=1\r\n",
         {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("", c.settings);
        // The size is set after the window exists, so it counts from the next layout, which the
        // paint message brings about; the same message records that the window has been painted.
        h.window.size = {300, 200};
        h.send(WM_PAINT);
        EXPECT_EQ(h.window.placement, c.expected);
        EXPECT_EQ(base::app().windowPainted, 1);
    }
}

TEST(MessageBoxes, WarnBoxNeverCutsALongPath) {
    Harness h;
    // More than 300 characters, so a message built in a small fixed buffer would lose the end of
    // the path.
    const std::string path = "/" + std::string(300, 'd') + "/page.htm";
    base::WarnBox("Could not read file %s!", path);
    EXPECT_EQ(h.platform.messages.back().text, "Could not read file " + path + "!");
    // A text without a %s is shown as it is, and the second argument is dropped.
    base::WarnBox("Text not found!", "ignored");
    EXPECT_EQ(h.platform.messages.back().text, "Text not found!");
}

TEST(StartUp, APageJustOpenedClosesWithoutAsking) {
    TempDir files;
    const std::string page = files.file("page.htm");
    writeFile(page, "<P>unchanged</P>");
    // Loading fills the edit control, which must not count as typing: the flag stays 0, and the
    // close below asks nothing.
    Harness h("", "", page);
    EXPECT_EQ(base::app().modified, 0);
    h.send(WM_CLOSE);
    EXPECT_TRUE(h.window.destroyed);
    EXPECT_TRUE(h.platform.messages.empty());
}
