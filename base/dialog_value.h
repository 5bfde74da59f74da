// Reading dialog fields: numbers as the 16-bit platform reads them, and the 79-character cut.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The longest value a dialog field hands on, in bytes.
inline constexpr std::size_t DIALOG_VALUE_LENGTH = 79;
// The owner details' fields are shorter.
inline constexpr std::size_t OWNER_FIELD_LENGTH = 63;

enum class NumberField { Unsigned, Signed };

// The field's value when the whole field is one number: blanks around it, a sign ("-" in signed
// fields only), digits, within 0..65535 or -32768..32767. Otherwise nothing.
std::optional<int> ReadDialogNumber(std::string_view text, NumberField kind);

// At most limit bytes; a text that is valid UTF-8 is cut between characters, never inside one.
std::string CutDialogValue(std::string_view text, std::size_t limit = DIALOG_VALUE_LENGTH);

}   // namespace base
