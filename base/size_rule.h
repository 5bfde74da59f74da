// The one rule for how large a page may be, asked by every reader at the moment it reads, so that
// the LargePages option takes effect at once: off, the classic limits and their messages; on,
// only what the editor can address.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Offsets into the text are int: no page can hold more bytes than this.
inline constexpr std::int64_t LARGEST_PAGE = 0x7FFFFFFF;

struct SizeRule {
    bool classic;                  // the classic limits, with the size and out-of-space messages
    std::int64_t readBelow;        // a file is read only when shorter than this
    std::int64_t documentAtMost;   // an insertion is taken when the document then holds at most this
    int editLimit;                 // the edit control's own limit, held on every insertion
    int selectAllEnd;              // Select All selects from 0 to here, or to the end of a shorter text
};

// From the LargePages option as it is now.
SizeRule sizeRule();

// The texts of a file too large for the largest page, and of one that does not fit in the memory
// there is, each naming the file (its last component) and its size.
std::string FileTooLargeText(std::string_view path, std::int64_t size);
std::string FileOutOfMemoryText(std::string_view path, std::int64_t size);
// A file that could not be read or inserted for its size: the classic size message while the
// classic limits hold, else FileTooLargeText.
void ShowFileTooLarge(std::string_view path, std::int64_t size);
void ShowFileOutOfMemory(std::string_view path, std::int64_t size);

}   // namespace base
