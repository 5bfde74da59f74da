// Which process wrote a file, told apart from a later process that got the same id (after a
// restart of the machine, say): its id and the moment it started.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace base {

struct ProcessStamp {
    pid_t pid = 0;
    std::uint64_t started = 0;   // clock ticks after the system's start; 0 where that is unknown
    bool operator==(const ProcessStamp&) const = default;
};

ProcessStamp OwnProcess();
// True while that very process runs.
bool IsRunning(const ProcessStamp& process);

}   // namespace base
