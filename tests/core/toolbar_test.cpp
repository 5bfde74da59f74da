// The toolbar: its slots and gaps, the commands its buttons send, and the buttons greyed after
// the selection and the modified flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/app_state.h"
#include "base/commands.h"
#include "platform/messages.h"
#include "resources/toolbar_pictures.h"
#include "tests/core/harness.h"

using namespace base;
using testing_support::Harness;

namespace {

// Checks the toolbar that comes with the main window: its slots, its pictures, the commands its
// clicks send and the buttons it greys. Buttons are brought up to date at an idle message, not at
// the moment the text changes, so a test sets the edit state or the modified flag, sends the idle
// message and then reads the slots. A hidden bar, or a window not yet painted, is left as it is.
// The clipboard and base::app() are shared by all of this, so tests set the parts they depend on.
const std::vector<int> MARKUP_BUTTONS = {CMD_ANCHOR_HREF, CMD_ANCHOR_NAME, CMD_TABLE,   CMD_TABLE_ROW, CMD_TABLE_DATA,
                                         CMD_TABLE_HEAD,  CMD_UNORDERED,   CMD_ORDERED, CMD_BOLD,      CMD_ITALICS,
                                         CMD_PARAGRAPH,   CMD_H1,          CMD_H2,      CMD_H3};

// Gives the commands in the order of the bar and leaves out gaps, which have no command to grey.
// Compare it with a list in another order only after sorting both.
std::vector<int> greyed(Harness& h) {
    std::vector<int> commands;
    for (const platform::ToolbarSlot& slot : h.window.toolbar()->barSlots())
        if (!slot.gap && !slot.enabled) commands.push_back(slot.command);
    return commands;
}

void idle(Harness& h) { h.send(platform::WM_ENTERIDLE); }

}   // namespace

TEST(Toolbar, TwentySevenButtonsInTenGroups) {
    Harness h;
    const auto* bar = h.window.toolbar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->caption(), "HTML ToolBar");
    EXPECT_EQ(bar->orientation(), platform::ToolbarOrientation::Horizontal);
    EXPECT_TRUE(bar->shown());
    std::vector<int> gaps;
    std::vector<std::pair<int, std::string>> buttons;
    for (int s = 0; s < platform::TOOLBAR_SLOTS; ++s) {
        const platform::ToolbarSlot& slot = bar->barSlots()[s];
        if (slot.gap) {
            gaps.push_back(s);
            EXPECT_EQ(slot.command, 0);
            EXPECT_EQ(slot.label, "");
        } else {
            buttons.emplace_back(slot.command, slot.label);
        }
    }
    // Nine gaps make ten groups, and with 27 buttons they fill 36 slots, 0 to 35. The last gap, at
    // 34, sets Test Page apart in slot 35.
    EXPECT_EQ(gaps, (std::vector<int>{3, 7, 11, 15, 19, 22, 26, 29, 34}));
    const std::vector<std::pair<int, std::string>> expected = {
        {10, "New"},
        {11, "Open"},
        {12, "Save"},
        {21, "Cut"},
        {22, "Copy"},
        {23, "Paste"},
        {50, "Insert Image"},
        {501, "Anchor HREF"},
        {502, "Anchor Name"},
        {601, "Bold"},
        {602, "Italics"},
        {53, "Paragraph"},
        {511, "Heading 1"},
        {512, "Heading 2"},
        {513, "Heading 3"},
        {54, "Horizontal Rule"},
        {541, "Line Break"},
        {531, "Insert Left Alignment"},
        {532, "Insert Center Alignment"},
        {533, "Insert Right Alignment"},
        {710, "Make Bulleted List"},
        {712, "Make Numbered List"},
        {857, "Form a table"},
        {860, "Table Row"},
        {861, "Table Heading"},
        {862, "Table Data"},
        {801, "Test Page"},
    };
    EXPECT_EQ(buttons, expected);
    // Each button needs its own picture and gaps have none, so a button added without a picture
    // fails here.
    EXPECT_EQ(bar->pictureCount(), buttons.size());
}

TEST(Toolbar, PicturesStayOnTheirGrid) {
    for (const platform::Picture picture : resources::toolbarPictures()) {
        ASSERT_FALSE(picture.empty());
        for (const platform::DrawStep& step : picture) {
            // These four kinds of step carry no position, so their values are not held to the
            // grid.
            const bool positioned = step.draw != platform::Draw::Pen && step.draw != platform::Draw::Fill &&
                                    step.draw != platform::Draw::Close && step.draw != platform::Draw::Stroke;
            if (!positioned) continue;
            EXPECT_GE(step.v[0], 0);
            EXPECT_GE(step.v[1], 0);
            // Move and Line give a point. The other positioned steps give a corner with a width
            // and a height, so their far edge has to be on the grid as well.
            const bool box = step.draw != platform::Draw::Move && step.draw != platform::Draw::Line;
            EXPECT_LE(step.v[0] + (box ? step.v[2] : 0), platform::PICTURE_GRID);
            EXPECT_LE(step.v[1] + (box ? step.v[3] : 0), platform::PICTURE_GRID);
        }
    }
}

TEST(Toolbar, HiddenWhenToolbarViewIsOff) {
    // The document is unmodified, so Save would be greyed on a visible bar; the empty list below
    // shows that the idle message changed nothing.
    Harness h("[ab]", "[Options]\r\nToolbarView=0\r\n");
    EXPECT_FALSE(h.window.toolbar()->shown());
    idle(h);
    EXPECT_TRUE(greyed(h).empty());   // a hidden bar is not kept up to date
}

