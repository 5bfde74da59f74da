// The completion lists: HTML's current element names, then the older ones the menus insert, in the
// tag case; an element's own attributes, then those every element takes; the entities with their
// characters; and for an end tag the elements open at the caret, innermost first, as the page
// spells them. The text is read a few kilobytes back from the caret, never from the start.
#include "markup/completion.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/utf8.h"
#include "markup/page_tree.h"
#include "markup/tag_case.h"
#include "resources/html_attributes.h"
#include "resources/html_elements.h"
#include "resources/html_entities.h"
#include "resources/html_older_attributes.h"
#include "resources/html_older_elements.h"

namespace markup {
namespace {

constexpr int LOOK_BACK = 4096;        // how far before the caret a start tag is looked for
constexpr std::size_t TAG_TRIES = 8;   // how many '<' before the caret may begin it

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '.' || c == ':'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// The element whose start tag holds the word at `wordStart` in an attribute's place, when the '<'
// at `open` begins that start tag: its name, then attributes, up to the word without a '>'.
std::optional<std::string> startTagHolding(std::string_view text, std::size_t open, std::size_t wordStart) {
    std::size_t i = open + 1;
    if (i >= wordStart || !isLetter(text[i])) return std::nullopt;
    while (i < wordStart && isNameCharacter(text[i])) ++i;
    std::string name = lower(text.substr(open + 1, i - open - 1));
    while (i < wordStart) {
        if (text[i] == '>' || text[i] == '<') return std::nullopt;
        if (isBlank(text[i]) || text[i] == '/') {
            ++i;
            continue;
        }
        while (i < wordStart && !isBlank(text[i]) && text[i] != '=' && text[i] != '>') ++i;   // a name
        std::size_t j = i;
        while (j < wordStart && isBlank(text[j])) ++j;
        if (j >= wordStart || text[j] != '=') {
            i = j;
            continue;
        }
        ++j;
        while (j < wordStart && isBlank(text[j])) ++j;
        if (j >= wordStart) return std::nullopt;   // the word would be the value
        if (text[j] == '"' || text[j] == '\'') {
            const std::size_t close = text.find(text[j], j + 1);
            if (close == std::string_view::npos || close >= wordStart) return std::nullopt;   // inside the value
            i = close + 1;
        } else {
            while (j < wordStart && !isBlank(text[j]) && text[j] != '>') ++j;
            i = j;
        }
    }
    return name;
}

struct Item {
    std::string shown, written;
};

// The list on show and what each of its items writes.
struct ShownList {
    int wordStart = 0;
    std::vector<std::string> written;
};

ShownList& shownList() {
    static ShownList list;
    return list;
}

void show(platform::EditControl& edit, int wordStart, std::vector<Item> items, bool ignoreCase) {
    if (items.empty()) return;
    platform::CompletionList list{wordStart, {}, ignoreCase};
    ShownList& shown = shownList();
    shown = {wordStart, {}};
    for (Item& item : items) {
        list.items.push_back(std::move(item.shown));
        shown.written.push_back(std::move(item.written));
    }
    edit.showCompletion(list);
}

std::string cased(std::string_view name) { return ApplyTagCase(name, TextEncoding::Utf8); }

std::vector<Item> elementItems() {
    std::vector<Item> items;
    const auto add = [&](const auto& list) {
        for (const resources::ElementName& e : list) items.push_back({cased(e.name), cased(e.name)});
    };
    add(resources::HTML_ELEMENTS);
    add(resources::HTML_OLDER_ELEMENTS);
    return items;
}

bool takenBy(std::string_view elements, std::string_view element) {
    for (std::size_t at = 0; at < elements.size();) {
        const std::size_t blank = std::min(elements.find(' ', at), elements.size());
        if (elements.substr(at, blank - at) == element) return true;
        at = blank + 1;
    }
    return false;
}

// The element's own attributes, current then older, then those of every element.
std::vector<Item> attributeItems(const std::string& element) {
    std::vector<Item> items;
    const auto add = [&](const auto& list, bool own) {
        for (const resources::AttributeName& a : list)
            if (own ? takenBy(a.elements, element) : a.elements == resources::EVERY_ELEMENT)
                items.push_back({cased(a.name), cased(a.name)});
    };
    add(resources::HTML_ATTRIBUTES, true);
    add(resources::HTML_OLDER_ATTRIBUTES, true);
    add(resources::HTML_ATTRIBUTES, false);
    return items;
}

// A character that shows as nothing (a blank, a control, a joiner) is written as its number.
std::string shownCharacters(std::string_view utf8) {
    std::string out;
    for (int at = 0; at < static_cast<int>(utf8.size());) {
        const int size = base::characterLength(utf8, at, true);
        const char32_t code = base::characterAt(utf8, at, size);
        const bool invisible = code <= 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD ||
                               (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
                               (code >= 0x205F && code <= 0x206F) || code == 0x3000 || code == 0xFEFF;
        if (invisible) {
            char number[16];
            std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
            out += number;
        } else {
            out += utf8.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(size));
        }
        at += size;
    }
    return out;
}

std::vector<Item> entityItems() {
    std::vector<Item> items;
    items.reserve(resources::HTML_ENTITIES.size());
    for (const resources::EntityName& e : resources::HTML_ENTITIES)
        items.push_back({std::string(e.name) + " " + shownCharacters(e.characters), std::string(e.name) + ";"});
    return items;
}

// The elements open at `at`, innermost first, each once, as the page spells their start tags;
// none inside a comment or raw text.
std::vector<Item> endTagItems(const platform::EditControl& edit, const ElementTree& tree, int at) {
    std::vector<Item> items;
    const auto offset = static_cast<std::uint32_t>(std::max(at, 0));
    if (tree.insideLiteral(offset)) return items;
    std::set<std::string_view> named;
    for (std::uint32_t e = tree.elementAt(offset); e != NONE; e = tree.elements()[e].parent) {
        if (!named.insert(tree.nameOf(e)).second) continue;
        const std::uint32_t tag = tree.elements()[e].startTag;
        const std::string name = tag == NONE ? cased(tree.nameOf(e))
                                             : edit.textRange(static_cast<int>(tree.tags()[tag].start) + 1,
                                                              static_cast<int>(tree.tags()[tag].nameEnd));
        items.push_back({name, name + ">"});
    }
    return items;
}

void showEndTags(platform::EditControl& edit, int wordStart) {
    const platform::Selection asked = edit.selection();
    pageTree().whenCurrent([&edit, wordStart, asked](const ElementTree& tree) {
        if (edit.selection() == asked) show(edit, wordStart, endTagItems(edit, tree, wordStart - 2), true);
    });
}

}   // namespace

NameContext NameContextAt(const platform::EditControl& edit, int caret) {
    const int from = std::max(0, caret - LOOK_BACK);
    const std::string before = edit.textRange(from, caret);
    std::size_t word = before.size();
    while (word > 0 && isNameCharacter(before[word - 1])) --word;
    if (word == 0) return {};
    const int wordStart = from + static_cast<int>(word);
    const char lead = before[word - 1];
    if (lead == '&') return {NameKind::Entity, wordStart, {}};
    if (lead == '<' && (word == before.size() || isLetter(before[word]))) return {NameKind::Element, wordStart, {}};
    if (lead == '/' && word >= 2 && before[word - 2] == '<') return {NameKind::EndTag, wordStart, {}};
    if (!isBlank(lead)) return {};
    std::size_t open = word;
    for (std::size_t tries = 0; tries < TAG_TRIES && open > 0; ++tries) {
        open = before.rfind('<', open - 1);
        if (open == std::string::npos) break;
        if (auto element = startTagHolding(before, open, word)) return {NameKind::Attribute, wordStart, *element};
    }
    return {};
}

Outcome CompleteName(platform::EditControl& edit) {
    const NameContext context = NameContextAt(edit, edit.caret());
    switch (context.kind) {
    case NameKind::Element: show(edit, context.wordStart, elementItems(), true); break;
    case NameKind::Attribute: show(edit, context.wordStart, attributeItems(context.element), true); break;
    case NameKind::Entity: show(edit, context.wordStart, entityItems(), false); break;
    case NameKind::EndTag: showEndTags(edit, context.wordStart); break;
    case NameKind::None: break;
    }
    return Outcome::Done;
}

// "</" writes the innermost open element's end tag; "<" or "&" and two letters open the list.
void CompleteTyped(platform::EditControl& edit, char32_t typed) {
    if (!base::app().options.CompleteAsYouType) return;
    const int caret = edit.caret();
    if (typed == U'/') {
        if (edit.textRange(caret - 2, caret) != "</") return;
        const platform::Selection asked = edit.selection();
        pageTree().whenCurrent([&edit, caret, asked](const ElementTree& tree) {
            if (edit.selection() != asked) return;
            const std::vector<Item> items = endTagItems(edit, tree, caret - 2);
            if (!items.empty()) edit.replaceSelection(items.front().written);
        });
        return;
    }
    if (typed > 0x7F || !isLetter(static_cast<char>(typed))) return;
    const NameContext context = NameContextAt(edit, caret);
    if (caret - context.wordStart != 2 || !isLetter(edit.textRange(context.wordStart, caret)[0])) return;
    if (context.kind == NameKind::Element) show(edit, context.wordStart, elementItems(), true);
    if (context.kind == NameKind::Entity) show(edit, context.wordStart, entityItems(), false);
}

void CompletionChosen(platform::EditControl& edit, int item) {
    const ShownList& shown = shownList();
    const int caret = edit.caret();
    if (item < 0 || item >= static_cast<int>(shown.written.size()) || caret < shown.wordStart) return;
    const std::string& written = shown.written[static_cast<std::size_t>(item)];
    const int end = shown.wordStart + static_cast<int>(written.size());
    edit.replaceRange(shown.wordStart, caret, written, {end, end});
}

}   // namespace markup
