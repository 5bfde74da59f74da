// Naming headings: the heading tags found once, the unique names, the one write.
#include "markup/named_headings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "base/byte_copy.h"
#include "base/message_box.h"
#include "markup/name_anchors.h"
#include "markup/prompts.h"
#include "platform/platform.h"

namespace markup {
namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = 6;

bool isLevel(int level) { return level >= FIRST_LEVEL && level <= LAST_LEVEL; }

}   // namespace

HeadingNamer::Room& HeadingNamer::keptRoom() {
    static Room room;
    return room;
}

void HeadingNamer::Room::clear(std::size_t textSize) {
    namedStarts.assign(textSize / 64 + 1, 0);
    inserted = 0;
    insertedBytes = 0;
    sorted = true;
}

HeadingNamer::AnchorTag::AnchorTag(std::string_view text) : size(std::min(text.size(), bytes.size())) {
    std::copy_n(text.begin(), size, bytes.begin());
}

char* HeadingNamer::AnchorTag::writeTo(char* to) const {
    std::memcpy(to, bytes.data(), bytes.size());
    return to + size;
}

HeadingNamer::HeadingNamer(std::string_view text, TextEncoding encoding)
    : text_(text),
      encoding_(encoding),
      anchorOpening_("<" + ApplyTagCase("A NAME", encoding) + "=\""),
      anchorClosing_("</" + ApplyTagCase("A", encoding) + ">") {
    std::swap(room_, keptRoom());   // a namer made while another is alive starts with none
    room_.clear(text.size());
    FindHeadingTags(text, room_.tags);
    const std::size_t headings = room_.tags.openingCount();
    room_.pairs.assign(2 * headings, {0, UNNAMED});
    if (room_.ordered.size() < 2 * headings) {
        room_.ordered.resize(2 * headings);
        room_.sorting.resize(2 * headings);
    }
    const std::vector<std::string_view> names = NameAnchorNames(text, room_.tags.anchors);
    room_.used.reset(names.size() + headings);
    for (const std::string_view name : names) room_.used.insert(name);
}

// The larger storage is kept.
HeadingNamer::~HeadingNamer() {
    Room& kept = keptRoom();
    if (room_.pairs.capacity() >= kept.pairs.capacity()) std::swap(room_, kept);
}

std::uint32_t HeadingNamer::claim(const ShortName& name) {
    NameSet& used = room_.used;
    const auto [held, fresh] = used.insert(name.view(), name.hash());
    return fresh ? held : claimNumbered(held);
}

// A taken name gets the smallest number from 2 on that no name holds.
std::uint32_t HeadingNamer::claimNumbered(std::uint32_t taken) {
    NameSet& used = room_.used;
    int& number = nextNumber_.try_emplace(taken, 2).first->second;
    const std::string bare(used.name(taken));
    std::string numbered;
    do numbered = bare + std::to_string(number++);
    while (used.contains(numbered));
    return used.insert(numbered).first;
}

void HeadingNamer::nameLevel(int level) {
    if (!isLevel(level)) return;
    const std::span<const std::uint32_t> openings = room_.tags.openings(level);
    const std::span<const std::uint32_t> closings = room_.tags.closings(level);
    const std::span<const std::uint32_t> ranks = room_.tags.openingRanks(level);
    auto closing = closings.begin();
    for (std::size_t k = 0; k < openings.size(); ++k) {
        const std::size_t at = openings[k];
        const auto end = std::find(text_.begin() + static_cast<std::ptrdiff_t>(at) + 2, text_.end(), '>');   // near
        if (end == text_.end()) break;   // no later heading has a '>' either
        const auto textStart = static_cast<std::size_t>(end - text_.begin()) + 1;
        while (closing != closings.end() && *closing < textStart) ++closing;
        if (closing == closings.end()) break;                                  // nor a closing tag
        if (k + 1 < openings.size() && *closing > openings[k + 1]) continue;   // runs into the next heading
        const std::string_view heading = text_.substr(textStart, *closing - textStart);
        // An earlier level's anchor, or one of the text, already begins the text.
        if (namedAt(textStart) || BeginsWithNameAnchor(heading)) continue;
        room_.namedStarts[textStart / 64] |= std::uint64_t{1} << (textStart % 64);
        const auto name = static_cast<std::int32_t>(claim(AnchorName(heading, encoding_)));
        Insertion* const to = room_.pairs.data() + 2 * ranks[k];
        to[0] = {static_cast<std::uint32_t>(textStart), name};
        to[1] = {*closing, CLOSING};
        room_.inserted += 2;
        room_.insertedBytes += insertionSize(to[0]) + insertionSize(to[1]);
        room_.sorted = false;
    }
}

// The two insertions of the heading of that rank put at to, if it was named; gives where the
// next go.
HeadingNamer::Insertion* HeadingNamer::putNamed(Insertion* to, std::size_t rank) const {
    const Insertion* const pair = room_.pairs.data() + 2 * rank;
    if (pair[0].name == UNNAMED) return to;
    to[0] = pair[0];
    to[1] = pair[1];
    return to + 2;
}

