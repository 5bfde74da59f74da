// The edit-control contract: the same cases on the in-memory control and on QScintilla.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "platform/edit_control.h"
#include "platform/headless/memory_edit.h"
#include "platform/qt/scintilla_edit.h"

using namespace std::string_literals;
using platform::EditControl;
using platform::Selection;

namespace {

// Keeps the text as it was at each change notification, and replays the changes told onto a copy
// of the text: the bytes they insert are taken from the text at the notification after them.
struct Recorder final : platform::EditListener {
    explicit Recorder(const EditControl& watched) : edit(watched) {}
    void editChanged() override {
        seen.push_back(edit.text());
        const std::string now = edit.text();
        // Fills the placeholders left by editReplaced. Bytes that were not flagged as inserted are
        // left alone, so a change told at the wrong place shows up as a difference in the
        // comparison below. The double bound covers a replay whose length has gone wrong.
        for (std::size_t i = 0; i < replayed.size() && i < now.size(); ++i)
            if (inserted[i]) replayed[i] = now[i];
        inserted.assign(replayed.size(), false);
        // Once false it stays false until replayFromHere, so one wrong step is not hidden by later
        // ones that happen to agree.
        replayedRight = replayedRight && replayed == now;
    }
    void editOutOfSpace() override { ++outOfSpace; }
    void editReplaced(const platform::TextChange& c) override {
        const auto at = static_cast<std::size_t>(c.position);
        const auto removed = static_cast<std::size_t>(c.removed);
        // The signs are tested before the sum, because a negative number cast to size_t would be
        // huge. A change outside the replayed text fails the replay and is not counted.
        if (c.position < 0 || c.removed < 0 || c.inserted < 0 || at + removed > replayed.size()) {
            replayedRight = false;
            return;
        }
        // The notification carries lengths but no bytes, so question marks hold the place until
        // editChanged. Replacing "<P" by "<H1" removes 2 bytes at 0 and puts in 3 marks.
        replayed.replace(at, removed, static_cast<std::size_t>(c.inserted), '?');
        // Follows the same edit in the flags, so that inserted keeps one flag for each byte of
        // replayed; the loop in editChanged indexes both with the same number.
        inserted.erase(inserted.begin() + c.position, inserted.begin() + c.position + c.removed);
        inserted.insert(inserted.begin() + c.position, static_cast<std::size_t>(c.inserted), true);
        ++changesTold;
    }
    // Starts the replay afresh from the text as it is.
    void replayFromHere() {
        replayed = edit.text();
        inserted.assign(replayed.size(), false);
        replayedRight = true;
        changesTold = 0;
    }
    // A reference, so the control has to outlive its recorder.
    const EditControl& edit;
    std::vector<std::string> seen;
    int outOfSpace = 0;
    std::string replayed;
    std::vector<bool> inserted;
    bool replayedRight = true;
    int changesTold = 0;
};

// A backend supplies three static functions that the fixture and the cases call through the
// template parameter: make a control, empty its clipboard, and type a character as a user would.
// Another control can join the suite by offering the same three.
struct MemoryBackend {
    static std::unique_ptr<EditControl> make() { return std::make_unique<platform::headless::MemoryEdit>(); }
    static void clearClipboard() { platform::headless::MemoryEdit::clipboard().clear(); }
    static void type(EditControl& edit, char c) {
        // The cast holds because the controls given to type come from make of the same backend.
        static_cast<platform::headless::MemoryEdit&>(edit).type(std::string(1, c));
    }
};

struct ScintillaBackend {
    static std::unique_ptr<EditControl> make() { return std::make_unique<platform::qt::ScintillaEdit>(); }
    static void clearClipboard() { QApplication::clipboard()->clear(); }
    static void type(EditControl& edit, char c) {
        // Sends a key event to the widget, so the character takes the path of real typing and not
        // that of replaceSelection.
        QTest::keyClick(static_cast<platform::qt::ScintillaEdit&>(edit).widget(), c);
    }
};

struct BackendNames {
    template <typename T>
    static std::string GetName(int) {
        // Makes the test names end in the backend instead of an index, so a failure tells which
        // control broke the contract.
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Scintilla";
    }
};

template <typename Backend>
class EditConformance : public ::testing::Test {
protected:
    void SetUp() override {
        // The clipboard lives outside the control and would carry one case's text into the next; a
        // case that expects it empty at first would then fail.
        Backend::clearClipboard();
        edit->setListener(&recorder);
    }
    // The recorder goes first, and the control tells its listener when it goes.
    void TearDown() override { edit->setListener(nullptr); }
    // Sets the text and forgets its notification.
    void load(std::string_view text) {
        // A new text also puts the selection at 0, empties the undo history and sets the save
        // point, so cases start from a known state. Just the list of seen texts is cleared here:
        // the out-of-space count and the replay run on.
        edit->setText(text);
        recorder.seen.clear();
    }
    void select(int start, int end) { edit->setSelection(start, end); }

