// The owner details dialog: the signature it inserts, its stored defaults, and OK as its only
// way out.
#include <gtest/gtest.h>

#include "base/commands.h"
#include "build_settings.h"
#include "platform/messages.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;

namespace {

// This is 10:00 UTC. The expected day text holds in time zones from ten hours behind UTC to just
// under fourteen ahead; a time near midnight would make the tests depend on the machine's zone.
constexpr std::time_t FRIDAY_5_JANUARY = 1704448800;   // Fri Jan 05 10:00:00 2024
// The blanks around the fields are fixed parts of the signature and stay when the fields are
// empty, hence the one after the opening tag and the one before the closing tag.
const std::string EMPTY_SIGNATURE = "<address> <A HREF=\"\"></A> (<A HREF=\"mailto:\"></A>) </address>";

// Runs the dialog with the given actions and then presses OK, so a script need not end the dialog
// itself. In the scripts, button 107 inserts the signature and 108 stores the defaults.
void inDialog(Harness& h, const std::function<void(HeadlessDialog&)>& act) {
    h.platform.dialogScripts.push_back([act](HeadlessDialog& d) {
        act(d);
        d.press(platform::IDOK);
    });
    h.command(base::CMD_OWNER_DETAILS);
}

}   // namespace

TEST(OwnerDetails, FreshSettingsGiveTheEmptySignature) {
    Harness h("|", optionsText(1));
    inDialog(h, [](HeadlessDialog& d) {
        EXPECT_EQ(d.caption(), "Owner Details");
        for (int id : {111, 102, 103, 104, 105, 106}) EXPECT_EQ(d.control(id).text, "") << id;
        EXPECT_FALSE(d.control(109).checked);
        EXPECT_FALSE(d.control(110).checked);
        // Fields 105 and 106 belong to the boxes 109 (credit) and 110 (date) and are disabled
        // until their box is ticked.
        EXPECT_FALSE(d.control(105).enabled);
        EXPECT_FALSE(d.control(106).enabled);
        d.press(107);
    });
    EXPECT_EQ(h.editState(), EMPTY_SIGNATURE + "|");   // the tag case does not apply
    // Inserting and leaving with OK write nothing to the settings.
    EXPECT_EQ(h.settings(), optionsText(1));
}

TEST(OwnerDetails, FullSignatureWithCreditAndDate) {
    Harness h("|");
    h.platform.clock = FRIDAY_5_JANUARY;
    inDialog(h, [](HeadlessDialog& d) {
        EXPECT_EQ(d.control(112).text, "Fri Jan 05");
        d.type(111, "Written by");
        d.type(102, "Ann Lee");
        d.type(103, "ann@x.org");
        // The quotes must come out as &quot; because the address is placed inside a quoted HREF;
        // raw ones would end the attribute early.
        d.type(104, "http://x.org/\"q\"");
        d.click(109);
        EXPECT_TRUE(d.control(105).enabled);
        d.type(105, "Made with");
        d.click(110);
        d.type(106, "Created");
        d.press(107);
    });
    // The <br> separates the credit from the date. Without the credit there is none, as the date
    // test further down shows.
    EXPECT_EQ(h.text(), std::string("<address>Written by <A HREF=\"http://x.org/&quot;q&quot;\">Ann Lee</A> "
                                    "(<A HREF=\"mailto:ann@x.org\">ann@x.org</A>) Made with <A HREF=\"") +
                            build::homePage + "\">Marquill</a>.<br>Created Fri Jan 05</address>");
}

TEST(OwnerDetails, TwoInsertsInARowAndAroundASelection) {
    Harness h("|");
    inDialog(h, [](HeadlessDialog& d) {
        d.press(107);
        d.press(107);
        // Inserting leaves the dialog open, so the second press adds another signature behind the
        // first.
        EXPECT_FALSE(d.ended());
    });
    EXPECT_EQ(h.editState(), EMPTY_SIGNATURE + EMPTY_SIGNATURE + "|");
    Harness selected("a[sel]");
    inDialog(selected, [](HeadlessDialog& d) {
        d.press(107);
        d.press(107);
    });
    // A selection is not replaced: the signatures go in front of its text, and the selection grows
    // to cover them.
    EXPECT_EQ(selected.editState(), "a[" + EMPTY_SIGNATURE + EMPTY_SIGNATURE + "sel]");
}

