// The printer on Qt: the print dialog, and a QPrinter driven page by page in the system's
// fixed-width font, to a printer or into a PDF file.
#pragma once

#include <memory>

#include "platform/printer.h"

class QWidget;

namespace platform::qt {

// Nothing when the user cancels. The copies come back in the request; the printer itself is set
// to one copy, since the program makes every copy.
std::unique_ptr<Printer> runPrintDialog(PrintRequest& request, QWidget* owner);

}   // namespace platform::qt
