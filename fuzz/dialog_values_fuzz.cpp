// Dialog values and the image records kept from them, on any text: numbers stay in their ranges,
// a cut value is a prefix within its limit that keeps UTF-8 whole, and a record written from a
// parsed record parses back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/dialog_value.h"
#include "base/utf8.h"
#include "fuzz/fuzz_input.h"
#include "markup/image.h"

namespace {

void checkNumbers(std::string_view text) {
    if (const auto n = base::ReadDialogNumber(text, base::NumberField::Unsigned); n && (*n < 0 || *n > 65535))
        std::abort();
    if (const auto n = base::ReadDialogNumber(text, base::NumberField::Signed); n && (*n < -32768 || *n > 32767))
        std::abort();
}

void checkCut(std::string_view text, std::size_t limit) {
    const std::string cut = base::CutDialogValue(text, limit);
    if (cut.size() > limit || text.substr(0, cut.size()) != cut) std::abort();
    if (base::isValidUtf8(text) && !base::isValidUtf8(cut)) std::abort();
}

void checkRecord(std::string_view text) {
    const auto record = markup::ParseImageRecord(text);
    if (!record) return;
    const auto again = markup::ParseImageRecord(markup::FormatImageRecord(*record));
    if (!again || *again != *record) std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::size_t limit = input.byte() % 100;
    const std::string_view text = input.rest();
    checkNumbers(text);
    checkCut(text, limit);
    checkRecord(text);
    return 0;
}
