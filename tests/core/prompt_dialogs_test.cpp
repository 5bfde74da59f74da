// The text prompt, the number prompt and the name/value dialog, driven by control id.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "base/dialog_value.h"
#include "dialogs/prompt_dialogs.h"
#include "document/file_dialogs.h"
#include "markup/prompts.h"
#include "resources/font_templates.h"
#include "resources/prompt_templates.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

// Two different commands ask in turn, and the answer to the first is proposed by the second, so
// all these prompts share one history.
TEST(TextPrompt, ProposesTheLastAnswerToAnyQuestion) {
    Harness h("|");
    markup_testing::answer(h.platform, "first");
    h.command(base::CMD_FORM_NAME);
    std::vector<std::string> listed;
    std::string proposed;
    // Queued before the command, since the script plays the user while the dialog is open. It
    // copies what it sees, and the checks follow after the command.
    h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
        listed = d.control(103).items;
        proposed = d.control(101).text;
        d.press(platform::IDOK);
    });
    h.command(base::CMD_OBJECT_ID);
    EXPECT_EQ(listed, std::vector<std::string>{"first"});
    EXPECT_EQ(proposed, "first");
    // Each insertion brings a blank before and after it, hence the two blanks between the
    // attributes.
    EXPECT_EQ(h.text(), " NAME=\"first\"  ID=\"first\" ");
}

TEST(TextPrompt, ListsTheHistoryAndCopiesTheChosenItem) {
    // The second argument is the content of the settings file; last1 is the newest answer and the
    // one proposed.
    Harness h("|", "[TEXT]\r\nlast1=b\r\nlast2=a\r\n");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.control(103).items, (std::vector<std::string>{"b", "a"}));
        EXPECT_EQ(d.control(101).text, "b");
        // Items count from 0, so this picks "a", and the choice alone must change the field.
        d.choose(103, 1);
        EXPECT_EQ(d.control(101).text, "a");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_OBJECT_ID);
    EXPECT_EQ(h.text(), " ID=\"a\" ");
    // "a" was in the history already, so it is neither added again nor moved to the front.
    EXPECT_EQ(h.settings(), "[TEXT]\r\nlast1=b\r\nlast2=a\r\n");
}

TEST(TextPrompt, EmptyHistoryProposesNothing) {
    Harness h("|");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_TRUE(d.control(103).items.empty());
        EXPECT_EQ(d.control(101).text, "");
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_OBJECT_ID);
    // Cancel must not even create the history section.
    EXPECT_EQ(h.settings(), "");
}

// The cut applies to the inserted text and to the stored answer alike, so both show 79 of the 100
// letters.
TEST(TextPrompt, OkAddsTheAnswerToHistoryCutTo79) {
    Harness h("|");
    markup_testing::answer(h.platform, std::string(100, 'w'));
    h.command(base::CMD_OBJECT_ID);
    EXPECT_EQ(h.text(), " ID=\"" + std::string(79, 'w') + "\" ");
    EXPECT_EQ(h.settings(), "[TEXT]\r\nlast1=" + std::string(79, 'w') + "\r\n");
}

TEST(TextPrompt, BrowsePutsAFileUrlIntoTheField) {
    Harness h("|");
    // The answer for the file dialog has to wait in the queue before the script presses Browse,
    // control 102.
    h.platform.fileAnswers.push_back({true, "/home/u/my page.htm", 6});
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.press(102);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_SOURCE_FILE);
    ASSERT_EQ(h.platform.fileRequests.size(), 1u);
    EXPECT_EQ(h.platform.fileRequests[0].filterIndex, 6);
    // The expected URL comes from the same function the program has for it, so this checks that
    // the field gets the URL, not how a path is encoded.
    EXPECT_EQ(h.text(), " SRC=\"" + document::PathToFileUrl("/home/u/my page.htm") + "\" ");
}

TEST(TextPrompt, CancelledBrowseLeavesTheField) {
    Harness h("|", "[TEXT]\r\nlast1=keep\r\nlast2=x\r\n");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        // No file answer is queued, so the file dialog ends as cancelled and the proposed text
        // must survive.
        d.press(102);
        EXPECT_EQ(d.control(101).text, "keep");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_SOURCE_CODE);
    EXPECT_EQ(h.text(), " CODE=\"keep\" ");
}

