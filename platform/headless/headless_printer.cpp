// The recording printer. Like a printer driver, it asks the abort procedure at every page end.
#include "platform/headless/headless_printer.h"

namespace platform::headless {

// Collects text into the current page, which newFrame moves into the job. startDoc must come
// first, and after a refused page or an abort the job accepts nothing more.
int HeadlessPrinter::startDoc(std::string_view name) {
    if (answer_.refuseStart) return SP_ERROR;
    job_.name = name;
    started_ = true;
    return 1;
}

void HeadlessPrinter::textOut(int x, int y, std::string_view text, TextEncoding) {
    if (started_ && !gone_) page_.push_back({x, y, std::string(text)});
}

int HeadlessPrinter::newFrame() {
    if (!started_ || gone_) return SP_ERROR;
    // With refusePage at 2, the call fails once one page is stored; 0 never matches.
    if (answer_.refusePage == static_cast<int>(job_.pages.size()) + 1) {
        gone_ = true;
        return SP_ERROR;
    }
    job_.pages.push_back(std::move(page_));
    page_.clear();
    // The page is already recorded when the abort procedure is asked, so an aborted job still
    // includes it.
    if (abortProc_ && !abortProc_()) {
        job_.aborted = true;
        gone_ = true;
        return SP_APPABORT;
    }
    return 1;
}

int HeadlessPrinter::endDoc() {
    if (!started_ || gone_ || answer_.refuseEnd) return SP_ERROR;
    job_.ended = true;
    return 1;
}

}   // namespace platform::headless
