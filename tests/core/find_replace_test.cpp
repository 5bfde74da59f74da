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

// The dialogs are modeless, so the command returns while the dialog stays open and the test goes
// on to drive it. The reference belongs to the headless platform, not to the caller. Throwing ends
// the test with a message where no dialog came.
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
    // A click toggles the box, so it is clicked only when its state differs from the one wanted.
    if (dialog.control(IDC_MATCH_CASE).checked != matchCase) dialog.click(IDC_MATCH_CASE);
    // The replacement field is filled only for the Replace command, so the argument has no effect
    // for Find.
    if (command == base::CMD_REPLACE) dialog.type(IDC_REPLACE_WITH, with);
    return dialog;
}

// One search as a table row. In before and after, "|" marks the caret and "[...]" the selection.
// The views refer to string literals, which last for the whole run.
struct Case {
    std::string_view rule, before;
    int command;
    std::string_view what;
    bool matchCase;
    std::string_view with;
    std::vector<int> presses;   // buttons pressed, boxes and directions clicked, in order
    std::string_view after;
    int notFound = 0;   // "Text not found!" boxes
};

// Runs one row on a fresh window, so no search text, box or position carries over from the row
// before.
void check(const Case& c) {
    SCOPED_TRACE(c.rule);
    Harness h(c.before);
    HeadlessDialog& dialog = fill(h, c.command, c.what, c.matchCase, c.with);
    for (int control : c.presses) {
        // The box and the two direction buttons are clicked because they change state; the others
        // are pressed because they act.
        if (control == IDC_WHOLE_WORD || control == IDC_UP || control == IDC_DOWN)
            dialog.click(control);
        else
            dialog.press(control);
    }
    EXPECT_EQ(h.editState(), c.after);
    // Builds as many copies of the message as the row expects. For 0 the list is empty, so a
    // message that should not come fails the row as well.
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>(c.notFound, NOT_FOUND));
}

// The dialogs' commands, and their buttons Find Next, Replace and Replace All.
constexpr int FIND = base::CMD_FIND;
// The short names keep the rows below readable; the values are the real command and control
// numbers.
constexpr int REPLACE = base::CMD_REPLACE;
constexpr int NEXT = IDC_FIND_NEXT;
constexpr int ONE = IDC_REPLACE;
constexpr int ALL = IDC_REPLACE_ALL;

TEST(FindDialog, FindNextSelectsTheNextMatch) {
    // In the no wrap-around row the search starts at the second "a". The first two presses select
    // the second and the third "a"; the other two find nothing, give one message each and leave
    // the third selected. In the row about line ends, CR and LF count as two positions, so the
    // selection falls on the "b" and not beside it.
    const Case cases[] = {
        {"Match case ticked: only the same letters match", "|Abc abc", FIND, "abc", true, {}, {NEXT}, "Abc [abc]"},
        {"Match case cleared: letter case is ignored", "|Abc abc", FIND, "abc", false, {}, {NEXT}, "[Abc] abc"},
        {"an upper-case search text finds lower-case text", "|xy abc", FIND, "ABC", false, {}, {NEXT}, "xy [abc]"},
        {"a match ending at the last character", "|xx ab", FIND, "ab", true, {}, {NEXT}, "xx [ab]"},
        {"the search starts at the end of the selection", "[ab]c ab", FIND, "ab", true, {}, {NEXT}, "abc [ab]"},
        {"and goes on after each match", "|a-a-a", FIND, "a", true, {}, {NEXT, NEXT}, "a-[a]-a"},
        {"no wrap-around past the last match", "a |a a", FIND, "a", true, {}, {NEXT, NEXT, NEXT, NEXT}, "a a [a]", 2},
        {"nothing found leaves the selection", "[x]yz", FIND, "q", true, {}, {NEXT}, "[x]yz", 1},
        {"line ends count two", "a\r\nb\r\n|c\r\nb", FIND, "b", true, {}, {NEXT}, "a\r\nb\r\nc\r\n[b]"},
        {"the replace dialog's Find Next searches too", "|Abc abc", REPLACE, "abc", true, "x", {NEXT}, "Abc [abc]"},
    };
    for (const Case& c : cases) check(c);
}

