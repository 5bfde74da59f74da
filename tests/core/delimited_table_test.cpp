// Tables made from comma- and tab-delimited files: the conversion and the two commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/commands.h"
#include "document/delimited_table.h"
#include "platform/messages.h"
#include "tests/core/harness.h"
#include "tests/core/markup_fixture.h"

using namespace std::string_literals;
using markup_testing::optionsText;
using platform::headless::HeadlessDialog;
using testing_support::Harness;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// The fields are filled by position: table, row, heading cell and data cell, each with its opening
// tag before its closing tag. A swapped pair would still compile.
const document::TableTags UPPER = {"<TABLE BORDER=1>", "</TABLE>", "<TR>", "</TR>", "<TH>", "</TH>", "<TD>", "</TD>"};

// Leaves out the last argument of DelimitedToTable, so these tests also fix its default: markup in
// a cell is copied, not escaped.
std::string table(std::string_view text, char delimiter = ',', bool firstRow = false, bool firstColumn = false) {
    return document::DelimitedToTable(text, delimiter, firstRow, firstColumn, UPPER);
}

// The rows between the table's own first and last line.
std::string rows(std::string_view inner) { return "<TABLE BORDER=1>\r\n" + std::string(inner) + "</TABLE>"; }

// Two rows of two cells, the smallest table in which the heading row, the heading column and the
// corner where they meet can be told apart.
const std::string AB_CD = "a,b\r\nc,d\r\n";
const std::string AB_CD_TABLE = rows("<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n");

// The heading options dialog: the boxes to tick, then OK.
void headings(platform::headless::HeadlessPlatform& p, const std::vector<int>& ticked) {
    // The script runs later, when a command opens the dialog, and by then the vector passed in may
    // be gone. So ticked is captured as a copy.
    p.dialogScripts.push_back([ticked](HeadlessDialog& d) {
        for (int id : ticked) d.click(id);
        d.press(platform::IDOK);
    });
}

// An accepted dialog: the true stands for OK, then come the path and the number of the filter
// chosen.
platform::FileDialogResult chose(const std::string& path) { return {true, path, 3}; }

}   // namespace

