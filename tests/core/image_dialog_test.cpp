// The image command: the record, the dialog's previous images, Browse with the picture's size,
// and the tag.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/commands.h"
#include "markup/image.h"
#include "platform/messages.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup::ImageRecord;
using markup::ParseImageRecord;
using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

namespace {

// Tests the image command from stored record to inserted tag. The tests queue a script that plays
// the user in the dialog, run the command, and then look at the text, the settings or both. A
// record is stored as source, height, width and alternative text, whereas the dialog helpers take
// width before height, so the two numbers swap places between typed fields and stored values.
// Scripts and file answers must be queued before the command that uses them.
struct Fields {
    std::string source, width, height, alternative;
};

// Control 111 is the width and 112 the height; Fields lists them in that same order, unlike the
// stored record.
void fill(HeadlessDialog& d, const Fields& f) {
    d.type(101, f.source);
    d.type(111, f.width);
    d.type(112, f.height);
    d.type(110, f.alternative);
}

// The braces fill Fields by position, so the order here must follow its declaration.
Fields fieldsOf(const HeadlessDialog& d) {
    return {d.control(101).text, d.control(111).text, d.control(112).text, d.control(110).text};
}

}   // namespace

TEST(ImageRecord, ParsesItsFourFields) {
    struct Case {
        std::string_view rule, value;
        std::optional<ImageRecord> record;
    };
    // The value is split at its first three commas and the rest is alternative text.
    // "a,b.gif,5,6,t" therefore gives source a, height 0 because "b.gif" is no number, width 5 and
    // text "6,t". Fewer than three commas give no record.
    const Case cases[] = {
        {"height before width", "pic.gif,50,100,Logo", ImageRecord{"pic.gif", 50, 100, "Logo"}},
        {"alternative text keeps its commas", "a.gif,1,2,red, green, blue",
         ImageRecord{"a.gif", 1, 2, "red, green, blue"}},
        {"numbers as the decimal rule reads them", "a, 7x,-3,", ImageRecord{"a", 7, -3, ""}},
        {"empty fields", ",,,", ImageRecord{"", 0, 0, ""}},
        {"a source with a comma shifts the rest", "a,b.gif,5,6,t", ImageRecord{"a", 0, 5, "6,t"}},
        {"two commas are no record", "a.gif,1,2", std::nullopt},
        {"shorter than 3 characters", ",,", std::nullopt},
        {"a plain value", "http://x/", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(ParseImageRecord(c.value), c.record);
    }
}

TEST(ImageCommand, BuildsTheTagAndRemembersTheRecord) {
    struct Case {
        std::string_view rule;
        int tagStyle;
        Fields typed;
        std::string_view after, stored;
    };
    // Typed numbers are held to a stricter rule than stored ones: "12abc" counts as 0 here, though
    // a record's "7x" reads as 7. Zero leaves the attribute out of the tag but is still written to
    // the record. Quotes are escaped in the tag only; the record keeps them as typed.
    const Case cases[] = {
        {"the example, lower case",
         1,
         {"pic.gif", "100", "50", "Logo"},
         "<img src=\"pic.gif\" width=100 height=50 alt=\"Logo\">|",
         "pic.gif,50,100,Logo"},
        {"source alone", 0, {"x.gif", "", "", ""}, "<IMG SRC=\"x.gif\">|", "x.gif,0,0,"},
        {"numbers that are no numbers leave their attribute out",
         0,
         {"x.gif", "wide", "-4", ""},
         "<IMG SRC=\"x.gif\">|",
         "x.gif,0,0,"},
        {"huge numbers too", 0, {"x.gif", "70000", "12abc", "A"}, "<IMG SRC=\"x.gif\" ALT=\"A\">|", "x.gif,0,0,A"},
        {"quotes in source and text are escaped",
         2,
         {"a\"b.gif", "1", "2", "say \"hi\""},
         "<IMG SRC=\"a&quot;b.gif\" WIDTH=1 HEIGHT=2 ALT=\"say &quot;hi&quot;\">|",
         "a\"b.gif,2,1,say \"hi\""},
        {"an alternative text with commas",
         0,
         {"m.png", "", "9", "one, two"},
         "<IMG SRC=\"m.png\" HEIGHT=9 ALT=\"one, two\">|",
         "m.png,9,0,one, two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("a[old]", optionsText(c.tagStyle, 1));
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            fill(d, c.typed);
            d.press(platform::IDOK);
        });
        h.command(base::CMD_IMAGE);
        // The tag replaces the selected "old" and the caret ends up behind it.
        EXPECT_EQ(h.editState(), "a" + std::string(c.after));
        EXPECT_TRUE(h.platform.messages.empty());
        // Comparing the whole file shows that the options stay untouched and that one section with
        // one entry is added.
        EXPECT_EQ(h.settings(), optionsText(c.tagStyle, 1) + "[Images]\r\nlast1=" + std::string(c.stored) + "\r\n");
    }
}

