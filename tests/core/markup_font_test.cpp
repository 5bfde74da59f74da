// Font size, font curve and base font, with the font-size dialog and the HR Special dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "base/commands.h"
#include "markup/font_size.h"
#include "resources/font_templates.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

namespace {

// The sizes of the FONT tags in order, and the text they wrap, joined by blanks.
std::string sizesOf(const std::string& text) {
    // The match is case sensitive and wants a sign before the digits, so lower-case tags and
    // unsigned sizes are passed over and show up as missing sizes in a comparison. Group 1, the
    // signed number, is what gets collected.
    static const std::regex tag("<FONT SIZE=([+-][0-9]+)>([^<]*)</FONT>");
    std::string sizes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
        sizes += (sizes.empty() ? "" : " ") + (*it)[1].str();
    return sizes;
}

// The user fills the font-size dialog and presses OK.
void fontAnswer(platform::headless::HeadlessPlatform& p, const std::string& size, const std::string& increment = "",
                const std::string& maxHeight = "") {
    // Captured as copies, because the script runs when the command opens the dialog, after the
    // caller's temporary strings are gone.
    p.dialogScripts.push_back([=](HeadlessDialog& d) {
        d.type(resources::IDC_FONT_SIZE, size);
        if (!increment.empty()) d.type(resources::IDC_FONT_INCREMENT, increment);
        if (!maxHeight.empty()) d.type(resources::IDC_FONT_MAX_HEIGHT, maxHeight);
        d.press(platform::IDOK);
    });
}

}   // namespace

TEST(FontSize, OneRelativeSizeAroundTheSelection) {
    struct Case {
        std::string_view rule, before;
        int tagStyle;
        std::string_view size, after;
    };
    // The size is written with its sign and without padding, so 2 becomes +2 and 0 becomes +0.
    // With nothing selected, an empty pair of tags is inserted and selected whole.
    const Case cases[] = {
        {"size 2, tag case 1", "[big]", 1, "2", "[<font size=+2>big</font>]"},
        {"negative size at the caret, selected", "a|", 0, "-1", "a[<FONT SIZE=-1></FONT>]"},
        {"two digits", "[x]", 0, "12", "[<FONT SIZE=+12>x</FONT>]"},
        {"zero has a plus sign", "[x]", 2, "0", "[<FONT SIZE=+0>x</FONT>]"},
        {"the selected text keeps its case", "[Ab]", 1, "1", "[<font size=+1>Ab</font>]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, optionsText(c.tagStyle));
        fontAnswer(h.platform, std::string(c.size));
        h.command(base::CMD_FONT_SIZE);
        EXPECT_EQ(h.editState(), c.after);
    }
}

TEST(FontSize, EmptySelectionWithTheWarningOn) {
    Harness h("a|", optionsText(0, 1));
    fontAnswer(h.platform, "2");
    h.command(base::CMD_FONT_SIZE);
    // The link commands go on after this warning, but here it ends the matter: the queued answer
    // leaves no trace in the text.
    EXPECT_EQ(h.editState(), "a|");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{std::string(markup_testing::SELECT_TEXT_WARNING)});
}

// The settings file cannot be written (a folder stands in its place): the commands still use what
// the user typed, not the defaults read back.
TEST(FontSize, TheTypedValuesGoInWhenTheSettingsCannotBeWritten) {
    Harness size("[x]");
    std::filesystem::remove(size.settingsPath());
    std::filesystem::create_directory(size.settingsPath());
    fontAnswer(size.platform, "3");
    size.command(base::CMD_FONT_SIZE);
    EXPECT_EQ(size.editState(), "[<FONT SIZE=+3>x</FONT>]");

    Harness curve("[abc]");
    std::filesystem::remove(curve.settingsPath());
    std::filesystem::create_directory(curve.settingsPath());
    fontAnswer(curve.platform, "2", "-1", "9");
    curve.command(base::CMD_FONT_CURVE);
    // Size 2 with increment -1 gives 1, 0 and -1 for the three letters. The typed maximum of 9 is
    // not reached, so nothing turns.
    EXPECT_EQ(sizesOf(curve.text()), "+1 +0 -1");
}

