// Completion on the headless window: the list Ctrl+Space shows where the caret is, what Return on
// an item writes, and with CompleteAsYouType the list that opens by itself and the "</" that
// completes; with the option off, typing gives exactly what was typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/commands.h"
#include "tests/core/harness.h"

using testing_support::Harness;

namespace {

constexpr std::string_view AS_YOU_TYPE = "[Options]\r\nCompleteAsYouType=1\r\n";
// With this setting the names offered and written are in lower case; without it the cases below
// expect capitals.
constexpr std::string_view LOWER_CASE = "[Options]\r\nTagStyle=1\r\n";

// The place of the item in the list shown; -1 when it is not there.
int placeOf(const Harness& h, std::string_view item) {
    // There is no value while no list is open, so a closed list and a missing item both give -1.
    // The item must match in full: an entity is looked up with its character, not by its name
    // alone.
    const auto& list = h.window.edit()->completion();
    if (!list) return -1;
    const auto it = std::find(list->items.begin(), list->items.end(), item);
    return it == list->items.end() ? -1 : static_cast<int>(it - list->items.begin());
}

// One '|' in the texts before and after marks the caret. The list may go on beyond the items in
// first, which fix only its beginning.
struct ListCase {
    std::string_view rule, settings, before;
    std::vector<std::string_view> first;   // the list's first items, in order
    std::string_view choose;               // the item Return takes
    std::string_view after;
};

// The list starts at A even after "<ta", so it is not cut down to the names that fit. In the end
// tag case TBODY, BODY and HTML are not in the page's text but implied by it, so they come in the
// tag case, while td, Tr and table keep the page's spelling. An entity's item shows its character,
// but only the name and ';' are written.
const ListCase LIST_CASES[] = {
    {"element names in the tag case", "", "<P><ta|", {"A", "ABBR", "ADDRESS"}, "TABLE", "<P><TABLE|"},
    {"in lower case after TagStyle", LOWER_CASE, "<ta|", {"a", "abbr"}, "tbody", "<tbody|"},
    {"an end tag: the open elements, innermost first, as the page spells them",
     "",
     "<table><Tr><td>a</|",
     {"td", "Tr", "TBODY", "table", "BODY", "HTML"},
     "td",
     "<table><Tr><td>a</td>|"},
    {"an end tag begun", "", "<UL><LI>a</L|", {"LI", "UL", "BODY", "HTML"}, "UL", "<UL><LI>a</UL>|"},
    {"the element's own attributes first",
     "",
     "<IMG SRC=\"a.gif\" |",
     {"ALT", "CROSSORIGIN", "DECODING"},
     "ALT",
     "<IMG SRC=\"a.gif\" ALT|"},
    {"after a value holding '>'", "", "<A TITLE=\"a>b\" hr|", {"DOWNLOAD", "HREF"}, "HREF", "<A TITLE=\"a>b\" HREF|"},
    {"an entity with its ';', case kept",
     LOWER_CASE,
     "caf&eac|",
     {"AElig \xC3\x86", "AMP &"},
     "eacute \xC3\xA9",
     "caf&eacute;|"},
};

}   // namespace

TEST(Completion, CtrlSpaceListsTheNamesThatFitAndReturnWritesOneWhole) {
    for (const ListCase& c : LIST_CASES) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, c.settings);
        h.command(base::CMD_COMPLETE_NAME);
        const auto& list = h.edit().completion();
        ASSERT_TRUE(list);
        // Checked first, and fatally, because the loop below reads the items without looking at
        // the length.
        ASSERT_GE(list->items.size(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(list->items[i], c.first[i]);
        const int chosen = placeOf(h, c.choose);
        // Stops the case here, so that the -1 for a missing item never reaches chooseCompletion.
        ASSERT_GE(chosen, 0) << c.choose;
        h.edit().chooseCompletion(chosen);
        EXPECT_EQ(h.editState(), c.after);
        // Taking an item replaces the letters already typed, yet counts as one step: a single undo
        // leads from "<P><TABLE|" back to "<P><ta|", not to "<P><|".
        h.command(base::CMD_UNDO);
        EXPECT_EQ(h.editState(), c.before) << "one undo takes the name back";
    }
}

