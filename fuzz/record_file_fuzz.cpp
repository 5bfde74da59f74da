// The record reader behind the safety copies and the recovery copies: any bytes either fail to
// parse or are one whole record, which encodes back to exactly those bytes; a record cut anywhere
// never parses, and its first part read as a head gives the fields that stand whole in it.
#include <cstdlib>

#include "base/record_file.h"
#include "fuzz/fuzz_input.h"

namespace {

// The head's fields are the record's first ones, each the same.
bool beginsWith(const base::Record& record, const base::Record& head) {
    const auto& all = record.fields();
    const auto& first = head.fields();
    if (first.size() > all.size()) return false;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i].name != all[i].name || first[i].value != all[i].value) return false;
    return true;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::string_view kind = input.field();
    const std::string_view bytes = input.rest();
    const std::optional<base::Record> head = base::Record::parseHead(kind, bytes);
    const std::optional<base::Record> record = base::Record::parse(kind, bytes);
    if (!record) return 0;
    if (base::EncodeRecord(kind, record->fields()) != bytes) std::abort();
    for (const base::RecordField& field : record->fields())
        if (record->text(field.name) != field.value) std::abort();
    if (!head || head->fields().size() != record->fields().size() || !beginsWith(*record, *head)) std::abort();
    for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 64) {
        const std::string_view part = bytes.substr(0, cut);
        if (base::Record::parse(kind, part)) std::abort();
        const std::optional<base::Record> partHead = base::Record::parseHead(kind, part);
        if ((cut > kind.size()) != partHead.has_value()) std::abort();
        if (partHead && !beginsWith(*record, *partHead)) std::abort();
    }
    return 0;
}
