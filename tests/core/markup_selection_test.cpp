// The selection primitives, their placement rules, the tag case and refused insertions.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "markup/selection.h"
#include "markup/tag_case.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup::TextEncoding;
using markup_testing::optionsText;
using testing_support::Harness;

// Checks how text goes in at the caret or in front of a selection, how the tag case changes it,
// and what is left when the control has no room. Some tests call the markup functions directly on
// the harness's edit control, others send a command and so take the whole path. Text put in front
// of a selection is selected along with it, so the next command works on both. The page's own
// bytes decide its encoding, and the encoding decides which bytes the tag case treats as letters.
TEST(SelectionPrimitives, InsertionGoesInFrontAndKeepsTheSelection) {
    struct Case {
        std::string_view rule, before, text, after;
    };
    const Case cases[] = {
        {"selected: inserted text and old selection selected together", "abc [def]", " X ", "abc [ X def]"},
        {"caret: text at the caret, caret after it", "abcde|fg", "xy", "abcdexy|fg"},
        {"empty document", "|", "<P>", "<P>|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before);
        markup::InsertPlain(h.edit(), c.text);
        EXPECT_EQ(h.editState(), c.after);
    }
}

TEST(SelectionPrimitives, AnInsertionAndTheOldSelectionWrapAsOne) {
    Harness h("a[x]b");
    h.command(base::CMD_ALIGNMENT_LEFT);
    // Bold wraps the attribute too, since the first command left it selected together with x.
    h.command(base::CMD_BOLD);
    EXPECT_EQ(h.editState(), "a[<B> ALIGN=\"LEFT\" x</B>]b");
}

TEST(SelectionPrimitives, CopySelectedText) {
    Harness h("ab|cd");
    EXPECT_EQ(markup::CopySelectedText(h.edit(), markup::GetSelectionSpan(h.edit())), "");
    // The span is one more than the number of selected bytes: 1 for a bare caret, and 5 for the
    // four bytes a, CR, LF and b.
    EXPECT_EQ(markup::GetSelectionSpan(h.edit()).span, 1);
    h.setEditState("[a\r\nb]");
    EXPECT_EQ(markup::CopySelectedText(h.edit(), markup::GetSelectionSpan(h.edit())), "a\r\nb");
    EXPECT_EQ(markup::GetSelectionSpan(h.edit()).span, 5);
}

TEST(TagCase, InsertCasedFollowsTagStyle) {
    struct Case {
        int tagStyle;
        std::string_view inserted;
    };
    // Only 0 and 1 change letters; other values, even 7 and -1, leave the text as it was passed
    // in.
    const Case cases[] = {{0, "<HR>"}, {1, "<hr>"}, {2, "<hr>"}, {7, "<hr>"}, {-1, "<hr>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagStyle);
        Harness h("|", optionsText(c.tagStyle));
        markup::InsertCased(h.edit(), "<hr>");
        EXPECT_EQ(h.editState(), std::string(c.inserted) + "|");
    }
}

TEST(TagCase, InsertSpacedPutsOneSpaceOnEitherSide) {
    Harness h("a|b", optionsText(1));
    markup::InsertSpaced(h.edit(), "ISMAP");
    EXPECT_EQ(h.editState(), "a ismap |b");
}

TEST(TagCase, TheStyleInForceAtEachCommandApplies) {
    Harness h("|", optionsText(1));
    h.command(base::CMD_HORIZONTAL_RULE);
    // Changed between two commands to show that the style is read anew for each and not kept from
    // the start.
    base::app().options.TagStyle = 2;
    h.command(base::CMD_HORIZONTAL_RULE);
    EXPECT_EQ(h.editState(), "<hr><HR>|");
}

TEST(TagCase, LatinOneLettersInEitherEncoding) {
    struct Case {
        std::string_view rule;
        int tagStyle;
        TextEncoding encoding;
        std::string_view text, cased;
    };
    // A capital lies 0x20 below its small letter, in UTF-8 in the second byte: C3 A9 becomes C3
    // 89. The signs × and ÷ are the same distance apart and must be left out, or one would turn
    // into the other. ß and ÿ have no capital within Latin-1, so they stay.
    const Case cases[] = {
        {"UTF-8 upper: é à þ change; ß ÿ × ÷ stay", 0, TextEncoding::Utf8,
         "caf\xC3\xA9 \xC3\xA0\xC3\xBE \xC3\x9F\xC3\xBF\xC3\x97\xC3\xB7",
         "CAF\xC3\x89 \xC3\x80\xC3\x9E \xC3\x9F\xC3\xBF\xC3\x97\xC3\xB7"},
        {"UTF-8 lower: É Ð become é ð", 1, TextEncoding::Utf8, "\xC3\x89T\xC3\x90", "\xC3\xA9t\xC3\xB0"},
        {"UTF-8: other scripts are left alone", 0, TextEncoding::Utf8, "\xD0\xB6\xE2\x82\xAC", "\xD0\xB6\xE2\x82\xAC"},
        {"ANSI upper: é becomes É, ÷ ÿ stay", 0, TextEncoding::Ansi, "\xE9\xF7\xFF", "\xC9\xF7\xFF"},
        {"ANSI lower: É Ø become é ø, × stays", 1, TextEncoding::Ansi, "\xC9\xD8\xD7", "\xE9\xF8\xD7"},
        {"ANSI: the bytes of a UTF-8 é are two letters", 1, TextEncoding::Ansi, "\xC3\xA9", "\xE3\xA9"},
        {"style 2 changes nothing", 2, TextEncoding::Utf8, "Ab\xC3\xA9", "Ab\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Needed only for the tag style it puts in force; the text under test never enters the
        // editor.
        Harness h("", optionsText(c.tagStyle));
        EXPECT_EQ(markup::ApplyTagCase(c.text, c.encoding), c.cased);
    }
}

TEST(TagCase, TheDocumentDecidesTheEncoding) {
    Harness utf8("caf\xC3\xA9 |", optionsText(0));
    // C3 A9 is a valid UTF-8 sequence, while the lone E9 further down is not and makes that page
    // ANSI.
    EXPECT_EQ(markup::EncodingOf(utf8.edit()), TextEncoding::Utf8);
    markup::InsertCased(utf8.edit(), "<\xC3\xA9>");
    EXPECT_EQ(utf8.text(), "caf\xC3\xA9 <\xC3\x89>");
    Harness ansi("caf\xE9 |", optionsText(0));
    EXPECT_EQ(markup::EncodingOf(ansi.edit()), TextEncoding::Ansi);
    markup::InsertCased(ansi.edit(), "<\xE9>");
    EXPECT_EQ(ansi.text(), "caf\xE9 <\xC9>");
}

// The control refuses an insertion that would pass its limit; the shell shows the message. The page
// keeps its undo history and its modified mark: an unchanged page asks for no save.
TEST(SelectionPrimitives, ARefusedInsertionChangesNothing) {
    struct Case {
        std::string_view rule;
        int command;
        int spareBytes;
    };
    // The spare bytes are chosen to be too few. For 607 each wrap needs 7 bytes, <B></B> or
    // <I></I>: the first fits into 10, the second does not, so the first must be taken back as
    // well.
    const Case cases[] = {
        {"insertion in front of a selection", 54, 2},
        {"a wrap", 601, 2},
        {"bold and italics when only the first wrap fits", 607, 10},
        {"an accent", 1601, 2},
        {"a list", 710, 2},
        {"a prompted attribute", 755, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("ab[cd]");
        // Used only by the row that prompts; the other commands open no dialog and leave it in the
        // queue.
        markup_testing::answer(h.platform, "x");
        h.edit().setLimit(h.edit().length() + c.spareBytes);
        h.command(c.command);
        EXPECT_EQ(h.editState(), "ab[cd]");
        EXPECT_EQ(h.messageTexts(),
                  std::vector<std::string>{"Edit control out of space. Please use pagesnip to split your file."});
        // A half-done change that was merely reversed could still leave an undo step behind.
        EXPECT_FALSE(h.edit().canUndo());
        EXPECT_EQ(base::app().modified, 0);
    }
}

TEST(SelectionPrimitives, OneCommandIsOneUndoStep) {
    Harness h("a[x]b");
    h.command(base::CMD_BOLD_AND_ITALICS);
    EXPECT_EQ(h.editState(), "a[<B><I>x</I></B>]b");
    h.command(base::CMD_UNDO);
    EXPECT_EQ(h.text(), "axb");
    // Both wraps went with the single undo above, and loading the text left no step of its own.
    EXPECT_FALSE(h.edit().canUndo());
}
