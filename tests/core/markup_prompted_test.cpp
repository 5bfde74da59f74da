// The prompted attribute commands, source tags, number attributes, event handlers, Java Applet
// and Goto line.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

namespace {

// Drives commands that ask the user something before they change the page. A test queues a script
// on the headless platform and sends the command; the dialog opens inside the command, the script
// reads the caption, fills the controls and presses OK, and the test then compares the page.
// Scripts must therefore be queued first, and are used up in the order of queueing. Control 101
// takes the answer, while 102 is the Browse button in the text prompt and the second field in the
// Name/Value dialog.
struct Prompted {
    std::string caption;
    bool browseShown = false;
};

// The user types into the prompt and presses OK; what the prompt showed is kept.
void answerTextPrompt(platform::headless::HeadlessPlatform& p, const std::string& typed, Prompted& seen) {
    // The script holds its own copy of the typed text but only a reference to seen, which must
    // live until the command has run.
    p.dialogScripts.push_back([typed, &seen](HeadlessDialog& d) {
        // Read while the dialog is still open, before OK ends it.
        seen = {d.caption(), d.control(102).visible};
        d.type(101, typed);
        d.press(platform::IDOK);
    });
}

}   // namespace

TEST(PromptedCommands, TextAttributesAndSourceTags) {
    struct Case {
        std::string_view rule;
        int tagStyle, command;
        std::string_view typed, caption;
        bool browse;
        std::string_view after;
    };
    // Here the tag case reaches the name and not the answer: S.WAV keeps its capitals under tag
    // case 1. Event handler names keep their mixed case under 0 and 1 alike. The answer goes
    // between the quotes as typed, even when it contains a quote, and an empty answer confirmed
    // with OK still inserts the attribute.
    const Case cases[] = {
        {"name, tag case 1, no Browse", 1, 755, "my item", "Please input name for item", false,
         "[ name=\"my item\" x]"},
        {"value keeps a typed quote", 0, 7579, "a\"b", "Please input form value", false, "[ VALUE=\"a\"b\" x]"},
        {"source with Browse", 0, 5001, "pic.gif", "Please input source document", true, "[ SRC=\"pic.gif\" x]"},
        {"NAME in its stored form under tag case 2", 2, 2034, "Speed", "Please input parameter name", true,
         "[ NAME=\"Speed\" x]"},
        {"two spaces in the code base caption", 0, 2026, "c", "Please input code base of  object", true,
         "[ CODEBASE=\"c\" x]"},
        {"an empty answer is accepted", 0, 5004, "", "Please input alternative text", false, "[ ALT=\"\" x]"},
        {"frame tag, src always lower", 0, 875, "a.htm", "Please input HTML source for frame", true,
         "[<FRAME src=\"a.htm\">x]"},
        {"frame tag in its stored form", 2, 875, "a.htm", "Please input HTML source for frame", true,
         "[<frame src=\"a.htm\">x]"},
        {"background sound, tag case 1", 1, 2063, "S.WAV", "Please input background sound", true,
         "[<bgsound src=\"S.WAV\">x]"},
        {"event handler name as listed", 0, 8921, "go()", "Please input click function", false,
         "[ onClick=\"go()\" x]"},
        {"event handler, two-word event", 1, 8924, "hi()", "Please input mouse over function", false,
         "[ onMouseOver=\"hi()\" x]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("[x]", optionsText(c.tagStyle));
        Prompted seen;
        answerTextPrompt(h.platform, std::string(c.typed), seen);
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.browseShown, c.browse);
    }
}

TEST(PromptedCommands, CancelChangesNothing) {
    // Covers text prompts, number prompts and other dialogs alike. Text on both sides of the
    // selection makes a stray insertion or a moved selection visible.
    for (int command : {755, 850, 875, 858, 8920, 884, 8904}) {
        SCOPED_TRACE(command);
        Harness h("a[b]c");
        markup_testing::cancel(h.platform);
        h.command(command);
        EXPECT_EQ(h.editState(), "a[b]c");
        // Without this a command that did nothing at all would pass.
        EXPECT_EQ(h.platform.dialogsRun.size(), 1u);
    }
}

