// Find, Find Next and Replace through the modeless dialogs and the menu, on the headless window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/messages.h"
#include "resources/find_templates.h"
#include "resources/menu.h"
#include "tests/core/harness.h"

namespace {

using namespace resources;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

const std::string NOT_FOUND = "Text not found!";
const std::string OUT_OF_SPACE = "Edit control out of space. Please use pagesnip to split your file.";

HeadlessDialog& openDialog(Harness& h, int command) {
    h.command(command);
    HeadlessDialog* dialog = h.platform.openDialog();
    if (!dialog) throw std::logic_error("no find or replace dialog opened");
    return *dialog;
}

// The user fills the dialog: the search text, Match case, and for Replace the replacement.
HeadlessDialog& fill(Harness& h, int command, std::string_view what, bool matchCase, std::string_view with = {}) {
    HeadlessDialog& dialog = openDialog(h, command);
    dialog.type(IDC_FIND_WHAT, what);
    if (dialog.control(IDC_MATCH_CASE).checked != matchCase) dialog.click(IDC_MATCH_CASE);
    if (command == base::CMD_REPLACE) dialog.type(IDC_REPLACE_WITH, with);
    return dialog;
}

struct Case {
    std::string_view rule, before;
    int command;
    std::string_view what;
    bool matchCase;
    std::string_view with;
    std::vector<int> presses;
    std::string_view after;
    int notFound = 0;   // "Text not found!" boxes
};

void check(const Case& c) {
    SCOPED_TRACE(c.rule);
    Harness h(c.before);
    HeadlessDialog& dialog = fill(h, c.command, c.what, c.matchCase, c.with);
    for (int button : c.presses) dialog.press(button);
    EXPECT_EQ(h.editState(), c.after);
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>(c.notFound, NOT_FOUND));
}

constexpr int FIND_NEXT = IDC_FIND_NEXT;
constexpr int REPLACE = IDC_REPLACE;
constexpr int REPLACE_ALL = IDC_REPLACE_ALL;

TEST(FindDialog, FindNextSelectsTheNextMatch) {
    const Case cases[] = {
        {"Match case ticked: only the same letters match",
         "|Abc abc",
         base::CMD_FIND,
         "abc",
         true,
         {},
         {FIND_NEXT},
         "Abc [abc]"},
        {"Match case cleared: letter case is ignored",
         "|Abc abc",
         base::CMD_FIND,
         "abc",
         false,
         {},
         {FIND_NEXT},
         "[Abc] abc"},
        {"an upper-case search text finds lower-case text",
         "|xy abc",
         base::CMD_FIND,
         "ABC",
         false,
         {},
         {FIND_NEXT},
         "xy [abc]"},
        {"a match ending at the last character", "|xx ab", base::CMD_FIND, "ab", true, {}, {FIND_NEXT}, "xx [ab]"},
        {"the search starts at the end of the selection",
         "[ab]c ab",
         base::CMD_FIND,
         "ab",
         true,
         {},
         {FIND_NEXT},
         "abc [ab]"},
        {"and goes on after each match", "|a-a-a", base::CMD_FIND, "a", true, {}, {FIND_NEXT, FIND_NEXT}, "a-[a]-a"},
        {"no wrap-around: past the last match nothing is found",
         "a |a a",
         base::CMD_FIND,
         "a",
         true,
         {},
         {FIND_NEXT, FIND_NEXT, FIND_NEXT, FIND_NEXT},
         "a a [a]",
         2},
        {"nothing found leaves the selection", "[x]yz", base::CMD_FIND, "q", true, {}, {FIND_NEXT}, "[x]yz", 1},
        {"line ends count two", "a\r\nb\r\n|c\r\nb", base::CMD_FIND, "b", true, {}, {FIND_NEXT}, "a\r\nb\r\nc\r\n[b]"},
        {"the replace dialog's Find Next searches too",
         "|Abc abc",
         base::CMD_REPLACE,
         "abc",
         true,
         "x",
         {FIND_NEXT},
         "Abc [abc]"},
    };
    for (const Case& c : cases) check(c);
}

TEST(FindDialog, LettersFoldAsTheDocumentEncodesThem) {
    const Case cases[] = {
        {"UTF-8: Latin letters fold",
         "|L'\xC3\x89"
         "COLE",
         base::CMD_FIND,
         "\xC3\xA9"
         "cole",
         false,
         {},
         {FIND_NEXT},
         "L'[\xC3\x89"
         "COLE]"},
        {"UTF-8: the multiplication sign is no letter",
         "|\xC3\x97",
         base::CMD_FIND,
         "\xC3\xB7",
         false,
         {},
         {FIND_NEXT},
         "|\xC3\x97",
         1},
        {"UTF-8: a character is folded whole, never byte by byte",
         "|\xC3\x83",
         base::CMD_FIND,
         "\xE3\x83",
         false,
         {},
         {FIND_NEXT},
         "|\xC3\x83",
         1},
        {"Windows-1252: its letters fold",
         "|\xC9"
         "COLE",
         base::CMD_FIND,
         "\xE9"
         "cole",
         false,
         {},
         {FIND_NEXT},
         "[\xC9"
         "COLE]"},
        {"Match case ticked: no folding",
         "|\xC3\x89",
         base::CMD_FIND,
         "\xC3\xA9",
         true,
         {},
         {FIND_NEXT},
         "|\xC3\x89",
         1},
    };
    for (const Case& c : cases) check(c);
}

