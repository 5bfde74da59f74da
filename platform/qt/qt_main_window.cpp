// The Qt main window. The menu bar follows the menu-bar data, rebuilding only what changed;
// the accelerator table becomes window-wide shortcuts, so they work while the editor has the focus.
#include "platform/qt/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/window_fit.h"
#include "platform/message_params.h"
#include "platform/messages.h"
#include "platform/qt/accelerator_keys.h"
#include "platform/qt/findings_panel.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/program_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/scintilla_edit.h"
#include "platform/qt/status_labels.h"

namespace platform::qt {

namespace {

// The first window's size, where the menu bar needs no more and the screen has room.
constexpr int FIRST_WIDTH = 800;
constexpr int FIRST_HEIGHT = 600;

// Long enough to be read, short enough to leave the bar to what it shows otherwise.
constexpr int STATUS_NOTE_MS = 15000;

// Fills the client area; every resize lays the edit control out again.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(QtMainWindow* window) : QWidget(window), window_(window) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        window_->placeToolbar();
        window_->send(WM_PAINT, 0, 0);
    }

private:
    QtMainWindow* window_;
};

// The items of a popup in columns, walked by the keys as a menu is: the arrows move between the
// items, Enter chooses one; Left from the first column and Escape go on to the menu.
class ColumnGrid final : public QWidget {
public:
    explicit ColumnGrid(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    void add(QToolButton* button, bool newColumn) {
        if (columns_.empty() || newColumn) columns_.emplace_back();
        columns_.back().push_back(button);
        button->installEventFilter(this);
    }

protected:
    void focusInEvent(QFocusEvent*) override {
        if (!columns_.empty() && !columns_.front().empty()) columns_.front().front()->setFocus(Qt::TabFocusReason);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        return moveFrom(static_cast<QToolButton*>(watched), static_cast<QKeyEvent*>(event)->key());
    }

private:
    bool moveFrom(QToolButton* button, int key) {
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const auto& column = columns_[c];
            const auto found = std::find(column.begin(), column.end(), button);
            if (found == column.end()) continue;
            const auto row = static_cast<std::size_t>(found - column.begin());
            switch (key) {
            case Qt::Key_Up: return focus(c, row == 0 ? column.size() - 1 : row - 1);
            case Qt::Key_Down: return focus(c, row + 1 == column.size() ? 0 : row + 1);
            case Qt::Key_Left: return c > 0 && focus(c - 1, row);
            case Qt::Key_Right: return c + 1 < columns_.size() && focus(c + 1, row);
            case Qt::Key_Return:
            case Qt::Key_Enter: button->click(); return true;
            default: return false;
            }
        }
        return false;
    }
    bool focus(std::size_t column, std::size_t row) {
        const auto& items = columns_[column];
        items[std::min(row, items.size() - 1)]->setFocus(Qt::TabFocusReason);
        return true;
    }

    std::vector<std::vector<QToolButton*>> columns_;
};

// The window manager's frame around the window; none before it has framed it.
QMargins frameOf(const QWidget& window) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A menu item's name for screen readers: its text before the key text, without mnemonics.
QString accessibleNameOf(const QString& text) { return withoutMnemonics(text.section('\t', 0, 0)); }

}   // namespace

QtMainWindow::QtMainWindow(const WindowClass& windowClass) : MainWindow(windowClass) {
    useProgramStyle();   // before any of the window's widgets takes its style
    setObjectName("mainWindow");
    client_ = new ClientArea(this);
    setCentralWidget(client_);
    setWindowIcon(programIcon());
    status_ = new StatusLabels(this);
    setStatusBar(status_);
    status_->hide();
    makeAccelerators();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &QtMainWindow::commitData);
    // Another program's copy changes what Paste can do: the toolbar hears of it at once.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &QtMainWindow::scheduleIdle);
}

QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::create(const std::string& commandLine) {
    CreateParams params{commandLine};
    send(WM_CREATE, 0, PackCreateParams(params));
    openAtFirstSize();
}

// Wide enough for every menu title where the screen allows it, centred in the screen's area.
void QtMainWindow::openAtFirstSize() {
    const QRect area = screen()->availableGeometry();
    const QSize size(std::max(FIRST_WIDTH, menuBarWidth()), FIRST_HEIGHT);
    fitToScreen(
        QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size));
}

