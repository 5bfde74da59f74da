// The browsers installed on this machine, offered to a user who has added none yet.
#pragma once

#include <string>
#include <vector>

namespace settings {

// Full paths: the desktop's default browser (from its desktop file), then the Firefox and the
// Chromium families as found on PATH; each program once, whatever links lead to it.
[[nodiscard]] std::vector<std::string> InstalledBrowsers();

}   // namespace settings
