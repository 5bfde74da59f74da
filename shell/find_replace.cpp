// The search is a forward scan of the text as the control holds it, never a copy of it: byte for
// byte, or with the letters of both sides folded as the tag case folds them, so offsets stay
// those of the text and the search text stays as the user typed it. Replace All is one such scan
// that builds the replaced text once and hands it to the control in one replacement.
#include "shell/find_replace.h"

#include <array>
#include <cstring>
#include <string>

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "markup/prompts.h"
#include "markup/selection.h"
#include "markup/tag_case.h"

namespace shell {

using namespace platform;

namespace {

bool matchesCase(const FindReplace& request) { return (request.flags & FR_MATCHCASE) != 0; }

SearchRule ruleOf(const EditControl& edit, const FindReplace& request) {
    return {matchesCase(request), markup::EncodingOf(edit)};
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

// Every place whose folded byte is the folded search text's first byte is tried. In UTF-8 a
// byte after the lead of a Latin-1 letter folds after that lead, so a search text that starts
// with such a byte tries every byte of that kind.
std::optional<std::size_t> findFolded(std::string_view text, std::string_view what, std::size_t from,
                                      markup::TextEncoding encoding) {
    const std::string folded = markup::LowerCase(what, encoding);
    const auto first = static_cast<unsigned char>(folded[0]);
    const bool followsLead = encoding == markup::TextEncoding::Utf8 && (first & 0xC0) == 0x80;
    std::array<bool, 256> starts{};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        starts[static_cast<std::size_t>(byte)] =
            followsLead ? (byte & 0xC0) == 0x80 : markup::LowerCaseAt({&c, 1}, 0, encoding) == folded[0];
    }
    for (std::size_t at = from; text.size() - at >= folded.size(); ++at) {
        if (!starts[static_cast<unsigned char>(text[at])]) continue;
        std::size_t same = 0;
        while (same < folded.size() && markup::LowerCaseAt(text, at + same, encoding) == folded[same]) ++same;
        if (same == folded.size()) return at;
    }
    return std::nullopt;
}

void select(EditControl& edit, std::size_t start, std::size_t end) {
    edit.setSelection(static_cast<int>(start), static_cast<int>(end));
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

// What Replace All makes of the stretch from the first match to the end of the last one it
// replaces: the matches replaced left to right, never looking into a replacement, up to the first
// match whose replacement would take the text past the control's limit.
struct Replaced {
    std::size_t from = 0, to = 0;   // the stretch of the text it replaces
    std::string text;
    int replacements = 0;
    bool everyMatch = true;
};

Replaced replaceMatches(std::string_view text, std::string_view what, std::string_view with, std::size_t first,
                        const SearchRule& rule, std::size_t limit) {
    Replaced replaced;
    replaced.from = replaced.to = first;
    // Sized once to the stretch when the text does not grow; a growing one grows as it is built.
    if (with.size() <= what.size()) replaced.text.reserve(text.size() - first);
    std::size_t length = text.size();
    for (std::optional<std::size_t> at = first; at; at = FindInText(text, what, replaced.to, rule)) {
        const std::size_t next = length - what.size() + with.size();
        if (next > limit && with.size() > what.size()) {
            replaced.everyMatch = false;
            break;
        }
        replaced.text.append(text.substr(replaced.to, *at - replaced.to)).append(with);
        replaced.to = *at + what.size();
        length = next;
        ++replaced.replacements;
    }
    return replaced;
}

}   // namespace

std::optional<std::size_t> FindInText(std::string_view text, std::string_view what, std::size_t from,
                                      const SearchRule& rule) {
    if (what.empty() || from > text.size() || text.size() - from < what.size()) return std::nullopt;
    return rule.matchCase ? findExact(text, what, from) : findFolded(text, what, from, rule.encoding);
}

bool SearchText(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return false;
    const std::string what = searchTextOf(edit, request);
    std::optional<std::size_t> at;
    edit.readText([&](std::string_view text) { at = FindInText(text, what, searchPos, ruleOf(edit, request)); });
    if (!at) return false;
    const std::size_t end = *at + what.size();
    searchPos = static_cast<std::uint32_t>(end);
    select(edit, *at, end);
    base::app().lastFound = base::TextRange{static_cast<std::uint32_t>(*at), searchPos};
    return true;
}

bool ReplaceNext(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (!stillSelected(edit, searchPos, request) && !SearchText(edit, searchPos, request)) return false;
    const Selection match = edit.selection();
    const std::string with = replacementOf(edit, request);
    // A replacement the control refuses leaves the match selected, as a search would.
    if (!edit.replaceSelection(with)) return true;
    searchPos = static_cast<std::uint32_t>(match.start + with.size());
    base::app().lastFound.reset();
    return true;
}

bool ReplaceAll(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return false;
    const std::string what = searchTextOf(edit, request);
    const std::string with = replacementOf(edit, request);
    const SearchRule rule = ruleOf(edit, request);
    std::optional<Replaced> replaced;
    edit.readText([&](std::string_view text) {
        if (const std::optional<std::size_t> first = FindInText(text, what, searchPos, rule))
            replaced = replaceMatches(text, what, with, *first, rule, static_cast<std::size_t>(edit.limit()));
    });
    if (!replaced) return false;
    base::app().lastFound.reset();
    UndoGroup oneStep(edit);
    // One replacement of the stretch: the control takes it in one step, however many matches.
    // The caret goes right after the last replacement and is then brought into view from where
    // the view was, so that only the caret's line is laid out.
    if (replaced->replacements > 0) {
        const std::size_t caret = replaced->from + replaced->text.size();
        const Selection after{static_cast<int>(caret), static_cast<int>(caret)};
        if (!edit.replaceRange(static_cast<int>(replaced->from), static_cast<int>(replaced->to), replaced->text, after))
            return true;
        select(edit, caret, caret);
        searchPos = static_cast<std::uint32_t>(caret);
    }
    // The match that did not fit goes to the control, which refuses it with its message.
    while (!replaced->everyMatch && SearchText(edit, searchPos, request)) {
        const Selection match = edit.selection();
        if (!edit.replaceSelection(with)) break;
        searchPos = static_cast<std::uint32_t>(match.start + with.size());
    }
    return true;
}

std::intptr_t FindReplaceNotification(FindReplace& request) {
    base::AppState& s = base::app();
    s.findMatchCase = matchesCase(request);
    if (request.flags & FR_DIALOGTERM) s.findDialog = nullptr;
    if (request.flags & FR_FINDNEXT) {
        if (!SearchText(*s.editWindow, s.searchPos, request)) base::WarnBox("Text not found!", "");
    }
    if (request.flags & (FR_REPLACE | FR_REPLACEALL)) {
        const bool found = (request.flags & FR_REPLACEALL) ? ReplaceAll(*s.editWindow, s.searchPos, request)
                                                           : ReplaceNext(*s.editWindow, s.searchPos, request);
        if (!found) base::WarnBox("Text not found!", "");
    }
    return 0;
}

}   // namespace shell
