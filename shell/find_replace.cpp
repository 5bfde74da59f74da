// The search is a byte-for-byte scan of one copy of the text. Without Match case both sides are
// lower-cased copies, folded as the tag case folds letters, so offsets stay those of the text
// and the search text stays as the user typed it.
#include "shell/find_replace.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/app_state.h"
#include "base/byte_copy.h"
#include "base/byte_scan.h"
#include "base/message_boxes.h"
#include "markup/prompts.h"
#include "markup/selection.h"
#include "markup/tag_case.h"

namespace shell {

using namespace platform;

namespace {

bool matchesCase(const FindReplace& request) { return (request.flags & FR_MATCHCASE) != 0; }

// The dialogs keep their texts as typed; the search compares them, and the replacement goes in,
// in the page's own encoding.
std::string searchTextOf(const EditControl& edit, const FindReplace& request) {
    return markup::InDocumentEncoding(edit, *request.findWhat);
}

std::string replacementOf(const EditControl& edit, const FindReplace& request) {
    return request.replaceWith ? markup::InDocumentEncoding(edit, *request.replaceWith) : std::string();
}

// The document's text and the search text, as the search compares them.
class Haystack {
public:
    Haystack(const EditControl& edit, const FindReplace& request) : text_(edit.text()) {
        what_ = searchTextOf(edit, request);
        if (matchesCase(request)) return;
        const markup::TextEncoding encoding = markup::EncodingOf(edit);
        folded_ = markup::LowerCase(text_, encoding);
        what_ = markup::LowerCase(what_, encoding);
        foldedCase_ = true;
    }
    std::string_view text() const { return text_; }
    std::string_view what() const { return what_; }
    // The text as the search compares it, at the same offsets.
    std::string_view searched() const { return foldedCase_ ? folded_ : text_; }
    std::optional<std::size_t> find(std::size_t from) const { return FindInBuffer(searched(), what_, from); }

private:
    std::string text_;
    std::string folded_;
    std::string what_;
    bool foldedCase_ = false;
};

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

// What Replace All made of the whole text: the matches from the first one on replaced, up to the
// first match whose replacement would take the text past the control's limit.
struct Replaced {
    std::size_t length = 0;   // of the text before
    std::size_t caret = 0;    // right after the last replacement
    int replacements = 0;
    bool everyMatch = true;
};

constexpr std::size_t WORD = sizeof(std::uint64_t);

bool matchesAt(std::string_view searched, std::size_t at, std::string_view what) {
    if (searched.size() - at < what.size()) return false;
    std::size_t same = 0;
    while (same < what.size() && searched[at + same] == what[same]) ++same;
    return same == what.size();
}

// Copies the text from at up to the next place where the search text's first two bytes begin,
// eight bytes at a time (the buffer's slack takes what is copied past it), and returns that
// place. Locals, because a byte written through a char pointer could alias anything else.
std::size_t copyToCandidate(std::string_view text, std::string_view searched, std::string_view what, std::size_t at,
                            char*& cursor) {
    if constexpr (std::endian::native == std::endian::little) {
        const bool pair = what.size() > 1;
        char* to = cursor;
        while (text.size() - at > WORD) {
            std::uint64_t word, next;
            std::memcpy(to, text.data() + at, WORD);
            std::memcpy(&word, searched.data() + at, WORD);
            std::memcpy(&next, searched.data() + at + 1, WORD);
            const std::uint64_t hits =
                base::byteMatches(word, what[0]) & (pair ? base::byteMatches(next, what[1]) : ~std::uint64_t{0});
            const std::size_t skipped = hits ? static_cast<std::size_t>(std::countr_zero(hits)) / 8 : WORD;
            at += skipped;
            to += skipped;
            if (hits) break;
        }
        cursor = to;
    }
    return at;
}

// The buffer is sized once for the longest text the limit allows; the text goes into it with
// each match from the first one on replaced, left to right, never looking into a replacement.
Replaced replaceMatches(std::string& out, const Haystack& haystack, std::size_t first, std::string_view with,
                        std::size_t limit) {
    const std::string_view text = haystack.text();
    const std::string_view searched = haystack.searched();
    const std::string_view what = haystack.what();
    const bool grows = with.size() > what.size();
    out.resize((grows ? std::max(text.size(), limit) : text.size()) + WORD);
    char* const begin = out.data();
    char* to = std::copy_n(text.data(), first, begin);
    Replaced replaced{text.size()};
    std::size_t length = text.size();
    std::size_t at = first;
    while (at < text.size()) {
        if (!matchesAt(searched, at, what)) {
            *to++ = text[at++];
            at = copyToCandidate(text, searched, what, at, to);
            continue;
        }
        const std::size_t next = length - what.size() + with.size();
        if (grows && next > limit) {
            replaced.everyMatch = false;
            break;
        }
        to = base::putBytes(to, with);
        at += what.size();
        length = next;
        ++replaced.replacements;
        replaced.caret = static_cast<std::size_t>(to - begin);
        at = copyToCandidate(text, searched, what, at, to);
    }
    to = std::copy(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), to);
    out.resize(static_cast<std::size_t>(to - begin));
    return replaced;
}

// The text after Replace All from searchPos, built in out; none when nothing matches there. The
// copy of the text is gone before the control takes the result, so the control's own work on a
// text this size finds room the copy would otherwise hold.
std::optional<Replaced> replacedText(std::string& out, const EditControl& edit, std::uint32_t searchPos,
                                     const FindReplace& request, const std::string& with) {
    const Haystack haystack(edit, request);
    const std::optional<std::size_t> first = haystack.find(searchPos);
    if (!first) return std::nullopt;
    return replaceMatches(out, haystack, *first, with, static_cast<std::size_t>(edit.limit()));
}

}   // namespace