    // Declared before the recorder, whose initialiser dereferences it.
    std::unique_ptr<EditControl> edit = Backend::make();
    Recorder recorder{*edit};
};

using Backends = ::testing::Types<MemoryBackend, ScintillaBackend>;
// Runs each case below once per backend. The fixture is a base class that depends on the type,
// which is why the cases reach its members through this->.
TYPED_TEST_SUITE(EditConformance, Backends, BackendNames);

TYPED_TEST(EditConformance, KeepsExactlyTheBytesItIsGiven) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. The last text
    // is not valid UTF-8 and holds 0x81 and 0x9D, which have no character in Windows-1252 and are
    // easily lost in a conversion.
    const std::vector<std::string> texts{"", "<P>plain</P>", "caf\xC3\xA9\r\n", "a\0b\r\0"s,
                                         "\xE9t\xE9\r\x80\x81\x9D\n\xFF\0z"s};
    for (const std::string& text : texts) {
        this->recorder.seen.clear();
        this->select(0, 0);
        // Leaves something to undo, so that canUndo() being false afterwards proves that setText
        // emptied the history.
        this->edit->replaceSelection("x");
        this->edit->setText(text);
        EXPECT_EQ(this->edit->text(), text);
        EXPECT_EQ(this->edit->length(), static_cast<int>(text.size()));
        EXPECT_EQ(this->edit->selection(), (Selection{0, 0}));
        EXPECT_FALSE(this->edit->canUndo());
        EXPECT_EQ(this->recorder.seen.size(), 1u);   // the edit notifies, the new text does not
    }
}

// Replaying the changes told onto the old text gives the new one, in either encoding, for every
// way the text changes; a new text is one change of all of it.
TYPED_TEST(EditConformance, TellsEachChangeWhereItWas) {
    for (const std::string page : {"<P>caf\xC3\xA9 one</P>", "<P>\xE9t\xE9 \x93one\x94</P>"}) {
        SCOPED_TRACE(page);
        this->load("old text");
        // setText tells its change but sends no editChanged, so the replay would still hold
        // question marks here. It is set by hand to the text the control now has.
        this->recorder.replayed = "old text";
        this->recorder.changesTold = 0;
        this->edit->setText(page);
        EXPECT_EQ(this->recorder.changesTold, 1);
        this->recorder.replayFromHere();
        // In the UTF-8 page offset 7 lies inside the é on bytes 6 and 7, so the selection ends at
        // 6; in the Windows-1252 page bytes 3 to 7 are taken as they are.
        this->select(3, 7);
        this->edit->replaceSelection("\xC3\xBC\xE9x");   // not UTF-8: a UTF-8 page becomes Windows-1252
        this->edit->replaceRange(0, 2, "<H1", {5, 5});
        TypeParam::type(*this->edit, 'z');
        this->select(1, 1);
        this->edit->paste();
        this->edit->undo();
        this->edit->undo();
        this->select(4, 6);
        this->edit->clear();
        this->edit->replaceRange(0, this->edit->length(), "caf\xC3\xA9", {0, 0});   // valid UTF-8 again
        this->edit->undo();
        EXPECT_TRUE(this->recorder.replayedRight) << this->recorder.replayed;
        // replayedRight starts out true, so a control that sent no notifications at all would pass
        // without this.
        EXPECT_GT(this->recorder.changesTold, 6);
    }
}