TEST(NumberPrompt, ReadsAnUnsignedNumber) {
    struct Case {
        std::string_view typed;
        int number;
    };
    // Blanks around the digits are accepted, but any other character makes the whole entry 0. So
    // does a number above 65535: 70000 gives 0 and not 4464, its value wrapped to 16 bits.
    const Case cases[] = {{"42", 42}, {" 7 ", 7}, {"65535", 65535}, {"70000", 0},
                          {"abc", 0}, {"", 0},    {"-3", 0},        {"12abc", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Harness h("|");
        // Starts as "?" so that the check for an empty field below also fails if the dialog never
        // opened.
        std::string startText = "?";
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            EXPECT_EQ(d.caption(), "Question");
            startText = d.control(101).text;
            d.type(101, std::string(c.typed));
            d.press(platform::IDOK);
        });
        // OK returns a number even for text that is none, namely 0; only the cancelled prompt at
        // the end gives no value. A caller can tell the two apart.
        EXPECT_EQ(markup::prompts().number("Question"), std::optional<std::uint16_t>(c.number));
        EXPECT_EQ(startText, "");
    }
    Harness h("|");
    markup_testing::cancel(h.platform);
    EXPECT_EQ(markup::prompts().number("Question"), std::nullopt);
}

TEST(NameValue, ParamTagFromTheTwoFields) {
    Harness h("a[sel]b", optionsText(1));
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.caption(), "Name Value Pairs");
        // With nothing stored yet, both fields start with "0".
        EXPECT_EQ(d.control(101).text, "0");
        EXPECT_EQ(d.control(102).text, "0");
        d.type(101, "Speed");
        d.type(102, "Fast");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_NAME_VALUE_PARAMETERS);
    // The tag takes the place of the selection and is in lower case here, while the dialog and the
    // settings keep "Speed" and "Fast" as typed.
    EXPECT_EQ(h.editState(), "a<param name=\"speed\" value=\"fast\">|b");
    // The second run shows that the fields start with the stored pair, and cancelling it changes
    // neither text nor settings.
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.control(101).text, "Speed");
        EXPECT_EQ(d.control(102).text, "Fast");
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_NAME_VALUE_PARAMETERS);
    EXPECT_EQ(h.text(), "a<param name=\"speed\" value=\"fast\">b");
    EXPECT_EQ(h.settings(), optionsText(1) + "[Java]\r\nName=Speed\r\nValue=Fast\r\n");
}

TEST(NameValue, CancelInsertsAndWritesNothing) {
    Harness h("a|b");
    markup_testing::cancel(h.platform);
    h.command(base::CMD_NAME_VALUE_PARAMETERS);
    EXPECT_EQ(h.editState(), "a|b");
    EXPECT_EQ(h.settings(), "");
}

// The limit is 79 bytes. After 78 letters a two-byte character would end at byte 80, so it goes as
// a whole and 78 remain. A single \xE9 is not UTF-8 and counts as one byte, so it stays as the
// 79th.
TEST(DialogFields, TheCutNeverSplitsAUtf8Character) {
    const std::string ascii78(78, 'a');
    EXPECT_EQ(base::CutDialogValue(ascii78 + "\xC3\xA9" + "z"), ascii78);
    EXPECT_EQ(base::CutDialogValue(ascii78 + "\xE9" + "zz"), ascii78 + "\xE9");
    EXPECT_EQ(base::CutDialogValue(ascii78 + "b\xC3\xA9"), ascii78 + "b");
}

TEST(PromptTemplates, TextsAndControls) {
    struct Label {
        const platform::DialogTemplate& dialog;
        std::string_view caption;
        std::vector<std::string> texts;   // every control's text, in template order
    };
    // An empty text stands for a control without a label, such as an input field. These are listed
    // too, so a control that is added, dropped or moved makes the comparison fail.
    const Label labels[] = {
        {resources::GetTextDlgBox,
         "Get Text Dialog Box",
         {"", "Previous Strings:", "", "&OK", "&Cancel", "&Browse..."}},
        {resources::GetNoDlgBox, "Ascii Value", {"Value : ", "", "&OK", "&Cancel"}},
        {resources::NameValDlg, "Name Value Pairs", {"Name:", "", "Value:", "", "&Ok", "&Cancel"}},
        {resources::GetFontSizeDlgBox,
         "Font Size & Curve",
         {"Size:", "", "Increment:", "", "Maximum Height:", "", "&OK", "&Cancel"}},
        {resources::HorulDlgBox, "Horizontal Rule", {"Size:", "", "Width:", "", "&Ok", "&Cancel"}},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.dialog.name);
        EXPECT_EQ(l.dialog.caption, l.caption);
        std::vector<std::string> texts;
        // The texts are copied into strings so that the comparison is by content.
        for (const platform::ControlTemplate& c : l.dialog.controls) texts.emplace_back(c.text);
        EXPECT_EQ(texts, l.texts);
    }
}
