// What only the QScintilla control does: keys, the shown encoding, the system clipboard's
// characters, drops and input methods, each held to the limit.
#include <gtest/gtest.h>

#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <string>

#include "platform/qt/scintilla_edit.h"

using namespace std::string_literals;
using platform::Selection;
using platform::qt::ScintillaEdit;

namespace {

struct Counter final : platform::EditListener {
    void editChanged() override { ++changes; }
    void editOutOfSpace() override { ++outOfSpace; }
    int changes = 0;
    int outOfSpace = 0;
};

class ScintillaEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::clipboard()->clear();
        edit.resize(400, 300);
        edit.setListener(&counter);
    }
    // The counter goes first, and the control tells its listener when it goes.
    void TearDown() override { edit.setListener(nullptr); }
    void load(std::string_view text) {
        edit.setText(text);
        counter = {};
    }
    // Sends one key that types the text, as a keyboard layout would.
    void typeText(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&edit, &press);
    }
    // Drags the data in from outside and drops it.
    bool drop(QMimeData& data, QPoint at = {2, 2}) {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &event);
        return event.isAccepted();
    }
    void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
    }
    QString shown() const { return edit.QsciScintilla::text(); }

    ScintillaEdit edit;
    Counter counter;
};

TEST_F(ScintillaEditTest, ColoursHtmlWithCrLfLinesAndWrapsAfterTheSetting) {
    EXPECT_NE(dynamic_cast<QsciLexerHTML*>(edit.lexer()), nullptr);
    EXPECT_EQ(edit.eolMode(), QsciScintilla::EolWindows);
    EXPECT_EQ(edit.wrapMode(), QsciScintilla::WrapNone);
    edit.setWordWrap(true);
    EXPECT_EQ(edit.wrapMode(), QsciScintilla::WrapWord);
    edit.setWordWrap(false);
    EXPECT_EQ(edit.wrapMode(), QsciScintilla::WrapNone);
}

TEST_F(ScintillaEditTest, EnterTypesCrLfAndTabATab) {
    load("ab\r\ncd");
    edit.setSelection(1, 1);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "a\r\nb\r\ncd");
    EXPECT_EQ(counter.changes, 1);

    edit.setSelection(0, 8);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.text(), "\t");
    EXPECT_EQ(counter.changes, 2);
}

TEST_F(ScintillaEditTest, ARangeReplacedFarFromTheViewLeavesTheViewWhereItWas) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "<H1>line " + std::to_string(i) + "</H1>\r\n";
    load(text);
    edit.setFirstVisibleLine(200);
    const int first = edit.firstVisibleLine();
    EXPECT_TRUE(edit.replaceRange(4, static_cast<int>(text.size()) - 7, text.substr(4, text.size() - 11) + "x",
                                  {static_cast<int>(text.size()) - 1, static_cast<int>(text.size()) - 1}));
    EXPECT_EQ(edit.firstVisibleLine(), first);
    EXPECT_EQ(edit.selection(), (Selection{static_cast<int>(text.size()) - 1, static_cast<int>(text.size()) - 1}));
}

TEST_F(ScintillaEditTest, ShowsUtf8WhileTheTextIsValidUtf8) {
    load("caf\xC3\xA9");
    EXPECT_TRUE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("café"));

    load("caf\xE9");
    EXPECT_FALSE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("café"));

    load("caf\xC3\xA9");
    edit.setSelection(5, 5);
    edit.replaceSelection("\xFF");
    EXPECT_FALSE(edit.showsUtf8());
    EXPECT_EQ(edit.text(), "caf\xC3\xA9\xFF");
    edit.undo();
    EXPECT_TRUE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("café"));
}

TEST_F(ScintillaEditTest, TheClipboardHoldsCharactersInTheTextsEncoding) {
    load("\x80\xE9\x93x\x94\xFF");
    edit.setSelection(0, 6);
    edit.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("€é“x”ÿ"));

    QApplication::clipboard()->setText(QString::fromUtf8("€ → é"));
    edit.setSelection(6, 6);
    edit.paste();
    EXPECT_EQ(edit.text(), "\x80\xE9\x93x\x94\xFF\x80 &#8594; \xE9");   // what it lacks as a reference

    load("<P>");
    edit.setSelection(3, 3);
    edit.paste();
    EXPECT_EQ(edit.text(), "<P>\xE2\x82\xAC \xE2\x86\x92 \xC3\xA9");
}

