// The help window, one for the run, reused by every Help > Help.
#include "platform/qt/qt_help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform::qt {

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this)) {
    setObjectName("helpWindow");
    setWindowTitle("Marquill Help");
    setModal(false);
    browser_->setObjectName("helpBrowser");
    browser_->setAccessibleName("Marquill Help");
    // Web links open in the desktop's browser, so the pane keeps showing the help.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 560);
}

bool HelpWindow::showPage(const QString& file) {
    const QFileInfo info(file);
    // Checked before anything changes: on false the window keeps its page and stays hidden or
    // shown as it was.
    if (!info.isFile() || !info.isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    browser_->home();
    show();
    // show() does nothing for a window already open, perhaps behind others, so it is also raised
    // and activated.
    raise();
    activateWindow();
    return true;
}

}   // namespace platform::qt
