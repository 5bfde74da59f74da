// The installed file watch.
#include "platform/file_watch.h"

#include <cassert>

namespace platform {
namespace {
FileWatch* installed = nullptr;
}   // namespace

FileWatch& fileWatch() {
    assert(installed && "no file watch installed");
    return *installed;
}

void installFileWatch(FileWatch* service) { installed = service; }

}   // namespace platform
