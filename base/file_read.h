// Reading files whole without ever blocking on a FIFO or touching a device.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace base {

enum class ReadOutcome { Read, Missing, NotRegular, Failed };

// Reads a regular file to its end, or to its first `limit` bytes when it is longer; the size the
// system reports is not trusted (files under /proc report 0). Anything that is not a regular
// file once its links are followed is refused before it is opened for reading.
[[nodiscard]] ReadOutcome ReadRegularFile(const std::string& path, std::string& bytes,
                                          std::size_t limit = std::numeric_limits<std::size_t>::max());

}   // namespace base
