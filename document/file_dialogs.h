// The open, save and browse file dialogs with their fixed filter lists, and file URLs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/file_link.h"
#include "platform/file_dialog.h"

namespace document {

const std::vector<platform::FileFilter>& OpenFilters();
const std::vector<platform::FileFilter>& SaveFilters();
const std::vector<platform::FileFilter>& BrowseFilters();
// Filters of the Browse list, by number.
inline constexpr int BROWSE_FILTER_HTML = 1;
inline constexpr int BROWSE_FILTER_GRAPHICS = 2;
inline constexpr int BROWSE_FILTER_ALL = 6;
// "Application Files (*.exe)" of the Browse list: every file, no extension added, starting in the
// folder of the last program chosen (/usr/bin at first).
inline constexpr int BROWSE_FILTER_PROGRAMS = 7;

struct ChosenFile {
    std::string path;
    std::string title;     // the last component of path
    int filterIndex = 0;   // the filter in force on OK, from 1
};

void InitFileDialogs();
// filterIndex 0 chooses no filter in advance: the first applies.
std::optional<ChosenFile> ChooseOpenFile(const std::string& initialFolder, int filterIndex);
std::optional<ChosenFile> ChooseSaveFile(const std::string& initialFolder, int filterIndex);
// Starts in the folder that the last open or save dialog used; for programs, see above.
std::optional<std::string> ChooseBrowseFile(int filterIndex);

}   // namespace document