TEST(ReplaceDialog, ReplaceAndReplaceAll) {
    const Case cases[] = {
        {"Replace at once replaces the next match", "|x a a", base::CMD_REPLACE, "a", true, "b", {REPLACE}, "x b| a"},
        {"Replace after Find Next replaces the selected match",
         "|x a a",
         base::CMD_REPLACE,
         "a",
         true,
         "b",
         {FIND_NEXT, REPLACE},
         "x b| a"},
        {"each Replace goes on after the last replacement",
         "|a a a",
         base::CMD_REPLACE,
         "a",
         true,
         "bb",
         {REPLACE, REPLACE},
         "bb bb| a"},
        {"Replace with nothing left to replace", "a |", base::CMD_REPLACE, "a", true, "b", {REPLACE}, "a |", 1},
        {"Replace All of a by bb in aaa", "|aaa", base::CMD_REPLACE, "a", true, "bb", {REPLACE_ALL}, "bbbbbb|"},
        {"Replace All of a by aa doubles every a once",
         "|aaa",
         base::CMD_REPLACE,
         "a",
         true,
         "aa",
         {REPLACE_ALL},
         "aaaaaa|"},
        {"Replace All from the middle leaves the matches before it",
         "a a [a] a",
         base::CMD_REPLACE,
         "a",
         true,
         "b",
         {REPLACE_ALL},
         "a a a b|"},
        {"Replace All without Match case", "|Ab aB", base::CMD_REPLACE, "ab", false, "x", {REPLACE_ALL}, "x x|"},
        {"Replace All by nothing: the caret after the last one",
         "|a-a-",
         base::CMD_REPLACE,
         "a",
         true,
         "",
         {REPLACE_ALL},
         "-|-"},
        {"Replace All with no match", "|abc", base::CMD_REPLACE, "q", true, "b", {REPLACE_ALL}, "|abc", 1},
        {"Replace All after the last match: no wrap-around",
         "a a|",
         base::CMD_REPLACE,
         "a",
         true,
         "b",
         {REPLACE_ALL},
         "a a|",
         1},
    };
    for (const Case& c : cases) check(c);
}

TEST(ReplaceDialog, ReplaceAfterTheSelectionMovedReplacesTheNextMatch) {
    Harness h("|x a a a");
    HeadlessDialog& dialog = fill(h, base::CMD_REPLACE, "a", true, "b");
    dialog.press(FIND_NEXT);
    ASSERT_EQ(h.editState(), "x [a] a a");
    h.edit().setSelection(0, 0);
    dialog.press(REPLACE);
    EXPECT_EQ(h.editState(), "x a b| a");
}

TEST(ReplaceDialog, ReplaceAllIsOneUndoStepAndMarksTheDocument) {
    Harness h("|one two one two one");
    fill(h, base::CMD_REPLACE, "one", true, "three").press(REPLACE_ALL);
    EXPECT_EQ(h.text(), "three two three two three");
    EXPECT_EQ(base::app().modified, 1);
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.text(), "one two one two one");
    EXPECT_FALSE(h.edit().canUndo());
}

TEST(ReplaceDialog, ReplaceAllStopsAtTheControlsLimitKeepingWhatFitted) {
    Harness h("|aaaaaaaaaa");
    h.edit().setLimit(20);
    fill(h, base::CMD_REPLACE, "a", true, "aaa").press(REPLACE_ALL);
    // Five replacements fill the 20 bytes; the sixth is refused with the control's message.
    EXPECT_EQ(h.text(),
              "aaaaaaaaaaaaaaa"
              "aaaaa");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{OUT_OF_SPACE});
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.text(), "aaaaaaaaaa");
}

