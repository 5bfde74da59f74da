// The image command and the record the image dialog remembers each image by.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "markup/selection.h"

namespace markup {

// "source,height,width,alternative text": height before width, and the alternative text, the
// last field, may hold commas.
struct ImageRecord {
    std::string source;
    int height = 0, width = 0;
    std::string alternative;
    bool operator==(const ImageRecord&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ImageRecord& record);

[[nodiscard]] std::string FormatImageRecord(const ImageRecord& record);
// Nothing for a value of fewer than 3 characters or without three commas.
[[nodiscard]] std::optional<ImageRecord> ParseImageRecord(std::string_view value);

// Command 50: the image tag from the dialog's record replaces the selection.
Outcome InsertImage(platform::EditControl& edit);

}   // namespace markup
