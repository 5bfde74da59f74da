// Naming headings: the heading tags found once, the unique names, the one write.
#include "markup/named_headings.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "base/message_box.h"
#include "markup/name_anchors.h"
#include "platform/platform.h"

namespace markup {
namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = 6;

bool isLevel(int level) { return level >= FIRST_LEVEL && level <= LAST_LEVEL; }

}   // namespace

HeadingNamer::HeadingNamer(std::string_view text, TextEncoding encoding)
    : text_(text),
      encoding_(encoding),
      anchorOpening_("<" + ApplyTagCase("A NAME", encoding) + "=\""),
      anchorClosing_("</" + ApplyTagCase("A", encoding) + ">"),
      namedStarts_(text.size() + 1) {
    findTags();
    std::size_t headings = 0;
    for (const auto& openings : openings_) headings += openings.size();
    const std::vector<std::string_view> names = NameAnchorNames(text, anchors_);
    used_.reserve(names.size() + headings);
    for (const std::string_view name : names) used_.emplace(name);
}

// Each '<' is looked at once: "<Hn" opens a heading of level n, "</Hn>" closes one, "<A NAME="
// opens a name anchor.
void HeadingNamer::findTags() {
    const std::string_view t = text_;
    for (std::size_t at = t.find('<'); at != std::string_view::npos && at + 2 < t.size(); at = t.find('<', at + 1)) {
        if (const int level = HeadingOpeningAt(t, at)) {
            openings_[level - 1].push_back(at);
        } else if (const int closed = HeadingClosingAt(t, at)) {
            closings_[closed - 1].push_back(at);
        } else if (base::MatchesIgnoringCase(t, at, NAME_ANCHOR_OPENING)) {
            anchors_.push_back(at);
        }
    }
}

// A taken name gets the smallest number from 2 on that no name holds.
const std::string& HeadingNamer::claim(std::string name) {
    const auto [held, fresh] = used_.insert(std::move(name));
    if (fresh) return *held;
    int& number = nextNumber_.try_emplace(*held, 2).first->second;
    std::string numbered;
    do numbered = *held + std::to_string(number++);
    while (used_.contains(numbered));
    return *used_.insert(std::move(numbered)).first;
}

void HeadingNamer::nameLevel(int level) {
    if (!isLevel(level)) return;
    const std::vector<std::size_t>& openings = openings_[level - 1];
    const std::vector<std::size_t>& closings = closings_[level - 1];
    auto closing = closings.begin();
    for (std::size_t k = 0; k < openings.size(); ++k) {
        const std::size_t end = text_.find('>', openings[k] + 2);
        if (end == std::string_view::npos) break;   // no later heading has a '>' either
        const std::size_t textStart = end + 1;
        while (closing != closings.end() && *closing < textStart) ++closing;
        if (closing == closings.end()) break;                                  // nor a closing tag
        if (k + 1 < openings.size() && *closing > openings[k + 1]) continue;   // runs into the next heading
        const std::string_view heading = text_.substr(textStart, *closing - textStart);
        // An earlier level's anchor, or one of the text, already begins the text.
        if (namedStarts_[textStart] || BeginsWithNameAnchor(heading)) continue;
        namedStarts_[textStart] = true;
        insertions_.push_back({textStart, &claim(AnchorName(heading, encoding_))});
        insertions_.push_back({*closing, nullptr});
        sorted_ = false;
    }
}

// A stable sort keeps the earlier level's anchor first where two go in at one offset, and a
// heading's opening anchor before its closing tag where its text is empty.
const std::vector<HeadingNamer::Insertion>& HeadingNamer::inOrder() const {
    if (!sorted_) {
        std::stable_sort(insertions_.begin(), insertions_.end(),
                         [](const Insertion& a, const Insertion& b) { return a.at < b.at; });
        sorted_ = true;
    }
    return insertions_;
}

std::size_t HeadingNamer::insertionSize(const Insertion& insertion) const {
    return insertion.name ? anchorOpening_.size() + insertion.name->size() + 2 : anchorClosing_.size();
}

std::string HeadingNamer::result() const {
    std::size_t size = text_.size();
    for (const Insertion& i : insertions_) size += insertionSize(i);
    std::string out;
    out.reserve(size);
    std::size_t copied = 0;
    for (const Insertion& i : inOrder()) {
        out.append(text_.substr(copied, i.at - copied));
        if (i.name) {
            out.append(anchorOpening_).append(*i.name).append("\">");
        } else {
            out.append(anchorClosing_);
        }
        copied = i.at;
    }
    out.append(text_.substr(copied));
    return out;
}

int HeadingNamer::moved(int offset) const {
    int moved = offset;
    for (const Insertion& i : inOrder()) {
        if (static_cast<int>(i.at) >= offset) break;
        moved += static_cast<int>(insertionSize(i));
    }
    return moved;
}

Outcome NameHeadingLevel(HeadingNamer& namer, std::string_view text, int level) {
    if (text.empty()) {
        base::MessageBox("There is no text", "Error in HTML Definition", base::MB_OK);
        return Outcome::Warned;
    }
    namer.nameLevel(level);
    return Outcome::Done;
}

Outcome NameHeadings(platform::EditControl& edit) {
    const auto range = prompts().headingRange();
    return range ? NameHeadingRange(edit, *range) : Outcome::Cancelled;
}

Outcome NameHeadingRange(platform::EditControl& edit, const HeadingRange& range) {
    if (!isLevel(range.from) || !isLevel(range.to)) {
        base::MessageBox("Valid values only please between 1 and 6", "Invalid Values", base::MB_OK);
        return Outcome::Warned;
    }
    platform::WaitCursor waiting;
    std::string named;
    std::size_t length = 0;
    platform::Selection selection = edit.selection();
    {   // the copy of the text is gone before the control takes the result
        const std::string before = DocumentText(edit);
        HeadingNamer namer(before, EncodingOf(edit));
        for (int level = range.from; level <= range.to; ++level) NameHeadingLevel(namer, before, level);
        if (!namer.changed()) return Outcome::Done;
        named = namer.result();
        length = before.size();
        selection = {namer.moved(selection.start), namer.moved(selection.end)};
    }
    // The whole text is replaced: the control takes that faster than a stretch of nearly all of it.
    return edit.replaceRange(0, static_cast<int>(length), named, selection) ? Outcome::Done : Outcome::Refused;
}

}   // namespace markup
