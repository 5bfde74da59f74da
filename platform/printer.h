// A printer chosen in the print dialog, as the printing code drives it: the page's metrics in the
// printer's default font, then start, lines of text, page ends and the end of the job.
// Implemented by platform/qt/qt_printer.cpp and platform/headless/headless_printer.cpp.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// What the print dialog starts with and, after OK, what the user chose.
struct PrintRequest {
    int copies = 1;
    bool collate = true;
};

// In pixels of the printer.
struct PrinterMetrics {
    int characterHeight = 0;
    int externalLeading = 0;
    int averageCharacterWidth = 0;
    int printableWidth = 0;
    int printableHeight = 0;
};

enum class TextEncoding { Windows1252, Utf8 };

// Results above 0 are success, as the printer escapes report it.
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;

class Printer {
public:
    virtual ~Printer() = default;

    virtual PrinterMetrics metrics() const = 0;
    // Called while a page spools; false aborts the job, and the page end then reports SP_APPABORT.
    virtual void setAbortProc(std::function<bool()> proc) = 0;
    // Starts the job under the name; > 0 when started.
    [[nodiscard]] virtual int startDoc(std::string_view name) = 0;
    // The text with its top-left corner at x, y; tabs are drawn as the font draws them.
    virtual void textOut(int x, int y, std::string_view text, TextEncoding encoding) = 0;
    // Ends the page; below 0 when the job failed or was aborted (the job is then gone).
    [[nodiscard]] virtual int newFrame() = 0;
    // Ends the job; > 0 when it was written whole.
    [[nodiscard]] virtual int endDoc() = 0;
};

}   // namespace platform