TEST(Completion, ListsInTheirOrderAndWithTheirCharacters) {
    Harness h("<bl|");
    h.command(base::CMD_COMPLETE_NAME);
    // By the alphabet alone BLINK would stand before BLOCKQUOTE, so this pair shows that the order
    // has another rule above it.
    EXPECT_LT(placeOf(h, "BLOCKQUOTE"), placeOf(h, "BLINK")) << "current elements before the older ones";
    EXPECT_TRUE(h.edit().completion()->ignoreCase);

    h.setEditState("<TABLE |");
    h.command(base::CMD_COMPLETE_NAME);
    EXPECT_LT(placeOf(h, "BORDER"), placeOf(h, "CLASS")) << "the older attributes of TABLE before everyone's";
    EXPECT_GE(placeOf(h, "ONCLICK"), 0);

    h.setEditState("&Ta|");
    h.command(base::CMD_COMPLETE_NAME);
    EXPECT_FALSE(h.edit().completion()->ignoreCase) << "entity names differ by case";
    EXPECT_GE(placeOf(h, "Tab U+0009"), 0) << "an invisible character shows as its number";
    // nbsp does not begin with "Ta", so this also shows that the list holds names that do not fit
    // what was typed.
    EXPECT_GE(placeOf(h, "nbsp U+00A0"), 0);
}

// The places are plain text, a quoted value still open, text after a finished tag, a value just
// begun, a numeric reference, a comment and a script. In the last two even "</" begins no end tag,
// and the command must leave the text alone.
TEST(Completion, NoListWhereNoNameIsBegun) {
    for (std::string_view before :
         {"plain text|", "<A HREF=\"x |", "<B>text a|", "<A HREF=|", "&#3|", "<!-- </|", "<SCRIPT>if (x </|"}) {
        SCOPED_TRACE(before);
        Harness h(before);
        h.command(base::CMD_COMPLETE_NAME);
        EXPECT_FALSE(h.edit().completion());
        EXPECT_EQ(h.editState(), before);
    }
}

// Escape or any other key: the list closes and the text is as typed.
TEST(Completion, TypingOnNarrowsTheListOrLeavesItAsTyped) {
    Harness h("<ta|");
    h.command(base::CMD_COMPLETE_NAME);
    h.edit().typeKeys("b");
    ASSERT_TRUE(h.edit().completion()) << "TABLE still begins with TAB";
    // No element name goes on with a blank, so the list closes, and the letters stay in the lower
    // case they were typed in instead of turning into an item.
    h.edit().typeKeys(" ");
    EXPECT_FALSE(h.edit().completion());
    EXPECT_EQ(h.editState(), "<tab |");
}

// The keys in typed go in at the caret marked in before; listShown tells whether a list is open
// after the last of them.
struct TypingCase {
    std::string_view rule, before, typed, after;
    bool listShown;
};

// In the first case TD is the innermost open element when "</" is typed, so "TD>" is added and the
// caret lands behind it. After plain "x" the element to close is the implied BODY. For the list,
// "<t" is too short and "<ta" is enough.
const TypingCase TYPING_CASES[] = {
    {"'</' writes the innermost open element's end tag", "<TABLE><TR>|", "<TD>one</", "<TABLE><TR><TD>one</TD>|",
     false},
    {"as the page spells it", "<ul><Li>|", "a</", "<ul><Li>a</Li>|", false},
    {"before the text that follows", "<P><B>x|\r\n</P>", "</", "<P><B>x</B>|\r\n</P>", false},
    {"an implied element in the tag case", "|", "x</", "x</BODY>|", false},
    {"not inside a comment", "<DIV><!-- |", "</", "<DIV><!-- </|", false},
    {"'<' and two letters open the list", "|", "<ta", "<ta|", true},
    {"one letter does not", "|", "<t", "<t|", false},
    {"'&' and two letters", "|", "&eu", "&eu|", true},
    {"a letter after a blank does not", "<P |", "cl", "<P cl|", false},
};

TEST(Completion, AsYouTypeOpensTheListAndCompletesEndTags) {
    for (const TypingCase& c : TYPING_CASES) {
        SCOPED_TRACE(c.rule);
        Harness h(c.before, AS_YOU_TYPE);
        // On its way the first case types "<TD", which is enough to open a list. The keys after it
        // must close that list again and leave the tag as typed.
        h.edit().typeKeys(c.typed);
        EXPECT_EQ(h.editState(), c.after);
        EXPECT_EQ(h.edit().completion().has_value(), c.listShown);
    }
}

// No settings are given, so the option is at its default, off. The keys hold both triggers, two
// letters after '<' and "</" twice. Had the first "</" been completed, the typed "P>" would follow
// a finished end tag and stand there twice.
TEST(Completion, WithTheOptionOffTypingIsNeverChanged) {
    Harness h("<TABLE><TR>|");
    h.edit().typeKeys("<P>one</P><TD>x</");
    EXPECT_EQ(h.editState(), "<TABLE><TR><P>one</P><TD>x</|");
    EXPECT_FALSE(h.edit().completion());
}
