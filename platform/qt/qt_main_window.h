// The real main window: menus and accelerators from the resource tables, the QScintilla edit
// control, drops and closing, all turned into messages for the window procedure.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

#include "platform/main_window.h"

class QAction;
class QMenu;
class QSessionManager;

namespace platform::qt {

class FindingsPanel;
class ScintillaEdit;
class StatusLabels;
class QtToolbar;

class QtMainWindow final : public QMainWindow, public platform::MainWindow {
    Q_OBJECT
public:
    explicit QtMainWindow(const WindowClass& windowClass);
    ~QtMainWindow() override;

    // Sends WM_CREATE with the command line: the window builds its edit control and menus.
    void create(const std::string& commandLine);

    void setCaption(std::string_view caption) override;
    std::string caption() const override;
    MenuBar& menuBar() override { return menu_; }
    void drawMenuBar() override;
    EditControl& createEditControl(bool wordWrap) override;
    void placeEditControl(int x, int y, int width, int height) override;
    void focusEditControl() override;
    ClientSize clientSize() const override;
    void acceptFiles(bool accept) override;
    void showStatusBar(bool on) override;
    void setStatusLine(const StatusLine& line) override;
    void showStatusNote(std::string_view note) override;
    void showLineNumbers(bool on) override;
    ToolbarWindow* createToolbar(ToolbarDefinition& definition, std::string_view caption) override;
    void destroyToolbar(ToolbarWindow* toolbar) override;
    void enableWindow(bool enabled) override { setEnabled(enabled); }
    void showFindings(const FindingsList& list) override;
    void selectFinding(int row) override;
    void hideFindings() override;
    FindingsPanel* findingsPanel() const { return findings_; }
    void destroy() override;
    void postQuit(int exitCode) override;

    ScintillaEdit* edit() const { return edit_; }
    QtToolbar* toolbar() const;
    // Lays the toolbar along its edge of the client area.
    void placeToolbar();
    // The action of a menu item, found by command number (the first one carrying it); its popup's
    // items are made if they were not yet.
    QAction* actionFor(int command);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A popup of the menu bar as shown: its data as last drawn, its menu, and the actions made
    // from the data once the popup has been filled.
    struct ShownPopup {
        MenuItem data;
        QMenu* menu = nullptr;
        std::multimap<int, QAction*> actions;
        bool filled = false;
    };
    static bool sameShape(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b);
    ShownPopup makePopup(const MenuItem& popup);
    void fillPopup(ShownPopup& shown, const MenuItem& popup);
    void makeItems(ShownPopup& shown);
    void ensureFilled(std::size_t position);
    void addItems(QMenu* menu, const std::vector<MenuItem>& items, std::multimap<int, QAction*>& actions);
    void addColumns(QMenu* menu, const std::vector<MenuItem>& items, std::multimap<int, QAction*>& actions);
    void initMenuPopup(QMenu* menu);
    void syncEnabling(std::size_t position);
    void makeAccelerators();
    void runCommand(int command);
    void scheduleIdle();
    bool dropFiles(QDropEvent* event);
    void commitData(QSessionManager& manager);
    void openAtFirstSize();
    int menuBarWidth() const;
    void fitToScreen(const QRect& wanted);

    MenuBar menu_;
    QWidget* client_ = nullptr;
    ScintillaEdit* edit_ = nullptr;
    StatusLabels* status_ = nullptr;
    QPointer<QtToolbar> toolbar_;
    FindingsPanel* findings_ = nullptr;   // made at the first Check Page
    bool idlePending_ = false;
    std::vector<ShownPopup> shown_;
    bool destroyed_ = false;
    bool shownSent_ = false;   // WM_SHOWN, after the first drawing
    bool framedFit_ = false;   // the frame the window manager gave is kept inside the screen
};

}   // namespace platform::qt
