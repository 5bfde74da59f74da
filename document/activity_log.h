// The activity log: one line for each document opened or saved, when the options ask for it.
#pragma once

#include <string_view>

namespace document {

void LogActivity(std::string_view path, std::string_view action);
// Appends in DOS text mode (every LF written as CR LF); a log that cannot be opened is skipped.
void AppendToLog(std::string_view text);

}   // namespace document