TEST(FindDialog, OpensWithTheKeptTextsAndMatchCaseTicked) {
    Harness h("|Abc abc");
    HeadlessDialog& first = fill(h, base::CMD_FIND, "ABC", false);
    EXPECT_EQ(first.caption(), "Find");
    first.press(FIND_NEXT);
    EXPECT_EQ(h.editState(), "[Abc] abc");
    first.press(platform::IDCANCEL);
    EXPECT_EQ(base::app().findWhat, "ABC");   // as typed, not lower-cased by the search

    HeadlessDialog& replace = fill(h, base::CMD_REPLACE, "ABC", false, "x");
    replace.press(platform::IDCANCEL);
    HeadlessDialog& again = openDialog(h, base::CMD_REPLACE);
    EXPECT_EQ(again.caption(), "Replace");
    EXPECT_EQ(again.control(IDC_FIND_WHAT).text, "ABC");
    EXPECT_EQ(again.control(IDC_REPLACE_WITH).text, "x");
    EXPECT_TRUE(again.control(IDC_MATCH_CASE).checked);
}

TEST(FindDialog, FieldsTakeAtMost255BytesAndKeepCharactersWhole) {
    const std::string a254(254, 'a');
    struct Length {
        std::string_view rule;
        std::string typed, kept;
    };
    const Length cases[] = {
        {"255 bytes fit", a254 + "b", a254 + "b"},
        {"the 256th byte is cut", a254 + "bc", a254 + "b"},
        {"a character that would pass 255 bytes goes whole", a254 + "\xC3\xA9", a254},
    };
    for (const Length& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("|");
        HeadlessDialog& dialog = openDialog(h, base::CMD_REPLACE);
        dialog.type(IDC_FIND_WHAT, c.typed);
        dialog.type(IDC_REPLACE_WITH, c.typed);
        EXPECT_EQ(dialog.control(IDC_FIND_WHAT).text, c.kept);
        dialog.press(FIND_NEXT);
        EXPECT_EQ(base::app().findWhat, c.kept);
        EXPECT_EQ(base::app().replaceWith, c.kept);
    }
}

TEST(FindDialog, AnEmptySearchTextCannotBePressed) {
    Harness h("|abc");
    HeadlessDialog& dialog = openDialog(h, base::CMD_REPLACE);
    for (int button : {FIND_NEXT, REPLACE, REPLACE_ALL}) EXPECT_FALSE(dialog.control(button).enabled);
    dialog.type(IDC_FIND_WHAT, "b");
    for (int button : {FIND_NEXT, REPLACE, REPLACE_ALL}) EXPECT_TRUE(dialog.control(button).enabled);
}

bool searchItemsEnabled(Harness& h) {
    h.send(platform::WM_INITMENUPOPUP, 0, resources::MENU_EDIT);
    const platform::MenuBar& menu = h.window.menuBar();
    const bool find = menu.findCommand(base::CMD_FIND)->enabled;
    EXPECT_EQ(menu.findCommand(base::CMD_FIND_NEXT)->enabled, find);
    EXPECT_EQ(menu.findCommand(base::CMD_REPLACE)->enabled, find);
    return find;
}

TEST(FindDialog, WhileOpenTheSearchCommandsDoNothing) {
    Harness h("|abc abc");
    HeadlessDialog& dialog = fill(h, base::CMD_FIND, "abc", true);
    EXPECT_FALSE(searchItemsEnabled(h));
    for (int command : {base::CMD_FIND, base::CMD_FIND_NEXT, base::CMD_REPLACE}) h.command(command);
    EXPECT_EQ(h.platform.modelessDialogs.size(), 1u);
    EXPECT_EQ(h.editState(), "|abc abc");
    dialog.press(platform::IDCANCEL);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(base::app().findDialog, nullptr);
    EXPECT_TRUE(searchItemsEnabled(h));
}

TEST(FindNextCommand, SearchesSilentlyFromTheSelection) {
    Harness h("|abc");
    h.command(base::CMD_FIND_NEXT);   // nothing to search for yet: the find dialog
    HeadlessDialog* dialog = h.platform.openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption(), "Find");
    dialog->type(IDC_FIND_WHAT, "b");
    dialog->press(platform::IDCANCEL);

    h.setEditState("[ab]c b");
    h.command(base::CMD_FIND_NEXT);
    EXPECT_EQ(h.editState(), "abc [b]");
    h.command(base::CMD_FIND_NEXT);   // from the end of that match: nothing more, and no message
    EXPECT_EQ(h.editState(), "abc [b]");
    EXPECT_TRUE(h.messageTexts().empty());
}

TEST(FindNextCommand, MatchesCaseAsTheLastDialogDid) {
    Harness h("|Abc abc");
    base::app().findWhat = "abc";
    h.command(base::CMD_FIND_NEXT);   // no dialog yet: Match case
    EXPECT_EQ(h.editState(), "Abc [abc]");

    fill(h, base::CMD_FIND, "abc", false).press(platform::IDCANCEL);
    h.setEditState("|Abc abc");
    h.command(base::CMD_FIND_NEXT);
    EXPECT_EQ(h.editState(), "[Abc] abc");
}

}   // namespace
