// The common open, save and browse file dialogs, as the core asks for them.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct FileFilter {
    std::string text;      // "Text Files (*.txt)"
    std::string pattern;   // "*.htm"
};

enum class FileDialogKind { Open, Save, Browse };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;   // empty: the backend's usual title
    std::vector<FileFilter> filters;
    int filterIndex = 1;   // 1-based, the filter in force when the dialog opens
    std::string initialDirectory;
    std::string fileName;           // proposed name
    std::string defaultExtension;   // "htm"
    bool askToCreate = false;       // a typed name that does not exist: ask whether to create it
    bool confirmOverwrite = false;
};

struct FileDialogResult {
    bool accepted = false;
    std::string path;      // full path chosen
    int filterIndex = 0;   // 1-based filter in force on OK
};

}   // namespace platform