// The width the menu bar takes to show every title in one row, as the style lays its items out.
int QtMainWindow::menuBarWidth() const {
    QMenuBar* bar = QMainWindow::menuBar();
    const QStyle* style = bar->style();
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    int width = 2 * (style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
                     style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar));
    for (QAction* title : bar->actions()) {
        if (!title->isVisible()) continue;
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = title->text();
        const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, title->text());
        width += style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width() + spacing;
    }
    return width;
}

// No larger than the screen's available area, the frame inside it. Until the window manager has
// framed the window its title bar is taken to be the style's.
void QtMainWindow::fitToScreen(const QRect& wanted) {
    const QRect area = screen()->availableGeometry();
    QMargins frame = frameOf(*this);
    if (frame.isNull()) frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const base::ScreenRect fitted = base::FitWindow({wanted.x(), wanted.y(), wanted.width(), wanted.height()},
                                                    {area.x(), area.y(), area.width(), area.height()},
                                                    {frame.left(), frame.top(), frame.right(), frame.bottom()});
    setGeometry(fitted.x, fitted.y, fitted.width, fitted.height);
}

void QtMainWindow::setCaption(std::string_view caption) { setWindowTitle(toQString(caption)); }

std::string QtMainWindow::caption() const { return toBytes(windowTitle()); }

// Rebuilds only what changed since the last redraw: popups that were removed go, a popup whose
// items changed (the recent files) is refilled, and every item's enabling and check mark follow the data.
void QtMainWindow::drawMenuBar() {
    QMenuBar* bar = QMainWindow::menuBar();
    std::vector<ShownPopup> next;
    std::size_t old = 0;
    for (const MenuItem& popup : menu_.popups) {
        std::size_t match = old;
        while (match < shown_.size() && shown_[match].data.text != popup.text) ++match;
        if (match == shown_.size()) {
            QAction* before = old < shown_.size() ? shown_[old].menu->menuAction() : nullptr;
            next.push_back(makePopup(popup));
            bar->insertMenu(before, next.back().menu);
            continue;
        }
        for (std::size_t k = old; k < match; ++k) delete shown_[k].menu;
        next.push_back(std::move(shown_[match]));
        old = match + 1;
        if (!sameShape(next.back().data.items, popup.items)) fillPopup(next.back(), popup);
    }
    for (std::size_t k = old; k < shown_.size(); ++k) delete shown_[k].menu;
    shown_ = std::move(next);
    for (std::size_t position = 0; position < shown_.size(); ++position) syncEnabling(position);
}

bool QtMainWindow::sameShape(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MenuItem& x, const MenuItem& y) {
        return x.kind == y.kind && x.text == y.text && x.command == y.command && x.columnBreak == y.columnBreak &&
               sameShape(x.items, y.items);
    });
}

QtMainWindow::ShownPopup QtMainWindow::makePopup(const MenuItem& popup) {
    ShownPopup shown;
    shown.menu = new QMenu(toQString(popup.text), QMainWindow::menuBar());
    shown.menu->setAccessibleName(accessibleNameOf(toQString(popup.text)));
    QMenu* menu = shown.menu;
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { initMenuPopup(menu); });
    shown.data = popup;
    return shown;
}

// A popup's items are made when it first opens (or its action is asked for), not at start-up;
// until then only its data changes.
void QtMainWindow::fillPopup(ShownPopup& shown, const MenuItem& popup) {
    shown.data = popup;
    if (shown.filled) makeItems(shown);
}

