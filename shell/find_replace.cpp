// The search is a scan of the text as the control holds it, never a copy of it, forward or back:
// byte for byte, or with the letters of both sides folded as the tag case folds them, so offsets
// stay those of the text and the search text stays as the user typed it. Replace All is one such
// scan that builds the replaced text once and hands it to the control in one replacement.
#include "shell/find_replace.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "base/utf8.h"
#include "base/windows1252.h"
#include "markup/prompts.h"
#include "markup/selection.h"
#include "markup/tag_case.h"
#include "platform/dialog.h"

namespace shell {

using namespace platform;

namespace {

bool matchesCase(const FindReplace& request) { return (request.flags & FR_MATCHCASE) != 0; }

bool searchesUp(const FindReplace& request) { return (request.flags & FR_DOWN) == 0; }

SearchRule ruleOf(const EditControl& edit, const FindReplace& request) {
    return {matchesCase(request), markup::EncodingOf(edit), (request.flags & FR_WHOLEWORD) != 0};
}

// The dialogs keep their texts as typed; the search compares them, and the replacement goes in,
// in the page's own encoding.
std::string searchTextOf(const EditControl& edit, const FindReplace& request) {
    return markup::InDocumentEncoding(edit, *request.findWhat);
}

std::string replacementOf(const EditControl& edit, const FindReplace& request) {
    return request.replaceWith ? markup::InDocumentEncoding(edit, *request.replaceWith) : std::string();
}

std::optional<std::size_t> findExact(std::string_view text, std::string_view what, std::size_t from) {
    const void* at = ::memmem(text.data() + from, text.size() - from, what.data(), what.size());
    if (!at) return std::nullopt;
    return static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

// The folded search text, and the bytes a place may start with to be tried: those whose folded
// byte is the folded search text's first. In UTF-8 a byte after the lead of a Latin-1 letter
// folds after that lead, so a search text that starts with such a byte tries every byte of that kind.
class FoldedSearch {
public:
    FoldedSearch(std::string_view what, markup::TextEncoding encoding)
        : folded_(markup::LowerCase(what, encoding)), encoding_(encoding) {
        const auto first = static_cast<unsigned char>(folded_[0]);
        const bool followsLead = encoding == markup::TextEncoding::Utf8 && (first & 0xC0) == 0x80;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            starts_[static_cast<std::size_t>(byte)] =
                followsLead ? (byte & 0xC0) == 0x80 : markup::LowerCaseAt({&c, 1}, 0, encoding) == folded_[0];
        }
    }
    // The whole search text stands folded at `at`, which leaves room for it.
    bool matchesAt(std::string_view text, std::size_t at) const {
        if (!starts_[static_cast<unsigned char>(text[at])]) return false;
        std::size_t same = 0;
        while (same < folded_.size() && markup::LowerCaseAt(text, at + same, encoding_) == folded_[same]) ++same;
        return same == folded_.size();
    }

private:
    std::string folded_;
    markup::TextEncoding encoding_;
    std::array<bool, 256> starts_{};
};

std::optional<std::size_t> findFolded(std::string_view text, std::string_view what, std::size_t from,
                                      markup::TextEncoding encoding) {
    const FoldedSearch search(what, encoding);
    for (std::size_t at = from; text.size() - at >= what.size(); ++at)
        if (search.matchesAt(text, at)) return at;
    return std::nullopt;
}

// The places from `last` back to the start of the text.
std::optional<std::size_t> findFoldedBack(std::string_view text, std::string_view what, std::size_t last,
                                          markup::TextEncoding encoding) {
    const FoldedSearch search(what, encoding);
    for (std::size_t at = last + 1; at-- > 0;)
        if (search.matchesAt(text, at)) return at;
    return std::nullopt;
}

// Only a place holding the search text's first byte is compared whole.
std::optional<std::size_t> findExactBack(std::string_view text, std::string_view what, std::size_t last) {
    for (std::size_t at = last + 1; at-- > 0;)
        if (text[at] == what[0] && text.compare(at, what.size(), what) == 0) return at;
    return std::nullopt;
}

std::optional<std::size_t> findAnywhere(std::string_view text, std::string_view what, std::size_t from,
                                        const SearchRule& rule) {
    return rule.matchCase ? findExact(text, what, from) : findFolded(text, what, from, rule.encoding);
}

std::optional<std::size_t> findAnywhereBack(std::string_view text, std::string_view what, std::size_t last,
                                            const SearchRule& rule) {
    return rule.matchCase ? findExactBack(text, what, last) : findFoldedBack(text, what, last, rule.encoding);
}

// A word's characters: letters of any script, digits and '_'; Latin-1's and the general
// punctuation's signs and blanks part words, as ASCII's do.
bool isWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    return c < 0x2000 || c > 0x206F;
}

// The character that starts at `at`, in the page's encoding (a UTF-8 page is valid UTF-8).
char32_t characterAt(std::string_view text, std::size_t at, markup::TextEncoding encoding) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (encoding == markup::TextEncoding::Ansi) return base::windows1252ToUnicode(lead);
    const auto length = static_cast<std::size_t>(base::characterLength(text, static_cast<int>(at), true));
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) c = c << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    return c;
}

