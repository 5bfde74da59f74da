// The services of the platform that the core calls: message boxes, dialogs, common dialogs,
// printers, the clock, the cursor, program start and help.
// Implemented by platform/headless/headless_platform.cpp and platform/qt/qt_platform.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/editor_font.h"
#include "base/message_box.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/printer.h"
#include "platform/progress.h"

namespace platform {

using CustomColours = std::array<std::uint32_t, 16>;   // 0xRRGGBB each

class Platform : public base::MessageBoxService {
public:
    // Runs a modal dialog built from the template; returns the value given to DialogHost::end.
    virtual int runDialog(const DialogTemplate& dialog, DialogProc& procedure) = 0;
    // Opens a modeless dialog built from the template beside the active window and returns at
    // once. The host lives until the procedure calls DialogHost::end, and must not be used after.
    virtual DialogHost* openModelessDialog(const DialogTemplate& dialog, DialogProc& procedure) = 0;
    virtual FileDialogResult chooseFile(const FileDialogRequest& request) = 0;
    // The colour chooser; custom colours are read and updated. 0xRRGGBB on OK.
    virtual std::optional<std::uint32_t> chooseColour(std::uint32_t initial, CustomColours& custom) = 0;
    // The font chooser, starting from the font: face, style, size and the effects; the chosen
    // font on OK, in the settings file's form (a 0 width unless the face is stretched).
    virtual std::optional<base::FontDescription> chooseFont(const base::FontDescription& initial) = 0;
    // True when a font family of that name (in any letter case) is installed.
    virtual bool fontInstalled(std::string_view face) = 0;
    // The print dialog, starting from the request, which comes back as the user set it; nothing
    // when the user cancels it.
    virtual std::unique_ptr<Printer> choosePrinter(PrintRequest& request) = 0;
    // Handles the events waiting in the queue, as a nested loop does while a print job runs.
    virtual void dispatchPendingMessages() = 0;

    virtual std::time_t now() = 0;
    virtual std::tm localTime(std::time_t time) = 0;

    // Starts a program with the arguments in the folder (empty: the current one), detached and
    // never through a shell; false when it could not start.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) = 0;
    virtual std::string programPath() = 0;   // this program's own path
    virtual bool openHelp(const std::string& helpFile) = 0;

    virtual void setWaitCursor(bool waiting) = 0;
    // Shows how far long work has come, out of total, while the returned object lives.
    virtual std::unique_ptr<Progress> startProgress(std::string_view label, std::int64_t total,
                                                    ProgressStyle style) = 0;
    // Applies the dialogs' style; false when it cannot.
    virtual bool applyDialogStyle() = 0;
};

// The one platform of this run, installed by main or by a test; it also shows the base layer's
// message boxes.
Platform& ui();
void installPlatform(Platform* platform);

// The wait cursor while it lives, the previous cursor after.
class WaitCursor {
public:
    WaitCursor() { ui().setWaitCursor(true); }
    ~WaitCursor() { ui().setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}   // namespace platform
