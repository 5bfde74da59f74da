// Attributes, fixed texts, keywords, colours, entities, accents, characters by value and Remove HTML.
#include <gtest/gtest.h>

#include "base/commands.h"
#include "markup/attributes.h"
#include "markup/colours.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using testing_support::Harness;

namespace {

// Sends insertion commands to a headless editor and compares the text and selection that result. A
// table row gives the text before, the tag case, the command number and the text after; check
// builds a fresh Harness per row, so no row sees another's edits. In the state strings a pipe is
// the caret and square brackets enclose the selection. Where a command asks for a number or a
// colour, the answer is queued on the platform before the command is sent. One colour test
// installs a platform of its own that wraps the harness's, and puts the harness's back before it
// ends.
struct Case {
    std::string_view rule, before;
    int tagStyle, command;
    std::string_view after;
};

// Also requires that no message was shown, so a row that expects a warning cannot go through here.
void check(const Case& c) {
    SCOPED_TRACE(c.rule);
    Harness h(c.before, optionsText(c.tagStyle));
    h.command(c.command);
    EXPECT_EQ(h.editState(), c.after);
    EXPECT_TRUE(h.messageTexts().empty());
}

}   // namespace

// Tag case 0 writes capitals, 1 small letters, 2 the stored form. Whether the value follows the
// name depends on the attribute: under 0, command 8713 gives VALIGN="MIDDLE" but 8743 gives
// FRAME="hsides".
TEST(InsertAttribute, ChosenValuesInFrontOfTheSelection) {
    const Case cases[] = {
        {"ALIGN: name and value take the tag case", "[x]", 1, 532, "[ align=\"center\" x]"},
        {"TYPE: the value keeps its case", "[x]", 1, 766, "[ type=\"I\" x]"},
        {"TYPE a stays lower under tag case 0", "[x]", 0, 767, "[ TYPE=\"a\" x]"},
        {"VALIGN values are cased", "[x]", 0, 8713, "[ VALIGN=\"MIDDLE\" x]"},
        {"FRAME values are not", "[x]", 0, 8743, "[ FRAME=\"hsides\" x]"},
        {"at the caret", "a|b", 0, 5307, "a CLEAR=\"LEFT\" |b"},
        {"tag case 2 keeps the stored names", "|", 2, 8782, " NAME=\"_self\" |"},
    };
    for (const Case& c : cases) check(c);
}

TEST(InsertAttribute, AKindNotListedHasNoName) {
    Harness h("|", optionsText(0));
    // A kind without a name still inserts the rest: the space, the equals sign, the quoted value
    // and the closing space.
    markup::InsertAttribute(h.edit(), "v", 42);
    EXPECT_EQ(h.editState(), " =\"v\" |");
}

// The tag case covers the whole text, not only tag names, as the function stub shows. Keywords
// bring a space on either side, so they can be put between the attributes of a tag without running
// into them.
TEST(FixedTexts, TagsAndKeywords) {
    const Case cases[] = {
        {"rule", "[x]", 0, 54, "[<HR>x]"},
        {"line break at the caret, tag case 1", "a|", 1, 541, "a<br>|"},
        {"input type", "|", 1, 7574, "<input type=password>|"},
        {"the function stub takes the tag case", "|", 0, 8903, "FUNCTION MYFUNC() {}|"},
        {"keyword with a space on either side", "[x]", 1, 5005, "[ ismap x]"},
        {"keyword in its stored form", "|", 2, 2072, " BGPROPERTIES=fixed |"},
        {"area keyword", "|", 0, 883, " <AREA> |"},
    };
    for (const Case& c : cases) check(c);
}

// Entity names are case-sensitive in HTML: &ETH; and &eth; are different letters. Tag case 1 would
// change the character, so entities must go around the tag case.
TEST(InsertEntity, NamesAsListed) {
    const Case cases[] = {
        {"ampersand in front of the selection, both selected", "[x]", 0, 169, "[&amp;x]"},
        {"at the caret", "a|b", 0, 262, "a&nbsp;|b"},
        {"ETH is not cased", "|", 1, 1617, "&ETH;|"},
        {"AElig is not cased", "|", 0, 1616, "&AElig;|"},
        {"pound by number", "|", 0, 1608, "&#163;|"},
    };
    for (const Case& c : cases) check(c);
}