TEST(DelimitedToTable, CellsRowsAndHeadings) {
    struct Case {
        std::string_view rule;
        bool firstRow, firstColumn;
        std::string after;
    };
    // With both options on, cell a lies in the heading row and in the heading column, and still
    // gets one pair of TH tags; d is the one cell that stays TD.
    const Case cases[] = {
        {"both options off", false, false, AB_CD_TABLE},
        {"first row headings", true, false, rows("<TR><TH>a</TH><TH>b</TH></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n")},
        {"first column headings", false, true,
         rows("<TR><TH>a</TH><TD>b</TD></TR>\r\n<TR><TH>c</TH><TD>d</TD></TR>\r\n")},
        {"both", true, true, rows("<TR><TH>a</TH><TH>b</TH></TR>\r\n<TR><TH>c</TH><TD>d</TD></TR>\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(table(AB_CD, ',', c.firstRow, c.firstColumn), c.after);
    }
}

TEST(DelimitedToTable, FieldsAndLineEnds) {
    struct Case {
        std::string_view rule;
        char delimiter;
        std::string text, inner;
    };
    // A delimiter opens a cell only when something other than a line end or the end of the text
    // follows: "a,,b" has three cells, "a," has one. A line without text still gives a row with
    // one empty cell, but the line end that closes the last row does not start another. Rows are
    // written with CR LF whichever line end the text uses. The byte 1A after the last row is put
    // between that row and the closing table tag, in no cell.
    const Case cases[] = {
        {"an empty field is an empty cell", ',', "a,,b\r\n", "<TR><TD>a</TD><TD></TD><TD>b</TD></TR>\r\n"},
        {"a delimiter at a line's end makes no cell", ',', "a,b,\r\nc,\n",
         "<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c</TD></TR>\r\n"},
        {"a delimiter at the text's end makes no cell", ',', "a,", "<TR><TD>a</TD></TR>\r\n"},
        {"a comma stays in a cell in tab mode", '\t', "a,b\tc\r\n", "<TR><TD>a,b</TD><TD>c</TD></TR>\r\n"},
        {"a tab stays in a cell in comma mode", ',', "a\tb,c\r\n", "<TR><TD>a\tb</TD><TD>c</TD></TR>\r\n"},
        {"blanks around fields stay", ',', " a , b \r\n", "<TR><TD> a </TD><TD> b </TD></TR>\r\n"},
        {"lone line feeds end lines as CR LF does", ',', "a,b\nc,d\n",
         "<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n"},
        {"lone carriage returns too", ',', "a,b\rc,d\r",
         "<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n"},
        {"the last line without a line end is closed", ',', "a,b\r\nc",
         "<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c</TD></TR>\r\n"},
        {"an empty line is an empty row", ',', "a\r\n\r\nb\r\n",
         "<TR><TD>a</TD></TR>\r\n<TR><TD></TD></TR>\r\n<TR><TD>b</TD></TR>\r\n"},
        {"an empty file gives one empty cell", ',', "", "<TR><TD></TD></TR>\r\n"},
        {"a DOS end-of-file mark follows the last row", ',', "a\r\n\x1A", "<TR><TD>a</TD></TR>\r\n\x1A"},
        {"NUL bytes and invalid UTF-8 are copied", ',', "a\0\xFF,\xC3\r\n"s,
         "<TR><TD>a\0\xFF</TD><TD>\xC3</TD></TR>\r\n"s},
        {"other control bytes stay in the cell", ',', "\x01\x0E\x0B\x0C,\t\x0E\r\n",
         "<TR><TD>\x01\x0E\x0B\x0C</TD><TD>\t\x0E</TD></TR>\r\n"},
        {"and in tab mode", '\t', "\x01\x0E\x0B\x0C\t\x0E,\r\n",
         "<TR><TD>\x01\x0E\x0B\x0C</TD><TD>\x0E,</TD></TR>\r\n"},
        {"the markup in a cell is kept", ',', "<B>x</B>,&amp;", "<TR><TD><B>x</B></TD><TD>&amp;</TD></TR>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The inner part is wrapped by rows(), so a case states its rows alone and the opening and
        // closing table tags are checked with it.
        EXPECT_EQ(table(c.text, c.delimiter), rows(c.inner));
    }
}

TEST(DelimitedToTable, QuotedFieldsInCommaMode) {
    struct Case {
        std::string_view rule;
        char delimiter;
        std::string_view text, inner;
    };
    // A quotation mark opens a quoted field only as the field's first character; after a blank or
    // a letter it is plain text. Inside, two marks stand for one and a single mark closes: in "say
    // ""hi""" the last three are one kept mark and the closing one. Text after the closing mark
    // joins the same cell, so "a"b gives ab. Without a closing mark, commas and line ends are
    // taken into the cell up to the end of the text.
    const Case cases[] = {
        {"commas inside quotes belong to the cell", ',', "\"a,b\",c\r\n", "<TR><TD>a,b</TD><TD>c</TD></TR>\r\n"},
        {"doubled quotes stand for one", ',', "\"say \"\"hi\"\"\",x\r\n", "<TR><TD>say \"hi\"</TD><TD>x</TD></TR>\r\n"},
        {"line ends inside quotes belong to the cell", ',', "\"one\r\ntwo\",x\r\ny\r\n",
         "<TR><TD>one\r\ntwo</TD><TD>x</TD></TR>\r\n<TR><TD>y</TD></TR>\r\n"},
        {"an empty quoted field", ',', "\"\",a", "<TR><TD></TD><TD>a</TD></TR>\r\n"},
        {"a quote inside a field is an ordinary character", ',', "a\"b,c\"\r\n",
         "<TR><TD>a\"b</TD><TD>c\"</TD></TR>\r\n"},
        {"after a blank a quote is ordinary", ',', " \"a,b\"", "<TR><TD> \"a</TD><TD>b\"</TD></TR>\r\n"},
        {"what follows the closing quote stays in the cell", ',', "\"a\"b,c", "<TR><TD>ab</TD><TD>c</TD></TR>\r\n"},
        {"an unterminated quoted field runs to the end", ',', "x,\"a,b\r\nc",
         "<TR><TD>x</TD><TD>a,b\r\nc</TD></TR>\r\n"},
        {"quotes have no meaning in tab mode", '\t', "\"a\tb\"\r\n", "<TR><TD>\"a</TD><TD>b\"</TD></TR>\r\n"},
        {"a quoted field on the next row", ',', "a\r\n\"b,c\"", "<TR><TD>a</TD></TR>\r\n<TR><TD>b,c</TD></TR>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(table(c.text, c.delimiter), rows(c.inner));
    }
}

// Fields of every length up to twenty, each special byte after them.
TEST(DelimitedToTable, FieldsOfEveryLength) {
    // The length moves each delimiter, line end and quotation mark through a run of positions, so
    // that a scan that works at some offsets and fails at others is noticed. Length 0 adds the
    // empty first field.
    for (std::size_t length = 0; length <= 20; ++length) {
        SCOPED_TRACE(length);
        // b is one longer than a and so never empty. An empty b at a line's end would leave a
        // delimiter there, which makes no cell, and the expected row would be wrong.
        const std::string a(length, 'a'), b(length + 1, 'b');
        const std::string cells = "<TR><TD>" + a + "</TD><TD>" + b + "</TD></TR>\r\n";
        // The second line has no line end and must still give the same row as the first.
        EXPECT_EQ(table(a + "," + b + "\r\n" + a + "," + b), rows(cells + cells));
        EXPECT_EQ(table(a + "\t" + b + "\n" + a + "\t" + b + "\r", '\t'), rows(cells + cells));
        // The x in front keeps the quotation mark from being the first character of the field when
        // a is empty, where it would open a quoted field.
        EXPECT_EQ(table("x" + a + "\"" + b), rows("<TR><TD>x" + a + "\"" + b + "</TD></TR>\r\n"));
        // The comma and the doubled mark are both inside the quotes, so the first cell is a, a
        // comma, one mark and b; the comma after the closing mark starts the second cell.
        EXPECT_EQ(table("\"" + a + ",\"\"" + b + "\"," + b),
                  rows("<TR><TD>" + a + ",\"" + b + "</TD><TD>" + b + "</TD></TR>\r\n"));
    }
}

// Plain cells show as written: '&', '<' and '>' become references; markup cells are copied.
TEST(DelimitedToTable, PlainCellsEscapeWhatLooksLikeMarkup) {
    struct Case {
        std::string_view rule;
        char delimiter;
        document::CellText cells;
        std::string text, after;
    };
    using document::CellText;
    // An ampersand is escaped even when it begins an entity, so the text &amp; becomes &amp;amp;
    // and shows as it was written. Quotation marks are not escaped, but the quoting of a field is
    // undone first: ""x"" reaches the cell as "x".
    const Case cases[] = {
        {"plain: a comment holding a tag", '\t', CellText::Plain, "# <tab> separated\tx&y\r\n",
         rows("<TR><TD># &lt;tab&gt; separated</TD><TD>x&amp;y</TD></TR>\r\n")},
        {"plain: an entity is shown, not read", ',', CellText::Plain, "&amp;,1>0\r\n",
         rows("<TR><TD>&amp;amp;</TD><TD>1&gt;0</TD></TR>\r\n")},
        {"plain: inside a quoted field too", ',', CellText::Plain, "\"<B>, \"\"x\"\"\",z\r\n",
         rows("<TR><TD>&lt;B&gt;, \"x\"</TD><TD>z</TD></TR>\r\n")},
        {"markup: copied as it is", ',', CellText::Markup, "<B>x</B>,a&b\r\n",
         rows("<TR><TD><B>x</B></TD><TD>a&b</TD></TR>\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(document::DelimitedToTable(c.text, c.delimiter, false, false, UPPER, c.cells), c.after);
    }
}

TEST(DelimitedTableCommand, CellsHoldPlainTextUnlessTheBoxIsCleared) {
    TempDir files;
    writeFile(files.file("data.txt"), "<tab>\ta&b\r\n");
    // Each pass has its own Harness and so a fresh document and dialog: the first accepts the
    // dialog as it opens, the second clears box 105 before OK.
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "as it opens");
        Harness h("|");
        h.platform.fileAnswers = {chose(files.file("data.txt"))};
        // Starts as false, so the check after the command also fails if the dialog was never
        // opened.
        bool tickedAtOpening = false;
        // Capturing by reference is fine here, because the script runs inside the h.command call
        // below while these variables still exist.
        h.platform.dialogScripts.push_back([&](HeadlessDialog& d) {
            tickedAtOpening = d.control(105).checked;
            EXPECT_EQ(d.control(105).control->text, std::string("&Cells hold plain text"));
            if (cleared) d.click(105);
            d.press(platform::IDOK);
        });
        h.command(base::CMD_INSERT_TAB_DELIMITED_TABLE);
        EXPECT_TRUE(tickedAtOpening);
        EXPECT_EQ(h.text(), cleared ? rows("<TR><TD><tab></TD><TD>a&b</TD></TR>\r\n")
                                    : rows("<TR><TD>&lt;tab&gt;</TD><TD>a&amp;b</TD></TR>\r\n"));
    }
}

TEST(DelimitedTableCommand, InsertsAtTheStartOfTheSelection) {
    TempDir files;
    writeFile(files.file("data.csv"), AB_CD);
    // In the document string the brackets mark the selection. The second string holds the
    // settings, from which the open dialog has to take its first folder.
    Harness h("x[sel]y", "[General]\r\nOpenPath=" + files.path().string() + "\r\n");
    h.platform.fileAnswers = {chose(files.file("data.csv"))};
    headings(h.platform, {});
    h.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);
    // The selected text is neither replaced nor wrapped: the table goes in before it, and the
    // caret ends between the table and sel with nothing selected.
    EXPECT_EQ(h.editState(), "x" + AB_CD_TABLE + "|sely");
    ASSERT_EQ(h.platform.fileRequests.size(), 1u);
    EXPECT_EQ(h.platform.fileRequests[0].filterIndex, 3);
    EXPECT_EQ(h.platform.fileRequests[0].initialDirectory, files.path().string());
    EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"TableInsertDlgBox"});
    EXPECT_TRUE(h.platform.messages.empty());
    // A single undo has to take the whole table out again. The text is then xsely, which also
    // shows that sel was not deleted and put back.
    h.edit().undo();
    EXPECT_EQ(h.text(), "xsely");
}

TEST(DelimitedTableCommand, TheDialogChoosesTheHeadingCells) {
    TempDir files;
    writeFile(files.file("data.txt"), "a\tb\r\nc\td\r\n");
    struct Case {
        std::string_view rule;
        std::vector<int> ticked;
        int tagStyle;
        std::string after;
    };
    // Box 103 makes the first row headings and box 104 the first column. A click toggles, so 103
    // twice ends as it began. In the last case tag style 1 lowers the attribute name BORDER as
    // well as the tag names.
    const Case cases[] = {
        {"first row", {103}, 0, rows("<TR><TH>a</TH><TH>b</TH></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n")},
        {"first column", {104}, 0, rows("<TR><TH>a</TH><TD>b</TD></TR>\r\n<TR><TH>c</TH><TD>d</TD></TR>\r\n")},
        {"ticked twice is off again",
         {103, 103},
         0,
         rows("<TR><TD>a</TD><TD>b</TD></TR>\r\n<TR><TD>c</TD><TD>d</TD></TR>\r\n")},
        {"tag case 1 lowers every tag, border included",
         {},
         1,
         "<table border=1>\r\n<tr><td>a</td><td>b</td></tr>\r\n<tr><td>c</td><td>d</td></tr>\r\n</table>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("|", optionsText(c.tagStyle));
        h.platform.fileAnswers = {chose(files.file("data.txt"))};
        std::string caption;
        bool offAtOpening = false;
        h.platform.dialogScripts.push_back([&, ticked = c.ticked](HeadlessDialog& d) {
            caption = d.caption();
            // Read before the clicks, since afterwards the boxes would show what the script did
            // and not how the dialog opened.
            offAtOpening = !d.control(103).checked && !d.control(104).checked;
            for (int id : ticked) d.click(id);
            d.press(platform::IDOK);
        });
        h.command(base::CMD_INSERT_TAB_DELIMITED_TABLE);
        EXPECT_EQ(h.text(), c.after);
        EXPECT_EQ(caption, "Insert Table");
        EXPECT_TRUE(offAtOpening);
    }
}

TEST(DelimitedTableCommand, CancelInsertsNothing) {
    TempDir files;
    writeFile(files.file("data.csv"), AB_CD);
    Harness h("a[b]c");
    h.platform.fileAnswers = {chose(files.file("data.csv"))};
    // The file has been chosen by now; it is the heading options dialog that is cancelled, and the
    // selection must survive that.
    markup_testing::cancel(h.platform);
    h.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);
    EXPECT_EQ(h.editState(), "a[b]c");
    EXPECT_TRUE(h.platform.messages.empty());

    h.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);   // the open dialog cancelled: no options asked
    // Still the one dialog from the first command. The single file answer was used up there, so
    // this run ends at the open dialog.
    EXPECT_EQ(h.platform.dialogsRun.size(), 1u);
    EXPECT_EQ(h.editState(), "a[b]c");
}

