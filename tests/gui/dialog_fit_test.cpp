// Every dialog template on the real window: each text fits its control, no control touches the
// frame, and the caption fits the title bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "platform/messages.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_platform.h"
#include "resources/dialog_templates.h"
#include "tests/gui/gui_support.h"

namespace {

struct Idle final : platform::DialogProc {};

QString shown(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// The room a button's style leaves for its text.
QRect textRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                         : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                               : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

void expectTextsFit(const QDialog& dialog) {
    const QFontMetrics metrics(dialog.font());
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const QString name = w->objectName().isEmpty() ? w->accessibleName() : w->objectName();
        SCOPED_TRACE(name.toStdString());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect room = label->contentsRect();
            EXPECT_LE(metrics.horizontalAdvance(shown(label->text())), room.width()) << label->text().toStdString();
            EXPECT_LE(metrics.height(), room.height()) << label->text().toStdString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QRect room = textRoom(button);
            EXPECT_LE(metrics.horizontalAdvance(shown(button->text())), room.width()) << button->text().toStdString();
            EXPECT_LE(metrics.height(), room.height()) << button->text().toStdString();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth(), group->width());
        }
        if (w->parentWidget() != &dialog) continue;
        // Half a character's height below, a character's width to the right: no control touches the frame.
        EXPECT_LE(w->geometry().bottom() + metrics.height() / 2, dialog.height());
        EXPECT_LE(w->geometry().right() + metrics.averageCharWidth(), dialog.width());
    }
}

// The caption, in bold as window managers draw it, with room for the frame's buttons on both
// sides: some 50 pixels a side with a common theme, more with a large font.
int captionNeeds(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(caption) + 2 * std::max(50, 3 * metrics.height());
}

void expectCaptionFits(const QWidget& window) {
    SCOPED_TRACE(window.windowTitle().toStdString());
    EXPECT_LE(captionNeeds(window.windowTitle()), window.width());
}

}   // namespace

// In the application's font, a larger one and a wide fixed one.
TEST(DialogFit, EveryTemplateShowsEveryTextWhole) {
    const QFont original = QApplication::font();
    QFont larger = original;
    larger.setPointSizeF(original.pointSizeF() * 1.6);
    const QFont fonts[] = {original, larger, QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    for (const QFont& font : fonts) {
        SCOPED_TRACE(font.toString().toStdString());
        QApplication::setFont(font);
        for (const platform::DialogTemplate* dialog : resources::DIALOG_TEMPLATES) {
            SCOPED_TRACE(dialog->name);
            Idle procedure;
            platform::qt::QtDialog shownDialog(*dialog, procedure, nullptr);
            expectTextsFit(shownDialog);
            expectCaptionFits(shownDialog);
        }
    }
    QApplication::setFont(original);
}

TEST(DialogFit, ACaptionSetByTheProcedureFitsToo) {
    const char* captions[] = {"CellSpacing", "MarginHeight", "Horizontal Rule Color",
                              "Please input alternative fonts (delimited by commas)"};
    for (const char* caption : captions) {
        Idle procedure;
        platform::qt::QtDialog number(resources::GetNoDlgBox, procedure, nullptr);
        number.setCaption(caption);
        expectCaptionFits(number);
        platform::qt::QtDialog text(resources::GetTextDlgBox, procedure, nullptr);
        text.setCaption(caption);
        expectCaptionFits(text);
    }
}

// A message box is as wide as its caption needs, however short its text.
TEST(DialogFit, AMessageBoxShowsItsWholeCaption) {
    platform::qt::QtPlatform qtPlatform;
    for (const char* caption : {"Table Construction Error", "Please can you...", "Marquill Warning"}) {
        int width = 0, needed = 0;
        gui_support::whenModal([&](QWidget* box) {
            QApplication::processEvents();
            width = box->width();
            needed = captionNeeds(box->windowTitle());
            gui_support::clickButton(box, "OK");
        });
        qtPlatform.messageBox("No.", caption, platform::MB_OK);
        SCOPED_TRACE(caption);
        EXPECT_GT(width, 0);
        EXPECT_LE(needed, width);
    }
}

// Screen readers find every control by its name: its label, its own text, its frame, or else the
// caption that asks for it.
TEST(DialogFit, EveryControlThatTakesInputHasAName) {
    for (const platform::DialogTemplate* dialog : resources::DIALOG_TEMPLATES) {
        SCOPED_TRACE(dialog->name);
        Idle procedure;
        platform::qt::QtDialog shownDialog(*dialog, procedure, nullptr);
        if (shownDialog.windowTitle().isEmpty()) shownDialog.setCaption("Question");
        for (QWidget* w : shownDialog.findChildren<QWidget*>()) {
            if (!w->objectName().startsWith("control") || !(w->focusPolicy() & Qt::TabFocus)) continue;
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    Idle procedure;
    platform::qt::QtDialog text(resources::GetTextDlgBox, procedure, nullptr);
    text.setCaption("Please input source document");
    EXPECT_EQ(text.findChild<QWidget*>("control101")->accessibleName(), "Please input source document");
}
