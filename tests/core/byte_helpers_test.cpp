// The word-at-a-time byte helpers that the scans and writers share.
#include <gtest/gtest.h>

#include <string>

#include "base/byte_copy.h"
#include "base/byte_scan.h"

// Every length each copy path takes, and the bytes on either side left as they were.
TEST(ByteHelpers, PutBytesCopiesEveryLengthExactly) {
    std::string source;
    for (int i = 0; i < 48; ++i) source += static_cast<char>('A' + i % 26);
    for (std::size_t n = 0; n <= source.size(); ++n) {
        std::string target(source.size() + 2, '.');
        char* end = base::putBytes(target.data() + 1, std::string_view(source).substr(0, n));
        EXPECT_EQ(end, target.data() + 1 + n) << n;
        EXPECT_EQ(target, "." + source.substr(0, n) + std::string(source.size() - n + 1, '.')) << n;
    }
}

TEST(ByteHelpers, ByteMatchesMarksEveryMatchingByte) {
    EXPECT_EQ(base::byteMatches(0x3C00'3C3D'0000'003CULL, '<'), 0x8000'8000'0000'0080ULL);
}