// A match of `length` bytes at `at` that no word character touches on either side.
bool standsAlone(std::string_view text, std::size_t at, std::size_t length, markup::TextEncoding encoding) {
    if (at > 0) {
        const std::size_t before = encoding == markup::TextEncoding::Utf8
                                       ? static_cast<std::size_t>(base::characterStart(text, static_cast<int>(at - 1)))
                                       : at - 1;
        if (isWordCharacter(characterAt(text, before, encoding))) return false;
    }
    const std::size_t after = at + length;
    return after >= text.size() || !isWordCharacter(characterAt(text, after, encoding));
}

void select(EditControl& edit, std::size_t start, std::size_t end) {
    edit.setSelection(static_cast<int>(start), static_cast<int>(end));
}

// A search down goes on after the match, a search up before it.
void selectMatch(EditControl& edit, std::uint32_t& searchPos, std::size_t at, std::size_t length) {
    searchPos = static_cast<std::uint32_t>(at + length);
    base::app().searchBefore = static_cast<std::uint32_t>(at);
    select(edit, at, searchPos);
    base::app().lastFound = base::TextRange{static_cast<std::uint32_t>(at), searchPos};
}

bool stillSelected(const EditControl& edit, std::uint32_t searchPos, const FindReplace& request) {
    const std::optional<base::TextRange>& found = base::app().lastFound;
    if (!found || searchPos != found->end) return false;
    const Selection s = edit.selection();
    if (static_cast<std::uint32_t>(s.start) != found->start || static_cast<std::uint32_t>(s.end) != found->end)
        return false;
    const std::string selected = edit.textRange(s.start, s.end);
    const std::string what = searchTextOf(edit, request);
    if (matchesCase(request)) return selected == what;
    const markup::TextEncoding encoding = markup::EncodingOf(edit);
    return markup::LowerCase(selected, encoding) == markup::LowerCase(what, encoding);
}

// What Replace All makes of the text: the matches from the first one on that end by `end`
// replaced left to right, never looking into a replacement, up to the first match whose
// replacement would take the text past the control's limit.
struct Replaced {
    std::string text;
    std::size_t first = 0;   // where the first replacement begins
    std::size_t caret = 0;   // right after the last replacement
    std::size_t replacements = 0;
    bool everyMatch = true;
};

// The matches are found first, so that the new text is built once in a buffer of its size.
Replaced replaceMatches(std::string_view text, std::string_view what, std::string_view with, std::size_t first,
                        std::size_t end, const SearchRule& rule, std::size_t limit) {
    Replaced replaced;
    std::vector<std::size_t> matches;
    std::size_t length = text.size();
    for (std::optional<std::size_t> at = first; at && *at + what.size() <= end;
         at = FindInText(text, what, *at + what.size(), rule)) {
        const std::size_t next = length - what.size() + with.size();
        if (next > limit && with.size() > what.size()) {
            replaced.everyMatch = false;
            break;
        }
        matches.push_back(*at);
        length = next;
    }
    replaced.text.reserve(length);
    std::size_t copied = 0;
    for (const std::size_t at : matches) {
        replaced.text.append(text.substr(copied, at - copied)).append(with);
        copied = at + what.size();
    }
    replaced.first = first;
    replaced.caret = replaced.text.size();
    replaced.replacements = matches.size();
    replaced.text.append(text.substr(copied));
    return replaced;
}

}   // namespace

std::optional<std::size_t> FindInText(std::string_view text, std::string_view what, std::size_t from,
                                      const SearchRule& rule) {
    if (what.empty() || from > text.size() || text.size() - from < what.size()) return std::nullopt;
    std::optional<std::size_t> at = findAnywhere(text, what, from, rule);
    if (!rule.wholeWord) return at;
    while (at && !standsAlone(text, *at, what.size(), rule.encoding))
        at = text.size() - *at > what.size() ? findAnywhere(text, what, *at + 1, rule) : std::nullopt;
    return at;
}