// A character Windows-1252 lacks goes in as its character reference, so the page still shows it.
TEST_F(ScintillaEditTest, TypingIntoAWindows1252TextTypesItsBytes) {
    load("\xFF");
    typeText(QString::fromUtf8("é"));
    typeText(QString::fromUtf8("€"));
    EXPECT_EQ(edit.text(), "\xE9\x80\xFF");
    EXPECT_EQ(counter.changes, 2);
    typeText(QString::fromUtf8("→"));
    commit(QString::fromUtf8("😀"));
    EXPECT_EQ(edit.text(), "\xE9\x80&#8594;&#128512;\xFF");
    EXPECT_FALSE(edit.showsUtf8());
    EXPECT_EQ(counter.changes, 4);
}

TEST_F(ScintillaEditTest, KeysDropsAndInputMethodsAreRefusedWholeAtTheLimit) {
    edit.setLimit(12);
    load("<P>full</P>\r");
    QApplication::clipboard()->setText("ab");
    edit.setSelection(3, 4);

    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);   // paste
    QTest::keyClick(&edit, Qt::Key_D, Qt::ControlModifier);      // duplicate the line
    commit("xy");
    QMimeData data;
    data.setText("dropped");
    drop(data);

    EXPECT_EQ(edit.text(), "<P>full</P>\r");
    EXPECT_EQ(edit.selection(), (Selection{3, 4}));
    EXPECT_EQ(counter.outOfSpace, 6);
    EXPECT_EQ(counter.changes, 0);

    commit("F");
    EXPECT_EQ(edit.text(), "<P>Full</P>\r");
    EXPECT_EQ(counter.changes, 1);
}

TEST_F(ScintillaEditTest, AnOuterDropInsertsAtItsPointAndSelectsIt) {
    load("<P></P>");
    QMimeData data;
    data.setText("dropped");
    EXPECT_TRUE(drop(data));
    EXPECT_EQ(edit.text(), "dropped<P></P>");
    EXPECT_EQ(edit.selection(), (Selection{0, 7}));
    EXPECT_EQ(counter.changes, 1);
    edit.undo();
    EXPECT_EQ(edit.text(), "<P></P>");
}

TEST_F(ScintillaEditTest, DroppedFilesAreLeftToTheWindow) {
    load("<P></P>");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/page.htm")});
    EXPECT_FALSE(drop(data));
    EXPECT_EQ(edit.text(), "<P></P>");
}

}   // namespace

// The control holds a Windows-1252 text as the characters it stands for: what it shows is what
// it gives back as text, while the contract's offsets and bytes stay the document's own.
TEST_F(ScintillaEditTest, AWindows1252TextShowsItsOwnCharacters) {
    load("\x80\x93x\x94\r\n\x85\x99\x8A\xE9");
    EXPECT_FALSE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("€“x”\r\n…™Šé"));
    EXPECT_EQ(edit.length(), 10);
    EXPECT_EQ(edit.lineIndex(1), 6);
    EXPECT_EQ(edit.lineLength(7), 4);
    EXPECT_EQ(edit.line(1), "\x85\x99\x8A\xE9");
    edit.setSelection(1, 4);
    EXPECT_EQ(edit.textRange(1, 4), "\x93x\x94");
    edit.replaceSelection("<B>\x93x\x94</B>");
    EXPECT_EQ(edit.text(), "\x80<B>\x93x\x94</B>\r\n\x85\x99\x8A\xE9");
    EXPECT_EQ(edit.selection(), (platform::Selection{11, 11}));
    EXPECT_EQ(shown(), QString::fromUtf8("€<B>“x”</B>\r\n…™Šé"));
}

// Deleting the only byte that is no UTF-8 makes the text UTF-8; Undo brings the byte and the
// Windows-1252 view back.
TEST_F(ScintillaEditTest, AnOwnEditThatLeavesValidUtf8ShowsItAsUtf8) {
    load("\xC3\xA9\x80");
    edit.setSelection(3, 3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "\xC3\xA9");
    EXPECT_TRUE(edit.isUtf8());
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("é"));
    while (edit.text() != "\xC3\xA9\x80" && edit.canUndo()) edit.undo();
    EXPECT_EQ(edit.text(), "\xC3\xA9\x80");
    EXPECT_FALSE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("Ã©€"));
}

// Typing ASCII between ASCII bytes leaves a Windows-1252 page as it is without a look at all of
// it; an ASCII byte taken from between the bytes of a UTF-8 sequence may make it UTF-8.
TEST_F(ScintillaEditTest, WhichOwnEditsCanMakeAWindows1252PageUtf8) {
    load("a\xC3x\xA9 b\x80");
    edit.setSelection(7, 7);
    QTest::keyClicks(&edit, "cd");
    QCoreApplication::processEvents();
    EXPECT_FALSE(edit.showsUtf8());
    edit.setSelection(6, 9);
    QTest::keyClick(&edit, Qt::Key_Delete);   // the stray byte and the typing go
    edit.setSelection(3, 3);
    QTest::keyClick(&edit, Qt::Key_Backspace);   // the x between the two bytes of an é goes
    EXPECT_EQ(edit.text(), "a\xC3\xA9 b");
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit.showsUtf8());
    EXPECT_EQ(shown(), QString::fromUtf8("aé b"));
}

