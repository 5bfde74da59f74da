// The scripted platform's answers and records.
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cctype>

#include "platform/messages.h"
#include "platform/program_start.h"

namespace platform::headless {

// Answers the program's requests from queues that the test fills, and records each request for the
// test to read. A message box, chooser or printer request is recorded first, then takes the front
// answer; an empty queue gives the default button or a cancelled choice. Dialogs run in memory: a
// modal one is handed to the next script and closed if still open, while modeless ones stay in a
// list for the test to act on.
int HeadlessPlatform::messageBox(std::string_view text, std::string_view caption, int style) {
    messages.push_back({std::string(text), std::string(caption), style});
    if (!messageAnswers.empty()) {
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    switch (style & MB_BUTTONS_MASK) {
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    default: return IDOK;
    }
}

namespace {

// Records every step in the platform's list; cancels where the test said.
class RecordedProgress final : public Progress {
public:
    RecordedProgress(HeadlessPlatform& platform, std::size_t index) : platform_(platform), index_(index) {}
    bool advance(std::int64_t done) override {
        // Looked up by index at each step, because another progress started meanwhile may make the
        // vector grow and move its entries.
        ShownProgress& shown = platform_.progress[index_];
        shown.steps.push_back(done);
        // False asks the work to stop. With cancelProgressAt at 100, a step of 50 goes on and one
        // of 100 stops; a negative value never cancels, and neither does any style but
        // Cancellable.
        return !(shown.style == ProgressStyle::Cancellable && platform_.cancelProgressAt >= 0 &&
                 done >= platform_.cancelProgressAt);
    }

private:
    HeadlessPlatform& platform_;
    std::size_t index_;
};

}   // namespace

std::unique_ptr<Progress> HeadlessPlatform::startProgress(std::string_view label, std::int64_t total,
                                                          ProgressStyle style) {
    progress.push_back({std::string(label), total, style, {}});
    return std::make_unique<RecordedProgress>(*this, progress.size() - 1);
}

int HeadlessPlatform::runDialog(const DialogTemplate& dialog, DialogProc& procedure) {
    dialogsRun.emplace_back(dialog.name);
    HeadlessDialog host(dialog, procedure);
    host.start();
    if (!dialogScripts.empty()) {
        DialogScript script = std::move(dialogScripts.front());
        // Removed before it runs, so a dialog opened from within this script takes the next script
        // in the queue.
        dialogScripts.pop_front();
        script(host);
    }
    // A dialog the script left open is closed as the window's close box does.
    if (!host.ended()) host.press(IDCANCEL);
    return host.result();
}

DialogHost* HeadlessPlatform::openModelessDialog(const DialogTemplate& dialog, DialogProc& procedure) {
    // Each dialog has its own allocation, so the returned host pointer stays valid when the vector
    // grows.
    modelessDialogs.push_back(std::make_unique<HeadlessDialog>(dialog, procedure));
    HeadlessDialog& host = *modelessDialogs.back();
    host.start();
    return &host;
}

HeadlessDialog* HeadlessPlatform::openDialog() const {
    // Searched from the newest, so with several open the one opened last is found.
    for (auto it = modelessDialogs.rbegin(); it != modelessDialogs.rend(); ++it)
        if (!(*it)->ended()) return it->get();
    return nullptr;
}

FileDialogResult HeadlessPlatform::chooseFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty()) return {};
    FileDialogResult answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::uint32_t> HeadlessPlatform::chooseColour(std::uint32_t, CustomColours& custom) {
    // The custom colours are recorded as the program passed them; the initial colour is not
    // recorded.
    colourRequests.push_back(custom);
    if (colourAnswers.empty()) return std::nullopt;
    // A queued answer may itself be empty, which scripts a cancel ahead of later answers.
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

std::optional<base::FontDescription> HeadlessPlatform::chooseFont(const base::FontDescription& initial) {
    fontRequests.push_back(initial);
    if (fontAnswers.empty()) return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

bool HeadlessPlatform::fontInstalled(std::string_view face) {
    const auto sameName = [face](const std::string& installed) {
        // Both ends are given, so the lengths must match too: "courier new" finds "Courier New",
        // but "Courier" does not.
        return std::equal(installed.begin(), installed.end(), face.begin(), face.end(), [](char a, char b) {
            // The cast is needed because tolower is undefined for negative values, which a plain
            // char above 127 can have.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    return std::any_of(installedFonts.begin(), installedFonts.end(), sameName);
}

std::unique_ptr<Printer> HeadlessPlatform::choosePrinter(PrintRequest& request) {
    // Recorded before the answer changes copies and collate, so the test sees what the program
    // asked for.
    printRequests.push_back(request);
    if (printerAnswers.empty()) return nullptr;
    const PrinterAnswer answer = printerAnswers.front();
    printerAnswers.pop_front();
    request.copies = answer.copies;
    request.collate = answer.collate;
    // The printer keeps a reference to its job. A deque does not move its elements when it grows
    // at the end, so earlier printers' references stay valid.
    return std::make_unique<HeadlessPrinter>(answer, printJobs.emplace_back());
}

void HeadlessPlatform::dispatchPendingMessages() {
    if (onDispatch) onDispatch();
}

std::tm HeadlessPlatform::localTime(std::time_t time) {
    std::tm result{};
    gmtime_r(&time, &result);   // the fixed clock is read as local time
    return result;
}

bool HeadlessPlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::string& folder) {
    startedPrograms.push_back({program, arguments, folder});
    if (startsRealPrograms) return StartDetachedProgram(program, arguments, folder);
    return programsStart;
}

bool HeadlessPlatform::openHelp(const std::string& helpFile) {
    helpOpened.push_back(helpFile);
    return true;
}

}   // namespace platform::headless
