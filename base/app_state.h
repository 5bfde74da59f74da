// The editor's one global state record.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "base/editor_font.h"
#include "base/file_look.h"

namespace platform {
class DialogHost;
class EditControl;
class MainWindow;
class ToolbarWindow;
}   // namespace platform

namespace base {

struct Options {
    int Backup = 0;
    int Reload = 0;
    int WarningSelectArea = 0;
    int TagStyle = 0;
    int LastImages = 8;
    int ToolbarView = 1;
    int ToolbarVert = 0;
    int HTML3Menu = 0;
    int Net2Menu = 0;
    int MSIEMenu = 0;
    int JavaMenu = 0;
    int LogFileBool = 0;
    std::string LogFileString;
    // Beyond the classic options: each switch is read where its feature acts.
    int LargePages = 0;          // pages of any size; off keeps the 32 000 and 64 000 limits
    int Recovery = 1;            // recovery copies of unsaved changes
    int PreviewAsYouType = 0;    // the browser shows the unsaved text after a pause
    int CompleteAsYouType = 0;   // the completion list opens by itself
    int AccessChecks = 0;        // the page check includes the accessibility checks
};

// The line ends a document goes to its file with: CR LF, as the editor keeps them, or lone LF
// for a file whose line ends were all lone LF when it was opened.
enum class LineEnds { CrLf, Lf };

// The recovery copy of the document's unsaved changes, kept by document/recovery.cpp.
struct RecoveryState {
    std::string file;                      // the copy's path, once one is written or adopted
    std::optional<FileLook> adoptedPage;   // for recovered changes: their page as their editor read it
    std::time_t changedAt = 0;             // the time of the latest change
    bool timerRunning = false;             // a write is due
    bool writing = false;                  // a worker is writing the copy
    bool failing = false;                  // the last write failed: the copy is not current
    bool offerAtShow = false;              // the start's question waits until the window shows
    // One more each time the copy is given up; a worker whose write it overtook removes what it wrote.
    std::shared_ptr<std::atomic<std::uint64_t>> discards = std::make_shared<std::atomic<std::uint64_t>>(0);
};

// A stretch of the document, by byte offsets.
struct TextRange {
    std::uint32_t start = 0, end = 0;
    bool operator==(const TextRange&) const = default;
};

// What the page's file held when the editor last read or wrote it, to tell a change made by
// another program from the editor's own (document/page_on_disk.h, shell/page_watch.h).
struct PageOnDisk {
    std::string path;       // the file those bytes came from or went to
    bool present = false;   // false once the file is found gone
    bool hashed = false;    // false for a file too large to read, known by its look alone
    std::int64_t size = 0;
    std::size_t hash = 0;
    FileLook look;
    std::uint64_t notes = 0;   // one more at each read or write by the editor
};

struct AppState {
    std::string settingsPath;
    platform::MainWindow* mainWindow = nullptr;
    platform::EditControl* editWindow = nullptr;
    std::string currentPath;    // empty when the document is untitled
    std::string currentTitle;   // last component of currentPath
    int modified = 0;
    // One more at every change of the text, loads included: a background result made for an
    // older revision is dropped.
    std::uint64_t revision = 0;
    // Preview as you type: a send to the browser runs, and another is due once it ends.
    bool previewSending = false;
    bool previewDue = false;
    bool previewTooLargeNoted = false;   // the page outgrew what a preview carries, and was told so
    LineEnds lineEnds = LineEnds::CrLf;
    PageOnDisk pageOnDisk;
    std::string pickedPath;
    std::string pickedTitle;
    std::string lastDirectory;
    platform::DialogHost* findDialog = nullptr;   // the open find or replace dialog
    unsigned findReplaceMessage = 0;
    std::uint32_t searchPos = 0;
    std::uint32_t searchBefore = 0;   // where a search up ends: the selection's or the last match's start
    // The search and replacement texts of both dialogs, kept for the program's life.
    std::string findWhat;
    std::string replaceWith;
    bool findMatchCase = true;            // the Match case box of the last dialog, for the menu's Find Next
    bool findWholeWord = false;           // and its Match whole word only box
    std::optional<TextRange> lastFound;   // the match the last search selected, until a replacement
    platform::ToolbarWindow* toolbarWindow = nullptr;   // owned by the main window
    int windowPainted = 0;
    bool ctl3dLoaded = false;
    // Section View, named by its keys: read at window creation, written by their switches.
    int StatusBar = 1;
    int LineNumbers = 0;
    Options options;
    FontDescription editorFont;
    RecoveryState recovery;
};

AppState& app();
// Back to the state of a program that has just started (tests start many).
void resetAppState();

}   // namespace base