// Octal escapes: \303\211 is É and \303\251 é in UTF-8, \311 and \351 the same in Windows-1252.
TEST(FindDialog, LettersFoldAsTheDocumentEncodesThem) {
    // The times sign U+00D7 and the division sign U+00F7 lie 32 apart like a letter pair, but they
    // must not match. \303 and \343 are a letter pair in Windows-1252, so folding single bytes
    // would wrongly find \343\203 in the UTF-8 character \303\203. A text such as \311T is not
    // valid UTF-8 and counts as Windows-1252, so a typed \303\251 is turned into \351 before the
    // search, and the replacement \303\250 into \350.
    const Case cases[] = {
        {"UTF-8: Latin letters fold", "|L'\303\211COLE", FIND, "\303\251cole", false, {}, {NEXT}, "L'[\303\211COLE]"},
        {"UTF-8: the times sign is no letter", "|\303\227", FIND, "\303\267", false, {}, {NEXT}, "|\303\227", 1},
        {"UTF-8: folded by characters, not bytes", "|\303\203", FIND, "\343\203", false, {}, {NEXT}, "|\303\203", 1},
        {"Windows-1252: its letters fold", "|\311COLE", FIND, "\351cole", false, {}, {NEXT}, "[\311COLE]"},
        {"Windows-1252: typed text is sought as 1252", "|\311T", FIND, "\303\251t", false, {}, {NEXT}, "[\311T]"},
        {"Windows-1252: replaced by 1252", "|\351t\351", REPLACE, "\303\251", true, "\303\250", {ALL}, "\350t\350|"},
        {"Match case ticked: no folding", "|\303\211", FIND, "\303\251", true, {}, {NEXT}, "|\303\211", 1},
    };
    for (const Case& c : cases) check(c);
}

TEST(ReplaceDialog, ReplaceAndReplaceAll) {
    // Replace All goes on behind the text it has just put in; otherwise replacing "a" by "aa"
    // would find its own output and never end. It starts at the end of the selection, so in "a a
    // [a] a" the selected third "a" stays and only the fourth changes. Replace after Find Next
    // takes the selected match itself. The caret ends behind the last replacement, even an empty
    // one.
    const Case cases[] = {
        {"Replace at once replaces the next match", "|x a a", REPLACE, "a", true, "b", {ONE}, "x b| a"},
        {"Replace takes the match Find Next selected", "|x a a", REPLACE, "a", true, "b", {NEXT, ONE}, "x b| a"},
        {"each Replace goes on after the last replacement", "|a a a", REPLACE, "a", true, "bb", {ONE, ONE}, "bb bb| a"},
        {"Replace with nothing left to replace", "a |", REPLACE, "a", true, "b", {ONE}, "a |", 1},
        {"Replace All of a by bb in aaa", "|aaa", REPLACE, "a", true, "bb", {ALL}, "bbbbbb|"},
        {"Replace All of a by aa doubles every a once", "|aaa", REPLACE, "a", true, "aa", {ALL}, "aaaaaa|"},
        {"Replace All from the middle keeps earlier ones", "a a [a] a", REPLACE, "a", true, "b", {ALL}, "a a a b|"},
        {"Replace All without Match case", "|Ab aB", REPLACE, "ab", false, "x", {ALL}, "x x|"},
        {"Replace All by nothing: the caret after the last one", "|a-a-", REPLACE, "a", true, "", {ALL}, "-|-"},
        {"Replace All with no match", "|abc", REPLACE, "q", true, "b", {ALL}, "|abc", 1},
        {"Replace All after the last match: no wrap-around", "a a|", REPLACE, "a", true, "b", {ALL}, "a a|", 1},
    };
    for (const Case& c : cases) check(c);
}

// Long enough that the scan steps over several bytes at a time: matches at every offset within
// a step, candidates that are no match, and the end of the text.
TEST(ReplaceDialog, ReplaceAllOverLongerTexts) {
    // In the first row the gaps grow from one to seven dashes, so the matches start at 0, 3, 7,
    // 12, 18, 25, 33 and 42. "thx", "thy" and "thz" share two bytes with "the" but must stay,
    // while "thee" matches in its first three bytes and keeps its last "e". In the row of 21
    // letters, pairs are taken from the left without sharing a letter, which gives ten
    // replacements and leaves one "a".
    const Case cases[] = {
        {"matches at every offset",
         "|ab-ab--ab---ab----ab-----ab------ab-------ab",
         REPLACE,
         "ab",
         true,
         "X",
         {ALL},
         "X-X--X---X----X-----X------X-------X|"},
        {"a one-byte search text",
         "|xaxxxxxxxxxaxxxxxxxxxxxxaxx",
         REPLACE,
         "a",
         true,
         "bb",
         {ALL},
         "xbbxxxxxxxxxbbxxxxxxxxxxxxbb|xx"},
        {"the first two bytes alone are no match",
         "|thx thy thz the thee th",
         REPLACE,
         "the",
         true,
         "those",
         {ALL},
         "thx thy thz those those|e th"},
        {"a replacement of many bytes",
         "|x-x----------x",
         REPLACE,
         "x",
         true,
         "<B>bold</B>-<I>it</I>",
         {ALL},
         "<B>bold</B>-<I>it</I>-<B>bold</B>-<I>it</I>----------<B>bold</B>-<I>it</I>|"},
        {"matches never overlap", "|aaaaaaaaaaaaaaaaaaaaa", REPLACE, "aa", true, "b", {ALL}, "bbbbbbbbbb|a"},
        {"a match at the very end", "|xxxxxxxxxxxxxxxxab", REPLACE, "ab", true, "cd", {ALL}, "xxxxxxxxxxxxxxxxcd|"},
        {"without Match case", "|The tHE XxXxXxXxXx THE Ab", REPLACE, "the", false, "a", {ALL}, "a a XxXxXxXxXx a| Ab"},
    };
    for (const Case& c : cases) check(c);
}

