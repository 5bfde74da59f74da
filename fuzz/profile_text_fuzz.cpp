// The settings-text reader and writer: a write stores a value that reads back exactly (or is
// refused), changes no byte of any other line, and leaves every other key's value as it was.
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/profile_text.h"

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The bytes that differ between the two texts lie inside one line of the old text, or (for a
// deleted key) make one whole line with its line end: at most lineEnds line-end bytes went.
void checkOnlyOneLineChanged(std::string_view before, std::string_view after, int lineEnds) {
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    for (char c : removed)
        if (isLineEnd(c) && --lineEnds < 0) std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t operation = input.byte() % 3;
    const std::string_view section = input.field(), key = input.field(), value = input.field();
    const std::string_view otherSection = input.field(), otherKey = input.field();
    const std::string_view text = input.rest();

    const std::optional<std::string> otherBefore = platform::profileValue(text, otherSection, otherKey);
    platform::EditedText edited;
    if (operation == 0) {
        edited = platform::profileWithValue(text, section, key, value);
        if (edited.outcome == platform::EditedText::Outcome::Refused) {
            if (platform::canWriteEntry(section, key, value) && platform::profileValue(text, section, key) == value)
                std::abort();   // refused a write that had nothing to change
            return 0;
        }
        const std::string& after =
            edited.outcome == platform::EditedText::Outcome::Changed ? edited.text : std::string(text);
        if (platform::profileValue(after, section, key) != value) std::abort();
        if (edited.outcome == platform::EditedText::Outcome::Changed) checkOnlyOneLineChanged(text, after, 0);
    } else {
        edited = operation == 1 ? platform::profileWithoutKey(text, section, key)
                                : platform::profileWithoutSection(text, section);
        if (edited.outcome != platform::EditedText::Outcome::Changed) return 0;
        if (operation == 1) {
            checkOnlyOneLineChanged(text, edited.text, 2);
            if (edited.text.size() >= text.size()) std::abort();
        }
    }
    if (edited.outcome != platform::EditedText::Outcome::Changed) return 0;
    // Every other key reads as before; a deleted section uncovers a later copy of its name only.
    const bool sameKey = sameName(otherSection, section) && (operation == 2 || sameName(otherKey, key));
    if (!sameKey && platform::profileValue(edited.text, otherSection, otherKey) != otherBefore) std::abort();
    return 0;
}
