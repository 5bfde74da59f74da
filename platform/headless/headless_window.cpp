// The in-memory main window; destroying it sends WM_DESTROY as the real one does.
#include "platform/headless/headless_window.h"

#include "platform/messages.h"

namespace platform::headless {

// The window owns its edit control and at most one toolbar; creating either again replaces the one
// before.
EditControl& HeadlessWindow::createEditControl(bool wordWrap) {
    edit_ = std::make_unique<MemoryEdit>();
    edit_->setWordWrap(wordWrap);
    return *edit_;
}

ToolbarWindow* HeadlessWindow::createToolbar(ToolbarDefinition& definition, std::string_view caption) {
    toolbar_ = std::make_unique<HeadlessToolbar>(*this, definition, caption);
    ++toolbarsBuilt;
    definition.window = toolbar_.get();
    return toolbar_.get();
}

void HeadlessWindow::destroyToolbar(ToolbarWindow* toolbar) {
    // A pointer to a bar already replaced, or null, changes nothing.
    if (toolbar && toolbar == toolbar_.get()) toolbar_.reset();
}

void HeadlessWindow::destroy() {
    if (destroyed) return;
    // Set before sending, so a destroy() called while WM_DESTROY is handled returns at once.
    destroyed = true;
    send(WM_DESTROY, 0, 0);
}

}   // namespace platform::headless