TEST(FontSize, BaseFont) {
    struct Case {
        std::string_view typed;
        int tagStyle;
        std::string_view after;
    };
    // The number is right-aligned in two places: 3 gets a blank in front, 10 fills both. It ends
    // up as a signed 16-bit value, so 65535 comes out as -1.
    const Case cases[] = {
        {"3", 0, "[<BASEFONT SIZE= 3>x</BASEFONT>]"},
        {"10", 0, "[<BASEFONT SIZE=10>x</BASEFONT>]"},
        {"7", 1, "[<basefont size= 7>x</basefont>]"},
        {"65535", 0, "[<BASEFONT SIZE=-1>x</BASEFONT>]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Harness h("[x]", optionsText(c.tagStyle));
        markup_testing::answer(h.platform, std::string(c.typed));
        h.command(base::CMD_BASE_FONT);
        EXPECT_EQ(h.editState(), c.after);
    }
    Harness cancelled("[x]");
    markup_testing::cancel(cancelled.platform);
    cancelled.command(base::CMD_BASE_FONT);
    EXPECT_EQ(cancelled.editState(), "[x]");
}

TEST(FontCurve, SizesRiseAndFall) {
    struct Case {
        std::string_view rule;
        std::int16_t size, increment, maxHeight;
        int characters;
        std::string_view sizes;
    };
    // The increment is added before a character is wrapped, so the first one gets size plus
    // increment. When the result reaches or passes the maximum, on either side of zero, the
    // increment changes sign for the next character. With 0, -2 and 3 that gives -2, then -4,
    // which is past the limit, then -2 and 0. A negative maximum switches the turning off.
    const Case cases[] = {
        {"turns at the maximum height", 1, 1, 5, 10, "+2 +3 +4 +5 +4 +3 +2 +1 +0 -1"},
        {"turns again at minus the maximum", 1, 1, 5, 22,
         "+2 +3 +4 +5 +4 +3 +2 +1 +0 -1 -2 -3 -4 -5 -4 -3 -2 -1 +0 +1 +2 +3"},
        {"increment 0 keeps the starting size", 3, 0, 5, 3, "+3 +3 +3"},
        {"a negative maximum height never turns", 1, 1, -1, 6, "+2 +3 +4 +5 +6 +7"},
        {"maximum height 0 turns at every character", 1, 1, 0, 4, "+2 +1 +2 +1"},
        {"one character: size plus increment", 1, 2, 5, 1, "+3"},
        {"falling from the start", 0, -2, 3, 4, "-2 -4 -2 +0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("[" + std::string(c.characters, 'a') + "]", optionsText(1));
        markup::FontCurve(h.edit(), c.size, c.increment, c.maxHeight);
        EXPECT_EQ(sizesOf(h.text()), c.sizes);
    }
}

TEST(FontCurve, EveryCharacterWrappedWhole) {
    // Five characters in six bytes: the two bytes of the accented letter stay in one tag, while CR
    // and LF each get their own. The curve writes upper-case tags even with tag style 1.
    Harness h("x[a \xC3\xA9\r\n]y", optionsText(1));
    markup::FontCurve(h.edit(), 0, 1, 9);
    EXPECT_EQ(h.editState(),
              "x[<FONT SIZE=+1>a</FONT><FONT SIZE=+2> </FONT><FONT SIZE=+3>\xC3\xA9</FONT>"
              "<FONT SIZE=+4>\r</FONT><FONT SIZE=+5>\n</FONT>]y");
    // FF makes the text invalid as UTF-8, so each byte counts as one character: three sizes
    // instead of two.
    Harness ansi("[\xC3\xA9\xFF]", optionsText(0));
    markup::FontCurve(ansi.edit(), 0, 1, 9);
    EXPECT_EQ(sizesOf(ansi.text()), "+1 +2 +3");
}

TEST(FontCurve, CommandReadsTheDialogsValues) {
    Harness h("[abcdef]", optionsText(0));
    fontAnswer(h.platform, "1", "2", "4");
    h.command(base::CMD_FONT_CURVE);
    // 1 plus 2 is 3, the next step gives 5, past the maximum of 4, and from there the sizes fall
    // by 2.
    EXPECT_EQ(sizesOf(h.text()), "+3 +5 +3 +1 -1 -3");
    EXPECT_EQ(h.settings(),
              "[Options]\r\nTagStyle=0\r\nWarningSelectArea=0\r\n[Font]\r\nSize=1\r\nIncrement=2\r\nMaxHeight=4\r\n");
    // The warning option is 0 here and the message still comes: a curve needs characters to work
    // on, whatever the option says.
    Harness empty("a|", optionsText(0));
    fontAnswer(empty.platform, "1", "1", "5");
    empty.command(base::CMD_FONT_CURVE);
    EXPECT_EQ(empty.editState(), "a|");
    EXPECT_EQ(empty.messageTexts(), std::vector<std::string>{std::string(markup_testing::SELECT_TEXT_WARNING)});
}

TEST(FontSizeDialog, FieldsAndModes) {
    Harness h("[x]");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.caption(), "Font Size & Curve");
        EXPECT_EQ(d.control(101).text, "1");
        for (int id : {102, 103, 111, 114}) EXPECT_FALSE(d.control(id).enabled) << id;
        d.press(platform::IDOK);
    });
    h.command(base::CMD_FONT_SIZE);
    // In this mode the increment and the maximum height are not stored, so the curve dialog opened
    // next shows 1 and 5 for them without any entry in the settings.
    EXPECT_EQ(h.settings(), "[Font]\r\nSize=1\r\n");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.control(101).text, "1");
        EXPECT_EQ(d.control(102).text, "1");
        EXPECT_EQ(d.control(103).text, "5");
        for (int id : {102, 103, 111, 114}) EXPECT_TRUE(d.control(id).enabled) << id;
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_FONT_CURVE);
    EXPECT_EQ(h.settings(), "[Font]\r\nSize=1\r\n");
    EXPECT_EQ(h.editState(), "[<FONT SIZE=+1>x</FONT>]");
}

