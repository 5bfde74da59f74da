// The Qt main window. Menus are rebuilt from the menu-bar data whenever the core redraws it;
// the accelerator table becomes window-wide shortcuts, so they work while the editor has the focus.
#include "platform/qt/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMimeData>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "platform/message_params.h"
#include "platform/messages.h"
#include "platform/qt/accelerator_keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/scintilla_edit.h"

namespace platform::qt {

namespace {

// Fills the client area; every resize lays the edit control out again.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(QtMainWindow* window) : QWidget(window), window_(window) {}
protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        window_->send(WM_PAINT, 0, 0);
    }
private:
    QtMainWindow* window_;
};

// A menu item's name for screen readers: its text before the key text, without mnemonics.
QString accessibleNameOf(const QString& text) { return withoutMnemonics(text.section('\t', 0, 0)); }

}  // namespace

QtMainWindow::QtMainWindow(const WindowClass& windowClass) : MainWindow(windowClass) {
    setObjectName("mainWindow");
    client_ = new ClientArea(this);
    setCentralWidget(client_);
    resize(800, 600);
    makeAccelerators();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &QtMainWindow::commitData);
}

QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::create(const std::string& commandLine) {
    CreateParams params{commandLine};
    send(WM_CREATE, 0, PackCreateParams(params));
}

void QtMainWindow::setCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

std::string QtMainWindow::caption() const { return toBytes(windowTitle()); }

void QtMainWindow::drawMenuBar() {
    QMenuBar* bar = QMainWindow::menuBar();
    bar->clear();
    actions_.clear();
    for (int position = 0; position < static_cast<int>(menu_.popups.size()); ++position) {
        const MenuItem& popup = menu_.popups[position];
        QMenu* menu = bar->addMenu(toQString(popup.text));
        menu->setAccessibleName(accessibleNameOf(toQString(popup.text)));
        connect(menu, &QMenu::aboutToShow, this, [this, position] { initMenuPopup(position); });
        addItems(menu, popup.items, position);
    }
}

void QtMainWindow::addItems(QMenu* menu, const std::vector<MenuItem>& items, int position) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator: menu->addSeparator(); break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu->addMenu(toQString(item.text));
            sub->setAccessibleName(accessibleNameOf(toQString(item.text)));
            addItems(sub, item.items, position);
            break;
        }
        case MenuItem::Kind::Command: {
            QAction* action = menu->addAction(toQString(item.text));
            action->setEnabled(item.enabled);
            const int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { send(WM_COMMAND, command, 0); });
            actions_.emplace(command, action);
            break;
        }
        }
    }
}

void QtMainWindow::initMenuPopup(int position) {
    send(WM_INITMENUPOPUP, 0, position);
    std::function<void(const std::vector<MenuItem>&)> sync = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Popup) sync(item.items);
            if (item.kind != MenuItem::Kind::Command) continue;
            auto [first, last] = actions_.equal_range(item.command);
            for (auto it = first; it != last; ++it) it->second->setEnabled(item.enabled);
        }
    };
    if (position >= 0 && position < static_cast<int>(menu_.popups.size())) sync(menu_.popups[position].items);
}

QAction* QtMainWindow::actionFor(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void QtMainWindow::makeAccelerators() {
    for (const Accelerator& accelerator : accelerators()) {
        const QKeyCombination key = acceleratorKey(accelerator);
        std::vector<QKeySequence> sequences{QKeySequence(key)};
        // The keypad's Enter is the same key for the accelerator table.
        if (key.key() == Qt::Key_Return)
            sequences.emplace_back(QKeyCombination(key.keyboardModifiers() | Qt::KeypadModifier, Qt::Key_Enter));
        const int command = accelerator.command;
        for (const QKeySequence& sequence : sequences) {
            auto* shortcut = new QShortcut(sequence, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, command] { send(WM_COMMAND, command, 0); });
        }
    }
}

EditControl& QtMainWindow::createEditControl(bool wordWrap) {
    edit_ = new ScintillaEdit(client_, accelerators());
    edit_->setEditorFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit_->setWordWrap(wordWrap);
    edit_->widget()->installEventFilter(this);
    for (QObject* child : edit_->widget()->children())
        if (child->isWidgetType()) child->installEventFilter(this);
    return *edit_;
}

void QtMainWindow::placeEditControl(int x, int y, int width, int height) {
    if (edit_) edit_->widget()->setGeometry(x, y, width, height);
}

void QtMainWindow::focusEditControl() {
    if (edit_) edit_->widget()->setFocus();
}

ClientSize QtMainWindow::clientSize() const { return {client_->width(), client_->height()}; }

void QtMainWindow::acceptFiles(bool accept) { setAcceptDrops(accept); }

void QtMainWindow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    send(WM_DESTROY, 0, 0);
    hide();
}

void QtMainWindow::postQuit(int exitCode) {
    QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
    if (destroyed_) {
        event->accept();
        return;
    }
    event->ignore();
    send(WM_CLOSE, 0, 0);
}

void QtMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    send(WM_PAINT, 0, 0);
    send(WM_SETFOCUS, 0, 0);
}

bool QtMainWindow::dropFiles(QDropEvent* event) {
    if (!acceptDrops() || !event->mimeData()->hasUrls()) return false;
    DroppedFiles drop;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) drop.paths.push_back(url.toLocalFile().toStdString());
    if (drop.paths.empty()) return false;
    drop.ctrlHeld = (event->modifiers() & Qt::ControlModifier) != 0;
    event->acceptProposedAction();
    send(WM_DROPFILES, PackDroppedFiles(drop), 0);
    return true;
}

bool QtMainWindow::event(QEvent* event) {
    // Activation gives the focus back to the document, as WM_SETFOCUS does.
    if (event->type() == QEvent::WindowActivate) send(WM_SETFOCUS, 0, 0);
    return QMainWindow::event(event);
}

void QtMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void QtMainWindow::dropEvent(QDropEvent* event) { dropFiles(event); }

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (acceptDrops() && drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop:
        if (dropFiles(static_cast<QDropEvent*>(event))) return true;
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void QtMainWindow::commitData(QSessionManager& manager) {
    if (send(WM_QUERYENDSESSION, 0, 0) == 0) manager.cancel();
}

}  // namespace platform::qt
