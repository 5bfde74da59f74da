// Files of named fields that tell whether they are whole: the safety copies of pages written in
// place and the recovery copies of unsaved changes. A record is its kind on the first line, then
// each field as "name length", a line end, its bytes and a line end, and last "end N" and a line
// end, N being the number of bytes before it; a record cut anywhere, or with bytes after its end,
// does not parse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

struct RecordField {
    std::string_view name;   // lower-case letters only
    std::string_view value;
};

std::string EncodeRecord(std::string_view kind, const std::vector<RecordField>& fields);

// A parsed record; its values are views into the bytes it was parsed from.
class Record {
public:
    // std::nullopt unless the bytes are one whole record of the kind, each field named once and
    // no more than 64 fields.
    static std::optional<Record> parse(std::string_view kind, std::string_view bytes);
    // The fields that stand whole at the start of bytes that may be cut anywhere (a record's first
    // part, read without the rest): std::nullopt unless what is there reads as a record so far.
    static std::optional<Record> parseHead(std::string_view kind, std::string_view bytes);
    std::optional<std::string_view> text(std::string_view name) const;
    // A field holding a decimal number without sign or leading zeros.
    std::optional<std::uint64_t> number(std::string_view name) const;
    const std::vector<RecordField>& fields() const { return fields_; }

private:
    // whole: the bytes must be one whole record; else a record cut after its last whole field.
    static std::optional<Record> read(std::string_view kind, std::string_view bytes, bool whole);
    std::vector<RecordField> fields_;
};

}   // namespace base