TEST(FontSizeDialog, ImpossibleValues) {
    struct Case {
        std::string_view rule;
        int command;
        std::string_view size, increment, maxHeight;
        bool accepted;
    };
    // Command 863 is font size and 864 font curve. The size must fit a signed 16-bit number, so
    // 40000 is out. The maximum height takes 65535 but not -1, while the increment may be
    // negative.
    const Case cases[] = {
        {"a size of -1 is accepted", 863, "-1", "", "", true},
        {"a maximum height of -1 is refused", 864, "1", "1", "-1", false},
        {"a size that is no number is refused in curve mode", 864, "abc", "1", "5", false},
        {"an empty size is refused", 863, "", "", "", false},
        {"a size beyond 16 bits is refused", 863, "40000", "", "", false},
        {"blanks around a number are fine", 864, " 2 ", "-3", "65535", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("[x]");
        bool stayedOpen = false;
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            d.type(101, std::string(c.size));
            if (c.command == 864) {
                d.type(102, std::string(c.increment));
                d.type(103, std::string(c.maxHeight));
            }
            d.press(platform::IDOK);
            // A refused OK leaves the dialog open. The script then has to cancel it, so that the
            // dialog ends and the command can finish.
            stayedOpen = !d.ended();
            if (stayedOpen) d.press(platform::IDCANCEL);
        });
        h.command(c.command);
        EXPECT_EQ(stayedOpen, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(h.messageTexts().empty());
            continue;
        }
        // One message for the refused OK, and neither the page nor the settings may change, not
        // even by the valid fields of the same row.
        EXPECT_EQ(h.platform.messages,
                  (std::vector<platform::headless::ShownMessage>{{"Impossible Value", "Error", 0}}));
        EXPECT_EQ(h.editState(), "[x]");
        EXPECT_EQ(h.settings(), "");
    }
    Harness stored("[x]");
    fontAnswer(stored.platform, "-1");
    stored.command(base::CMD_FONT_SIZE);
    EXPECT_EQ(stored.settings(), "[Font]\r\nSize=-1\r\n");
}

TEST(HorizontalRule, SizeAndWidthKept) {
    Harness h("a[xx]b", optionsText(1));
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.caption(), "Horizontal Rule");
        EXPECT_EQ(d.control(101).text, "0");
        EXPECT_EQ(d.control(102).text, "0");
        d.type(101, "2");
        d.type(102, "50");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_HR_SPECIAL);
    // The rule replaces the selected text and the caret ends up behind it. The width is written as
    // a percentage, the size as a bare number.
    EXPECT_EQ(h.editState(), "a<hr size=2 width=50%>|b");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.control(101).text, "2");
        EXPECT_EQ(d.control(102).text, "50");
        d.press(platform::IDCANCEL);
    });
    // The second dialog proposes the stored values; cancelling it leaves the text and both values
    // as they were.
    h.command(base::CMD_HR_SPECIAL);
    EXPECT_EQ(h.text(), "a<hr size=2 width=50%>b");
    EXPECT_EQ(h.settings(),
              "[Options]\r\nTagStyle=1\r\nWarningSelectArea=0\r\n[HorizontalRule]\r\nHeight=2\r\nWidth=50\r\n");
}

TEST(HorizontalRule, NoNumberReadsZeroAndCancelStillWrites) {
    Harness h("|");
    // Text that is no number counts as 0 here, where the font-size dialog would refuse it.
    markup_testing::answer(h.platform, "wide", 102);
    h.command(base::CMD_HR_SPECIAL);
    EXPECT_EQ(h.editState(), "<HR SIZE=0 WIDTH=0%>|");
    Harness cancelled("|");
    markup_testing::cancel(cancelled.platform);
    cancelled.command(base::CMD_HR_SPECIAL);
    EXPECT_EQ(cancelled.editState(), "|");
    // Cancelling still stores both values, here the initial zeros, whereas a cancelled font-size
    // dialog writes nothing.
    EXPECT_EQ(cancelled.settings(), "[HorizontalRule]\r\nHeight=0\r\nWidth=0\r\n");
}
