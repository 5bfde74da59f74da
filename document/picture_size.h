// The width and height a picture file's header gives, for the image dialog's Browse.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace document {

struct PictureSize {
    int width = 0, height = 0;
    bool operator==(const PictureSize&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PictureSize& size);

// GIF, PNG, JPEG, WebP and BMP from their headers; SVG from its root's width and height when they
// are plain numbers or px. Only a regular file is opened and only a bounded part of it is read,
// so a folder, a pipe, a huge or a truncated file gives nothing instead of blocking or failing.
// Sizes outside 1..65535, which the dialog fields cannot hold, give nothing too.
[[nodiscard]] std::optional<PictureSize> ReadPictureSize(const std::string& path);

}   // namespace document
