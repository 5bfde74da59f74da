// Naming headings: the scan for each level's headings, the unique names, the one write.
#include "markup/named_headings.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/ascii_case.h"
#include "base/message_box.h"
#include "markup/name_anchors.h"
#include "markup/prompts.h"
#include "platform/platform.h"

namespace markup {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = 6;

// The first match at or after an offset, kept while it still lies ahead: the scan asks from
// rising offsets, so each pattern costs one pass over the text.
class NextMatch {
public:
    NextMatch(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}
    std::size_t from(std::size_t offset) {
        if (!searched_ || (found_ != npos && found_ < offset)) {
            found_ = base::FindIgnoringCase(text_, pattern_, offset);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_, pattern_;
    std::size_t found_ = npos;
    bool searched_ = false;
};

// Hands out names no anchor holds yet. The names in use only grow, so the numbering of a name
// goes on from the last number it was given.
class UniqueNames {
public:
    explicit UniqueNames(std::unordered_set<std::string> used) : used_(std::move(used)) {}
    std::string claim(const std::string& name) {
        if (used_.insert(name).second) return name;
        int& number = nextNumber_.try_emplace(name, 2).first->second;
        for (;; ++number) {
            std::string numbered = name + std::to_string(number);
            if (used_.insert(numbered).second) return numbered;
        }
    }

private:
    std::unordered_set<std::string> used_;
    std::unordered_map<std::string, int> nextNumber_;
};

// The changed stretch replaces the old one; the rest of the text stays untouched in the control.
Outcome writeChanges(platform::EditControl& edit, const std::string& before, const std::string& after,
                     platform::Selection selection) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const auto middle = std::string_view(after).substr(prefix, after.size() - prefix - suffix);
    return edit.replaceRange(static_cast<int>(prefix), static_cast<int>(before.size() - suffix), middle, selection)
               ? Outcome::Done
               : Outcome::Refused;
}

bool isLevel(int level) { return level >= FIRST_LEVEL && level <= LAST_LEVEL; }

}   // namespace

std::vector<Insertion> HeadingAnchors(std::string_view text, int level, TextEncoding encoding) {
    const std::string opening = "<H" + std::to_string(level);
    const std::string closing = "</H" + std::to_string(level) + ">";
    const std::string anchorOpening = "<" + ApplyTagCase("A NAME", encoding) + "=\"";
    const std::string anchorClosing = "</" + ApplyTagCase("A", encoding) + ">";
    UniqueNames names(NameAnchorNames(text));
    NextMatch tagEnd(text, ">");
    NextMatch closingTag(text, closing);
    std::vector<Insertion> insertions;
    std::size_t at = base::FindIgnoringCase(text, opening, 0);
    while (at != npos) {
        const std::size_t next = base::FindIgnoringCase(text, opening, at + 1);
        const std::size_t textStart = tagEnd.from(at + 2);
        if (textStart == npos) break;
        const std::size_t textEnd = closingTag.from(textStart + 1);
        if (textEnd == npos) break;
        if (next == npos || textEnd < next) {
            const std::string_view heading = text.substr(textStart + 1, textEnd - textStart - 1);
            if (!BeginsWithNameAnchor(heading)) {
                insertions.push_back(
                    {textStart + 1, anchorOpening + names.claim(AnchorName(heading, encoding)) + "\">"});
                insertions.push_back({textEnd, anchorClosing});
            }
        }
        at = next;
    }
    return insertions;
}

std::string WithInsertions(std::string_view text, const std::vector<Insertion>& insertions) {
    std::size_t size = text.size();
    for (const Insertion& i : insertions) size += i.text.size();
    std::string out;
    out.reserve(size);
    std::size_t copied = 0;
    for (const Insertion& i : insertions) {
        out.append(text.substr(copied, i.at - copied)).append(i.text);
        copied = i.at;
    }
    return out.append(text.substr(copied));
}

int MovedOffset(int offset, const std::vector<Insertion>& insertions) {
    int moved = offset;
    for (const Insertion& i : insertions) {
        if (static_cast<int>(i.at) >= offset) break;
        moved += static_cast<int>(i.text.size());
    }
    return moved;
}

int NameHeadingLevel(std::string& text, platform::Selection& selection, int level, TextEncoding encoding) {
    if (text.empty()) {
        base::MessageBox("There is no text", "Error in HTML Definition", base::MB_OK);
        return 1;
    }
    const std::vector<Insertion> insertions = HeadingAnchors(text, level, encoding);
    if (insertions.empty()) return 0;
    selection = {MovedOffset(selection.start, insertions), MovedOffset(selection.end, insertions)};
    text = WithInsertions(text, insertions);
    return 0;
}

Outcome NameHeadings(platform::EditControl& edit) {
    const auto range = prompts().headingRange();
    if (!range) return Outcome::Cancelled;
    if (!isLevel(range->from) || !isLevel(range->to)) {
        base::MessageBox("Valid values only please between 1 and 6", "Invalid Values", base::MB_OK);
        return Outcome::Warned;
    }
    platform::WaitCursor waiting;
    const std::string before = DocumentText(edit);
    std::string text = before;
    platform::Selection selection = edit.selection();
    const TextEncoding encoding = EncodingOf(edit);
    for (int level = range->from; level <= range->to; ++level) NameHeadingLevel(text, selection, level, encoding);
    if (text == before) return Outcome::Done;
    return writeChanges(edit, before, text, selection);
}

}   // namespace markup
