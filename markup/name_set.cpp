// Open addressing with linear probing; at most half the slots are taken.
#include "markup/name_set.h"

#include <cstdint>

namespace markup {
namespace {

std::size_t hashOf(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;   // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

std::size_t slotsFor(std::size_t names) {
    std::size_t slots = 16;
    while (slots < 2 * names) slots *= 2;
    return slots;
}

}   // namespace

NameSet::NameSet(std::size_t expected) : slots_(slotsFor(expected)), taken_(slots_.size(), false) {}

std::size_t NameSet::slotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(name) & mask;
    while (taken_[slot] && slots_[slot] != name) slot = (slot + 1) & mask;
    return slot;
}

std::pair<std::string_view, bool> NameSet::insert(std::string_view name) {
    std::size_t slot = slotOf(name);
    if (taken_[slot]) return {slots_[slot], false};
    if (2 * (count_ + 1) > slots_.size()) {
        grow();
        slot = slotOf(name);
    }
    slots_[slot] = name;
    taken_[slot] = true;
    ++count_;
    return {name, true};
}

bool NameSet::contains(std::string_view name) const { return taken_[slotOf(name)]; }

void NameSet::grow() {
    std::vector<std::string_view> old;
    std::vector<bool> oldTaken;
    old.swap(slots_);
    oldTaken.swap(taken_);
    slots_.assign(old.size() * 2, {});
    taken_.assign(old.size() * 2, false);
    for (std::size_t i = 0; i < old.size(); ++i)
        if (oldTaken[i]) {
            const std::size_t slot = slotOf(old[i]);
            slots_[slot] = old[i];
            taken_[slot] = true;
        }
}

}   // namespace markup
