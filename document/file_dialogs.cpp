// The three file dialogs share one record: its folder carries over to the next Browse.
#include "document/file_dialogs.h"

#include "base/paths.h"
#include "document/history.h"
#include "platform/platform.h"

namespace document {

using platform::FileDialogKind;
using platform::FileDialogRequest;
using platform::FileFilter;

namespace {

// Filter 1 of every list: web pages by either extension, in either letter case.
constexpr const char* HTML_FILTER_TEXT = "HTML Files (*.htm *.html)";
constexpr const char* HTML_FILTER_PATTERNS = "*.htm;*.html;*.HTM;*.HTML";

}   // namespace

const std::vector<FileFilter>& OpenFilters() {
    static const std::vector<FileFilter> filters{
        {HTML_FILTER_TEXT, HTML_FILTER_PATTERNS}, {"Text Files (*.txt)", "*.txt"}, {"All Files  (*.*)", "*.*"}};
    return filters;
}

const std::vector<FileFilter>& SaveFilters() {
    static const std::vector<FileFilter> filters{{HTML_FILTER_TEXT, HTML_FILTER_PATTERNS},
                                                 {"Without HTML (*.txt)", "*.txt"},
                                                 {"UNIX Format (*.htm)", "*.htm"},
                                                 {"C CGI Scripts (*.c)", "*.c"},
                                                 {"Perl CGI Scripts (*.pl)", "*.pl"},
                                                 {"JavaScript files (*.js)", "*.js"},
                                                 {"All Files  (*.*)", "*.*"}};
    return filters;
}

const std::vector<FileFilter>& BrowseFilters() {
    static const std::vector<FileFilter> filters{
        {HTML_FILTER_TEXT, HTML_FILTER_PATTERNS},
        {"Graphics Files (*.gif,*.jpg,*.jpeg,*.png,*.webp,*.svg,*.bmp)", "*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg;*.bmp"},
        {"Text Files (*.txt)", "*.txt"},
        {"Video Files (*.avi)", "*.avi"},
        {"Sound Files (*.wav;*.au;*.mid)", "*.wav;*.au;*.mid"},
        {"All Files  (*.*)", "*.*"},
        // Programs on Linux have no extension.
        {"Application Files (*.exe)", "*"}};
    return filters;
}

namespace {

constexpr const char* PROGRAMS_FOLDER = "/usr/bin";

// The folder the next Browse starts in.
std::string recordFolder;
// The folder the next Browse for a program starts in: that of the last program chosen.
std::string programFolder = PROGRAMS_FOLDER;

std::optional<ChosenFile> run(FileDialogRequest request) {
    if (request.filterIndex < 1) request.filterIndex = 1;
    const platform::FileDialogResult result = platform::ui().chooseFile(request);
    if (!result.accepted || result.path.empty()) return std::nullopt;
    if (request.kind != FileDialogKind::Browse) recordFolder = base::DirectoryOf(result.path);
    return ChosenFile{result.path, FileNameOf(result.path), result.filterIndex};
}

}   // namespace

void InitFileDialogs() {
    recordFolder.clear();
    programFolder = PROGRAMS_FOLDER;
}

namespace {

// The open and save dialogs start in the given folder, which the next Browse reuses.
std::optional<ChosenFile> chooseInFolder(FileDialogKind kind, const std::string& initialFolder, int filterIndex) {
    recordFolder = initialFolder;
    FileDialogRequest request;
    request.kind = kind;
    request.filters = kind == FileDialogKind::Save ? SaveFilters() : OpenFilters();
    request.filterIndex = filterIndex;
    request.initialDirectory = initialFolder;
    request.defaultExtension = "htm";
    request.askToCreate = kind == FileDialogKind::Open;
    request.confirmOverwrite = kind == FileDialogKind::Save;
    return run(std::move(request));
}

}   // namespace

std::optional<ChosenFile> ChooseOpenFile(const std::string& initialFolder, int filterIndex) {
    return chooseInFolder(FileDialogKind::Open, initialFolder, filterIndex);
}

std::optional<ChosenFile> ChooseSaveFile(const std::string& initialFolder, int filterIndex) {
    return chooseInFolder(FileDialogKind::Save, initialFolder, filterIndex);
}

std::optional<std::string> ChooseBrowseFile(int filterIndex) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Browse;
    request.title = "Browse";
    request.filters = BrowseFilters();
    request.filterIndex = filterIndex;
    request.askToCreate = true;
    // A program's name gets no extension added, and programs are looked for among programs.
    const bool program = filterIndex == BROWSE_FILTER_PROGRAMS;
    request.initialDirectory = program ? programFolder : recordFolder;
    request.defaultExtension = program ? "" : "htm";
    const auto chosen = run(std::move(request));
    if (!chosen) return std::nullopt;
    if (program) programFolder = base::DirectoryOf(chosen->path);
    return chosen->path;
}

}   // namespace document
