// The editor's one global state record.
#pragma once

#include <cstdint>
#include <string>

#include "base/editor_font.h"

namespace platform {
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
};

// The line ends a document goes to its file with: CR LF, as the editor keeps them, or lone LF
// for a file whose line ends were all lone LF when it was opened.
enum class LineEnds { CrLf, Lf };

struct AppState {
    std::string settingsPath;
    platform::MainWindow* mainWindow = nullptr;
    platform::EditControl* editWindow = nullptr;
    std::string currentPath;    // empty when the document is untitled
    std::string currentTitle;   // last component of currentPath
    int modified = 0;
    LineEnds lineEnds = LineEnds::CrLf;
    std::string pickedPath;
    std::string pickedTitle;
    std::string lastDirectory;
    void* findDialog = nullptr;
    unsigned findReplaceMessage = 0;
    unsigned searchPos = 0;
    platform::ToolbarWindow* toolbarWindow = nullptr;   // owned by the main window
    int windowPainted = 0;
    bool ctl3dLoaded = false;
    // Section View, named by its keys: read at window creation, written by their switches.
    int StatusBar = 1;
    int LineNumbers = 0;
    Options options;
    FontDescription editorFont;
};

AppState& app();
// Back to the state of a program that has just started (tests start many).
void resetAppState();

}   // namespace base
