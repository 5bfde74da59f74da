// Writing the activity log, opened and closed for every record.
#include "document/activity_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/app_state.h"
#include "base/descriptor.h"
#include "document/date_text.h"

namespace document {

void LogActivity(std::string_view path, std::string_view action) {
    if (!base::app().options.LogFileBool) return;
    AppendToLog(std::string(path) + " , " + std::string(action) + " , " + CurrentDateText() + "\n");
}

// Only a regular file (or a missing one, which is created) takes records: a FIFO or a device
// named as the log would block the save or open it records.
void AppendToLog(std::string_view text) {
    const std::string& logPath = base::app().options.LogFileString;
    struct stat status {};
    if (logPath.empty() || (::stat(logPath.c_str(), &status) == 0 && !S_ISREG(status.st_mode))) return;
    const base::Descriptor log(
        ::open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!log.valid() || ::fstat(log.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    std::string dos;
    dos.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '\n') dos += '\r';
        dos += c;
    }
    for (std::string_view rest = dos; !rest.empty();) {
        const ssize_t put = ::write(log.get(), rest.data(), rest.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
}

}   // namespace document
