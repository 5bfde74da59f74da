// Noting what the page's file holds each time the editor reads or writes it: the bytes' size and
// hash and the file's look, kept in AppState::pageOnDisk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/app_state.h"

namespace document {

std::size_t BytesHash(std::string_view bytes);
// The file's state with these bytes in it, as it stands at the path now.
base::PageOnDisk DiskStateOf(const std::string& path, std::string_view bytes);
// The editor has just read these bytes from the file, or written them to it.
void NoteDiskBytes(const std::string& path, std::string_view bytes);
// The same for a file the editor has written from bytes it no longer holds: they are read back.
void NoteDiskFile(const std::string& path);

}   // namespace document
