// The help window: the shipped help page in a browser pane of our own, opened at its contents.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace platform::qt {

class HelpWindow final : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);
    // Shows the page from its top; false when it cannot be read.
    bool showPage(const QString& file);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}   // namespace platform::qt
