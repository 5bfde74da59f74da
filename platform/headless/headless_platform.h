// The scripted platform: a test queues the user's answers and reads back what was shown.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_background.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/headless_file_watch.h"
#include "platform/headless/headless_printer.h"
#include "platform/platform.h"

namespace platform::headless {

struct ShownMessage {
    std::string text;
    std::string caption;
    int style = 0;
    bool operator==(const ShownMessage&) const = default;
};

// A progress the work showed: what it said, and how far it came at each step.
struct ShownProgress {
    std::string label;
    std::int64_t total = 0;
    ProgressStyle style = ProgressStyle::Blocking;
    std::vector<std::int64_t> steps;
};

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
};

class HeadlessPlatform final : public Platform {
public:
    // What the user does in the next dialog: acts on its controls and presses a button.
    using DialogScript = std::function<void(HeadlessDialog&)>;

    // Answers, used in order; an unscripted message box answers with its first button.
    std::deque<int> messageAnswers;
    std::deque<DialogScript> dialogScripts;
    std::deque<FileDialogResult> fileAnswers;                       // unscripted: cancelled
    std::deque<std::optional<std::uint32_t>> colourAnswers;         // unscripted: cancelled
    std::deque<std::optional<base::FontDescription>> fontAnswers;   // unscripted: cancelled
    std::vector<std::string> installedFonts{"Courier New", "DejaVu Sans Mono"};
    std::deque<PrinterAnswer> printerAnswers;   // unscripted: cancelled
    // What the user does whenever the program lets pending events through (while printing).
    std::function<void()> onDispatch;
    std::time_t clock = 0;
    bool dialogStyleAvailable = true;
    bool programsStart = true;
    // Programs are only recorded, unless a test asks for them to be started for real.
    bool startsRealPrograms = false;

    // What was shown.
    std::vector<ShownMessage> messages;
    std::vector<std::string> dialogsRun;   // template names, in order
    // Modeless dialogs in the order they opened; an ended one stays, so a test can look at it.
    std::vector<std::unique_ptr<HeadlessDialog>> modelessDialogs;
    std::vector<PrintRequest> printRequests;
    std::deque<PrintJob> printJobs;   // one per printer chosen
    std::vector<FileDialogRequest> fileRequests;
    std::vector<CustomColours> colourRequests;
    std::vector<base::FontDescription> fontRequests;   // the font each chooser started from
    std::vector<StartedProgram> startedPrograms;
    std::vector<std::string> helpOpened;
    std::vector<bool> cursorChanges;
    std::vector<ShownProgress> progress;
    // The user presses Cancel once Cancellable work has come this far.
    std::int64_t cancelProgressAt = -1;
    std::string ownPath = "/opt/marquill/marquill";
    // Installed while the platform lives.
    HeadlessBackground background;
    HeadlessFileWatch fileWatch;

    int messageBox(std::string_view text, std::string_view caption, int style) override;
    int runDialog(const DialogTemplate& dialog, DialogProc& procedure) override;
    DialogHost* openModelessDialog(const DialogTemplate& dialog, DialogProc& procedure) override;
    // The modeless dialog that is open now, if any.
    HeadlessDialog* openDialog() const;
    FileDialogResult chooseFile(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial, CustomColours& custom) override;
    std::optional<base::FontDescription> chooseFont(const base::FontDescription& initial) override;
    bool fontInstalled(std::string_view face) override;
    std::unique_ptr<Printer> choosePrinter(PrintRequest& request) override;
    void dispatchPendingMessages() override;
    std::time_t now() override { return clock; }
    std::tm localTime(std::time_t time) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) override;
    std::string programPath() override { return ownPath; }
    bool openHelp(const std::string& helpFile) override;
    void setWaitCursor(bool waiting) override { cursorChanges.push_back(waiting); }
    std::unique_ptr<Progress> startProgress(std::string_view label, std::int64_t total, ProgressStyle style) override;
    bool applyDialogStyle() override { return dialogStyleAvailable; }
};

}   // namespace platform::headless