TEST(ReplaceDialog, ReplaceAfterTheSelectionMovedReplacesTheNextMatch) {
    Harness h("|x a a a");
    HeadlessDialog& dialog = fill(h, base::CMD_REPLACE, "a", true, "b");
    dialog.press(NEXT);
    ASSERT_EQ(h.editState(), "x [a] a a");
    // Moves the caret away from the match that Find Next had selected, so Replace no longer has a
    // selected match to take.
    h.edit().setSelection(0, 0);
    dialog.press(ONE);
    // The first "a" stays although the caret stood in front of it: the search goes on from the
    // match found last, so the second "a" is replaced.
    EXPECT_EQ(h.editState(), "x a b| a");
}

TEST(ReplaceDialog, ReplaceAllIsOneUndoStepAndMarksTheDocument) {
    Harness h("|one two one two one");
    // The text has three matches in it, so three separate edits would need three undo steps.
    fill(h, base::CMD_REPLACE, "one", true, "three").press(ALL);
    EXPECT_EQ(h.text(), "three two three two three");
    EXPECT_EQ(base::app().modified, 1);
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.text(), "one two one two one");
    // One undo brought back the whole text, and no further step is left: neither a single
    // replacement nor the loading of the text counts as one.
    EXPECT_FALSE(h.edit().canUndo());
}

TEST(ReplaceDialog, ReplaceAllStopsAtTheControlsLimitKeepingWhatFitted) {
    Harness h("|aaaaaaaaaa");
    // Each replacement adds two bytes to the ten. Five bring the text to 20, the limit; a sixth
    // would make 22. The first five letters have then become fifteen, and five are left as they
    // were.
    h.edit().setLimit(20);
    fill(h, base::CMD_REPLACE, "a", true, "aaa").press(ALL);
    // Five replacements fill the 20 bytes; the sixth is refused with the control's message.
    EXPECT_EQ(h.text(),
              "aaaaaaaaaaaaaaa"
              "aaaaa");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{OUT_OF_SPACE});
    // The replacements made before the refusal still form one step, so a single undo restores all
    // ten letters.
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.text(), "aaaaaaaaaa");
}

TEST(FindDialog, OpensWithTheKeptTextsMatchCaseTickedAndDown) {
    Harness h("|Abc abc");
    // Match case is cleared here, so "ABC" can find "Abc" and the stored text can be told apart
    // from a folded one.
    HeadlessDialog& first = fill(h, base::CMD_FIND, "ABC", false);
    EXPECT_EQ(first.caption(), "Find");
    first.press(NEXT);
    EXPECT_EQ(h.editState(), "[Abc] abc");
    first.press(platform::IDCANCEL);
    EXPECT_EQ(base::app().findWhat, "ABC");   // as typed, not lower-cased by the search

    HeadlessDialog& replace = fill(h, base::CMD_REPLACE, "ABC", false, "x");
    // Whole words and Up are set only to show that the next dialog does not take them over.
    replace.click(IDC_WHOLE_WORD);
    replace.click(IDC_UP);
    replace.press(platform::IDCANCEL);
    HeadlessDialog& again = openDialog(h, base::CMD_REPLACE);
    EXPECT_EQ(again.caption(), "Replace");
    EXPECT_EQ(again.control(IDC_FIND_WHAT).text, "ABC");
    EXPECT_EQ(again.control(IDC_REPLACE_WITH).text, "x");
    // The box is ticked again although the last dialog left it cleared. The cleared state is kept
    // for the Find Next command only, as MatchesCaseAsTheLastDialogDid shows.
    EXPECT_TRUE(again.control(IDC_MATCH_CASE).checked);
    EXPECT_FALSE(again.control(IDC_WHOLE_WORD).checked);   // whole words off and Down, at every opening
    EXPECT_TRUE(again.control(IDC_DOWN).checked);
    EXPECT_FALSE(again.control(IDC_UP).checked);
}

