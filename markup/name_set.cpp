// Open addressing with linear probing; at most half the slots are taken.
#include "markup/name_set.h"

#include "base/byte_copy.h"

namespace markup {
namespace {

constexpr std::uint64_t INDEX_BITS = 0xFFFFFFFFULL;
constexpr std::uint64_t SEED_A = 0xA0761D6478BD642FULL;
constexpr std::uint64_t SEED_B = 0xE7037ED1A0B428DBULL;

__extension__ using Product = unsigned __int128;

// One full multiply folds two words into one: both halves of the product, and so every bit of
// the hash, depend on every bit of either word.
std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
    const Product product = static_cast<Product>(a ^ SEED_A) * (b ^ SEED_B);
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

}   // namespace

std::uint64_t ShortNameHash(base::ByteWords words, std::size_t size) { return fold(words.low, words.high ^ size); }

// Names are short: up to 16 bytes take one fold of their two words with the length; longer names
// fold in sixteen bytes at a time.
std::uint64_t NameHash(std::string_view name) {
    const char* bytes = name.data();
    const std::size_t n = name.size();
    if (n <= 16) return ShortNameHash(base::loadWords(bytes, n), n);
    std::uint64_t hash = n;
    std::size_t i = 0;
    for (; n - i > 16; i += 16) hash = fold(base::littleWord(bytes + i) ^ hash, base::littleWord(bytes + i + 8));
    return fold(base::littleWord(bytes + n - 16) ^ hash, base::littleWord(bytes + n - 8));
}

namespace {

std::uint64_t tagOf(std::uint64_t hash) { return hash & ~INDEX_BITS; }
std::uint32_t indexIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot & INDEX_BITS) - 1; }

std::size_t slotsFor(std::size_t names) {
    std::size_t slots = 16;
    while (slots < 2 * names) slots *= 2;
    return slots;
}

}   // namespace

NameSet::NameSet(std::size_t expected) { reset(expected); }

void NameSet::reset(std::size_t expected) {
    slots_.assign(slotsFor(expected), 0);
    held_.clear();
    held_.reserve(expected);
    bytesUsed_ = 0;
}

inline std::size_t NameSet::slotOf(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = slots_[slot];
        if (held == 0) return slot;
        if (tagOf(held) == tag && this->name(indexIn(held)) == name) return slot;
    }
}

std::pair<std::uint32_t, bool> NameSet::insert(std::string_view name, std::uint64_t hash) {
    std::size_t slot = slotOf(name, hash);
    if (slots_[slot] != 0) return {indexIn(slots_[slot]), false};
    if (slotsFull() || bytesFull(name.size())) slot = makeRoom(name, hash);
    held_.push_back({static_cast<std::uint32_t>(bytesUsed_), static_cast<std::uint32_t>(name.size())});
    base::putBytes(bytes_.data() + bytesUsed_, name);
    bytesUsed_ += name.size();
    slots_[slot] = tagOf(hash) | held_.size();
    return {static_cast<std::uint32_t>(held_.size() - 1), true};
}

bool NameSet::contains(std::string_view name) const { return slots_[slotOf(name, NameHash(name))] != 0; }

std::size_t NameSet::makeRoom(std::string_view name, std::uint64_t hash) {
    if (slotsFull()) grow();
    if (bytesFull(name.size())) bytes_.resize(2 * (bytesUsed_ + name.size()));
    return slotOf(name, hash);
}

void NameSet::grow() {
    slots_.assign(slots_.size() * 2, 0);
    for (std::uint32_t i = 0; i < held_.size(); ++i) {
        const std::uint64_t hash = NameHash(name(i));
        slots_[slotOf(name(i), hash)] = tagOf(hash) | (i + 1);
    }
}

}   // namespace markup