TEST(PromptedCommands, BrowseIsHiddenForOneUseOnly) {
    Harness h("|");
    Prompted first, second;
    answerTextPrompt(h.platform, "n", first);
    answerTextPrompt(h.platform, "b.gif", second);
    // The prompt without Browse has to come first: only then can the second one show whether the
    // hidden state was carried over.
    h.command(base::CMD_FORM_NAME);
    h.command(base::CMD_BACKGROUND_IMAGE);
    EXPECT_FALSE(first.browseShown);
    EXPECT_TRUE(second.browseShown);
}

TEST(PromptedCommands, NumberAttributes) {
    struct Case {
        std::string_view rule;
        int tagStyle, command;
        std::string_view typed, after;
    };
    // The number is read as signed 16 bits: 32768 becomes 32768 - 65536 = -32768, and 65535
    // becomes -1. 70000 does not wrap to 4464 but reads 0, as does text that is no number. The
    // value is written without quotes.
    const Case cases[] = {
        {"border 2 in front of the selection", 0, 858, "2", "[ BORDER=2 x]"},
        {"32767 is the largest positive", 0, 858, "32767", "[ BORDER=32767 x]"},
        {"32768 comes out negative", 0, 858, "32768", "[ BORDER=-32768 x]"},
        {"65535 is -1", 0, 858, "65535", "[ BORDER=-1 x]"},
        {"70000 reads 0", 0, 858, "70000", "[ BORDER=0 x]"},
        {"text that is no number reads 0", 0, 858, "abc", "[ BORDER=0 x]"},
        {"tag case 1", 1, 8721, "4", "[ cellpadding=4 x]"},
        {"stored form under tag case 2", 2, 5002, "100", "[ Width=100 x]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("[x]", optionsText(c.tagStyle));
        std::string caption;
        // Captures by reference, which holds because the script runs within this pass of the loop.
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            caption = d.caption();
            d.type(101, std::string(c.typed));
            d.press(platform::IDOK);
        });
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
        EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"GetNoDlgBox"});
    }
}

TEST(PromptedCommands, NumberPromptCaptionIsTheAttributeName) {
    Harness h("|");
    std::string caption;
    // Only looks at the caption and presses nothing, as the inserted text does not matter here.
    h.platform.dialogScripts.push_back([&](HeadlessDialog& d) { caption = d.caption(); });
    h.command(base::CMD_MARGIN_HEIGHT);
    EXPECT_EQ(caption, "MarginHeight");
}

// Class names are case-sensitive on a web server: the tag case reaches APPLET and CODE only.
TEST(JavaApplet, AnAppletContainerForTheClass) {
    Harness h("[x]", optionsText(0));
    Prompted seen;
    answerTextPrompt(h.platform, "Hello.class", seen);
    h.command(base::CMD_JAVA_APPLET);
    // Around a selection the tags get lines of their own and a line end follows the container, all
    // of it selected.
    EXPECT_EQ(h.editState(), "[<APPLET CODE=\"Hello.class\">\r\nx\r\n</APPLET>\r\n]");
    EXPECT_EQ(seen.caption, "Class code for applet");
    EXPECT_TRUE(seen.browseShown);
    Harness lower("|", optionsText(1));
    answerTextPrompt(lower.platform, "Clock", seen);
    lower.command(base::CMD_JAVA_APPLET);
    // At a caret the two tags stand together without line ends, and the caret goes behind the
    // closing tag.
    EXPECT_EQ(lower.editState(), "<applet code=\"Clock\"></applet>|");
    Harness caret("|", optionsText(2));
    answerTextPrompt(caret.platform, "Clock", seen);
    caret.command(base::CMD_JAVA_APPLET);
    // In the stored form the element is in capitals and its attribute in small letters, so tag
    // case 2 gives a mixture.
    EXPECT_EQ(caret.editState(), "<APPLET code=\"Clock\"></APPLET>|");
}

