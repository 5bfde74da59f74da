// How much memory the system can still give the editor.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// The bytes of memory available without swapping out what runs, plus the free swap, as the
// system reports them; none when it does not.
std::optional<std::int64_t> AvailableMemory();

}   // namespace base