TEST(OwnerDetails, SetDefaultsStoresWhatOkAloneForgets) {
    Harness h("|");
    inDialog(h, [](HeadlessDialog& d) {
        d.type(102, "Ann");
        d.type(104, "http://a/");
        d.click(110);
        d.press(108);
        // Typed after the defaults were stored, so the OK that follows must not save it.
        d.type(102, "Changed");
    });
    // Empty fields are written as empty entries, and the two boxes as 0 or 1.
    EXPECT_EQ(h.settings(),
              "[Owner Details]\r\nText1=\r\nText2=\r\nText3=\r\nName=Ann\r\nEmail=\r\nURL=http://a/\r\n"
              "Marquill=0\r\nDate=1\r\n");
    inDialog(h, [](HeadlessDialog& d) {
        EXPECT_EQ(d.control(102).text, "Ann");
        EXPECT_TRUE(d.control(110).checked);
        // A stored tick also has to enable its field on opening, not just after a click.
        EXPECT_TRUE(d.control(106).enabled);
        EXPECT_FALSE(d.control(105).enabled);
    });
}

TEST(OwnerDetails, FieldsAreCutTo63BytesBetweenCharacters) {
    // The accented letter takes bytes 63 and 64. A cut at 63 bytes would split it, so the whole
    // letter goes and 62 bytes remain. The plain 70 byte e-mail is cut to exactly 63.
    const std::string stored = std::string(62, 'n') + "\xC3\xA9" + "more";
    Harness h("|", "[Owner Details]\r\nName=" + stored + "\r\nEmail=" + std::string(70, 'e') + "\r\n");
    inDialog(h, [](HeadlessDialog& d) {
        EXPECT_EQ(d.control(102).text, std::string(62, 'n'));
        d.type(111, std::string(80, 't'));
        d.press(107);
    });
    const std::string e63(63, 'e');
    EXPECT_EQ(h.text(), "<address>" + std::string(63, 't') + " <A HREF=\"\">" + std::string(62, 'n') +
                            "</A> (<A HREF=\"mailto:" + e63 + "\">" + e63 + "</A>) </address>");
}

TEST(OwnerDetails, EscapeAndTheCloseBoxDoNothing) {
    Harness h("|");
    // Starts as true so that the check below also fails if the script never runs.
    bool ended = true;
    inDialog(h, [&](HeadlessDialog& d) {
        d.escape();
        ended = d.ended();
    });
    EXPECT_FALSE(ended);
    EXPECT_EQ(h.editState(), "|");
}

TEST(OwnerDetails, TheDateIsTheDayTheDialogOpened) {
    Harness h("|");
    h.platform.clock = FRIDAY_5_JANUARY;
    inDialog(h, [&](HeadlessDialog& d) {
        d.click(110);
        // Moves the clock a day on while the dialog is open; the signature must still carry the
        // date taken at opening.
        h.platform.clock += 24L * 3600;
        d.press(107);
    });
    EXPECT_EQ(h.text(), "<address> <A HREF=\"\"></A> (<A HREF=\"mailto:\"></A>)  Fri Jan 05</address>");
}

TEST(OwnerDetails, ASignatureThatDoesNotFitIsRefusedWhole) {
    // The empty signature is 61 bytes long, which would make 64051 in all. The text must stay
    // exactly as it was, with no part of the signature in it.
    const std::string full(63990, 'x');
    Harness h(full + "|");
    inDialog(h, [](HeadlessDialog& d) { d.press(107); });
    EXPECT_EQ(h.text(), full);
    EXPECT_EQ(h.messageTexts(),
              std::vector<std::string>{"Edit control out of space. Please use pagesnip to split your file."});
}

TEST(OwnerDetails, AWindows1252PageGetsItsOwnBytes) {
    // The lone byte E9 is not valid UTF-8, so the page counts as Windows-1252. The dialog's text
    // is UTF-8, and its two bytes C3 A9 have to become the single byte E9 on insertion.
    Harness h("\xE9|");
    inDialog(h, [](HeadlessDialog& d) {
        d.type(102, "Ren\xC3\xA9");
        d.press(107);
    });
    EXPECT_EQ(h.text(), "\xE9<address> <A HREF=\"\">Ren\xE9</A> (<A HREF=\"mailto:\"></A>) </address>");
}