TEST(GotoLine, SelectsTheLineWithoutItsEnd) {
    struct Case {
        std::string_view rule, before, typed, after;
    };
    const Case cases[] = {
        {"line 1", "one\r\ntwo\r\nthree|", "1", "[one]\r\ntwo\r\nthree"},
        {"line 2", "one\r\ntwo\r\nthree|", "2", "one\r\n[two]\r\nthree"},
        {"the last line", "one\r\ntwo|", "2", "one\r\n[two]"},
        {"one line without a line end is selected whole", "ab|c", "1", "[abc]"},
        {"an empty line", "a\r\n\r\nb|", "2", "a\r\n|\r\nb"},
        {"0 is the line of the caret", "one\r\nt|wo\r\nthree", "0", "one\r\n[two]\r\nthree"},
        {"0 with a selection: the caret's line, where the selection ends", "o[ne\r\ntwo\r\nth]ree", "0",
         "one\r\ntwo\r\n[three]"},
        {"beyond the last line: nothing changes", "one\r\nt|wo", "9", "one\r\nt|wo"},
        {"a number that reads negative: nothing changes", "one\r\nt|wo", "65535", "one\r\nt|wo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before);
        std::string caption;
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            caption = d.caption();
            d.type(101, std::string(c.typed));
            d.press(platform::IDOK);
        });
        h.command(base::CMD_GOTO_LINE);
        EXPECT_EQ(h.editState(), c.after);
        EXPECT_EQ(caption, "Line Number");
    }
}

// Dialogs give UTF-8; the answer goes into the page in the page's encoding, before the tag case,
// with what Windows-1252 cannot hold as a character reference.
TEST(PromptedCommands, DialogAnswersReachThePageInItsEncoding) {
    struct Case {
        std::string_view rule, before;
        int tagStyle, command;
        std::string_view typed, value, after;   // value: the second field of Name/Value
    };
    // A lone byte E9 is not valid UTF-8, so it makes the page Windows-1252; there the euro sign
    // becomes byte 80, and the arrow, U+2192, becomes &#8594;. Conversion must precede the tag
    // case: Ä turns into C4 and then E4, whereas ANSI casing of its UTF-8 bytes would damage the
    // first one. The literal with Gr is split after DF because a hex escape would take the
    // following e as another digit.
    const Case cases[] = {
        {"Windows-1252: a typed word", "\xE9[x]", 0, base::CMD_FORM_NAME, "résumé", "",
         "\xE9[ NAME=\"r\xE9sum\xE9\" x]"},
        {"Windows-1252: the euro sign is its byte", "\xE9[x]", 0, base::CMD_FORM_VALUE, "€ 5", "",
         "\xE9[ VALUE=\"\x80 5\" x]"},
        {"Windows-1252: a character it lacks", "\xE9[x]", 0, base::CMD_FORM_VALUE, "a→b", "",
         "\xE9[ VALUE=\"a&#8594;b\" x]"},
        {"Windows-1252: a source tag", "\xE9[x]", 0, base::CMD_FRAME, "bild€.htm", "",
         "\xE9[<FRAME src=\"bild\x80.htm\">x]"},
        {"Windows-1252: the applet's class", "\xE9[x]", 0, base::CMD_JAVA_APPLET, "Grüße", "",
         "\xE9[<APPLET CODE=\"Gr\xFC\xDF"
         "e\">\r\nx\r\n</APPLET>\r\n]"},
        {"Windows-1252: the tag case on the page's own bytes", "\xE9|", 1, base::CMD_NAME_VALUE_PARAMETERS, "Äpfel",
         "SÜß", "\xE9<param name=\"\xE4pfel\" value=\"s\xFC\xDF\">|"},
        {"UTF-8: the answer as typed", "é[x]", 0, base::CMD_FORM_NAME, "résumé", "", "é[ NAME=\"résumé\" x]"},
        {"UTF-8: the tag case", "é|", 1, base::CMD_NAME_VALUE_PARAMETERS, "Äpfel", "→",
         "é<param name=\"äpfel\" value=\"→\">|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, optionsText(c.tagStyle));
        h.platform.dialogScripts.push_back([&c](HeadlessDialog& d) {
            d.type(101, std::string(c.typed));
            // Only the Name/Value dialog has a text field here; in the plain prompt 102 is Browse.
            if (c.command == base::CMD_NAME_VALUE_PARAMETERS) d.type(102, std::string(c.value));
            d.press(platform::IDOK);
        });
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
    }
    // The page is Windows-1252, yet the settings hold the UTF-8 text: the conversion applies to
    // what goes into the page, not to what is remembered.
    Harness stored("\xE9|");
    stored.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(101, "Äpfel");
        d.type(102, "€");
        d.press(platform::IDOK);
    });
    stored.command(base::CMD_NAME_VALUE_PARAMETERS);
    EXPECT_NE(stored.settings().find("Name=Äpfel\r\nValue=€"), std::string::npos);   // kept as typed
}
