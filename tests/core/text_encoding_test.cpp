// Windows-1252 to UTF-8 and back, and UTF-8 character boundaries.
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "base/windows1252.h"

using base::Unmappable;

// Checks the conversions between Windows-1252 and UTF-8 in both directions, and the step back from
// any offset to the start of its character. The round trip covers all 256 byte values, including
// the five that Windows-1252 leaves undefined, which must still become valid UTF-8 and return. The
// table covers what a round trip from bytes cannot reach.
TEST(Windows1252, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = base::utf8FromWindows1252(all);
    EXPECT_TRUE(base::isValidUtf8(utf8));
    EXPECT_EQ(base::windows1252FromUtf8(utf8, Unmappable::QuestionMark), all);
}

TEST(Windows1252, CharactersBetweenTheEncodings) {
    struct Case {
        const char* rule;
        std::string utf8;
        Unmappable unmappable;
        std::string bytes;
    };
    // A reference holds the decimal code point: U+2192 gives 8594 and U+1F600 gives 128512, one
    // reference for the whole character. The lone 0xE9 begins a three-byte sequence that 'y'
    // cannot continue, so it is passed on as a byte.
    const Case cases[] = {
        {"Latin-1 letters", "résumé", Unmappable::QuestionMark, "r\xE9sum\xE9"},
        {"the 0x80 row", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ", Unmappable::QuestionMark,
         "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E"
         "\x9F"},
        {"what it cannot hold, as a question mark", "a→b", Unmappable::QuestionMark, "a?b"},
        {"or as a character reference", "a→b😀", Unmappable::CharacterReference, "a&#8594;b&#128512;"},
        {"ill-formed bytes go through", "x\xE9y", Unmappable::CharacterReference, "x\xE9y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(base::windows1252FromUtf8(c.utf8, c.unmappable), c.bytes);
    }
    EXPECT_EQ(base::utf8FromWindows1252("\x80\x93x\x94"), "€“x”");
}

TEST(Utf8, CharacterStartMovesBackToTheFirstByte) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";   // a é 😀 z
    // Offsets 3 to 6 lie in the four-byte character and go back to 3. Offset 8 is the end of the
    // text, which is allowed and stays.
    const int expected[] = {0, 1, 1, 3, 3, 3, 3, 7, 8};
    for (int offset = 0; offset <= static_cast<int>(text.size()); ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(base::characterStart(text, offset), expected[offset]);
    }
}