TYPED_TEST(EditConformance, ClampsAndOrdersTheSelection) {
    this->load("abcdef");
    this->select(4, 1);
    EXPECT_EQ(this->edit->selection(), (Selection{1, 4}));
    this->select(-5, 99);
    EXPECT_EQ(this->edit->selection(), (Selection{0, 6}));
    this->select(3, 3);
    EXPECT_EQ(this->edit->selection(), (Selection{3, 3}));
    // Moving the selection is not a change of the text and must not notify.
    EXPECT_TRUE(this->recorder.seen.empty());
}

TYPED_TEST(EditConformance, ReplacesTheSelectionOnceAndUndoably) {
    this->load("<B>old</B>");
    this->select(3, 6);
    EXPECT_TRUE(this->edit->replaceSelection("new\0\xFF"s));
    EXPECT_EQ(this->edit->text(), "<B>new\0\xFF</B>"s);
    // The selection collapses behind the new bytes: 3 + 5 = 8, with the zero byte counted.
    EXPECT_EQ(this->edit->selection(), (Selection{8, 8}));
    EXPECT_EQ(this->recorder.seen, (std::vector<std::string>{"<B>new\0\xFF</B>"s}));
    ASSERT_TRUE(this->edit->canUndo());
    this->edit->undo();
    EXPECT_EQ(this->edit->text(), "<B>old</B>");
    // An undo notifies like any other change, which makes two.
    EXPECT_EQ(this->recorder.seen.size(), 2u);
    EXPECT_FALSE(this->edit->canUndo());

    this->select(2, 2);
    // Nothing replaced by nothing succeeds, but since the text stays the same no notification is
    // sent.
    EXPECT_TRUE(this->edit->replaceSelection(""));
    EXPECT_EQ(this->recorder.seen.size(), 2u);
}

TYPED_TEST(EditConformance, ReplacesARangeAndSetsTheSelectionAfter) {
    this->load("<H1>a</H1>xyz");
    this->select(11, 12);
    // The selection is given in offsets of the new text, and the caller does the sum: one byte
    // becomes eight, so "y" moves from 11 and 12 to 18 and 19.
    EXPECT_TRUE(this->edit->replaceRange(4, 5, "<A>a</A>", {18, 19}));
    EXPECT_EQ(this->edit->text(), "<H1><A>a</A></H1>xyz");
    EXPECT_EQ(this->edit->selection(), (Selection{18, 19}));
    EXPECT_EQ(this->recorder.seen, (std::vector<std::string>{"<H1><A>a</A></H1>xyz"}));
    this->edit->undo();
    EXPECT_EQ(this->edit->text(), "<H1>a</H1>xyz");

    // 99 is cut to the length, 13, and swapped with 3, so bytes 3 to 13 go; the selection -5 to 2
    // becomes 0 to 2.
    EXPECT_TRUE(this->edit->replaceRange(99, 3, "", {-5, 2}));   // clamped and put in order
    EXPECT_EQ(this->edit->text(), "<H1");
    EXPECT_EQ(this->edit->selection(), (Selection{0, 2}));

    this->edit->setLimit(5);
    // 3 + 3 = 6 bytes would pass the limit of 5. A refusal changes neither the text nor the
    // selection, though another selection was asked for, and is told once through editOutOfSpace.
    EXPECT_FALSE(this->edit->replaceRange(0, 0, "abc", {0, 0}));
    EXPECT_EQ(this->edit->text(), "<H1");
    EXPECT_EQ(this->edit->selection(), (Selection{0, 2}));
    EXPECT_EQ(this->recorder.outOfSpace, 1);
}

