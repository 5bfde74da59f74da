// The editor's one global state record.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class EditControl;
class MainWindow;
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

struct AppState {
    std::string settingsPath;
    platform::MainWindow* mainWindow = nullptr;
    platform::EditControl* editWindow = nullptr;
    std::string currentPath;    // empty when the document is untitled
    std::string currentTitle;   // last component of currentPath
    int modified = 0;
    std::string pickedPath;
    std::string pickedTitle;
    std::string lastDirectory;
    void* findDialog = nullptr;
    unsigned findReplaceMessage = 0;
    unsigned searchPos = 0;
    std::uintptr_t toolbarWindow = 0;
    int windowPainted = 0;
    bool ctl3dLoaded = false;
    Options options;
};

AppState& app();
// Back to the state of a program that has just started (tests start many).
void resetAppState();

}   // namespace base