TEST(ImageDialog, ListsTheSourcesOfRecordsOnly) {
    Harness h("|", "[Images]\r\nlast1=a.gif,1,2,A\r\nlast2=not a record\r\nlast3=b.gif,0,7,\r\n");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.caption(), "Select Image Source");
        EXPECT_EQ(d.control(103).items, (std::vector<std::string>{"a.gif", "b.gif"}));
        // The first item is selected on opening, but the fields stay empty until an item is
        // actually chosen.
        EXPECT_EQ(d.control(103).selection, 0);
        EXPECT_EQ(fieldsOf(d).source, "");
        EXPECT_EQ(fieldsOf(d).width, "");
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_IMAGE);
    EXPECT_EQ(h.text(), "");
}

// The value that is no record, standing between two records, must not shift the second one
// onto the wrong key.
TEST(ImageDialog, AnItemRefillsTheFieldsFromItsOwnRecord) {
    // The list shows a.gif, b.gif and c.gif at positions 0, 1 and 2, while their keys are last1,
    // last3 and last4. Using position plus one as the key would read "junk" for b.gif.
    Harness h("|", "[Images]\r\nlast1=a.gif,1,2,A\r\nlast2=junk\r\nlast3=b.gif,0,0,\r\nlast4=c.gif,3,4,C\r\n");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        fill(d, {"typed", "11", "22", "kept"});
        d.choose(103, 1);   // b.gif: width and height 0 and no text keep what the fields show
        EXPECT_EQ(fieldsOf(d).source, "b.gif");
        EXPECT_EQ(fieldsOf(d).width, "11");
        EXPECT_EQ(fieldsOf(d).height, "22");
        EXPECT_EQ(fieldsOf(d).alternative, "kept");
        // A record with real values overwrites what the fields kept: "a.gif,1,2,A" puts 2 into the
        // width and 1 into the height.
        d.choose(103, 0);
        EXPECT_EQ(fieldsOf(d).source, "a.gif");
        EXPECT_EQ(fieldsOf(d).width, "2");
        EXPECT_EQ(fieldsOf(d).height, "1");
        EXPECT_EQ(fieldsOf(d).alternative, "A");
        d.choose(103, 2);
        EXPECT_EQ(fieldsOf(d).source, "c.gif");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_IMAGE);
    EXPECT_EQ(h.text(), "<IMG SRC=\"c.gif\" WIDTH=4 HEIGHT=3 ALT=\"C\">");
}

TEST(ImageDialog, ARecordEqualToAStoredOneIsNotAddedAgain) {
    // The chosen record stands second on purpose. Accepting it rebuilds "a.gif,1,2,A", which is
    // found as a duplicate, so it is neither added nor moved to the front.
    const std::string stored = "[Images]\r\nlast1=b.gif,0,0,\r\nlast2=a.gif,1,2,A\r\n";
    Harness h("|", stored);
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.choose(103, 1);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_IMAGE);
    EXPECT_EQ(h.text(), "<IMG SRC=\"a.gif\" WIDTH=2 HEIGHT=1 ALT=\"A\">");
    EXPECT_EQ(h.settings(), stored);
}

