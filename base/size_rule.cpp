// The size rule of pages and the messages of a file too large to read.
#include "base/size_rule.h"

#include <string>

#include "base/app_state.h"
#include "base/message_box.h"
#include "base/message_boxes.h"
#include "base/paths.h"

namespace base {
namespace {

// Holds two fixed sets of page limits and words the messages for files that exceed them or the
// memory there is. No choice of set is stored: sizeRule picks one from the option at each call,
// and ShowFileTooLarge asks it again to decide between the classic message and the text that names
// the file.
constexpr SizeRule CLASSIC{true, 32000, 32000, 64000, 0x7FFF};
// The first limit is exclusive, hence the + 1, which fits because the sum is 64 bits wide: a file
// of exactly LARGEST_PAGE bytes is still read.
constexpr SizeRule LARGE{false, LARGEST_PAGE + 1, LARGEST_PAGE, static_cast<int>(LARGEST_PAGE),
                         static_cast<int>(LARGEST_PAGE)};

// "12 345 678 bytes": grouped in threes, as the status bar and the messages write sizes.
std::string bytesText(std::int64_t size) {
    std::string digits = std::to_string(size);
    // Goes from the right, so a blank put in does not move the places still to come: 12345678 is
    // split at 5, then at 2. The signed index ends the loop at once for short numbers.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits + (size == 1 ? " byte" : " bytes");
}

std::string nameOf(std::string_view path) { return std::string(path.substr(NameStart(path))); }

}   // namespace

SizeRule sizeRule() { return app().options.LargePages ? LARGE : CLASSIC; }

std::string FileTooLargeText(std::string_view path, std::int64_t size) {
    return "The file " + nameOf(path) + " (" + bytesText(size) +
           ") is too large to open. The editor holds pages of up to " + bytesText(LARGEST_PAGE) + ".";
}

std::string FileOutOfMemoryText(std::string_view path, std::int64_t size) {
    return "There is not enough memory to open the file " + nameOf(path) + " (" + bytesText(size) + ").";
}

void ShowFileTooLarge(std::string_view path, std::int64_t size) {
    if (sizeRule().classic)
        ShowSizeLimitMessage();
    else
        MessageBox(FileTooLargeText(path, size), PRODUCT_NAME, MB_ICONSTOP | MB_OK);
}

void ShowFileOutOfMemory(std::string_view path, std::int64_t size) {
    MessageBox(FileOutOfMemoryText(path, size), PRODUCT_NAME, MB_ICONSTOP | MB_OK);
}

}   // namespace base
