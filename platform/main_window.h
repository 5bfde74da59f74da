// The main window as the window procedure sees it: caption, menu bar, the edit control's place.
// Implemented by platform/headless/headless_window.cpp and platform/qt/qt_main_window.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accelerator.h"
#include "platform/edit_control.h"
#include "platform/menu.h"
#include "platform/toolbar.h"

namespace platform {

// WM_CREATE's parameter.
struct CreateParams {
    std::string commandLine;
};

// WM_DROPFILES's parameter.
struct DroppedFiles {
    std::vector<std::string> paths;
    bool ctrlHeld = false;
};

struct ClientSize {
    int width = 0, height = 0;
};

// The status bar's labels: the element path at the left, then four, left to right.
struct StatusLine {
    std::string position;      // "Line L, Column C"
    std::string encoding;      // "UTF-8" or "Windows-1252"
    std::string lineEnds;      // "CR LF" or "LF"
    std::string modified;      // "Modified", "Modified, no recovery copy" or empty
    std::string elementPath;   // "html > body > p": the elements holding the caret, at the far left
    bool operator==(const StatusLine&) const = default;
};

// The findings list below the edit control, as the core describes it.
struct FindingsList {
    struct Row {
        Severity severity = Severity::Warning;
        std::string place;   // "line L, column C"; empty for a finding without a place
        std::string message;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    std::string emptyText;   // shown in place of the rows when there are none
    int current = -1;        // the selected row, -1 for none
    bool operator==(const FindingsList&) const = default;
};

class MainWindow;

using WindowProcedure = std::intptr_t (*)(MainWindow& window, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam);

// What the application registers for its main window, as a window class: the procedure that gets
// every message and the accelerator table whose keys become window-wide shortcuts.
struct WindowClass {
    WindowProcedure procedure = nullptr;
    std::span<const Accelerator> accelerators;
};

class MainWindow {
public:
    explicit MainWindow(const WindowClass& windowClass) : class_(windowClass) {}
    virtual ~MainWindow() = default;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Delivers the message to the window procedure and returns its result.
    std::intptr_t send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        return class_.procedure(*this, message, wParam, lParam);
    }
    std::span<const Accelerator> accelerators() const { return class_.accelerators; }

    virtual void setCaption(std::string_view caption) = 0;
    virtual std::string caption() const = 0;

    // The menu bar's data; drawMenuBar shows its changes.
    virtual MenuBar& menuBar() = 0;
    virtual void drawMenuBar() = 0;

    // Creates the document's edit control, child id 1; called once, at window creation.
    virtual EditControl& createEditControl(bool wordWrap) = 0;
    virtual void placeEditControl(int x, int y, int width, int height) = 0;
    virtual void focusEditControl() = 0;
    virtual ClientSize clientSize() const = 0;
    virtual void acceptFiles(bool accept) = 0;
    // A disabled window takes no input; the dialogs it owns still do.
    virtual void enableWindow(bool enabled) = 0;

    // The status bar sits below the client area, so the edit control's layout does not change.
    virtual void showStatusBar(bool on) = 0;
    virtual void setStatusLine(const StatusLine& line) = 0;
    // A passing note at the left of the status bar, for something the user would want to know
    // that needs no answer.
    virtual void showStatusNote(std::string_view note) = 0;
    // The edit control's line-number margin.
    virtual void showLineNumbers(bool on) = 0;
    // Builds a bar from the definition as a child of this window, hidden when the definition says
    // so, and stores it in the definition's window field. The window owns it.
    virtual ToolbarWindow* createToolbar(ToolbarDefinition& definition, std::string_view caption) = 0;
    virtual void destroyToolbar(ToolbarWindow* toolbar) = 0;

    // Shows the findings list below the edit control, or shows it anew. Activating a row (a
    // double click or Return) sends CMD_GO_TO_FINDING with the row as lParam; its close button
    // and Escape in it send CMD_CLOSE_FINDINGS.
    virtual void showFindings(const FindingsList& list) = 0;
    virtual void selectFinding(int row) = 0;
    virtual void hideFindings() = 0;

    // Destroys the window: the backend sends WM_DESTROY.
    virtual void destroy() = 0;
    virtual void postQuit(int exitCode) = 0;

private:
    WindowClass class_;
};

}   // namespace platform