TEST(ImageDialog, BrowseGivesTheLinkAndThePicturesSize) {
    Harness h("|");
    const std::string picture = h.dir.file("pics/logo one.gif");
    std::filesystem::create_directories(h.dir.path() / "pics");
    // A GIF header holds the width and then the height after its six-letter signature, each as two
    // bytes with the low one first. 40 01 is 0x0140, or 320, and 20 00 is 32.
    testing_support::writeFile(picture,
                               std::string("GIF89a") + '\x40' + '\x01' + '\x20' + '\0' + std::string(20, '\0'));
    // The link is written relative to the page's folder, so the page needs a path before Browse;
    // the blank in the name becomes %20.
    base::app().currentPath = h.dir.file("index.htm");
    // The answers are used in order, one for each press of Browse: first the real picture, then a
    // file that does not exist.
    h.platform.fileAnswers.push_back({true, picture, 2});
    h.platform.fileAnswers.push_back({true, h.dir.file("missing.gif"), 2});
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        // A width typed beforehand shows that the size read from the picture replaces what was in
        // the field.
        d.type(111, "5");
        d.press(102);
        EXPECT_EQ(fieldsOf(d).source, "pics/logo%20one.gif");
        EXPECT_EQ(fieldsOf(d).width, "320");
        EXPECT_EQ(fieldsOf(d).height, "32");
        EXPECT_EQ(d.focus(), 101);
        d.press(102);   // no header to read: the sizes stay, without a message
        EXPECT_EQ(fieldsOf(d).source, "missing.gif");
        EXPECT_EQ(fieldsOf(d).width, "320");
        d.press(platform::IDOK);
    });
    h.command(base::CMD_IMAGE);
    ASSERT_EQ(h.platform.fileRequests.size(), 2u);
    EXPECT_EQ(h.platform.fileRequests[0].filterIndex, 2);
    EXPECT_TRUE(h.platform.messages.empty());
    // The tag carries the sizes of the first picture, since the second file gave none to replace
    // them.
    EXPECT_EQ(h.text(), "<IMG SRC=\"missing.gif\" WIDTH=320 HEIGHT=32>");
}

TEST(ImageDialog, CancelInsertsAndWritesNothing) {
    Harness h("a[b]c");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        fill(d, {"x.gif", "1", "2", "t"});
        d.press(platform::IDCANCEL);
    });
    h.command(base::CMD_IMAGE);
    // The selection is still there as well, so cancelling does not even move the caret.
    EXPECT_EQ(h.editState(), "a[b]c");
    EXPECT_EQ(h.settings(), "");
}

// Two cuts apply one after the other. OK limits the typed text to 79 characters, and reading the
// history limits the whole record to 79, including the source and numbers in front of the text.
TEST(ImageDialog, ALongRecordIsReadBackCutTo79) {
    const std::string alternative(100, 't');
    Harness h("|");
    h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
        fill(d, {"x.gif", "", "", alternative});
        d.press(platform::IDOK);
    });
    h.command(base::CMD_IMAGE);
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        d.choose(103, 0);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_IMAGE);
    const std::string typed(79, 't');                                         // cut on OK
    // "x.gif,0,0," takes 10 of the 79 characters, which leaves 69 for the text.
    const std::string readBack(79 - std::string("x.gif,0,0,").size(), 't');   // cut on reading
    EXPECT_EQ(h.text(), "<IMG SRC=\"x.gif\" ALT=\"" + typed + "\"><IMG SRC=\"x.gif\" ALT=\"" + readBack + "\">");
}

TEST(ImageCommand, AWindows1252PageGetsItsOwnBytes) {
    // A lone E9 byte is not valid UTF-8, so the page is taken as Windows-1252. Dialog text arrives
    // as UTF-8 and has to be converted on insertion.
    Harness h("\xE9|");
    h.platform.dialogScripts.push_back([](HeadlessDialog& d) {
        fill(d, {"caf\xC3\xA9.gif", "", "", "\xE2\x82\xAC and \xE2\x98\x83"});   // the snowman has no byte
        d.press(platform::IDOK);
    });
    h.command(base::CMD_IMAGE);
    // The accented letter becomes the byte E9 and the euro sign 80. The snowman, U+2603, has no
    // byte in that code page and is written as its decimal reference, 9731.
    EXPECT_EQ(h.text(), "\xE9<IMG SRC=\"caf\xE9.gif\" ALT=\"\x80 and &#9731;\">");
}
