// Image records and the image tag built from one.
#include "markup/image.h"

#include "base/decimal.h"
#include "markup/attribute_value.h"
#include "markup/prompts.h"
#include "markup/tag_case.h"

namespace markup {

// Turns image records into comma-separated text and back, and builds an image tag from one.
// InsertImage passes the dialog's answer through ParseImageRecord, converts the two text fields to
// the document's encoding and replaces the selection with the finished tag. FormatImageRecord and
// ParseImageRecord share one field order, so a change to either needs the same change in the
// other.
std::ostream& operator<<(std::ostream& out, const ImageRecord& record) { return out << FormatImageRecord(record); }

std::string FormatImageRecord(const ImageRecord& record) {
    return record.source + "," + std::to_string(record.height) + "," + std::to_string(record.width) + "," +
           record.alternative;
}

std::optional<ImageRecord> ParseImageRecord(std::string_view value) {
    if (value.size() < 3) return std::nullopt;
    const std::size_t first = value.find(',');
    // A search runs only when the one before it found its comma, since npos + 1 would wrap to 0
    // and start over. In "a.gif,20,30,x, y" the commas are at 5, 8 and 11: height 20, width 30,
    // alternative "x, y".
    const std::size_t second = first == std::string_view::npos ? first : value.find(',', first + 1);
    const std::size_t third = second == std::string_view::npos ? second : value.find(',', second + 1);
    if (third == std::string_view::npos) return std::nullopt;
    return ImageRecord{
        std::string(value.substr(0, first)), base::DecimalValue(value.substr(first + 1, second - first - 1)),
        base::DecimalValue(value.substr(second + 1, third - second - 1)), std::string(value.substr(third + 1))};
}

Outcome InsertImage(platform::EditControl& edit) {
    const auto answer = prompts().image();
    if (!answer) return Outcome::Cancelled;
    // An answer that doesn't parse becomes a default record instead of cancelling the command.
    ImageRecord image = ParseImageRecord(*answer).value_or(ImageRecord{});
    image.source = InDocumentEncoding(edit, image.source);
    image.alternative = InDocumentEncoding(edit, image.alternative);
    const TextEncoding encoding = EncodingOf(edit);
    std::string tag = "<" + ApplyTagCase("IMG SRC", encoding) + "=\"" + QuotedValue(image.source) + "\"";
    // A size of 0 counts as not given and leaves its attribute out.
    if (image.width != 0) tag += " " + ApplyTagCase("WIDTH", encoding) + "=" + std::to_string(image.width);
    if (image.height != 0) tag += " " + ApplyTagCase("HEIGHT", encoding) + "=" + std::to_string(image.height);
    if (!image.alternative.empty())
        tag += " " + ApplyTagCase("ALT", encoding) + "=\"" + QuotedValue(image.alternative) + "\"";
    tag += ">";
    return ReplaceSelection(edit, tag);
}

}   // namespace markup