void QtMainWindow::makeItems(ShownPopup& shown) {
    for (QMenu* sub : shown.menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete sub;
    shown.menu->clear();
    shown.actions.clear();
    addItems(shown.menu, shown.data.items, shown.actions);
    shown.filled = true;
}

// Makes the popup's items if it has none yet, and gives them their enabling and check marks.
void QtMainWindow::ensureFilled(std::size_t position) {
    if (shown_[position].filled) return;
    makeItems(shown_[position]);
    syncEnabling(position);
}

void QtMainWindow::addItems(QMenu* menu, const std::vector<MenuItem>& items, std::multimap<int, QAction*>& actions) {
    if (std::any_of(items.begin(), items.end(), [](const MenuItem& item) { return item.columnBreak; })) {
        addColumns(menu, items, actions);
        return;
    }
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator: menu->addSeparator(); break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu->addMenu(toQString(item.text));
            sub->setAccessibleName(accessibleNameOf(toQString(item.text)));
            addItems(sub, item.items, actions);
            break;
        }
        case MenuItem::Kind::Command: {
            QAction* action = menu->addAction(toQString(item.text));
            const int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
            actions.emplace(command, action);
            break;
        }
        }
    }
}

// A menu has no columns of its own: a popup whose items break into columns shows its commands as
// buttons side by side, each carrying the item's action. A chosen item closes the menus first,
// as a menu item does, and then its command runs.
void QtMainWindow::addColumns(QMenu* menu, const std::vector<MenuItem>& items, std::multimap<int, QAction*>& actions) {
    auto* grid = new ColumnGrid(menu);
    auto* columns = new QHBoxLayout(grid);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    QVBoxLayout* column = nullptr;
    for (const MenuItem& item : items) {
        const bool newColumn = !column || item.columnBreak;
        if (newColumn) {
            column = new QVBoxLayout;
            column->setSpacing(0);
            column->setAlignment(Qt::AlignTop);
            columns->addLayout(column);
        }
        if (item.kind != MenuItem::Kind::Command) continue;
        const QString text = toQString(item.text);
        auto* action = new QAction(text, menu);
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, menu, command] {
            for (QWidget* w = menu; auto* open = qobject_cast<QMenu*>(w); w = open->parentWidget()) open->hide();
            send(WM_COMMAND, command, 0);
        });
        actions.emplace(command, action);
        auto* button = new QToolButton(grid);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setAccessibleName(accessibleNameOf(text));
        column->addWidget(button);
        grid->add(button, newColumn);
    }
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(grid);
    menu->addAction(holder);
}

void QtMainWindow::initMenuPopup(QMenu* menu) {
    const auto it = std::find_if(shown_.begin(), shown_.end(), [menu](const ShownPopup& p) { return p.menu == menu; });
    if (it == shown_.end()) return;
    const auto position = static_cast<std::size_t>(it - shown_.begin());
    ensureFilled(position);
    send(WM_INITMENUPOPUP, 0, static_cast<std::intptr_t>(position));
    syncEnabling(position);
}

void QtMainWindow::syncEnabling(std::size_t position) {
    if (position >= shown_.size() || position >= menu_.popups.size()) return;
    ShownPopup& shown = shown_[position];
    std::function<void(const std::vector<MenuItem>&)> sync = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Popup) sync(item.items);
            if (item.kind != MenuItem::Kind::Command) continue;
            auto [first, last] = shown.actions.equal_range(item.command);
            for (auto it = first; it != last; ++it) {
                it->second->setEnabled(item.enabled);
                it->second->setCheckable(item.checked);
                it->second->setChecked(item.checked);
            }
        }
    };
    sync(menu_.popups[position].items);
}

QAction* QtMainWindow::actionFor(int command) {
    for (std::size_t position = 0; position < shown_.size(); ++position) {
        if (!findCommandIn(shown_[position].data.items, command)) continue;
        ensureFilled(position);
        if (const auto it = shown_[position].actions.find(command); it != shown_[position].actions.end())
            return it->second;
    }
    return nullptr;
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
            connect(shortcut, &QShortcut::activated, this, [this, command] { runCommand(command); });
        }
    }
}

EditControl& QtMainWindow::createEditControl(bool wordWrap) {
    edit_ = new ScintillaEdit(client_, accelerators());
    edit_->setWordWrap(wordWrap);
    connect(edit_, &QsciScintillaBase::SCN_UPDATEUI, this, &QtMainWindow::scheduleIdle);
    edit_->widget()->installEventFilter(this);
    for (QObject* child : edit_->widget()->children())
        if (child->isWidgetType()) child->installEventFilter(this);
    return *edit_;
}