std::optional<std::size_t> FindLastInText(std::string_view text, std::string_view what, std::size_t before,
                                          const SearchRule& rule) {
    before = std::min(before, text.size());
    if (what.empty() || before < what.size()) return std::nullopt;
    std::optional<std::size_t> at = findAnywhereBack(text, what, before - what.size(), rule);
    if (!rule.wholeWord) return at;
    while (at && !standsAlone(text, *at, what.size(), rule.encoding))
        at = *at > 0 ? findAnywhereBack(text, what, *at - 1, rule) : std::nullopt;
    return at;
}

bool SearchText(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return false;
    const std::string what = searchTextOf(edit, request);
    std::optional<std::size_t> at;
    edit.readText([&](std::string_view text) { at = FindInText(text, what, searchPos, ruleOf(edit, request)); });
    if (!at) return false;
    selectMatch(edit, searchPos, *at, what.size());
    return true;
}

bool SearchTextUp(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return false;
    const std::string what = searchTextOf(edit, request);
    std::optional<std::size_t> at;
    edit.readText([&](std::string_view text) {
        at = FindLastInText(text, what, base::app().searchBefore, ruleOf(edit, request));
    });
    if (!at) return false;
    selectMatch(edit, searchPos, *at, what.size());
    return true;
}

bool SearchInDirection(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    return searchesUp(request) ? SearchTextUp(edit, searchPos, request) : SearchText(edit, searchPos, request);
}

bool ReplaceNext(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (!stillSelected(edit, searchPos, request) && !SearchInDirection(edit, searchPos, request)) return false;
    const Selection match = edit.selection();
    const std::string with = replacementOf(edit, request);
    // A replacement the control refuses leaves the match selected, as a search would.
    if (!edit.replaceSelection(with)) return true;
    searchPos = static_cast<std::uint32_t>(match.start + with.size());
    base::app().searchBefore = static_cast<std::uint32_t>(match.start);
    base::app().lastFound.reset();
    return true;
}

bool ReplaceAll(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return false;
    const std::string what = searchTextOf(edit, request);
    const std::string with = replacementOf(edit, request);
    const SearchRule rule = ruleOf(edit, request);
    const bool up = searchesUp(request);
    std::optional<Replaced> replaced;
    edit.readText([&](std::string_view text) {
        // Up: every match from the start of the text to searchBefore.
        const std::size_t end = up ? std::min<std::size_t>(base::app().searchBefore, text.size()) : text.size();
        const std::optional<std::size_t> first = FindInText(text, what, up ? 0 : searchPos, rule);
        if (first && *first + what.size() <= end)
            replaced = replaceMatches(text, what, with, *first, end, rule, static_cast<std::size_t>(edit.limit()));
    });
    if (!replaced) return false;
    base::app().lastFound.reset();
    UndoGroup oneStep(edit);
    // One replacement of the whole text: the control takes it in one step, however many matches,
    // and a whole text faster than a stretch of nearly all of it, which it would first move
    // aside. The caret goes right after the last replacement and is then brought into view from
    // where the view was, so that only the caret's line is laid out.
    if (replaced->replacements > 0) {
        const int caret = static_cast<int>(replaced->caret);
        if (!edit.replaceRange(0, edit.length(), replaced->text, {caret, caret})) return true;
        select(edit, replaced->caret, replaced->caret);
        searchPos = static_cast<std::uint32_t>(replaced->caret);
        base::app().searchBefore = static_cast<std::uint32_t>(replaced->first);
    }
    // The match that did not fit goes to the control, which refuses it with its message.
    while (!replaced->everyMatch && !up && SearchText(edit, searchPos, request)) {
        const Selection match = edit.selection();
        if (!edit.replaceSelection(with)) break;
        searchPos = static_cast<std::uint32_t>(match.start + with.size());
    }
    return true;
}

// What a dialog found is brought into view where the dialog does not cover it.
std::intptr_t FindReplaceNotification(FindReplace& request) {
    base::AppState& s = base::app();
    s.findMatchCase = matchesCase(request);
    s.findWholeWord = (request.flags & FR_WHOLEWORD) != 0;
    if (request.flags & FR_DIALOGTERM) s.findDialog = nullptr;
    const auto shown = [&s](bool found) {
        if (!found) {
            base::WarnBox("Text not found!", "");
        } else if (s.findDialog) {
            s.editWindow->keepSelectionClearOf(s.findDialog->screenArea());
        }
    };
    if (request.flags & FR_FINDNEXT) shown(SearchInDirection(*s.editWindow, s.searchPos, request));
    if (request.flags & (FR_REPLACE | FR_REPLACEALL))
        shown((request.flags & FR_REPLACEALL) ? ReplaceAll(*s.editWindow, s.searchPos, request)
                                              : ReplaceNext(*s.editWindow, s.searchPos, request));
    return 0;
}

}   // namespace shell