// The scroll range follows the longest line, not a fixed width, after loads and after edits.
TEST_F(ScintillaEditTest, TheHorizontalScrollBarFollowsTheLongestLine) {
    edit.show();
    const auto range = [&] { return edit.horizontalScrollBar()->maximum(); };
    const auto settled = [&] {
        QApplication::processEvents();
        edit.viewport()->repaint();
    };
    load("short\r\nlines");
    settled();
    EXPECT_EQ(range(), 0);
    load(std::string(300, 'x'));
    settled();
    EXPECT_TRUE(QTest::qWaitFor([&] { return range() > 0; }, 2000));   // widened a moment after the paint
    load("short again");
    settled();
    EXPECT_EQ(range(), 0);

    load("short\r\n" + std::string(300, 'x'));
    settled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return range() > 0; }, 2000));
    ASSERT_TRUE(edit.replaceRange(7, 307, "tiny", {0, 0}));
    settled();
    EXPECT_TRUE(QTest::qWaitFor([&] { return range() == 0; }, 2000));

    // Scrolled to the end of a long line, shortening another leaves the view where it is.
    load(std::string(300, 'x') + "\r\n" + std::string(300, 'y'));
    edit.setSelection(300, 300);
    settled();
    const int scrolled = edit.horizontalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    edit.setSelection(302, 602);
    edit.replaceSelection("");
    edit.setSelection(300, 300);
    settled();
    EXPECT_EQ(edit.horizontalScrollBar()->value(), scrolled);
    EXPECT_GT(range(), 0);
}

// A screen reader counts characters: a UTF-8 character and a Windows-1252 byte count one each.
TEST_F(ScintillaEditTest, AScreenReaderReadsAndEditsTheTextInCharacters) {
    for (const std::string& text : {"Gr\xC3\xBC\xC3\x9F"
                                    "e\r\nzwei"s,
                                    "Gr\xFC\xDF"
                                    "e\r\nzwei"s}) {
        SCOPED_TRACE(text);
        load(text);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&edit);
        ASSERT_NE(reader, nullptr);
        QAccessibleTextInterface* shownText = reader->textInterface();
        ASSERT_NE(shownText, nullptr);
        EXPECT_EQ(shownText->characterCount(), 11);
        EXPECT_EQ(shownText->text(0, 11), QString::fromUtf8("Grüße\r\nzwei"));
        const int n = static_cast<int>(text.size());
        edit.setSelection(n - 4, n - 1);
        int start = 0, end = 0;
        shownText->selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(7, 10));
        EXPECT_EQ(shownText->cursorPosition(), 10);
        EXPECT_EQ(shownText->textAtOffset(8, QAccessible::LineBoundary, &start, &end), "zwei");
        EXPECT_EQ(std::pair(start, end), std::pair(7, 11));
        EXPECT_EQ(shownText->textBeforeOffset(8, QAccessible::LineBoundary, &start, &end),
                  QString::fromUtf8("Grüße\r\n"));
        EXPECT_EQ(shownText->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QString::fromUtf8("Grüße"));

        reader->editableTextInterface()->insertText(4, QString::fromUtf8("ß"));
        EXPECT_EQ(counter.changes, 1);
        EXPECT_EQ(shownText->text(0, 6), QString::fromUtf8("Grüßße"));
        EXPECT_EQ(edit.text().substr(0, 3), text.substr(0, 3));   // in the document's own encoding
        EXPECT_EQ(edit.text().size(), text.size() + (edit.showsUtf8() ? 2 : 1));
        reader->editableTextInterface()->deleteText(0, 2);
        EXPECT_EQ(shownText->text(0, 4), QString::fromUtf8("üßße"));
    }
}

TEST_F(ScintillaEditTest, TheLineNumbersHaveRoomForTheLastLinesNumber) {
    edit.showLineNumbers(true);
    load("a\r\nb");
    const int sixDigits = edit.marginWidth(0);
    load(std::string(2'000'000, '\n'));   // 2 000 001 lines: seven digits
    EXPECT_GT(edit.marginWidth(0), sixDigits);
    edit.setSelection(0, edit.length());
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.marginWidth(0), sixDigits);
}
