// The name lists of resources/: each name once, in the form the completion writes, and every
// element an attribute names listed among the elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "resources/html_attributes.h"
#include "resources/html_elements.h"
#include "resources/html_entities.h"
#include "resources/html_older_attributes.h"
#include "resources/html_older_elements.h"

namespace {

bool lowerName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

template <typename List>
void expectUniqueLowerNames(const List& list) {
    std::set<std::string_view> seen;
    for (const auto& row : list) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(lowerName(row.name));
        EXPECT_TRUE(seen.insert(row.name).second) << "listed twice";
    }
}

template <typename List>
void expectElementsListed(const List& attributes, const std::set<std::string_view>& elements) {
    for (const auto& row : attributes) {
        SCOPED_TRACE(std::string(row.name));
        if (row.elements == resources::EVERY_ELEMENT) continue;
        ASSERT_FALSE(row.elements.empty());
        for (std::size_t at = 0; at < row.elements.size();) {
            const std::size_t blank = std::min(row.elements.find(' ', at), row.elements.size());
            EXPECT_EQ(elements.count(row.elements.substr(at, blank - at)), 1u) << row.elements.substr(at, blank - at);
            at = blank + 1;
        }
    }
}

}   // namespace

TEST(HtmlNames, ElementsOnceEachAndNoOlderOneIsCurrent) {
    expectUniqueLowerNames(resources::HTML_ELEMENTS);
    expectUniqueLowerNames(resources::HTML_OLDER_ELEMENTS);
    for (const auto& older : resources::HTML_OLDER_ELEMENTS)
        EXPECT_TRUE(std::none_of(resources::HTML_ELEMENTS.begin(), resources::HTML_ELEMENTS.end(),
                                 [&](const auto& current) { return current.name == older.name; }))
            << older.name;
}

TEST(HtmlNames, AttributesOnceEachAndTheirElementsListed) {
    expectUniqueLowerNames(resources::HTML_ATTRIBUTES);
    expectUniqueLowerNames(resources::HTML_OLDER_ATTRIBUTES);
    std::set<std::string_view> elements;
    for (const auto& e : resources::HTML_ELEMENTS) elements.insert(e.name);
    for (const auto& e : resources::HTML_OLDER_ELEMENTS) elements.insert(e.name);
    expectElementsListed(resources::HTML_ATTRIBUTES, elements);
    expectElementsListed(resources::HTML_OLDER_ATTRIBUTES, elements);
}

TEST(HtmlNames, EntitiesOnceEachWithTheirCharacters) {
    std::set<std::string_view> seen;
    for (const auto& entity : resources::HTML_ENTITIES) {
        SCOPED_TRACE(std::string(entity.name));
        EXPECT_TRUE(seen.insert(entity.name).second);
        EXPECT_TRUE(std::all_of(entity.name.begin(), entity.name.end(),
                                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }));
        EXPECT_FALSE(entity.characters.empty());
        EXPECT_TRUE(base::isValidUtf8(entity.characters));
    }
    // Spot checks that the characters are the right ones, not shifted by a row.
    const auto find = [](std::string_view name) {
        return std::find_if(resources::HTML_ENTITIES.begin(), resources::HTML_ENTITIES.end(),
                            [&](const auto& e) { return e.name == name; })
            ->characters;
    };
    EXPECT_EQ(find("eacute"), "\xC3\xA9");
    EXPECT_EQ(find("amp"), "&");
    EXPECT_EQ(find("nbsp"), "\xC2\xA0");
    EXPECT_EQ(find("Eacute"), "\xC3\x89");
}