// The first selected character is set between the ampersand and the accent's name, and only the
// new entity stays selected: "ober" becomes &ouml; followed by "ber". How many bytes make that
// character depends on the page's encoding, two for a UTF-8 é and one in ANSI; taking one byte in
// UTF-8 would cut the letter in half.
TEST(MakeAccent, TheFirstSelectedLetter) {
    const Case cases[] = {
        {"umlaut over ober", "[ober]", 0, 1604, "[&ouml;]ber"},
        {"the letter keeps its case", "x[Eve]", 1, 1601, "x[&Eacute;]ve"},
        {"one letter selected", "[c]", 0, 1606, "[&ccedil;]"},
        {"nothing selected: the accent alone", "a|", 0, 1604, "a&uml;|"},
        {"UTF-8: the whole first character", "[\xC3\xA9t\xC3\xA9]", 0, 1603, "[&\xC3\xA9grave;]t\xC3\xA9"},
        {"ANSI: one byte", "[\xE9t\xE9]", 0, 1603, "[&\xE9grave;]t\xE9"},
    };
    for (const Case& c : cases) check(c);
}

TEST(AsciiByValue, TheNumberAsAnEntity) {
    struct NumberCase {
        std::string_view typed, after;
    };
    // The number is read as signed 16 bits, so 65535 comes out as 65535 - 65536 = -1. 300 shows
    // that there is no cap at 255, and text that is no number reads 0 and is still inserted.
    const NumberCase cases[] = {
        {"233", "[&#233;x]"}, {"300", "[&#300;x]"}, {"65", "[&#65;x]"}, {"65535", "[&#-1;x]"}, {"abc", "[&#0;x]"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Harness h("[x]");
        // Queued before the command, because the dialog opens and closes inside it.
        markup_testing::answer(h.platform, std::string(c.typed));
        h.command(base::CMD_ASCII_BY_VALUE);
        EXPECT_EQ(h.editState(), c.after);
        EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"GetNoDlgBox"});
    }
    Harness cancelled("[x]");
    markup_testing::cancel(cancelled.platform);
    cancelled.command(base::CMD_ASCII_BY_VALUE);
    EXPECT_EQ(cancelled.editState(), "[x]");
}

TEST(ColourAttribute, TheChosenColourInHexadecimal) {
    struct ColourCase {
        std::string_view rule;
        int tagStyle, command;
        std::uint32_t colour;
        std::string_view after;
    };
    // The colour is 0xRRGGBB, written as six digits with leading zeros kept: 0x0A80F1 gives
    // #0a80f1. The digits are made in small letters, and tag case 0 raises them together with the
    // name. Command 93 writes the quoted colour alone.
    const ColourCase cases[] = {
        {"pure red, tag case 0: the digits too", 0, 854, 0xFF0000, "[ BGCOLOR=\"#FF0000\" x]"},
        {"tag case 1", 1, 854, 0xFF0000, "[ bgcolor=\"#ff0000\" x]"},
        {"tag case 2: digits stay lower case", 2, 854, 0xFF0000, "[ BGCOLOR=\"#ff0000\" x]"},
        {"red, green and blue bytes in order", 2, 2061, 0x0A80F1, "[ BORDERCOLORDARK=\"#0a80f1\" x]"},
        {"custom colour without a name", 2, 93, 0x00FF80, "[ \"#00ff80\" x]"},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("[x]", optionsText(c.tagStyle));
        h.platform.colourAnswers.push_back(c.colour);
        h.command(c.command);
        EXPECT_EQ(h.editState(), c.after);
    }
    // With no colour queued the chooser answers as if cancelled. The two recorded requests prove
    // that both commands did ask.
    Harness cancelled("[x]");
    cancelled.command(base::CMD_TEXT_COLOUR);
    cancelled.command(base::CMD_INSERT_CUSTOM_COLOUR);
    EXPECT_EQ(cancelled.editState(), "[x]");
    EXPECT_EQ(cancelled.platform.colourRequests.size(), 2u);
}

