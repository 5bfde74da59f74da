// The command-line Save As: converts a page file without opening a window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace document {

// Arguments FORM INPUT OUTPUT, FORM one of html, text, unix, c, perl, js. Reads INPUT as Open
// does, converts it as Save As does and writes OUTPUT. Returns the exit code: 0 when written,
// 1 when INPUT could not be read or OUTPUT not written, 2 for wrong arguments; the reason goes to err.
int RunSaveAsCommand(const std::vector<std::string>& arguments, std::ostream& err);

}   // namespace document
