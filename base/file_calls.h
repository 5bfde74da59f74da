// The small POSIX steps that the safe writer and the safety copies share.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace base {

std::string folderOf(const std::string& path);   // "." for a bare name
std::string inFolder(const std::string& folder, std::string_view name);

// prefix, the process id, '-', twelve random letters: the process id tells a later save whether
// the file's writer is still running.
std::string uniqueName(std::string_view prefix);
// True for a name made by uniqueName with the prefix whose process no longer runs.
bool writerIsGone(std::string_view name, std::string_view prefix);

// A whole write at an offset, going on after a signal; errno tells why it failed.
// Told how many bytes are written so far, at each step of a long write; false stops the write.
using WriteSteps = std::function<bool(std::size_t written)>;

// With steps, the bytes go in pieces of a few megabytes, the steps told after each; a write the
// steps stop fails with ECANCELED.
[[nodiscard]] bool writeAllAt(int fd, std::string_view bytes, off_t offset, const WriteSteps& steps = {});
// The file's bytes become exactly these, flushed to the disk.
[[nodiscard]] bool putBytes(int fd, std::string_view bytes);

// Makes a finished rename, link or unlink durable; a folder that cannot be flushed does not undo it.
void syncFolder(const std::string& folder);

}   // namespace base
