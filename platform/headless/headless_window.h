// The main window in memory: caption, menu bar and the edit control's place, for tests.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_toolbar.h"
#include "platform/headless/memory_edit.h"
#include "platform/main_window.h"

namespace platform::headless {

// Stands in for a real window by recording: most overrides store their argument or bump a counter
// in a public field, which a test reads afterwards. Nothing is drawn, and a setter sends no
// message. The edit control and the toolbar are real in-memory objects, reached through edit() and
// toolbar() once they have been created.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Placement&) const = default;
};

class HeadlessWindow final : public MainWindow {
public:
    explicit HeadlessWindow(const WindowClass& windowClass) : MainWindow(windowClass) {}
    void setCaption(std::string_view caption) override { caption_ = caption; }
    std::string caption() const override { return caption_; }
    MenuBar& menuBar() override { return menuBar_; }
    void drawMenuBar() override { ++menuRedraws; }
    EditControl& createEditControl(bool wordWrap) override;
    void placeEditControl(int x, int y, int width, int height) override { placement = {x, y, width, height}; }
    void focusEditControl() override { editFocused = true; }
    ClientSize clientSize() const override { return size; }
    void acceptFiles(bool accept) override { acceptsFiles = accept; }
    void showStatusBar(bool on) override { statusBarShown = on; }
    void setStatusLine(const StatusLine& line) override { statusLine = line; }
    void showStatusNote(std::string_view note) override { statusNotes.emplace_back(note); }
    void showLineNumbers(bool on) override { lineNumbersShown = on; }
    ToolbarWindow* createToolbar(ToolbarDefinition& definition, std::string_view caption) override;
    void destroyToolbar(ToolbarWindow* toolbar) override;
    void enableWindow(bool on) override { enabled = on; }
    void destroy() override;
    void postQuit(int exitCode) override { quitCode = exitCode; }
    void showFindings(const FindingsList& list) override { findings = list; }
    void selectFinding(int row) override {
        // The row is stored unchecked, and with the list hidden the call does nothing.
        if (findings) findings->current = row;
    }
    void hideFindings() override { findings.reset(); }

    // Null until createEditControl has run; a second createEditControl invalidates the pointer.
    MemoryEdit* edit() { return edit_.get(); }
    const MemoryEdit* edit() const { return edit_.get(); }
    // The bar built last, while it exists.
    HeadlessToolbar* toolbar() { return toolbar_.get(); }

    // What clientSize() reports; a test resizes the window by writing here.
    ClientSize size{640, 480};
    Placement placement;
    bool editFocused = false;
    bool acceptsFiles = false;
    bool statusBarShown = false;
    StatusLine statusLine;
    // Notes pile up in order, whereas statusLine holds just the latest one.
    std::vector<std::string> statusNotes;
    bool lineNumbersShown = false;
    bool enabled = true;
    bool destroyed = false;
    // Stays -1 until postQuit, so an exit code of 0 can be told from none.
    int quitCode = -1;
    int menuRedraws = 0;
    // Counts builds, not living bars: destroyToolbar does not lower it.
    int toolbarsBuilt = 0;
    std::optional<FindingsList> findings;   // none while the list is hidden

private:
    std::string caption_;
    MenuBar menuBar_;
    std::unique_ptr<MemoryEdit> edit_;
    std::unique_ptr<HeadlessToolbar> toolbar_;
};

}   // namespace platform::headless