TEST(DelimitedTableCommand, FilesThatCannotBeMadeATable) {
    TempDir files;
    // A file of 32000 bytes is refused by itself. One of 31999 can be read, and whether it fits
    // depends on the document it goes into.
    writeFile(files.file("big.csv"), std::string(32000, 'x'));
    writeFile(files.file("under.csv"), std::string(31999, 'x'));
    std::filesystem::create_directory(files.file("folder.csv"));
    const std::string sizeMessage =
        "I am sorry but I am too small to open files bigger than 32k. Please use pagesnip (supplied) to cut up this "
        "file.";
    struct Case {
        std::string_view rule, name, document;
        std::vector<std::string> messages;
    };
    // The size cases show two messages, first the reason and then the general one; a file that
    // cannot be read shows the second alone. In the last case the document is ab, and 31999 + 2 =
    // 32001 bytes is one too many.
    const Case cases[] = {
        {"a missing file", "gone.csv", "a[b]c", {"Could not translate file gone.csv!"}},
        {"a folder", "folder.csv", "a[b]c", {"Could not translate file folder.csv!"}},
        {"32 000 bytes", "big.csv", "a[b]c", {sizeMessage, "Could not translate file big.csv!"}},
        {"the document and the file over 32 000 bytes",
         "under.csv",
         "a[b]",
         {sizeMessage, "Could not translate file under.csv!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h(c.document);
        const std::string before = h.editState();
        h.platform.fileAnswers = {chose(files.file(c.name))};
        // The options script is needed even though the command fails, because the dialog comes up
        // before the file is read.
        headings(h.platform, {});
        h.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);
        EXPECT_EQ(h.editState(), before);
        EXPECT_EQ(h.messageTexts(), c.messages);
        EXPECT_EQ(h.platform.dialogsRun, std::vector<std::string>{"TableInsertDlgBox"});   // asked before reading
    }

    Harness fits("|a");   // 32 000 bytes together still go in
    fits.platform.fileAnswers = {chose(files.file("under.csv"))};
    headings(fits.platform, {});
    fits.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);
    // The limit counts the bytes of the file and the document, here 31999 + 1 = 32000, and not the
    // finished table, which is longer than that with its tags.
    EXPECT_EQ(fits.editState(), rows("<TR><TD>" + std::string(31999, 'x') + "</TD></TR>\r\n") + "|a");
}

TEST(DelimitedTableCommand, ATablePastTheControlsLimitChangesNothing) {
    TempDir files;
    // The file has 10002 bytes and passes the size check, but each cell adds nine bytes of tags:
    // 10001 * 9 = 90009 bytes before the row and table tags. The failure therefore comes at the
    // insertion, not at the reading.
    writeFile(files.file("cells.csv"), "a" + std::string(10000, ',') + "b");   // 10 001 cells
    Harness h("a[b]c");
    h.platform.fileAnswers = {chose(files.file("cells.csv"))};
    headings(h.platform, {});
    h.command(base::CMD_INSERT_COMMA_DELIMITED_TABLE);
    // The selection is compared too, so a table that was inserted in part or a caret that moved
    // would be seen.
    EXPECT_EQ(h.editState(), "a[b]c");
    EXPECT_EQ(h.messageTexts(),
              (std::vector<std::string>{"Edit control out of space. Please use pagesnip to split your file.",
                                        "Could not translate file cells.csv!"}));
}