TEST(FindDialog, FieldsTakeAtMost255BytesAndKeepCharactersWhole) {
    const std::string a254(254, 'a');
    struct Length {
        std::string_view rule;
        std::string typed, kept;
    };
    // The accented letter in the last row needs two bytes, and 254 + 2 = 256 is one too many.
    // Keeping only its first byte would leave broken UTF-8, so the field ends at 254 bytes.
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
        // The field itself cuts the text while it is typed, before a button is pressed.
        EXPECT_EQ(dialog.control(IDC_FIND_WHAT).text, c.kept);
        // Pressing Find Next hands both fields to the application state, the replacement too,
        // though this button does not use it.
        dialog.press(NEXT);
        EXPECT_EQ(base::app().findWhat, c.kept);
        EXPECT_EQ(base::app().replaceWith, c.kept);
    }
}

TEST(FindDialog, AnEmptySearchTextCannotBePressed) {
    Harness h("|abc");
    HeadlessDialog& dialog = openDialog(h, base::CMD_REPLACE);
    // On a fresh window no search text is kept, so the dialog opens with an empty field and the
    // three buttons disabled. Typing one character must enable them at once, without leaving the
    // field.
    for (int button : {NEXT, ONE, ALL}) EXPECT_FALSE(dialog.control(button).enabled);
    dialog.type(IDC_FIND_WHAT, "b");
    for (int button : {NEXT, ONE, ALL}) EXPECT_TRUE(dialog.control(button).enabled);
}

// Tells whether the Edit menu offers searching. It also checks that Find, Find Next and Replace
// agree, so one answer can stand for the three.
bool searchItemsEnabled(Harness& h) {
    // This message comes just before a menu opens, and the window updates the items on it. Without
    // it the states read below would be out of date.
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
    // The commands are sent directly, past the disabled menu items, as a shortcut key could do.
    // They must open no second dialog and move no selection.
    for (int command : {base::CMD_FIND, base::CMD_FIND_NEXT, base::CMD_REPLACE}) h.command(command);
    EXPECT_EQ(h.platform.modelessDialogs.size(), 1u);
    EXPECT_EQ(h.editState(), "|abc abc");
    dialog.press(platform::IDCANCEL);
    EXPECT_TRUE(dialog.ended());
    // The application state's pointer to the open dialog must be cleared when the dialog closes,
    // because the commands and the menu items depend on it.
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
    // Cancel keeps the typed text as well, so the next Find Next command has something to search
    // for although no search was made here.
    dialog->press(platform::IDCANCEL);

    // The "b" inside the selection is passed over, since the search starts at the selection's end.
    // The match is the one at offset 4.
    h.setEditState("[ab]c b");
    h.command(base::CMD_FIND_NEXT);
    EXPECT_EQ(h.editState(), "abc [b]");
    h.command(base::CMD_FIND_NEXT);   // from the end of that match: nothing more, and no message
    EXPECT_EQ(h.editState(), "abc [b]");
    EXPECT_TRUE(h.messageTexts().empty());
}

TEST(FindNextCommand, MatchesCaseAsTheLastDialogDid) {
    Harness h("|Abc abc");
    // Setting the text directly avoids opening a dialog, so Find Next has to use the starting
    // value for Match case, which is on: "Abc" is passed over and "abc" found.
    base::app().findWhat = "abc";
    h.command(base::CMD_FIND_NEXT);   // no dialog yet: Match case
    EXPECT_EQ(h.editState(), "Abc [abc]");

    // The box is cleared and the dialog cancelled without a search; even so the command must
    // ignore case from then on and find "Abc" first.
    fill(h, base::CMD_FIND, "abc", false).press(platform::IDCANCEL);
    h.setEditState("|Abc abc");
    h.command(base::CMD_FIND_NEXT);
    EXPECT_EQ(h.editState(), "[Abc] abc");
}

