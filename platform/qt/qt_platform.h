// The platform services on Qt: message boxes, dialogs from templates, the file and colour
// choosers, the print dialog, the clock, program start, help and the dialogs' style.
#pragma once

#include <QPointer>

#include "platform/platform.h"
#include "platform/qt/qt_background.h"
#include "platform/qt/qt_file_watch.h"

namespace platform::qt {

class HelpWindow;

class QtPlatform final : public platform::Platform {
public:
    int messageBox(std::string_view text, std::string_view caption, int style) override;
    int runDialog(const DialogTemplate& dialog, DialogProc& procedure) override;
    DialogHost* openModelessDialog(const DialogTemplate& dialog, DialogProc& procedure) override;
    FileDialogResult chooseFile(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial, CustomColours& custom) override;
    std::optional<base::FontDescription> chooseFont(const base::FontDescription& initial) override;
    bool fontInstalled(std::string_view face) override;
    std::unique_ptr<Printer> choosePrinter(PrintRequest& request) override;
    void dispatchPendingMessages() override;
    std::time_t now() override;
    std::tm localTime(std::time_t time) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) override;
    std::string programPath() override;
    bool openHelp(const std::string& helpFile) override;
    void setWaitCursor(bool waiting) override;
    std::unique_ptr<Progress> startProgress(std::string_view label, std::int64_t total, ProgressStyle style) override;
    bool applyDialogStyle() override;
    // Installed while the platform lives.
    QtBackground& background() { return background_; }

private:
    QPointer<HelpWindow> helpWindow_;
    QtBackground background_;
    QtFileWatch fileWatch_;
};

}   // namespace platform::qt
