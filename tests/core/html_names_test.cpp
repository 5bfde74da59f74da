// The name lists of resources/: each name once, in the form the completion writes, and every
// element an attribute names listed among the elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "platform/messages.h"
#include "resources/html_attributes.h"
#include "resources/html_elements.h"
#include "resources/html_entities.h"
#include "resources/html_names.h"
#include "resources/html_older_attributes.h"
#include "resources/html_older_elements.h"
#include "resources/menu.h"
#include "tests/core/harness.h"

namespace {

// Checks the HTML name tables for form, duplicates and cross references, then compares them with
// what the markup menus really insert. The table tests share two templates, one for the names and
// one for the element lists of attributes. The menu test collects command numbers from the menu
// tree, runs each in a fresh editor with scripted dialogs, and picks the tag names out of the
// resulting text. A name found there must be in the coloured set, so a new menu item that writes a
// new name needs a table entry as well.
bool lowerName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Works on any table whose rows have a name. The set keeps views into the rows, and a failed
// insert reveals a second row with the same name.
template <typename List>
void expectUniqueLowerNames(const List& list) {
    std::set<std::string_view> seen;
    for (const auto& row : list) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(lowerName(row.name));
        EXPECT_TRUE(seen.insert(row.name).second) << "listed twice";
    }
}

// A row's elements are either the EVERY_ELEMENT marker, which needs no lookup, or names parted by
// single blanks. Two blanks in a row would yield an empty name and fail the count.
template <typename List>
void expectElementsListed(const List& attributes, const std::set<std::string_view>& elements) {
    for (const auto& row : attributes) {
        SCOPED_TRACE(std::string(row.name));
        if (row.elements == resources::EVERY_ELEMENT) continue;
        // An empty list would skip the loop below and pass unnoticed. The assertion returns from
        // this function, so later rows of the table go unchecked after such a failure.
        ASSERT_FALSE(row.elements.empty());
        for (std::size_t at = 0; at < row.elements.size();) {
            // The last name has no blank after it, and min turns the "not found" value into the
            // end of the text. For "a img" the slices are 0 to 1 and 2 to 5, then at becomes 6 and
            // the loop ends.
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
    // Both element tables go into one set, because an attribute of either table may name a current
    // or an older element.
    std::set<std::string_view> elements;
    for (const auto& e : resources::HTML_ELEMENTS) elements.insert(e.name);
    for (const auto& e : resources::HTML_OLDER_ELEMENTS) elements.insert(e.name);
    expectElementsListed(resources::HTML_ATTRIBUTES, elements);
    expectElementsListed(resources::HTML_OLDER_ATTRIBUTES, elements);
}

TEST(HtmlNames, EntitiesOnceEachWithTheirCharacters) {
    // Entity names are case-sensitive, so they are not put through the lower-case check: eacute
    // and Eacute are two entries with different characters.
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
    // Expected values are UTF-8 bytes: U+00E9 is C3 A9, while the capital U+00C9 is C3 89.
    EXPECT_EQ(find("eacute"), "\xC3\xA9");
    EXPECT_EQ(find("amp"), "&");
    EXPECT_EQ(find("nbsp"), "\xC2\xA0");
    EXPECT_EQ(find("Eacute"), "\xC3\x89");
}

namespace {

// The names of the tags in a text: each tag's element and its attributes, in lower case.
std::set<std::string> namesInTags(std::string_view text) {
    std::set<std::string> names;
    const auto lower = [](std::string_view name) {
        std::string lowered(name);
        // The cast matters because tolower is undefined for negative values, which bytes above 7F
        // have where char is signed.
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lowered;
    };
    // A hyphen belongs to the name, so http-equiv comes out as one name rather than as http.
    const auto nameAt = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
        return text.substr(at, end - at);
    };
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        // The comparison adds 1 when a slash follows the bracket, so for "</b>" at is 2 and points
        // to the b. A closing tag thus yields its element name too.
        std::size_t at = open + 1 + (open + 1 < text.size() && text[open + 1] == '/');
        if (at >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at]))) continue;   // comments too
        const std::string_view element = nameAt(at);
        names.insert(lower(element));
        const std::size_t close = std::min(text.find('>', at), text.size());
        bool quoted = false;
        // Walks the rest of the tag looking for a blank outside double quotes with a letter after
        // it. In <IMG ALT="a b" WIDTH=1> the blanks before ALT and WIDTH give names, while the one
        // between a and b is skipped because quoted is set.
        for (at += element.size(); at < close; ++at) {
            if (text[at] == '"') quoted = !quoted;
            if (quoted || !std::isspace(static_cast<unsigned char>(text[at]))) continue;
            if (std::isalpha(static_cast<unsigned char>(text[at + 1]))) names.insert(lower(nameAt(at + 1)));
        }
    }
    return names;
}

}   // namespace

