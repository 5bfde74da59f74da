// The table of contents built from the name anchors.
#include "markup/table_of_contents.h"

#include "base/ascii_case.h"
#include "base/message_box.h"
#include "base/strip_tags.h"
#include "markup/name_anchors.h"
#include "platform/platform.h"

namespace markup {
namespace {

constexpr auto npos = std::string_view::npos;

// The heading that holds an offset, for offsets asked in ascending order: the last heading tag
// that opens before the offset, when the offset lies in its text (after the tag's '>', up to its
// closing tag, both before the next heading tag opens).
class HeadingAround {
public:
    explicit HeadingAround(std::string_view text) : text_(text), next_(openingFrom(0)) {}

    std::string_view holding(std::size_t offset) {
        for (; next_ < offset; next_ = openingFrom(next_ + 1)) last_ = next_;
        if (last_ == npos) return {};
        if (textOf_ != last_) {
            textOf_ = last_;
            heading_ = headingText();
        }
        const auto start = static_cast<std::size_t>(heading_.data() - text_.data());
        return offset >= start && offset < start + heading_.size() ? heading_ : std::string_view{};
    }

private:
    std::size_t openingFrom(std::size_t from) const {
        for (std::size_t at = text_.find('<', from); at != npos; at = text_.find('<', at + 1))
            if (HeadingOpeningAt(text_, at)) return at;
        return npos;
    }

    std::string_view headingText() const {
        const std::string_view before = text_.substr(0, next_);   // the whole text when no heading follows
        const std::size_t tagEnd = before.find('>', last_ + 2);
        if (tagEnd == npos) return {};
        const std::string closing = "</H" + std::to_string(HeadingOpeningAt(text_, last_)) + ">";
        const std::size_t close = base::FindIgnoringCase(before, closing, tagEnd + 1);
        return close == npos ? std::string_view{} : before.substr(tagEnd + 1, close - tagEnd - 1);
    }

    std::string_view text_;
    std::size_t next_;            // the first heading tag after the last offset asked, or npos
    std::size_t last_ = npos;     // the last one before it
    std::size_t textOf_ = npos;   // the heading whose text heading_ holds
    std::string_view heading_;
};

// The text without tags and without the blanks at either end.
std::string shown(std::string_view markup) {
    const std::string plain = base::StripTags(markup);
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = plain.find_first_not_of(BLANKS);
    return first == npos ? std::string() : plain.substr(first, plain.find_last_not_of(BLANKS) + 1 - first);
}

// The anchor's text; when that shows nothing, the text of the heading that holds the anchor; when
// that shows nothing either, the anchor's name. Never a tag.
std::string entryText(const NameAnchor& anchor, HeadingAround& headings) {
    std::string text = shown(anchor.text);
    if (text.empty()) text = shown(headings.holding(anchor.at));
    if (text.empty()) text = shown(anchor.name);
    return text;
}

}   // namespace

std::string TableOfContents(std::string_view text, TextEncoding encoding) {
    const std::string opening = "<" + ApplyTagCase("A HREF", encoding) + "=\"#";
    HeadingAround headings(text);
    std::string entries;
    for (const NameAnchor& anchor : FindNameAnchors(text))
        entries.append(opening)
            .append(anchor.name)
            .append("\">")
            .append(entryText(anchor, headings))
            .append("</A>\r\n");
    return entries;
}

Outcome InsertTableOfContents(platform::EditControl& edit) {
    platform::WaitCursor waiting;
    if (edit.length() == 0) {
        base::MessageBox("There is no text", "Error in HTML Definition", base::MB_OK);
        return Outcome::Warned;
    }
    const std::string entries = TableOfContents(DocumentText(edit), EncodingOf(edit));
    return entries.empty() ? Outcome::Done : InsertPlain(edit, entries);
}

}   // namespace markup
