// Requests to the relay have short time limits: a browser that hangs or babbles never blocks the
// editor for long.
#include "settings/browser_pages.h"

#include <filesystem>

#include "base/app_state.h"
#include "base/decimal.h"
#include "base/paths.h"
#include "platform/main_window.h"
#include "platform/platform.h"
#include "platform/program_start.h"
#include "platform/relay_client.h"
#include "settings/browsers.h"

namespace settings {

namespace {

constexpr int OPEN_TIME_LIMIT_MS = 1000;
constexpr int RELOAD_TIME_LIMIT_MS = 1000;
// A relay listens a few milliseconds after it starts; one that has not by then has failed.
constexpr int RELAY_START_LIMIT_MS = 1000;
// Beyond the relay's own time for a preview, for its answer to come back.
constexpr int ANSWER_MARGIN_MS = 500;
constexpr const char* RELAY_NAME = "marquill-relay";

// The program's folder; a program named without one is found on PATH and keeps ours.
std::string folderOf(const std::string& program) {
    return program.find('/') == std::string::npos ? std::string() : base::DirectoryOf(program);
}

// A relative path would mean something else once the program's folder is the current one.
std::string absoluteProgram(const std::string& program) {
    if (program.empty() || program[0] == '/' || program.find('/') == std::string::npos) return program;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(program, error);
    return error ? program : absolute.lexically_normal().string();
}

// The number in an answer "PREFIX N"; 0 for no answer or another one.
int countIn(const std::optional<std::string>& answer, std::string_view prefix) {
    if (!answer || answer->substr(0, prefix.size()) != prefix) return 0;
    return base::DecimalValue(answer->substr(prefix.size()));
}

// Shows the page through a relay that runs or is started now; false when none can serve it.
bool showUnderRelay(const std::string& browser, const std::string& program, const std::string& url,
                    const std::string& folder) {
    const std::string relayFolder = platform::RelayFolder();
    if (relayFolder.empty()) return false;
    // The socket goes by the path as the settings spell it, so any later editor finds it.
    const std::string socket = platform::RelaySocketOf(relayFolder, browser);
    if (platform::AskRelay(socket, "open " + url, OPEN_TIME_LIMIT_MS) == "opened\n") return true;
    return platform::ui().startProgram(RelayProgram(), {socket, url, program}, folder) &&
           platform::RelayListens(socket, RELAY_START_LIMIT_MS);
}

}   // namespace

std::string RelayProgram() { return base::DirectoryOf(platform::ui().programPath()) + "/" + RELAY_NAME; }

void ShowPageInBrowser(const std::string& browser, const std::string& url) {
    const std::string program = absoluteProgram(browser);
    const std::string folder = folderOf(program);
    if (IsChromiumFamily(browser)) {
        if (showUnderRelay(browser, program, url, folder)) return;
        if (platform::MainWindow* window = base::app().mainWindow)
            window->showStatusNote("Reload upon save is off for this page: the browser relay could not start");
    }
    (void)platform::ui().startProgram(program, {url}, folder);
}

int PreviewPageInBrowser(const std::string& browser, const std::string& url, std::string_view text, bool utf8) {
    if (!IsChromiumFamily(browser) || text.size() > platform::MAX_PREVIEW_BYTES) return 0;
    const std::string relayFolder = platform::RelayFolder();
    if (relayFolder.empty()) return 0;
    const std::string request = "preview " + url + (utf8 ? " utf-8 " : " windows-1252 ") + std::to_string(text.size());
    const auto answer = platform::AskRelay(platform::RelaySocketOf(relayFolder, browser), request,
                                           platform::PreviewWorkMs(text.size()) + ANSWER_MARGIN_MS, text);
    return countIn(answer, "previewed ");
}

bool PreviewCanRun() {
    const std::string browser = BrowserForPages();
    return !browser.empty() && IsChromiumFamily(browser) && platform::IsStartableProgram(RelayProgram()) &&
           !platform::RelayFolder().empty();
}

int ReloadPageInBrowser(const std::string& browser, const std::string& url) {
    if (!IsChromiumFamily(browser)) return 0;
    const std::string relayFolder = platform::RelayFolder();
    if (relayFolder.empty()) return 0;
    return countIn(
        platform::AskRelay(platform::RelaySocketOf(relayFolder, browser), "reload " + url, RELOAD_TIME_LIMIT_MS),
        "reloaded ");
}

}   // namespace settings