// The desktop find dialog's two further controls: whole words only, and the direction.
TEST(FindDialog, WholeWordsAndTheDirectionUp) {
    constexpr int WHOLE = IDC_WHOLE_WORD, UP = IDC_UP, DOWN = IDC_DOWN;
    // Upwards, the search looks in front of the selection, and after a replacement in front of the
    // new text: "a a |a" changes the second "a" and then the first, with the caret behind the
    // latter. Replace All up changes the two in front of the selection and leaves the selected one
    // and the one after it. For whole words the characters on both sides decide: letters, digits
    // and "_" join, while signs, blanks, a no-break space and a dash part. Letters are judged in
    // the document's own encoding, as \xC3\xA9 and a lone \xE9 show.
    const Case cases[] = {
        {"whole words: a word that holds the text is passed over",
         "|concat cat",
         FIND,
         "cat",
         true,
         {},
         {WHOLE, NEXT},
         "concat [cat]"},
        {"a digit or '_' joins a word", "|cat_ cat1 cat", FIND, "cat", true, {}, {WHOLE, NEXT}, "cat_ cat1 [cat]"},
        {"signs part words", "|(cat)", FIND, "cat", true, {}, {WHOLE, NEXT}, "([cat])"},
        {"a letter beyond ASCII joins a word",
         "|cat\xC3\xA9 cat",
         FIND,
         "cat",
         true,
         {},
         {WHOLE, NEXT},
         "cat\xC3\xA9 [cat]"},
        {"as a Windows-1252 letter does",
         "|\xE9"
         "cat cat",
         FIND,
         "cat",
         true,
         {},
         {WHOLE, NEXT},
         "\xE9"
         "cat [cat]"},
        {"a no-break space or a dash parts words",
         "|\xC2\xA0"
         "cat\xE2\x80\x94",
         FIND,
         "cat",
         true,
         {},
         {WHOLE, NEXT},
         "\xC2\xA0[cat]\xE2\x80\x94"},
        {"no whole word at all", "|concatenate", FIND, "cat", true, {}, {WHOLE, NEXT}, "|concatenate", 1},
        {"up: the match before the selection", "ab ab [ab] ab", FIND, "ab", true, {}, {UP, NEXT}, "ab [ab] ab ab"},
        {"and on up from each match", "ab ab [ab] ab", FIND, "ab", true, {}, {UP, NEXT, NEXT}, "[ab] ab ab ab"},
        {"no wrap-around past the first match", "ab |x", FIND, "ab", true, {}, {UP, NEXT, NEXT}, "[ab] x", 1},
        {"up, then down again from that match",
         "ab ab |ab",
         FIND,
         "ab",
         true,
         {},
         {UP, NEXT, NEXT, DOWN, NEXT},
         "ab [ab] ab"},
        {"up with Match case cleared", "AB ab |x", FIND, "ab", false, {}, {UP, NEXT, NEXT}, "[AB] ab x"},
        {"up and whole words", "cat concat |x", FIND, "cat", true, {}, {WHOLE, UP, NEXT}, "[cat] concat x"},
        {"Replace up: the match before the caret", "a a |a", REPLACE, "a", true, "b", {UP, ONE, ONE}, "b| b a"},
        {"Replace All up: every match before the selection",
         "a a [a] a",
         REPLACE,
         "a",
         true,
         "b",
         {UP, ALL},
         "b b| a a"},
        {"Replace All with whole words",
         "|cat concat cat",
         REPLACE,
         "cat",
         true,
         "dog",
         {WHOLE, ALL},
         "dog concat dog|"},
    };
    for (const Case& c : cases) check(c);
}

TEST(FindPreviousCommand, SearchesUpSilentlyWithTheLastDialogsBoxes) {
    Harness h("ab ab [ab]");
    base::app().findWhat = "ab";
    h.command(base::CMD_FIND_PREVIOUS);
    EXPECT_EQ(h.editState(), "ab [ab] ab");
    h.command(base::CMD_FIND_PREVIOUS);
    // The second call in a row finds nothing in front of offset 0. It must leave the first match
    // selected and show no box, unlike the dialog's button.
    h.command(base::CMD_FIND_PREVIOUS);   // nothing before the first: no message
    EXPECT_EQ(h.editState(), "[ab] ab ab");
    // Turning round from the first match gives the second one, not the first again, since the
    // search starts at the selection's end.
    h.command(base::CMD_FIND_NEXT);
    EXPECT_EQ(h.editState(), "ab [ab] ab");
    EXPECT_TRUE(h.messageTexts().empty());

    HeadlessDialog& dialog = fill(h, base::CMD_FIND, "cat", true);
    // The whole-words box is kept for the menu commands when the dialog closes. Without it the
    // "cat" at the end of "concat" would be the nearest match upwards.
    dialog.click(IDC_WHOLE_WORD);
    dialog.press(platform::IDCANCEL);
    h.setEditState("cat concat |x");
    // The dialog was left on Down, yet this command searches up: it takes the boxes from the
    // dialog but not the direction.
    h.command(base::CMD_FIND_PREVIOUS);
    EXPECT_EQ(h.editState(), "[cat] concat x");
}

}   // namespace
