// The record format: a kind line, length-prefixed fields, and an end mark that counts the bytes.
#include "base/record_file.h"

#include <algorithm>
#include <charconv>

namespace base {
namespace {

// Writes and reads records whose values may hold any bytes, line ends too, because a value is
// found by its stated length and not by a search. What EncodeRecord writes, Record::read walks
// from the front, for both parse and parseHead; these differ in whether running out of bytes
// refuses the record or yields the fields so far. A Record holds only views, so the parsed bytes
// must outlive it.
constexpr std::string_view END_NAME = "end";
constexpr std::size_t MOST_FIELDS = 64;   // far more than any record has; keeps the name check short

bool isName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::optional<std::uint64_t> decimalOf(std::string_view text) {
    // Gives each number a single spelling: "0" passes, "007" and an empty text do not. A sign or
    // an overflow is refused by the from_chars check below.
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}   // namespace

// Checks nothing itself: a name with other characters than a to z, a repeated name, a field named
// "end" or a 65th field makes bytes that Record::read refuses.
std::string EncodeRecord(std::string_view kind, const std::vector<RecordField>& fields) {
    std::string out(kind);
    out += '\n';
    for (const RecordField& field : fields) {
        out.append(field.name).append(" ").append(std::to_string(field.value.size())).append("\n");
        out.append(field.value).append("\n");
    }
    const std::string before = std::to_string(out.size());
    out.append(END_NAME).append(" ").append(before).append("\n");
    return out;
}

std::optional<Record> Record::parse(std::string_view kind, std::string_view bytes) { return read(kind, bytes, true); }

std::optional<Record> Record::parseHead(std::string_view kind, std::string_view bytes) {
    return read(kind, bytes, false);
}

std::optional<Record> Record::read(std::string_view kind, std::string_view bytes, bool whole) {
    if (!bytes.starts_with(kind) || bytes.substr(kind.size()).substr(0, 1) != "\n") return std::nullopt;
    Record record;
    const auto cut = [&] { return whole ? std::nullopt : std::optional(record); };
    for (std::size_t at = kind.size() + 1;;) {
        const std::size_t lineEnd = bytes.find('\n', at);
        if (lineEnd == std::string_view::npos) return cut();
        const std::string_view line = bytes.substr(at, lineEnd - at);
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        const std::string_view name = line.substr(0, blank);
        const std::optional<std::uint64_t> length = decimalOf(line.substr(blank + 1));
        if (!isName(name) || !length) return std::nullopt;
        if (name == END_NAME) {
            // Kind "k" with field a = "xy" takes 2 + 4 + 3 = 9 bytes, so its mark must read "end
            // 9" and be the last line.
            if (*length != at || lineEnd + 1 != bytes.size()) return std::nullopt;
            return record;
        }
        const std::size_t valueStart = lineEnd + 1;
        // Equality counts as cut too, since the line end after the value needs a byte of its own.
        // Comparing with the bytes left, not adding the length first, keeps a huge length from
        // overflowing.
        if (*length >= bytes.size() - valueStart) return cut();
        if (bytes[valueStart + *length] != '\n' || record.fields_.size() == MOST_FIELDS || record.text(name))
            return std::nullopt;
        record.fields_.push_back({name, bytes.substr(valueStart, *length)});
        at = valueStart + *length + 1;
    }
}

std::optional<std::string_view> Record::text(std::string_view name) const {
    for (const RecordField& field : fields_)
        if (field.name == name) return field.value;
    return std::nullopt;
}

std::optional<std::uint64_t> Record::number(std::string_view name) const {
    const std::optional<std::string_view> value = text(name);
    return value ? decimalOf(*value) : std::nullopt;
}

}   // namespace base
