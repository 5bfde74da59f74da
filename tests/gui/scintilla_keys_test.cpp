// Every accelerator key reaches a window-wide shortcut while the QScintilla control has the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <array>

#include "platform/qt/scintilla_edit.h"
#include "resources/accelerators.h"

namespace {

// The chord as a test reads the table: a control character is Ctrl with its letter.
QKeyCombination keyOf(const platform::KeyChord& chord) {
    // Qt's codes for letters and digits equal their character codes, so a plain cast serves for
    // those; Return, Delete and the function keys are numbered differently and are replaced below.
    Qt::Key key = static_cast<Qt::Key>(chord.key);
    if (chord.key == platform::VK_RETURN) key = Qt::Key_Return;
    if (chord.key == platform::VK_DELETE) key = Qt::Key_Delete;
    if (chord.key >= platform::VK_F1 && chord.key <= platform::VK_F12)
        key = static_cast<Qt::Key>(Qt::Key_F1 + chord.key - platform::VK_F1);
    Qt::KeyboardModifiers modifiers;
    if (chord.ctrl) modifiers |= Qt::ControlModifier;
    if (chord.alt) modifiers |= Qt::AltModifier;
    if (chord.shift) modifiers |= Qt::ShiftModifier;
    return QKeyCombination(modifiers, key);
}

TEST(ScintillaKeys, AcceleratorsReachTheWindowWhileTheEditHasTheFocus) {
    QMainWindow window;
    // The edit is made without a parent because setCentralWidget hands it to the window, which
    // then deletes it.
    auto* edit = new platform::qt::ScintillaEdit(nullptr, resources::ACCELERATORS);
    window.setCentralWidget(edit);
    std::array<int, resources::ACCELERATORS.size()> fired{};
    for (std::size_t i = 0; i < resources::ACCELERATORS.size(); ++i) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(keyOf(platform::chordOf(resources::ACCELERATORS[i]))));
        action->setShortcutContext(Qt::WindowShortcut);
        // The index is captured by value so that each action keeps its own row, while the counters
        // are shared by reference.
        QObject::connect(action, &QAction::triggered, [&fired, i] { ++fired[i]; });
        window.addAction(action);
    }
    window.show();
    window.activateWindow();
    // Qt gives window shortcuts to the active window, so without this wait the keys below could go
    // unanswered for a reason unrelated to the table.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    edit->setText("<P>text</P>");
    edit->setSelection(3, 7);

    for (std::size_t i = 0; i < resources::ACCELERATORS.size(); ++i) {
        const QKeyCombination key = keyOf(platform::chordOf(resources::ACCELERATORS[i]));
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        // A count of 0 means the control kept the key, or that two rows share a chord, since Qt
        // reports an ambiguous shortcut without emitting triggered.
        EXPECT_EQ(fired[i], 1) << "accelerator " << i << " for command " << resources::ACCELERATORS[i].command;
    }
    EXPECT_EQ(edit->text(), "<P>text</P>");
    EXPECT_EQ(edit->selection(), (platform::Selection{3, 7}));
}

TEST(ScintillaKeys, TheEditKeepsItsOtherKeys) {
    platform::qt::ScintillaEdit edit;
    edit.setText("<P>text</P>");
    edit.setSelection(3, 7);
    // The copy takes "text" from positions 3 to 7, End drops the selection, and the paste lands
    // after the end tag; one undo must then remove just that paste.
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);   // copy
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);   // paste
    EXPECT_EQ(edit.text(), "<P>text</P>text");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "<P>text</P>");
}

}   // namespace
