// The recovery copy's reader, which reads whatever is in the recovery folder: any bytes either
// fail to parse or give a copy that encodes to a record reading back as the same copy.
#include <cstdlib>

#include "document/recovery_copy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<document::RecoveryCopy> copy = document::ParseRecoveryCopy(bytes);
    if (!copy) return 0;
    if (!copy->path.empty() && copy->path.front() != '/') std::abort();
    if (document::ParseRecoveryCopy(document::EncodeRecoveryCopy(*copy)) != copy) std::abort();
    return 0;
}
