// The page's file as the editor last read or wrote it.
#include "document/page_on_disk.h"

#include <functional>

#include "base/file_read.h"

namespace document {

// std::hash promises equal results only within one run of the program, so the value is not one to
// store.
std::size_t BytesHash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

base::PageOnDisk DiskStateOf(const std::string& path, std::string_view bytes) {
    base::PageOnDisk state;
    state.path = path;
    state.present = true;
    state.hashed = true;
    state.size = static_cast<std::int64_t>(bytes.size());
    state.hash = BytesHash(bytes);
    state.look = base::GlanceAt(path).look;
    return state;
}

void NoteDiskBytes(const std::string& path, std::string_view bytes) {
    base::PageOnDisk& known = base::app().pageOnDisk;
    // The assignment below replaces the whole record, so the count is taken out first and put back
    // one higher.
    const std::uint64_t notes = known.notes + 1;
    known = DiskStateOf(path, bytes);
    known.notes = notes;
}

void NoteDiskFile(const std::string& path) {
    std::string bytes;
    // When the read fails the record stays as it was.
    if (base::ReadRegularFile(path, bytes) == base::ReadOutcome::Read) NoteDiskBytes(path, bytes);
}

}   // namespace document
