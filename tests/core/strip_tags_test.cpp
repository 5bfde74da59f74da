// The tag-stripping rule shared by Remove HTML and Save As "Without HTML".
#include <gtest/gtest.h>

#include <string>

#include "base/strip_tags.h"

using namespace std::string_literals;

// Checks base::StripTags first against a table of short texts with one edge case per row, then
// against a plain loop on generated texts. The loop is written so simply that it can serve as the
// rule itself, and both must give the same bytes.
TEST(StripTags, DropsEachStretchFromLessThanToTheNextGreaterThan) {
    struct Case {
        const char* rule;
        std::string text, stripped;
    };
    const Case cases[] = {
        {"a tag pair goes, its text stays", "<B>bold</B> text", "bold text"},
        {"a '>' outside a tag stays", "a > b", "a > b"},
        {"an unclosed '<' drops the rest", "x <unclosed", "x "},
        {"a comment ends at its first '>'", "<!-- a > b -->", " b -->"},
        {"line ends and entities stay", "line\r\n<I>end</I>\r\n&lt;&amp;", "line\r\nend\r\n&lt;&amp;"},
        {"only tags leave nothing", "<B></B><BR>", ""},
        {"an empty text stays empty", "", ""},
        {"a '<' inside a tag changes nothing", "<<a>b>", "b>"},
        {"an empty tag goes", "a<>b", "ab"},
        {"every other byte is copied as it is", "\xe9<\xc3\xa9>\0x\t\r"s, "\xe9\0x\t\r"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(base::StripTags(c.text), c.stripped);
    }
}

// Random texts of every length and tag density give the bytes of the rule stated a character at
// a time.
TEST(StripTags, LongTextsGiveTheBytesOfThePlainRule) {
    // The order of the three tests drops both brackets: '<' switches copying off before the copy,
    // '>' switches it on after. A '>' outside a tag finds copying already on and is kept.
    const auto plainRule = [](std::string_view text) {
        std::string kept;
        bool outside = true;
        for (char c : text) {
            if (c == '<') outside = false;
            if (outside) kept += c;
            if (c == '>') outside = true;
        }
        return kept;
    };
    // The seed is fixed and unsigned arithmetic wraps, so every run tests the same texts.
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const std::string alphabet = "<>ab\r\n\xe9"s + '\0';
    for (int round = 0; round < 400; ++round) {
        std::string text(next() % 700, ' ');
        const unsigned tagDensity = 1 + next() % 7;
        // A density of 1 gives nothing but '<'; a density of 4 draws from '<', '>', 'a' and 'b'.
        for (char& c : text) c = alphabet[next() % tagDensity % alphabet.size()];
        for (std::size_t offset : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
            // substr throws for a start past the end; a start equal to the length gives an empty
            // piece.
            if (offset > text.size()) continue;
            const std::string_view piece = std::string_view(text).substr(offset);
            ASSERT_EQ(base::StripTags(piece), plainRule(piece)) << "round " << round << " offset " << offset;
        }
    }
}