// Offsets are bytes of the document in either encoding, and the bytes go in as they are.
TYPED_TEST(EditConformance, ReplacesARangeInAWindows1252Page) {
    this->load("<H1>\xE9t\xE9</H1>\x93x\x94");
    // Three bytes become ten, so the new range runs from 4 to 14 and the length goes from 15 to
    // 22. Counting é as two bytes would put both wrong.
    EXPECT_TRUE(this->edit->replaceRange(4, 7, "<A>\xE9t\xE9</A>", {4, 14}));
    EXPECT_EQ(this->edit->text(), "<H1><A>\xE9t\xE9</A></H1>\x93x\x94");
    EXPECT_EQ(this->edit->selection(), (Selection{4, 14}));
    EXPECT_EQ(this->edit->length(), 22);
    // A range whose new bytes make the page valid UTF-8 turns it into a UTF-8 page.
    EXPECT_TRUE(this->edit->replaceRange(0, 22, "caf\xC3\xA9", {5, 5}));
    EXPECT_EQ(this->edit->text(), "caf\xC3\xA9");
    EXPECT_EQ(this->edit->selection(), (Selection{5, 5}));
    // And a byte that is no UTF-8 turns it back, keeping every byte.
    EXPECT_TRUE(this->edit->replaceRange(0, 0, "\x80", {0, 1}));
    // The literal is in two pieces because a hex escape has no fixed length: the c, a and f after
    // \x80 would be read as part of it.
    EXPECT_EQ(this->edit->text(),
              "\x80"
              "caf\xC3\xA9");
    EXPECT_EQ(this->edit->selection(), (Selection{0, 1}));
}

TYPED_TEST(EditConformance, UndoGroupsNestAndTakeBackAsOne) {
    this->load("abc");
    {
        platform::UndoGroup outer(*this->edit);
        this->select(0, 0);
        this->edit->replaceSelection("1");
        {
            platform::UndoGroup inner(*this->edit);
            this->select(4, 4);
            this->edit->replaceSelection("2");
        }
        // Made after the inner group has ended, so it shows that the outer one is still open. The
        // text goes from "abc" through "1abc" and "1abc2" to "1ac2".
        this->select(2, 3);
        this->edit->replaceSelection("");
    }
    EXPECT_EQ(this->edit->text(), "1ac2");
    this->edit->undo();
    EXPECT_EQ(this->edit->text(), "abc");
    EXPECT_FALSE(this->edit->canUndo());

    // An end without a begin is ignored: later changes undo one by one.
    this->edit->endUndoGroup();
    this->select(3, 3);
    this->edit->replaceSelection("x");
    this->edit->replaceSelection("y");
    // The two insertions touch each other, yet they are not merged: one undo takes back just the
    // "y".
    this->edit->undo();
    EXPECT_EQ(this->edit->text(), "abcx");

    // A new text inside a group: what follows still undoes back to it.
    {
        platform::UndoGroup group(*this->edit);
        this->edit->setText("new");
        this->select(3, 3);
        this->edit->replaceSelection("!");
    }
    // What can be undone here is the "!" alone, as the new text dropped the history before it,
    // even with a group open.
    ASSERT_TRUE(this->edit->canUndo());
    this->edit->undo();
    EXPECT_EQ(this->edit->text(), "new");
}

// The save point is the text the file holds: undo back to it is there again, a change made
// after undoing past it loses it, and a forgotten one is never reached.
TYPED_TEST(EditConformance, UndoReachesTheSavePointUntilItIsLost) {
    EditControl& control = *this->edit;
    const auto typeAtEnd = [&](std::string_view text) {
        this->select(control.length(), control.length());
        control.replaceSelection(text);
    };
    this->load("ab");
    EXPECT_TRUE(control.atSavePoint());
    typeAtEnd("c");
    EXPECT_FALSE(control.atSavePoint());
    control.undo();
    EXPECT_TRUE(control.atSavePoint());

    typeAtEnd("c");
    // Moves the save point from "ab" to "abc".
    control.setSavePoint();
    {
        platform::UndoGroup group(control);
        typeAtEnd("d");
        typeAtEnd("e");
    }
    EXPECT_FALSE(control.atSavePoint());
    // The group comes back as one step, from "abcde" to the saved "abc"; the next undo goes past
    // it to "ab".
    control.undo();
    EXPECT_TRUE(control.atSavePoint());
    control.undo();
    EXPECT_FALSE(control.atSavePoint());
    typeAtEnd("x");   // "abx": the saved "abc" is no longer in the history
    control.undo();
    EXPECT_EQ(control.text(), "ab");
    EXPECT_FALSE(control.atSavePoint());

    control.setSavePoint();
    typeAtEnd("y");
    control.forgetSavePoint();
    // The text is "ab" again, as it was when saved, but the answer comes from the save point and
    // not from comparing texts, and that has been forgotten.
    control.undo();
    EXPECT_FALSE(control.atSavePoint());
    this->load("new");
    EXPECT_TRUE(control.atSavePoint());
}

