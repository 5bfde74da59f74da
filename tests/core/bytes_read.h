// What this process has read so far, to tell whether a step read a file it need not have read.
#pragma once

#include <fstream>
#include <string>

namespace testing_support {

// Bytes this process has read through read calls, as /proc tells; -1 where it does not.
inline long long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return -1;
}

}   // namespace testing_support
