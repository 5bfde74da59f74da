// The available memory, from the kernel's own estimate in /proc/meminfo.
#include "base/memory.h"

#include <fstream>
#include <string>

namespace base {

std::optional<std::int64_t> AvailableMemory() {
    std::ifstream info("/proc/meminfo");
    std::string key;
    std::int64_t kilobytes = 0;
    std::int64_t available = 0;
    int found = 0;
    while (info >> key >> kilobytes) {
        if (key == "MemAvailable:" || key == "SwapFree:") {
            available += kilobytes * 1024;
            ++found;
        }
        info.ignore(64, '\n');
    }
    if (found == 0) return std::nullopt;
    return available;
}

}   // namespace base
