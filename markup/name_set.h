// A set of anchor names, held as views of names kept elsewhere: adding one allocates nothing.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace markup {

class NameSet {
public:
    explicit NameSet(std::size_t expected);   // room for that many names before it grows
    // The name as held, and whether it was added now (false: it was there already). The set keeps
    // the view, so the name's bytes must outlive it.
    std::pair<std::string_view, bool> insert(std::string_view name);
    bool contains(std::string_view name) const;

private:
    std::size_t slotOf(std::string_view name) const;   // where the name is, or the free slot for it
    void grow();

    std::vector<std::string_view> slots_;
    std::size_t count_ = 0;
};

}   // namespace markup
