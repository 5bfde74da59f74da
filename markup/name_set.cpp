// Open addressing with linear probing; at most half the slots are taken. A free slot holds no
// characters at all, which no name does: an empty name is held as a view of "".
#include "markup/name_set.h"

#include <cstdint>
#include <cstring>

namespace markup {
namespace {

constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ULL;

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * MULTIPLIER;
    return hash ^ (hash >> 32);
}

// Eight bytes at a time, the length last.
std::size_t hashOf(std::string_view name) {
    std::uint64_t hash = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= name.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + i, sizeof word);
        hash = mix(hash, word);
    }
    std::uint64_t tail = 0;
    if (i < name.size()) std::memcpy(&tail, name.data() + i, name.size() - i);
    hash = mix(mix(hash, tail), name.size());
    return static_cast<std::size_t>(hash);
}

std::size_t slotsFor(std::size_t names) {
    std::size_t slots = 16;
    while (slots < 2 * names) slots *= 2;
    return slots;
}

bool isFree(std::string_view slot) { return slot.data() == nullptr; }

}   // namespace

NameSet::NameSet(std::size_t expected) : slots_(slotsFor(expected)) {}

std::size_t NameSet::slotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(name) & mask;
    while (!isFree(slots_[slot]) && slots_[slot] != name) slot = (slot + 1) & mask;
    return slot;
}

std::pair<std::string_view, bool> NameSet::insert(std::string_view name) {
    if (name.data() == nullptr) name = "";
    std::size_t slot = slotOf(name);
    if (!isFree(slots_[slot])) return {slots_[slot], false};
    if (2 * (count_ + 1) > slots_.size()) {
        grow();
        slot = slotOf(name);
    }
    slots_[slot] = name;
    ++count_;
    return {name, true};
}

bool NameSet::contains(std::string_view name) const { return !isFree(slots_[slotOf(name)]); }

void NameSet::grow() {
    std::vector<std::string_view> old(slots_.size() * 2);
    old.swap(slots_);   // old now holds the names, slots_ twice the room
    for (const std::string_view name : old)
        if (!isFree(name)) slots_[slotOf(name)] = name;
}

}   // namespace markup
