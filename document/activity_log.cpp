// Writing the activity log, opened and closed for every record.
#include "document/activity_log.h"

#include <cstdio>
#include <string>

#include "base/app_state.h"
#include "document/date_text.h"

namespace document {

int LogActivity(std::string_view path, std::string_view action) {
    if (!base::app().options.LogFileBool) return 1;
    AppendToLog(std::string(path) + " , " + std::string(action) + " , " + CurrentDateText() + "\n");
    return 1;
}

void AppendToLog(std::string_view text) {
    const std::string& logPath = base::app().options.LogFileString;
    if (logPath.empty()) return;
    std::FILE* log = std::fopen(logPath.c_str(), "ab");
    if (!log) return;
    std::string dos;
    dos.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '\n') dos += '\r';
        dos += c;
    }
    std::fwrite(dos.data(), 1, dos.size(), log);
    std::fclose(log);
}

}   // namespace document
