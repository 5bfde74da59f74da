// Process stamps from /proc/PID/stat, whose 22nd field is the start time.
#include "base/process_stamp.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace base {
namespace {

// std::nullopt when the process has no entry, 0 when the entry cannot be read as expected.
std::optional<std::uint64_t> startOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return std::nullopt;
    const std::string line((std::istreambuf_iterator<char>(stat)), {});
    // The command name (field 2) is in parentheses and may hold anything, ')' and blanks too.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number)
        if (number == 22) {
            std::uint64_t started = 0;
            const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), started);
            return error == std::errc() && end == field.data() + field.size() ? started : 0;
        }
    return 0;
}

}   // namespace

// Asked afresh each time: a forked child is another process.
ProcessStamp OwnProcess() { return {::getpid(), startOf(::getpid()).value_or(0)}; }

bool IsRunning(const ProcessStamp& process) {
    if (process.pid <= 0) return false;
    if (const std::optional<std::uint64_t> started = startOf(process.pid))
        return process.started == 0 || *started == 0 || *started == process.started;
    // No entry: gone, unless there is no /proc to ask.
    if (startOf(::getpid())) return false;
    return ::kill(process.pid, 0) == 0 || errno == EPERM;
}

}   // namespace base
