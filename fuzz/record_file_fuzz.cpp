// The record reader behind the safety copies and the recovery copies: any bytes either fail to
// parse or are one whole record, which encodes back to exactly those bytes; a record cut anywhere
// never parses.
#include <cstdlib>

#include "base/record_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::string_view kind = input.field();
    const std::string_view bytes = input.rest();
    const std::optional<base::Record> record = base::Record::parse(kind, bytes);
    if (!record) return 0;
    if (base::EncodeRecord(kind, record->fields()) != bytes) std::abort();
    for (const base::RecordField& field : record->fields())
        if (record->text(field.name) != field.value) std::abort();
    for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 64)
        if (base::Record::parse(kind, bytes.substr(0, cut))) std::abort();
    return 0;
}
