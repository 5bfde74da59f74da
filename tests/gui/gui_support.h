// Acting on the real window's modal boxes and dialogs from a test: each action waits for the
// next modal widget and then runs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace gui_support {

// Runs the action on the next modal widget to appear (polling, up to a few seconds).
inline void whenModal(const std::function<void(QWidget*)>& action, QWidget* notThis = nullptr) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action, notThis] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal != notThis) || ++*tries > 300) {
            timer->stop();
            timer->deleteLater();
            if (modal && modal != notThis) action(modal);
        }
    });
    timer->start(10);
}

// Clicks the modal widget's button whose text, less its '&', is the given one.
inline bool clickButton(QWidget* modal, const QString& text) {
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        QString label = button->text();
        label.remove('&');
        if (label == text) {
            button->click();
            return true;
        }
    }
    return false;
}

// The file dialog's name field, and its accepting button.
inline QLineEdit* nameField(QWidget* fileDialog) { return fileDialog->findChild<QLineEdit*>("fileNameEdit"); }

inline void pressAccept(QWidget* fileDialog) {
    auto* buttons = fileDialog->findChild<QDialogButtonBox*>("buttonBox");
    if (!buttons) return;
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) return button->click();
}

// A closed main window posts its quit, which would end the next modal dialog's loop. Running the
// application loop once takes the quit and clears it.
inline void takePendingQuit() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

}   // namespace gui_support
