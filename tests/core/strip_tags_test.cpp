// The tag-stripping rule shared by Remove HTML and Save As "Without HTML".
#include <gtest/gtest.h>

#include <string>

#include "markup/strip_tags.h"

using namespace std::string_literals;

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
        EXPECT_EQ(markup::StripTags(c.text), c.stripped);
    }
}
