// The installed background service.
#include "platform/background.h"

#include <cassert>

namespace platform {
namespace {
Background* installed = nullptr;
}   // namespace

Background& background() {
    assert(installed && "no background service installed");
    return *installed;
}

void installBackground(Background* service) { installed = service; }

}   // namespace platform