namespace {

// The colour chooser of a user who defines custom colour 3 as 0x123456 and picks it.
class DefiningUser final : public platform::Platform {
public:
    // Keeps a reference only, so the wrapped platform must outlive this object.
    explicit DefiningUser(platform::Platform& rest) : rest_(rest) {}
    std::optional<std::uint32_t> chooseColour(std::uint32_t, platform::CustomColours& custom) override {
        // Copied before the change below, so each entry shows the palette as the caller passed it
        // in.
        offered.push_back(custom);
        // The palette is passed by reference; writing to it is how a newly defined colour gets
        // back to the caller.
        custom[3] = 0x123456;
        return custom[3];
    }
    // This and the other overrides pass the call on, so the harness's platform still does the work
    // and only the colour chooser differs.
    int messageBox(std::string_view t, std::string_view c, int s) override { return rest_.messageBox(t, c, s); }
    int runDialog(const platform::DialogTemplate& d, platform::DialogProc& p) override { return rest_.runDialog(d, p); }
    platform::DialogHost* openModelessDialog(const platform::DialogTemplate& d, platform::DialogProc& p) override {
        return rest_.openModelessDialog(d, p);
    }
    std::unique_ptr<platform::Printer> choosePrinter(platform::PrintRequest& r) override {
        return rest_.choosePrinter(r);
    }
    void dispatchPendingMessages() override { rest_.dispatchPendingMessages(); }
    platform::FileDialogResult chooseFile(const platform::FileDialogRequest& r) override { return rest_.chooseFile(r); }
    std::time_t now() override { return rest_.now(); }
    std::tm localTime(std::time_t t) override { return rest_.localTime(t); }
    bool startProgram(const std::string& p, const std::vector<std::string>& a, const std::string& f) override {
        return rest_.startProgram(p, a, f);
    }
    std::string programPath() override { return rest_.programPath(); }
    bool openHelp(const std::string& f) override { return rest_.openHelp(f); }
    void setWaitCursor(bool w) override { rest_.setWaitCursor(w); }
    std::unique_ptr<platform::Progress> startProgress(std::string_view l, std::int64_t t,
                                                      platform::ProgressStyle s) override {
        return rest_.startProgress(l, t, s);
    }
    bool applyDialogStyle() override { return rest_.applyDialogStyle(); }
    std::optional<base::FontDescription> chooseFont(const base::FontDescription& f) override {
        return rest_.chooseFont(f);
    }
    bool fontInstalled(std::string_view face) override { return rest_.fontInstalled(face); }
    std::vector<platform::CustomColours> offered;

private:
    platform::Platform& rest_;
};

}   // namespace

TEST(ColourAttribute, CustomColoursStayForTheRun) {
    Harness h("|", optionsText(0));
    // Sets the custom colours to white, whatever earlier tests left in them; the first offered
    // palette depends on it.
    markup::InitColourChooser();
    DefiningUser user(h.platform);
    platform::installPlatform(&user);
    h.command(base::CMD_TEXT_COLOUR);
    h.command(base::CMD_LINK);
    // The user object is destroyed before the harness, so the harness's platform must be back by
    // then. This stands before the ASSERT, which can leave the test early.
    platform::installPlatform(&h.platform);
    // The custom colours outlast a Harness, so 0x123456 is cleared here for the tests that follow.
    markup::InitColourChooser();
    ASSERT_EQ(user.offered.size(), 2u);
    platform::CustomColours white;
    white.fill(0xFFFFFF);
    EXPECT_EQ(user.offered[0], white);
    EXPECT_EQ(user.offered[1][3], 0x123456u);
    EXPECT_EQ(h.text(), " TEXT=\"#123456\"  LINK=\"#123456\" ");
}

TEST(RemoveHTML, TagsLeaveTheSelection) {
    // A tag runs from < to the next >, with no special treatment of comments, and an unclosed <
    // takes everything to the end of the selection. Afterwards the caret stands behind the text
    // that is left, with nothing selected.
    const Case cases[] = {
        {"tags go, text stays", "[<B>bold</B> text]", 0, 561, "bold text|"},
        {"a lone > is text", "[a > b]", 0, 561, "a > b|"},
        {"an unclosed < drops the rest", "[x <unclosed]", 0, 561, "x |"},
        {"a comment ends at its first >", "[<!-- a > b -->]", 0, 561, " b -->|"},
        {"line ends and entities stay", "[<P>a\r\n&lt;b</P>]", 0, 561, "a\r\n&lt;b|"},
        {"only tags: the caret where the selection began", "q[<B></B>]z", 0, 561, "q|z"},
    };
    for (const Case& c : cases) check(c);
    // Without a selection the command warns and leaves the text alone; check would fail on that
    // message.
    Harness h("a|b");
    h.command(base::CMD_REMOVE_HTML);
    EXPECT_EQ(h.editState(), "a|b");
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{std::string(markup_testing::SELECT_TEXT_WARNING)});
}