TEST(Toolbar, ButtonsFollowTheSelectionAndTheModifiedFlag) {
    struct Case {
        const char* rule;
        const char* settings;
        const char* before;   // the state at the first idle moment
        const char* after;    // the state at the second
        bool modified;
        std::vector<int> greyed;
    };
    // Save is in the list because the document is unmodified, Cut and Copy because nothing is
    // selected.
    std::vector<int> unselected = {CMD_SAVE, CMD_CUT, CMD_COPY};
    std::vector<int> warnUnselected = unselected;
    warnUnselected.insert(warnUnselected.end(), MARKUP_BUTTONS.begin(), MARKUP_BUTTONS.end());
    const Case cases[] = {
        {"warning off: nothing selected greys Save, Cut and Copy only", "", "a|b", "a|b", false, unselected},
        {"a selection enables them all", "", "[ab]", "[ab]", false, {CMD_SAVE}},
        {"warning off: markup buttons stay enabled after the selection goes", "", "[ab]", "a|b", false, unselected},
        {"warning on: nothing selected greys the markup buttons", "[Options]\r\nWarningSelectArea=1\r\n", "[ab]", "a|b",
         false, warnUnselected},
        {"a modified document enables Save", "", "[ab]", "[ab]", true, {}},
    };
    // With text on the clipboard Paste stays enabled, which keeps it out of all the expected
    // lists. The cases below do not touch it.
    platform::headless::MemoryEdit::clipboard() = "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, c.settings);
        idle(h);
        h.setEditState(c.after);
        // Set after the new edit state and before the second idle message, so this is the value
        // the bar sees.
        base::app().modified = c.modified ? 1 : 0;
        idle(h);
        std::vector<int> expected = c.greyed;
        std::vector<int> actual = greyed(h);
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
    }
}

// Paste, Cut and Copy are greyed on the bar exactly when Edit greys their items.
TEST(Toolbar, EditButtonsFollowTheEditMenusRule) {
    for (const char* clipboard : {"", "x"}) {
        for (const char* picture : {"a|b", "[ab]"}) {
            SCOPED_TRACE(std::string(picture) + ", clipboard \"" + clipboard + "\"");
            platform::headless::MemoryEdit::clipboard() = clipboard;
            Harness h(picture);
            idle(h);
            // The bar was updated by the idle message, the menu is updated by this one; 1 is the
            // position of Edit, counted from 0. Without it the items would not show the present
            // state.
            h.send(platform::WM_INITMENUPOPUP, 0, 1);
            const std::vector<int> onBar = greyed(h);
            for (int c : {CMD_CUT, CMD_COPY, CMD_PASTE}) {
                const bool barGreyed = std::find(onBar.begin(), onBar.end(), c) != onBar.end();
                EXPECT_EQ(barGreyed, !h.window.menuBar().findCommand(c)->enabled) << c;
            }
            // Paste depends on the clipboard alone, whether or not text is selected.
            EXPECT_EQ(std::find(onBar.begin(), onBar.end(), CMD_PASTE) != onBar.end(), *clipboard == '\0');
        }
    }
    // The clipboard outlives each Harness, so it is emptied here for the tests that follow.
    platform::headless::MemoryEdit::clipboard().clear();
}

TEST(Toolbar, NoUpdatesBeforeTheFirstPaint) {
    Harness h("a|b");
    // Once painted, this window would have Save, Cut and Copy greyed at the idle message, so the
    // empty list shows that the update was skipped.
    base::app().windowPainted = 0;
    idle(h);
    EXPECT_TRUE(greyed(h).empty());
}

TEST(Toolbar, AClickSendsTheCommandAndAGreyedButtonNothing) {
    Harness h("[x]");
    h.window.toolbar()->click(CMD_BOLD);
    EXPECT_EQ(h.editState(), "[<B>x</B>]");
    h.setEditState("a|b");
    idle(h);
    h.window.toolbar()->click(CMD_CUT);
    EXPECT_EQ(h.editState(), "a|b");
    // Line Break needs no selection and stays enabled in the same state in which Cut is greyed, so
    // the click goes through.
    h.window.toolbar()->click(CMD_LINE_BREAK);
    EXPECT_EQ(h.text(), "a<BR>b");
}

TEST(Toolbar, ARebuiltBarKeepsItsGreyedButtons) {
    Harness h("a|b");
    idle(h);
    const std::vector<int> before = greyed(h);
    ASSERT_FALSE(before.empty());
    // The dialog runs inside the command below, so its script has to be queued first.
    h.platform.dialogScripts.push_back([](platform::headless::HeadlessDialog& d) {
        d.click(208);
        d.press(platform::IDOK);
    });
    h.command(CMD_OPTIONS);
    EXPECT_EQ(h.window.toolbarsBuilt, 2);
    // No idle message is sent after the rebuild, so the new bar must be given its greyed buttons
    // when it is built.
    EXPECT_EQ(greyed(h), before);
}

TEST(Toolbar, ReleasedWithTheWindow) {
    Harness h;
    h.send(platform::WM_CLOSE);
    EXPECT_EQ(h.window.toolbar(), nullptr);
    EXPECT_EQ(base::app().toolbarWindow, nullptr);
}
