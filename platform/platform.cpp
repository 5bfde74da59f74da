// The installed platform.
#include "platform/platform.h"

#include <cassert>

namespace platform {
namespace {
// Holds the one platform pointer, without owning it; installPlatform must run before ui() is
// called.
Platform* installed = nullptr;
}   // namespace

Platform& ui() {
    assert(installed && "no platform installed");
    return *installed;
}

void installPlatform(Platform* platform) {
    installed = platform;
    base::installMessageBoxService(platform);
}

}   // namespace platform