std::optional<std::size_t> FindInBuffer(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty()) return std::nullopt;
    if (from > text.size()) return std::nullopt;
    const void* at = ::memmem(text.data() + from, text.size() - from, what.data(), what.size());
    if (!at) return std::nullopt;
    return static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

int SearchText(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return 0;
    const Haystack haystack(edit, request);
    const std::optional<std::size_t> at = haystack.find(searchPos);
    if (!at) return 0;
    const std::size_t end = *at + haystack.what().size();
    searchPos = static_cast<std::uint32_t>(end);
    select(edit, *at, end);
    base::app().lastFound = base::TextRange{static_cast<std::uint32_t>(*at), searchPos};
    return 1;
}

int ReplaceNext(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (!stillSelected(edit, searchPos, request) && !SearchText(edit, searchPos, request)) return 0;
    const Selection match = edit.selection();
    const std::string with = replacementOf(edit, request);
    // A replacement the control refuses leaves the match selected, as a search would.
    if (!edit.replaceSelection(with)) return 1;
    searchPos = static_cast<std::uint32_t>(match.start + with.size());
    base::app().lastFound.reset();
    return 1;
}

int ReplaceAll(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return 0;
    const std::string with = replacementOf(edit, request);
    std::string result;
    const std::optional<Replaced> replaced = replacedText(result, edit, searchPos, request, with);
    if (!replaced) return 0;
    base::app().lastFound.reset();
    UndoGroup oneStep(edit);
    // One replacement of the whole text: the control takes it in one step, however many matches,
    // and a whole text faster than a stretch of nearly all of it. The caret goes right after the
    // last replacement and is then brought into view from where the view was, so that only the
    // caret's line is laid out.
    if (replaced->replacements > 0) {
        const int caret = static_cast<int>(replaced->caret);
        if (!edit.replaceRange(0, static_cast<int>(replaced->length), result, {caret, caret})) return 1;
        select(edit, replaced->caret, replaced->caret);
        searchPos = static_cast<std::uint32_t>(replaced->caret);
    }
    // The match that did not fit goes to the control, which refuses it with its message.
    while (!replaced->everyMatch && SearchText(edit, searchPos, request)) {
        const Selection match = edit.selection();
        if (!edit.replaceSelection(with)) break;
        searchPos = static_cast<std::uint32_t>(match.start + with.size());
    }
    return 1;
}

std::intptr_t FindReplaceNotification(FindReplace& request) {
    base::AppState& s = base::app();
    s.findMatchCase = matchesCase(request);
    if (request.flags & FR_DIALOGTERM) s.findDialog = nullptr;
    if (request.flags & FR_FINDNEXT) {
        if (!SearchText(*s.editWindow, s.searchPos, request)) base::WarnBox("Text not found!", "");
    }
    if (request.flags & (FR_REPLACE | FR_REPLACEALL)) {
        const int found = (request.flags & FR_REPLACEALL) ? ReplaceAll(*s.editWindow, s.searchPos, request)
                                                          : ReplaceNext(*s.editWindow, s.searchPos, request);
        if (!found) base::WarnBox("Text not found!", "");
    }
    return 0;
}

}   // namespace shell