struct LinesCase {
    std::string text;
    std::vector<std::string> lines;
    // Byte offset at which each line starts; the texts in lines leave out the line ends.
    std::vector<int> starts;
};

TYPED_TEST(EditConformance, LinesEndAtCrLfLoneCrAndLoneLf) {
    // In "\r\r\n\n" the first CR ends a line alone, CR LF at 1 and 2 is one end and the LF at 3
    // another, which gives the starts 0, 1, 3 and 4. LF followed by CR counts as two ends. A text
    // that finishes with a line end has an empty last line.
    const std::vector<LinesCase> cases{
        {"", {""}, {0}},
        {"abc", {"abc"}, {0}},
        {"a\r\nbc", {"a", "bc"}, {0, 3}},
        {"a\rbc", {"a", "bc"}, {0, 2}},
        {"a\nbc", {"a", "bc"}, {0, 2}},
        {"ab\r\n", {"ab", ""}, {0, 4}},
        {"\r\r\n\n", {"", "", "", ""}, {0, 1, 3, 4}},
        {"x\n\ry\r\n\r\nz", {"x", "", "y", "", "z"}, {0, 2, 3, 6, 8}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        this->load(c.text);
        const int count = static_cast<int>(c.lines.size());
        ASSERT_EQ(this->edit->lineCount(), count);
        for (int i = 0; i < count; ++i) {
            const int lineEnd = c.starts[i] + static_cast<int>(c.lines[i].size());
            EXPECT_EQ(this->edit->lineIndex(i), c.starts[i]);
            EXPECT_EQ(this->edit->line(i), c.lines[i]);
            // lineLength takes an offset in the text, unlike line and lineIndex, which take a line
            // number.
            EXPECT_EQ(this->edit->lineLength(c.starts[i]), static_cast<int>(c.lines[i].size()));
            EXPECT_EQ(this->edit->lineFromOffset(c.starts[i]), i);
            EXPECT_EQ(this->edit->lineFromOffset(lineEnd), i);
        }
        // Outside the text the functions differ: a line number that does not exist gives -1 or an
        // empty string, while an offset is clamped to the first or last line.
        EXPECT_EQ(this->edit->lineIndex(count), -1);
        EXPECT_EQ(this->edit->lineIndex(-1), -1);
        EXPECT_EQ(this->edit->line(count), "");
        EXPECT_EQ(this->edit->lineFromOffset(-3), 0);
        EXPECT_EQ(this->edit->lineFromOffset(this->edit->length() + 5), count - 1);
    }
    this->load("a\r\nbc");
    EXPECT_EQ(this->edit->lineFromOffset(2), 0);   // between CR and LF
    EXPECT_EQ(this->edit->lineLength(5), 2);
}

TYPED_TEST(EditConformance, WrappingKeepsTheLines) {
    const std::string longLine(500, 'w');
    this->load(longLine + "\r\nend");
    this->edit->setWordWrap(true);
    EXPECT_EQ(this->edit->lineCount(), 2);
    // 500 characters and CR LF make 502. Lines are those of the text and not the rows on the
    // screen, so wrapping must not alter the numbers.
    EXPECT_EQ(this->edit->lineIndex(1), 502);
    EXPECT_EQ(this->edit->lineLength(10), 500);
    this->edit->setWordWrap(false);
    EXPECT_EQ(this->edit->text(), longLine + "\r\nend");
}

TYPED_TEST(EditConformance, CutsCopiesPastesAndClears) {
    this->load("one two");
    EXPECT_FALSE(this->edit->clipboardHasText());
    this->edit->paste();
    EXPECT_EQ(this->edit->text(), "one two");

    this->select(4, 7);
    this->edit->copy();
    EXPECT_TRUE(this->edit->clipboardHasText());
    EXPECT_TRUE(this->recorder.seen.empty());
    this->select(0, 0);
    // The pasted text goes in at 0 and the caret ends up behind it, at 3.
    this->edit->paste();
    EXPECT_EQ(this->edit->text(), "twoone two");
    EXPECT_EQ(this->edit->selection(), (Selection{3, 3}));

    this->select(0, 3);
    this->edit->cut();
    EXPECT_EQ(this->edit->text(), "one two");
    this->select(3, 4);
    // Unlike cut, clear leaves the clipboard alone; the last paste below still gives "two".
    this->edit->clear();
    EXPECT_EQ(this->edit->text(), "onetwo");
    EXPECT_EQ(this->recorder.seen, (std::vector<std::string>{"twoone two", "one two", "onetwo"}));

    // Nothing selected: cut, copy and clear do nothing; the clipboard keeps "two".
    this->select(2, 2);
    this->edit->cut();
    this->edit->copy();
    this->edit->clear();
    EXPECT_EQ(this->recorder.seen.size(), 3u);
    this->select(6, 6);
    this->edit->paste();
    EXPECT_EQ(this->edit->text(), "onetwotwo");
}

TYPED_TEST(EditConformance, TheClipboardGivesBackTheSameBytes) {
    // One text is UTF-8 with a zero byte inside, the other Windows-1252 with bytes that have no
    // character there. Either would be damaged if the clipboard carried nothing but converted
    // text.
    for (const std::string& text : {"caf\xC3\xA9 a\0b"s, "\xE9t\xE9 \x80\x81\x9D\xFF"s}) {
        SCOPED_TRACE(testing::PrintToString(text));
        this->load(text);
        const int n = static_cast<int>(text.size());
        this->select(0, n);
        this->edit->copy();
        this->select(n, n);
        this->edit->paste();
        EXPECT_EQ(this->edit->text(), text + text);
    }
}

TYPED_TEST(EditConformance, RefusesWholeAnInsertionThatDoesNotFit) {
    EXPECT_EQ(this->edit->limit(), 30000);
    this->edit->setLimit(64000);
    // Two bytes short of the limit, so the insertion of "ab" fills it exactly; the limit itself is
    // still allowed.
    this->load(std::string(63998, 'x'));
    this->select(10, 10);
    EXPECT_TRUE(this->edit->replaceSelection("ab"));
    EXPECT_EQ(this->edit->length(), 64000);
    const std::string full = this->edit->text();

    this->select(0, 1);
    // 64000 - 1 + 2 is one byte too many. Nothing goes in, not even the one byte that would fit,
    // and the selected byte is not removed.
    EXPECT_FALSE(this->edit->replaceSelection("12"));
    EXPECT_EQ(this->edit->text(), full);
    EXPECT_EQ(this->edit->selection(), (Selection{0, 1}));
    EXPECT_EQ(this->recorder.outOfSpace, 1);
    EXPECT_EQ(this->recorder.seen.size(), 1u);
    EXPECT_TRUE(this->edit->replaceSelection("1"));   // in place of one byte: it fits

    // Bytes 10 to 12 are the "ab" inserted above; pasting these two over one byte is refused just
    // as replaceSelection was.
    this->select(10, 12);
    this->edit->copy();
    this->select(5, 6);
    this->edit->paste();
    EXPECT_EQ(this->edit->text().substr(0, 13), "1xxxxxxxxxabx");
    EXPECT_EQ(this->edit->selection(), (Selection{5, 6}));
    EXPECT_EQ(this->recorder.outOfSpace, 2);

    // Typing obeys the same limit: with nothing selected the key is refused and reported, while
    // over a selected byte it fits and the count stays at 3.
    this->select(7, 7);
    TypeParam::type(*this->edit, 'z');
    EXPECT_EQ(this->edit->length(), 64000);
    EXPECT_EQ(this->recorder.outOfSpace, 3);
    this->select(7, 8);
    TypeParam::type(*this->edit, 'z');
    EXPECT_EQ(this->edit->text().substr(0, 9), "1xxxxxxzx");
    EXPECT_EQ(this->recorder.outOfSpace, 3);
}

}   // namespace

