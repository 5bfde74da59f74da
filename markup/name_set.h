// A set of anchor names that keeps its own copy of each, all in one buffer, and knows each by
// the index it was given when added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/byte_words.h"

namespace markup {

// The hash a set files a name under.
std::uint64_t NameHash(std::string_view name);
// The same for a name of at most 16 bytes given as its words, without reading it again.
std::uint64_t ShortNameHash(base::ByteWords words, std::size_t size);

class NameSet {
public:
    explicit NameSet(std::size_t expected);   // room for that many names before it grows
    void reset(std::size_t expected);         // empty again, keeping its memory
    // The index of the name, and whether it was added now (false: it was there already).
    std::pair<std::uint32_t, bool> insert(std::string_view name) { return insert(name, NameHash(name)); }
    std::pair<std::uint32_t, bool> insert(std::string_view name, std::uint64_t hash);   // hash: NameHash(name)
    bool contains(std::string_view name) const;
    // Valid until the next insert.
    std::string_view name(std::uint32_t index) const {
        const Held held = held_[index];
        return {bytes_.data() + held.start, held.length};
    }

private:
    struct Held {
        std::uint32_t start, length;   // in bytes_
    };
    // The slot holding the name, or the free slot for it.
    std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
    bool slotsFull() const { return 2 * (held_.size() + 1) > slots_.size(); }   // one more passes half
    bool bytesFull(std::size_t more) const { return bytes_.size() - bytesUsed_ < more; }
    // Room for one more name, out of line so that the usual insert saves no registers for it;
    // gives the name's free slot afterwards.
    [[gnu::cold]] std::size_t makeRoom(std::string_view name, std::uint64_t hash);
    void grow();

    // A slot holds the upper half of its name's hash and one more than the name's index, 0 when
    // free: a probe compares a name's bytes only when its hash half agrees.
    std::vector<std::uint64_t> slots_;
    std::vector<Held> held_;
    std::string bytes_;   // the names one after the other, then room for more
    std::size_t bytesUsed_ = 0;
};

}   // namespace markup
