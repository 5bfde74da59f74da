// The desktop's default browser is the first handler of http links in the first mimeapps.list
// that names one, in the standard lookup order (the running desktops' own lists first in each
// folder); its program is the first word of the desktop file's Exec line.
#include "settings/installed_browsers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/paths.h"
#include "platform/profile.h"
#include "platform/program_start.h"
#include "settings/browsers.h"

namespace settings {

namespace {

namespace fs = std::filesystem;

// Finds browsers in two ways and merges the results. The desktop's default is traced from a
// mimeapps.list to a desktop file and on to the program in its Exec line; the names below are then
// looked for on PATH, and their order here is the order in the result. Duplicates are dropped by
// comparing the files that links lead to. The page browser is taken from this search only when the
// settings name none. Nothing is kept between calls, so environment and disk are read afresh.
constexpr std::string_view BROWSER_NAMES[] = {"firefox",
                                              "firefox-esr",
                                              "firefox-developer-edition",
                                              "firefox-nightly",
                                              "librewolf",
                                              "chromium",
                                              "chromium-browser",
                                              "google-chrome",
                                              "google-chrome-stable",
                                              "google-chrome-beta",
                                              "google-chrome-unstable",
                                              "chrome"};

// A variable that is set but empty counts as unset and gives the fallback.
std::string environment(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return value && value[0] != '\0' ? std::string(value) : std::string(fallback);
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, find returns npos and min turns it into the text's size, so the
        // last part is taken and start then passes the end. Empty parts are skipped: "a::b" gives
        // "a" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The user's own folder first (none without a home), then the system's.
std::vector<std::string> configFolders() {
    std::vector<std::string> folders;
    if (std::string own = base::XdgFolder("XDG_CONFIG_HOME", ".config"); !own.empty())
        folders.push_back(std::move(own));
    for (std::string& folder : splitList(environment("XDG_CONFIG_DIRS", "/etc/xdg"), ':')) folders.push_back(folder);
    return folders;
}

std::vector<std::string> applicationFolders() {
    std::vector<std::string> folders;
    if (const std::string own = base::XdgFolder("XDG_DATA_HOME", ".local/share"); !own.empty())
        folders.push_back(own + "/applications");
    for (std::string& folder : splitList(environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':'))
        folders.push_back(folder + "/applications");
    return folders;
}

// A program named without '/' is looked for on PATH, as the program start does.
std::optional<std::string> onPath(const std::string& program) {
    const std::string found = program.find('/') == std::string::npos ? platform::FindProgramOnPath(program) : program;
    // A path that came with a slash skips the PATH search but must still be startable.
    if (found.empty() || !platform::IsStartableProgram(found)) return std::nullopt;
    return found;
}

// The first word of an Exec line, its quotes removed; "env NAME=value" in front is skipped.
std::string programOfExec(std::string_view exec) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == '"') {
            quoted = !quoted;
            // A quote begins a word even if nothing follows, so "" counts as an empty word. Quotes
            // may also open in the middle of a word.
            inWord = true;
        } else if (c == '\\' && quoted && i + 1 < exec.size()) {
            // Inside quotes a backslash takes the next character literally, so an escaped quote
            // does not end the quoting. Outside quotes it is an ordinary character.
            word += exec[++i];
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(std::move(word));
            // The word may just have been moved from, which leaves its content unspecified;
            // clearing makes it usable again.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    std::size_t first = 0;
    // For "env LANG=C firefox %u" the words are env, LANG=C, firefox and %u; the loop stops at the
    // first word without '=' and gives firefox. If nothing follows the assignments, the result is
    // empty.
    if (first < words.size() && words[first] == "env") {
        ++first;
        while (first < words.size() && words[first].find('=') != std::string::npos) ++first;
    }
    return first < words.size() ? words[first] : std::string();
}

std::optional<std::string> desktopDefaultBrowser() {
    // In each folder the lists of the running desktops come before the common one.
    std::vector<std::string> names;
    // "ubuntu:GNOME" gives ubuntu-mimeapps.list and gnome-mimeapps.list, in that order, ahead of
    // the common name.
    for (std::string desktop : splitList(environment("XDG_CURRENT_DESKTOP", ""), ':')) {
        std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        names.push_back(desktop + "-mimeapps.list");
    }
    names.push_back("mimeapps.list");
    std::vector<std::string> lists;
    // The nesting sets the precedence: all names in one folder come before the next folder, and
    // the configuration folders before the application folders.
    for (const auto& folders : {configFolders(), applicationFolders()})
        for (const std::string& folder : folders)
            for (const std::string& name : names) lists.push_back(folder + "/" + name);
    for (const std::string& list : lists) {
        const std::string handlers =
            platform::GetPrivateProfileString("Default Applications", "x-scheme-handler/http", "", list);
        // A handler that leads to no startable program does not end the search; the next handler,
        // and after it the next list, gets its turn.
        for (const std::string& desktopFile : splitList(handlers, ';')) {
            // The entry is joined to each application folder as a plain file name, so one with a
            // slash is passed over.
            if (desktopFile.find('/') != std::string::npos) continue;
            for (const std::string& folder : applicationFolders()) {
                const std::string path = folder + "/" + desktopFile;
                if (!fs::is_regular_file(path)) continue;
                const std::string exec = platform::GetPrivateProfileString("Desktop Entry", "Exec", "", path);
                if (auto program = onPath(programOfExec(exec))) return program;
            }
        }
    }
    return std::nullopt;
}

}   // namespace

std::vector<std::string> InstalledBrowsers() {
    std::vector<std::string> found;
    // The default goes in first, so it stays at the front when the same program is found again by
    // name.
    if (auto program = desktopDefaultBrowser()) found.push_back(std::move(*program));
    for (std::string_view name : BROWSER_NAMES)
        if (auto program = onPath(std::string(name))) found.push_back(std::move(*program));
    std::vector<std::string> browsers;
    std::vector<fs::path> targets;
    for (std::string& program : found) {
        std::error_code error;
        // Two names linked to one file have the same target, and only the first is kept, under the
        // path it was found by and not the resolved one. Programs that cannot be resolved all get
        // an empty target, so just one of them stays.
        const fs::path target = fs::canonical(program, error);
        if (std::find(targets.begin(), targets.end(), target) != targets.end()) continue;
        targets.push_back(target);
        browsers.push_back(std::move(program));
    }
    return browsers;
}

std::string BrowserForPages() {
    // The user's choice is returned as stored, without a check that it is installed, and spares
    // the search of the machine.
    if (std::string chosen = ReadDefaultBrowser(); !chosen.empty()) return chosen;
    std::vector<std::string> installed = InstalledBrowsers();
    return installed.empty() ? std::string() : std::move(installed.front());
}

}   // namespace settings