ToolbarWindow* QtMainWindow::createToolbar(ToolbarDefinition& definition, std::string_view caption) {
    toolbar_ = new QtToolbar(definition, toQString(caption), client_, [this](int command) { runCommand(command); });
    definition.window = toolbar_;
    toolbar_->setVisible(!definition.startsHidden);
    placeToolbar();
    return toolbar_;
}

QtToolbar* QtMainWindow::toolbar() const { return toolbar_; }

void QtMainWindow::destroyToolbar(ToolbarWindow* toolbar) {
    if (!toolbar_ || toolbar != static_cast<ToolbarWindow*>(toolbar_.data())) return;
    delete toolbar_.data();
}

// The bar takes its band along the top or down the left edge; the edit control is placed beside
// it by the window procedure.
void QtMainWindow::placeToolbar() {
    if (!toolbar_) return;
    if (toolbar_->orientation() == Qt::Vertical)
        toolbar_->setGeometry(0, 0, TOOLBAR_THICKNESS, client_->height());
    else
        toolbar_->setGeometry(0, 0, client_->width(), TOOLBAR_THICKNESS);
}

void QtMainWindow::showFindings(const FindingsList& list) {
    if (!findings_) {
        findings_ = new FindingsPanel(this, [this](int command, std::intptr_t lParam) {
            send(WM_COMMAND, static_cast<std::uintptr_t>(command), lParam);
            scheduleIdle();
        });
        addDockWidget(Qt::BottomDockWidgetArea, findings_);
        findings_->show(list, edit_->font());
        // Room for a few findings; the page keeps the most of the window.
        resizeDocks({findings_}, {QFontMetrics(edit_->font()).height() * 8}, Qt::Vertical);
        return;
    }
    findings_->show(list, edit_->font());
}

void QtMainWindow::selectFinding(int row) {
    if (findings_) findings_->select(row);
}

void QtMainWindow::hideFindings() {
    if (findings_) findings_->hide();
}

void QtMainWindow::runCommand(int command) {
    send(WM_COMMAND, static_cast<std::uintptr_t>(command), 0);
    scheduleIdle();
}

// Many changes in a row bring one idle message, once they are all handled.
void QtMainWindow::scheduleIdle() {
    if (idlePending_) return;
    idlePending_ = true;
    QTimer::singleShot(0, this, [this] {
        idlePending_ = false;
        if (!destroyed_) send(WM_ENTERIDLE, 0, 0);
    });
}

void QtMainWindow::placeEditControl(int x, int y, int width, int height) {
    if (edit_) edit_->widget()->setGeometry(x, y, width, height);
}

void QtMainWindow::focusEditControl() {
    if (edit_) edit_->widget()->setFocus();
}

ClientSize QtMainWindow::clientSize() const { return {client_->width(), client_->height()}; }

void QtMainWindow::acceptFiles(bool accept) { setAcceptDrops(accept); }

void QtMainWindow::showStatusBar(bool on) { status_->setVisible(on); }

void QtMainWindow::setStatusLine(const StatusLine& line) { status_->setLine(line); }

void QtMainWindow::showStatusNote(std::string_view note) { status_->showNote(toQString(note), STATUS_NOTE_MS); }

void QtMainWindow::showLineNumbers(bool on) {
    if (edit_) edit_->showLineNumbers(on);
}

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
    // Activation gives the focus back to the document, as WM_SETFOCUS does, and has the page's
    // file looked at again.
    if (event->type() == QEvent::WindowActivate) {
        send(WM_SETFOCUS, 0, 0);
        send(WM_ACTIVATE, WA_ACTIVE, 0);
    }
    // Drawn for the first time: the window procedure hears of it once the drawing is done.
    if (event->type() == QEvent::Paint && !shownSent_) {
        shownSent_ = true;
        QTimer::singleShot(0, this, [this] {
            if (!destroyed_) send(WM_SHOWN, 0, 0);
        });
    }
    // Once the window manager has framed the window, its real frame is kept inside the screen.
    if (event->type() == QEvent::Move && !framedFit_ && !frameOf(*this).isNull()) {
        framedFit_ = true;
        fitToScreen(geometry());
    }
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

}   // namespace platform::qt