TYPED_TEST(EditConformance, GivesRangesAndTellsTheEncoding) {
    this->load("ab\r\ncd");
    EXPECT_EQ(this->edit->textRange(1, 4), "b\r\n");
    EXPECT_EQ(this->edit->textRange(-3, 99), "ab\r\ncd");
    // A reversed range gives nothing here, whereas replaceRange puts its ends in order.
    EXPECT_EQ(this->edit->textRange(4, 2), "");
    EXPECT_TRUE(this->edit->isUtf8());
    this->select(6, 6);
    this->edit->replaceSelection("\xE9");   // a Windows-1252 byte makes the text ANSI
    EXPECT_FALSE(this->edit->isUtf8());
    // The encoding follows the text back: without the stray byte the page counts as UTF-8 again.
    this->edit->undo();
    EXPECT_TRUE(this->edit->isUtf8());
    this->load("caf\xC3\xA9");
    EXPECT_TRUE(this->edit->isUtf8());
}

// Select All ends at 32 767, which can fall between the bytes of a character; a tag put there
// would make the whole page Windows-1252.
TYPED_TEST(EditConformance, KeepsEverySelectionOnCharacterBoundariesOfUtf8) {
    // The é takes bytes 1 and 2, the € bytes 3 to 5 and the b byte 6, so the length is 7. Offset 2
    // goes back to 1 and offset 5 back to 3.
    this->load(
        "a\xC3\xA9\xE2\x82\xAC"
        "b");   // a é € b
    struct Case {
        const char* rule;
        int start, end;
        Selection selected;
    };
    const Case cases[] = {
        {"inside a two-byte and a three-byte character: back to their starts", 2, 5, {1, 3}},
        {"on the boundaries already", 1, 6, {1, 6}},
        {"reversed, inside both", 5, 2, {1, 3}},
        {"after the last character", 0, 99, {0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        this->select(c.start, c.end);
        EXPECT_EQ(this->edit->selection(), c.selected);
    }
    this->load(
        "a\xE9\x80"
        "b");   // Windows-1252: every byte is a character
    // Both offsets would be suspect in UTF-8, but here they stay as given.
    this->select(2, 3);
    EXPECT_EQ(this->edit->selection(), (Selection{2, 3}));

    std::string page(32766, 'x');
    page += "\xC3\xA9";   // é on bytes 32 766 and 32 767
    this->load(page);
    // 0x7FFF is 32 767, between the two bytes of the é, so the end moves back to 32 766 and the
    // whole character is left out.
    this->select(0, 0x7FFF);
    EXPECT_EQ(this->edit->selection(), (Selection{0, 32766}));
    this->edit->replaceSelection("<B>" + this->edit->textRange(0, 32766) + "</B>");
    EXPECT_TRUE(this->edit->isUtf8());
}

TYPED_TEST(EditConformance, TheCaretStandsAtTheEndLastGiven) {
    this->load("one\r\ntwo");
    // The second argument is where the caret goes, even when it is the smaller one; selection()
    // still gives the ends in order.
    this->select(6, 1);
    EXPECT_EQ(this->edit->caret(), 1);
    EXPECT_EQ(this->edit->selection(), (Selection{1, 6}));
    this->select(1, 6);
    EXPECT_EQ(this->edit->caret(), 6);
    this->edit->replaceSelection("xy");
    // Bytes 1 to 6 became two bytes, so the caret is at 1 + 2 = 3.
    EXPECT_EQ(this->edit->caret(), 3);
}
