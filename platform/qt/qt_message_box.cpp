// Message boxes: objectName "messageBox", every button named for accessibility by its label.
#include "platform/qt/qt_message_box.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/caption_width.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

struct Answer {
    QMessageBox::StandardButton button;
    int result;
};

constexpr std::array<Answer, 1> OK_ONLY{{{QMessageBox::Ok, IDOK}}};
constexpr std::array<Answer, 3> YES_NO_CANCEL{
    {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}};
constexpr std::array<Answer, 2> YES_NO{{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}};

// The buttons in their order; the first is the default.
std::span<const Answer> answersOf(int style) {
    switch (style & MB_BUTTONS_MASK) {
    case MB_YESNOCANCEL: return YES_NO_CANCEL;
    case MB_YESNO: return YES_NO;
    default: return OK_ONLY;
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & MB_ICON_MASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}   // namespace

int showMessageBox(QWidget* owner, const QString& text, const QString& caption, int style) {
    QMessageBox box(iconOf(style), caption, text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("messageBox"));
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Answer& answer : answersOf(style)) {
        QPushButton* button = box.addButton(answer.button);
        button->setAccessibleName(withoutMnemonics(button->text()));
        buttons.emplace_back(button, answer.result);
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    // The box lays itself out for its text; a row across its grid keeps it as wide as its caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    for (const auto& [button, result] : buttons)
        if (box.clickedButton() == button) return result;
    return buttons.back().second;   // closed otherwise: Cancel, No, or OK
}

}   // namespace platform::qt
