// The search is a byte-for-byte scan of one copy of the text. Without Match case both sides are
// lower-cased copies, folded as the tag case folds letters, so offsets stay those of the text
// and the search text stays as the user typed it.
#include "shell/find_replace.h"

#include <string>

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "markup/tag_case.h"

namespace shell {

using namespace platform;

namespace {

bool matchesCase(const FindReplace& request) { return (request.flags & FR_MATCHCASE) != 0; }

const std::string& replacementOf(const FindReplace& request) {
    static const std::string none;
    return request.replaceWith ? *request.replaceWith : none;
}

// The document's text and the search text, as the search compares them.
class Haystack {
public:
    Haystack(const EditControl& edit, const FindReplace& request) : text_(edit.text()) {
        if (matchesCase(request)) {
            what_ = *request.findWhat;
            return;
        }
        const markup::TextEncoding encoding = markup::EncodingOf(edit);
        folded_ = markup::LowerCase(text_, encoding);
        what_ = markup::LowerCase(*request.findWhat, encoding);
        foldedCase_ = true;
    }
    const std::string& text() const { return text_; }
    std::string_view what() const { return what_; }
    std::optional<std::size_t> find(std::size_t from) const {
        return FindInBuffer(foldedCase_ ? folded_ : text_, what_, from);
    }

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
    if (matchesCase(request)) return selected == *request.findWhat;
    const markup::TextEncoding encoding = markup::EncodingOf(edit);
    return markup::LowerCase(selected, encoding) == markup::LowerCase(*request.findWhat, encoding);
}

// The matches from the first one on, each replaced, up to the first that would take the text past
// the control's limit.
struct Replaced {
    std::size_t start = 0, end = 0;   // the stretch of the old text that the result replaces
    std::string result;
    bool everyMatch = true;
};

Replaced replaceMatches(const Haystack& haystack, std::size_t first, const std::string& with, std::size_t limit) {
    const std::string& text = haystack.text();
    const std::size_t whatLength = haystack.what().size();
    Replaced out{first, first, {}, true};
    std::size_t length = text.size();
    for (std::optional<std::size_t> at = first; at; at = haystack.find(*at + whatLength)) {
        const std::size_t next = length - whatLength + with.size();
        if (with.size() > whatLength && next > limit) {
            out.everyMatch = false;
            break;
        }
        out.result.append(text, out.end, *at - out.end);
        out.result += with;
        out.end = *at + whatLength;
        length = next;
    }
    return out;
}

}   // namespace

std::optional<std::size_t> FindInBuffer(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty()) return std::nullopt;
    const std::size_t at = text.find(what, from);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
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
    const std::string& with = replacementOf(request);
    // A replacement the control refuses leaves the match selected, as a search would.
    if (!edit.replaceSelection(with)) return 1;
    searchPos = static_cast<std::uint32_t>(match.start + with.size());
    base::app().lastFound.reset();
    return 1;
}

int ReplaceAll(EditControl& edit, std::uint32_t& searchPos, const FindReplace& request) {
    if (request.findWhat->empty()) return 0;
    const Haystack haystack(edit, request);
    const std::optional<std::size_t> first = haystack.find(searchPos);
    if (!first) return 0;
    const std::string& with = replacementOf(request);
    const Replaced replaced = replaceMatches(haystack, *first, with, static_cast<std::size_t>(edit.limit()));
    base::app().lastFound.reset();
    UndoGroup oneStep(edit);
    if (replaced.end > replaced.start) {
        select(edit, replaced.start, replaced.end);
        if (!edit.replaceSelection(replaced.result)) return 1;
        searchPos = static_cast<std::uint32_t>(replaced.start + replaced.result.size());
    }
    // The match that did not fit goes to the control, which refuses it with its message.
    while (!replaced.everyMatch && SearchText(edit, searchPos, request)) {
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
