// Reading files whole without ever blocking on a FIFO or touching a device.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

namespace base {

enum class ReadOutcome { Read, Missing, NotRegular, Failed, TooLarge, OutOfMemory };

// Reads a regular file to its end when it is shorter than `limit` bytes: TooLarge, with nothing
// read, when the system reports `limit` bytes or more, or when reading reaches them. The size
// the system reports is taken as the buffer's first size but not trusted (files under /proc
// report 0; a file can grow while it is read). OutOfMemory when the bytes do not fit in memory.
// Anything that is not a regular file once its links are followed is refused before it is
// opened for reading.
// Steps, when given, are told how many bytes are read so far, after each piece of a few megabytes.
[[nodiscard]] ReadOutcome ReadRegularFile(const std::string& path, std::string& bytes,
                                          std::size_t limit = std::numeric_limits<std::size_t>::max(),
                                          const std::function<void(std::size_t)>& steps = {});

// Reads an open file whole from its first byte, whatever the descriptor's offset (which stays as
// it was), the size the system reports taken as the buffer's first size: Read, or Failed with
// errno telling why (ENOMEM when the bytes do not fit in memory).
[[nodiscard]] ReadOutcome ReadOpenFile(int fd, std::string& bytes);

}   // namespace base
