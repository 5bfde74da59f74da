// The main window procedure: window creation, the edit control's notifications, menu enabling,
// dropped files, the recent-files items, layout, closing, and dispatch of every command and of
// the find and replace requests.
#include "shell/wndproc.h"

#include "base/app_state.h"
#include "base/atomic_file.h"
#include "base/commands.h"
#include "base/message_boxes.h"
#include "base/paths.h"
#include "base/size_rule.h"
#include "dialogs/dialog_prompts.h"
#include "document/document_file.h"
#include "document/file_dialogs.h"
#include "document/history.h"
#include "document/recovery.h"
#include "markup/colours.h"
#include "markup/completion.h"
#include "markup/page_tree.h"
#include "markup/prompts.h"
#include "platform/message_params.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "resources/html_names.h"
#include "resources/menu.h"
#include "settings/editor_font.h"
#include "settings/options.h"
#include "settings/toolbar.h"
#include "shell/command_registry.h"
#include "shell/find_replace.h"
#include "shell/live_preview.h"
#include "shell/main_title.h"
#include "shell/modified_mark.h"
#include "shell/open_document.h"
#include "shell/page_check.h"
#include "shell/page_watch.h"
#include "shell/status_line.h"
#include "shell/view_commands.h"

namespace shell {

using namespace base;

using namespace platform;

namespace {

constexpr int RECENT_FILES = 5;
constexpr std::size_t RECENT_FILE_DISPLAY = 32;

// Turns the edit control's notifications into the main window's WM_COMMAND.
class EditNotifications final : public EditListener {
public:
    void editChanged() override { notify(EN_UPDATE); }
    void editOutOfSpace() override { notify(EN_ERRSPACE); }
    void editCaretMoved() override {
        markup::pageTree().markTagAtCaret();
        UpdateStatusLine();
    }
    void editReplaced(const TextChange& change) override { markup::pageTree().textReplaced(change); }
    void editTyped(char32_t typed) override {
        if (app().editWindow) markup::CompleteTyped(*app().editWindow, typed);
    }
    void editCompletionChosen(int item) override {
        if (app().editWindow) markup::CompletionChosen(*app().editWindow, item);
    }
    void editDestroyed(const EditControl* edit) override {
        if (edit != app().editWindow) return;
        markup::pageTree().reset();
        app().editWindow = nullptr;
    }

private:
    static void notify(int code) {
        if (app().mainWindow)
            app().mainWindow->send(WM_COMMAND, EDIT_CONTROL_ID, static_cast<std::intptr_t>(code) << 16 | 1);
    }
};
EditNotifications editNotifications;

// The edit control's own limit follows the size rule: set at creation, and again as soon as a
// command has changed the option, so that the change holds without a restart.
int followedEditLimit = 0;
void followSizeRule() {
    const int limit = sizeRule().editLimit;
    if (limit == followedEditLimit || !app().editWindow) return;
    followedEditLimit = limit;
    app().editWindow->setLimit(limit);
}

void removeOptionalMenus(MenuBar& menu) {
    const Options& o = app().options;
    if (o.JavaMenu) menu.removePopup(resources::MENU_JAVA);
    if (o.MSIEMenu) menu.removePopup(resources::MENU_IEXPLORER);
    if (o.Net2Menu) menu.removePopup(resources::MENU_NETSCAPE);
    if (o.HTML3Menu) menu.removePopup(resources::MENU_HTML3);
}

void openCommandLineFile(const std::string& commandLine) {
    AppState& s = app();
    // Kept from the root, so that the recent files and the log name it from any folder.
    s.currentPath = base::AbsolutePath(commandLine);
    s.pickedPath.clear();
    if (s.currentPath.empty()) return;
    s.currentTitle = document::FileNameOf(s.currentPath);
    if (!document::LoadDocument(*s.editWindow, s.currentPath)) {
        WarnBox("File %s cannot be read!", s.currentTitle);
        s.currentPath.clear();
        s.currentTitle.clear();
        return;
    }
    MarkUnmodified();
}

std::intptr_t createWindow(MainWindow& window, const CreateParams* params) {
    AppState& s = app();
    s.mainWindow = &window;
    ResetPageCheck();
    StartPageWatch();
    window.acceptFiles(true);
    markup::pageTree().reset();
    markup::pageTree().setArrival(UpdateStatusLine);
    s.editWindow = &window.createEditControl(WordWrapSetting());
    s.editWindow->setListener(&editNotifications);
    s.editWindow->setKnownNames(resources::ColouredHtmlNames());
    document::InitFileDialogs();
    settings::CreateEditorFont(*s.editWindow);
    markup::InitColourChooser();
    markup::installPrompts(&dialogs::dialogPrompts());
    settings::LoadOptions();
    followedEditLimit = 0;
    followSizeRule();
    settings::CreateToolbar(window);
    window.menuBar() = resources::mainMenu();
    removeOptionalMenus(window.menuBar());
    LoadViewSettings(window);
    s.findReplaceMessage = WM_FINDREPLACE;
    base::RepairInterruptedSaves("");   // pages whose save was cut, as the recovery folder tells
    const std::string commandLine = params ? params->commandLine : std::string();
    openCommandLineFile(commandLine);
    window.send(WM_RECENTFILES, 0, 0);
    UpdateMainTitle(s.currentTitle);
    // Asked over the window once it shows (WM_SHOWN); a page that could not be read offers nothing.
    s.recovery.offerAtShow = commandLine.empty() || !s.currentPath.empty();
    return 0;
}

// The changes an editor that ended before saving them left for the document opened at start.
void offerAtStart() {
    AppState& s = app();
    if (!s.recovery.offerAtShow) return;
    s.recovery.offerAtShow = false;
    if (s.currentPath.empty())
        OfferRecoveredUntitledChanges();
    else
        OfferRecoveredChanges();
}

void editNotification(int code) {
    switch (code) {
    case EN_UPDATE:
        NoteTextChange();
        PageCheckTextChanged();
        markup::pageTree().textChanged();
        NotePreviewChange();
        break;
    case EN_ERRSPACE:
    case EN_MAXTEXT:
        if (sizeRule().classic)
            ShowOutOfSpaceMessage();
        else
            ShowPageFullMessage();
        break;
    default: break;
    }
}

// One rule for the Edit items, whether a menu item or a toolbar button carries them.
bool editCommandEnabled(const EditControl& edit, int command) {
    switch (command) {
    case CMD_UNDO: return edit.canUndo();
    case CMD_REDO: return edit.canRedo();
    case CMD_PASTE: return edit.clipboardHasText();
    default: {
        const Selection s = edit.selection();
        return s.start != s.end;   // Cut, Copy and Delete
    }
    }
}

void initMenuPopup(MainWindow& window, int position) {
    MenuBar& menu = window.menuBar();
    EditControl& edit = *app().editWindow;
    if (position == resources::MENU_EDIT) {
        for (int c : {CMD_UNDO, CMD_REDO, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_DELETE})
            menu.enableCommand(c, editCommandEnabled(edit, c));
        // The Search submenu opens only from the Edit popup; its items follow the find dialog.
        for (int c : {CMD_FIND, CMD_FIND_NEXT, CMD_FIND_PREVIOUS, CMD_REPLACE})
            menu.enableCommand(c, app().findDialog == nullptr);
    }
}

void dropFiles(const DroppedFiles& drop) {
    if (drop.paths.empty()) return;
    AppState& s = app();
    s.pickedPath = drop.paths.front();
    s.pickedTitle = document::FileNameOf(s.pickedPath);
    if (drop.ctrlHeld) {
        if (s.modified && AskSaveChanges(s.currentTitle) == IDCANCEL) return;
        OpenPickedDocument();
        return;
    }
    if (!document::InsertDocument(*s.editWindow, s.pickedPath)) WarnBox("Could not read file %s!", s.pickedTitle);
}

void rebuildRecentFiles(MainWindow& window, bool addCurrent) {
    AppState& s = app();
    MenuBar& menu = window.menuBar();
    for (int c = CMD_RECENT_FIRST; c <= CMD_RECENT_LAST; ++c) menu.deleteCommand(c);
    if (addCurrent)
        document::PushHistory(s.currentPath, "General", "File", RECENT_FILES, s.settingsPath,
                              document::HistoryValues::Whole);
    for (int i = 1; i <= RECENT_FILES; ++i) {
        const std::string entry = GetPrivateProfileString("General", "File" + std::to_string(i), "", s.settingsPath);
        if (entry.empty()) continue;
        const std::string text =
            "&" + std::to_string(i) + " " + document::MenuTextOf(document::ShortenPath(entry, RECENT_FILE_DISPLAY));
        menu.appendItem(resources::MENU_FILE, text, CMD_OPEN_RECENT + i);
    }
    window.drawMenuBar();
}

void layoutEditWindow(MainWindow& window) {
    const ClientSize size = window.clientSize();
    const Options& o = app().options;
    if (!o.ToolbarView || !app().toolbarWindow)
        window.placeEditControl(0, 0, size.width, size.height);
    else if (o.ToolbarVert)
        window.placeEditControl(TOOLBAR_THICKNESS, 0, size.width - TOOLBAR_THICKNESS, size.height);
    else
        window.placeEditControl(0, TOOLBAR_THICKNESS, size.width, size.height - TOOLBAR_THICKNESS);
}

// The buttons follow the selection, the clipboard and the modified flag while the bar shows.
void UpdateToolbarButtons() {
    const AppState& s = app();
    if (!s.options.ToolbarView || !s.windowPainted || !s.toolbarWindow || !s.editWindow) return;
    const Selection selection = s.editWindow->selection();
    const bool selected = selection.start != selection.end;
    for (int c : {CMD_CUT, CMD_COPY, CMD_PASTE}) settings::SetToolbarButton(c, editCommandEnabled(*s.editWindow, c));
    if (s.options.WarningSelectArea || selected)
        for (int c : {CMD_ANCHOR_HREF, CMD_ANCHOR_NAME, CMD_TABLE, CMD_TABLE_ROW, CMD_TABLE_DATA, CMD_TABLE_HEAD,
                      CMD_UNORDERED, CMD_ORDERED, CMD_BOLD, CMD_ITALICS, CMD_PARAGRAPH, CMD_H1, CMD_H2, CMD_H3})
            settings::SetToolbarButton(c, selected);
    settings::SetToolbarButton(CMD_SAVE, s.modified != 0);
}

// A No gives the changes up on purpose: their recovery copy goes with them.
bool mayEnd() {
    if (!app().modified) return true;
    const int answer = AskSaveChanges(app().currentTitle);
    if (answer == IDNO) document::ForgetRecoveryCopy();
    return answer != IDCANCEL;
}

std::intptr_t dispatch(MainWindow& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (message != 0 && message == app().findReplaceMessage) return FindReplaceNotification(UnpackFindReplace(lParam));
    switch (message) {
    case WM_CREATE: return createWindow(window, UnpackCreateParams(lParam));
    case WM_DESTROY:
        ResetPageCheck();
        StopPageWatch();
        document::ForgetRecoveryCopy();   // a clean end: the changes were saved or given up
        settings::DestroyToolbar();
        window.acceptFiles(false);
        window.postQuit(0);
        return 0;
    case WM_SHOWN: offerAtStart(); return 0;
    case WM_SETFOCUS: window.focusEditControl(); return 0;
    case WM_PAINT:
        app().windowPainted = 1;
        layoutEditWindow(window);
        return 0;
    case WM_CLOSE:
        if (mayEnd()) window.destroy();
        return 0;
    case WM_QUERYENDSESSION: return mayEnd() ? 1 : 0;
    case WM_COMMAND:
        if (wParam == EDIT_CONTROL_ID && (lParam & 0xFFFF) != 0) {
            editNotification(static_cast<int>(lParam >> 16));
            return 0;
        }
        return RunCommand(static_cast<int>(wParam), lParam);
    case WM_INITMENUPOPUP: initMenuPopup(window, static_cast<int>(lParam & 0xFFFF)); return 0;
    case WM_DROPFILES: dropFiles(UnpackDroppedFiles(wParam)); return 0;
    case WM_RECENTFILES: rebuildRecentFiles(window, lParam != 0); return 0;
    case WM_ACTIVATE:
    case WM_FILECHANGED: NoteFileCheck(); return 0;
    default: UpdateToolbarButtons(); return 0;
    }
}

// Work that runs out of memory part way is taken back: a command's changes are one undo step, and
// the text changed only when the revision moved. Then the message, once, from the innermost call.
std::intptr_t dispatchWithin(MainWindow& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    const std::uint64_t before = app().revision;
    try {
        return dispatch(window, message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        if (EditControl* edit = app().editWindow; edit && app().revision != before && edit->canUndo()) edit->undo();
        ShowOutOfMemoryMessage();
        return 0;
    }
}

}   // namespace

std::intptr_t SendCommand(int number, std::intptr_t lParam) {
    if (!app().mainWindow) return 0;
    return WNDPROC(*app().mainWindow, WM_COMMAND, static_cast<std::uintptr_t>(number), lParam);
}

// Every message may change what the status bar shows: the document, its name or its state. The
// page's file is looked at only between messages, never while a command (or a dialog of one) runs.
std::intptr_t WNDPROC(MainWindow& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    static int depth = 0;
    followSizeRule();
    ++depth;
    const std::intptr_t result = dispatchWithin(window, message, wParam, lParam);
    if (depth == 1) RunFileCheck();
    FollowPageFile();
    --depth;
    followSizeRule();
    UpdateStatusLine();
    return result;
}

}   // namespace shell