// The named headings' insertions, heading by heading, and whether that is ascending order: it is
// unless one heading's text reaches to or into another's.
bool HeadingNamer::gatherInDocumentOrder() const {
    Insertion* const first = room_.ordered.data();
    Insertion* to = first;
    bool ascending = true;
    for (std::size_t rank = 0; 2 * rank < room_.pairs.size(); ++rank) {
        Insertion* const next = putNamed(to, rank);
        ascending &= next == to || to == first || to[0].at > to[-1].at;
        to = next;
    }
    return ascending;
}

// The same level by level, in the order they were named.
void HeadingNamer::gatherByLevel() const {
    Insertion* to = room_.ordered.data();
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level)
        for (const std::uint32_t rank : room_.tags.openingRanks(level)) to = putNamed(to, rank);
}

// A stable sort by offset, a byte of it at a time from the lowest: on one offset the earlier
// levels' insertions stay first.
void HeadingNamer::sortByOffset() const {
    std::vector<Insertion>& from = room_.ordered;
    std::vector<Insertion>& to = room_.sorting;
    for (unsigned shift = 0; shift < 32 && (text_.size() >> shift) != 0; shift += 8) {
        std::array<std::uint32_t, 257> starts{};
        for (std::size_t i = 0; i < room_.inserted; ++i) ++starts[((from[i].at >> shift) & 0xFF) + 1];
        for (std::size_t digit = 0; digit < 256; ++digit) starts[digit + 1] += starts[digit];
        for (std::size_t i = 0; i < room_.inserted; ++i) to[starts[(from[i].at >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
}

// Headings seldom nest, so the insertions are mostly in order heading by heading already.
std::span<const HeadingNamer::Insertion> HeadingNamer::insertions() const {
    if (!room_.sorted) {
        if (!gatherInDocumentOrder()) {
            gatherByLevel();
            sortByOffset();
        }
        room_.sorted = true;
    }
    return {room_.ordered.data(), room_.inserted};
}

std::size_t HeadingNamer::insertionSize(const Insertion& insertion) const {
    return insertion.name == CLOSING ? anchorClosing_.size
                                     : anchorOpening_.size + room_.used.name(insertion.name).size() + 2;
}

std::string HeadingNamer::result() const {
    std::string out;
    writeResult(out);
    return out;
}

// Written through a pointer, with room behind the end for the anchor tags' fixed pieces.
void HeadingNamer::writeResult(std::string& out) const {
    const std::size_t size = text_.size() + room_.insertedBytes;
    out.resize(size + sizeof(AnchorTag::bytes));
    char* to = out.data();
    std::size_t copied = 0;
    for (const Insertion& i : insertions()) {
        to = base::putBytes(to, text_.substr(copied, i.at - copied));
        if (i.name == CLOSING) {
            to = anchorClosing_.writeTo(to);
        } else {
            to = base::putBytes(base::putBytes(anchorOpening_.writeTo(to), room_.used.name(i.name)), "\">");
        }
        copied = i.at;
    }
    base::putBytes(to, text_.substr(copied));
    out.resize(size);
}

int HeadingNamer::moved(int offset) const {
    int moved = offset;
    for (const Insertion& i : insertions()) {
        if (static_cast<int>(i.at) >= offset) break;
        moved += static_cast<int>(insertionSize(i));
    }
    return moved;
}

int NameHeadingLevel(HeadingNamer& namer, std::string_view text, int level) {
    if (text.empty()) {
        base::MessageBox("There is no text", "Error in HTML Definition", base::MB_OK);
        return 1;
    }
    namer.nameLevel(level);
    return 0;
}

Outcome NameHeadings(platform::EditControl& edit) {
    const auto range = prompts().headingRange();
    return range ? NameHeadingRange(edit, *range) : Outcome::Cancelled;
}

namespace {

struct Named {
    std::size_t before = 0;   // the text's length before
    platform::Selection selection;
};

// Names the levels of the range over a copy of the text and writes the named text in out; none
// when there was nothing to name. The copy and the namer's own memory are gone by the time the
// control takes the result, so its work finds the room they held.
std::optional<Named> namedText(std::string& out, const platform::EditControl& edit, const HeadingRange& range) {
    const std::string before = DocumentText(edit);
    HeadingNamer namer(before, EncodingOf(edit));
    for (int level = range.from; level <= range.to; ++level) NameHeadingLevel(namer, before, level);
    if (!namer.changed()) return std::nullopt;
    namer.writeResult(out);
    const platform::Selection selection = edit.selection();
    return Named{before.size(), {namer.moved(selection.start), namer.moved(selection.end)}};
}

}   // namespace

Outcome NameHeadingRange(platform::EditControl& edit, const HeadingRange& range) {
    if (!isLevel(range.from) || !isLevel(range.to)) {
        base::MessageBox("Valid values only please between 1 and 6", "Invalid Values", base::MB_OK);
        return Outcome::Warned;
    }
    platform::WaitCursor waiting;
    ConstructBuffer construct;
    const std::optional<Named> named = namedText(construct.text(), edit, range);
    if (!named) return Outcome::Done;
    // The whole text is replaced: the control takes that faster than a stretch of nearly all of it.
    return edit.replaceRange(0, static_cast<int>(named->before), construct.text(), named->selection) ? Outcome::Done
                                                                                                     : Outcome::Refused;
}

}   // namespace markup
