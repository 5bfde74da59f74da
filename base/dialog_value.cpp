// Dialog field readings.
#include "base/dialog_value.h"

#include "base/utf8.h"

namespace base {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}   // namespace

std::optional<int> ReadDialogNumber(std::string_view text, NumberField kind) {
    text = trimmed(text);
    bool negative = false;
    // A minus in an Unsigned field is not taken here, so the digit loop refuses it.
    if (!text.empty() && (text.front() == '+' || (text.front() == '-' && kind == NumberField::Signed))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A blank field or a lone sign ends here instead of reading as 0.
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the value at 655359 or less, so a long row of digits
        // cannot overflow.
        if (value > 65535) return std::nullopt;
    }
    if (negative) value = -value;
    // In a Signed field "40000" passes the loop's limit and is refused here, while "-32768" is
    // accepted.
    if (kind == NumberField::Signed && (value < -32768 || value > 32767)) return std::nullopt;
    return static_cast<int>(value);
}

std::string CutDialogValue(std::string_view text, std::size_t limit) { return std::string(cutWhole(text, limit)); }

}   // namespace base
