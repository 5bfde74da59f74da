// The old bytes of a page that is written in place, kept until its new bytes are whole, and the
// repair of pages whose in-place write a kill or a crash cut short. A page is written in place only
// while its saver holds an exclusive lock on it (flock), and its safety copy exists only during
// that time, unless the saver was killed or could not undo a failed write: so a copy whose page
// can be locked tells of a cut write, and a copy whose page is locked belongs to a save in progress.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace base {

inline constexpr std::string_view SAFETY_COPY_PREFIX = ".marquill-copy-";

// A page open for writing in place, locked by this process.
struct LockedPage {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
};

class SafetyCopy {
public:
    // Writes the copy, its page's name, identity, and the sizes and hashes of the old and the new
    // bytes, and flushes it: in the page's folder, else in the recovery folder.
    SafetyCopy(const std::string& page, const LockedPage& locked, std::string_view oldBytes, std::string_view newBytes);
    bool made() const { return !path_.empty(); }
    int error() const { return error_; }   // why it was not made
    void remove();

private:
    std::string path_;
    int error_ = 0;
};

// Repairs what the safety copies in the folder tell of: a page that holds neither its old nor its
// new bytes gets its old bytes back, then the copy goes. A copy of a save still running is left
// alone; `held` is a page this process already holds locked, repaired without waiting for its lock.
void RepairFromSafetyCopy(const std::string& folder, std::string_view name, const LockedPage* held);

}   // namespace base