// Every element and attribute that a markup menu inserts is coloured as a known name: each
// command runs on a selection, its dialogs answered with "1" in every field and OK.
TEST(HtmlNames, EveryNameTheMenusInsertIsColouredAsKnown) {
    std::set<std::string_view> known;
    const std::string coloured = resources::ColouredHtmlNames();
    for (std::size_t at = 0; at < coloured.size();) {
        const std::size_t blank = std::min(coloured.find(' ', at), coloured.size());
        // The slice is taken from a view, not from the string itself: substr on a std::string
        // returns a temporary, and the set would keep a dangling view. For the same reason
        // coloured must stay unchanged while known is in use.
        known.insert(std::string_view(coloured).substr(at, blank - at));
        at = blank + 1;
    }
    std::vector<int> commands;
    // A lambda cannot call itself by name, so it receives itself as self. The written return type
    // is needed too, since it could not be deduced before the recursive call.
    const auto collect = [&](const auto& self, const std::vector<platform::MenuItem>& items) -> void {
        for (const platform::MenuItem& item : items) {
            if (item.kind == platform::MenuItem::Kind::Popup) self(self, item.items);
            if (item.kind == platform::MenuItem::Kind::Command) commands.push_back(item.command);
        }
    };
    const platform::MenuBar& menu = resources::mainMenu();
    // The first two popups are left out; the walk starts at index 2 and goes down into nested
    // popups.
    for (std::size_t popup = 2; popup < menu.popups.size(); ++popup) collect(collect, menu.popups[popup].items);
    // Guards against passing with too little tested, for instance if the walk no longer found the
    // commands.
    ASSERT_GT(commands.size(), 150u);
    std::set<std::string> unknown;
    for (int command : commands) {
        // A new editor for each command keeps the text and settings of one command from reaching
        // the next.
        testing_support::Harness h("a[b]c");
        // Four scripts allow for a command that opens several dialogs in a row; one that opens
        // fewer leaves the rest unused.
        for (int i = 0; i < 4; ++i)
            h.platform.dialogScripts.push_back([](platform::headless::HeadlessDialog& d) {
                // Going through the dialog's own template lets one script fill different dialogs
                // without knowing their control numbers.
                for (const platform::ControlTemplate& c : d.dialogTemplate().controls)
                    if (c.kind == platform::ControlKind::Edit || c.kind == platform::ControlKind::ComboBox)
                        d.type(c.id, "1");
                d.press(platform::IDOK);
            });
        h.command(command);
        for (const std::string& name : namesInTags(h.text()))
            if (!known.count(name)) unknown.insert(name + " (" + std::to_string(command) + ")");
    }
    EXPECT_TRUE(unknown.empty()) << testing::PrintToString(unknown);
    for (std::string_view name : {"section", "nav", "main", "header", "video", "banner", "credit", "au", "class"})
        EXPECT_EQ(known.count(name), 1u) << name;
    // The counter-check: a made-up name must be missing, or the lookups above would prove nothing.
    EXPECT_EQ(known.count("blah"), 0u);
}
