// The files shipped beside the program: the help page covers every menu command, the starting pages
// are well-formed documents the editor can open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "build_settings.h"
#include "resources/menu.h"
#include "tests/core/harness.h"

namespace {

using platform::MenuItem;

// Paths are relative to the resources in the source tree. The tests take an empty result as a
// missing file and stop there.
std::string shipped(const std::string& relative) {
    return testing_support::readFile(std::string(build::sourceResources) + "/" + relative);
}

// The page with every run of white space as one blank, so that wrapped lines still match.
std::string collapsedSpace(const std::string& text) {
    // The first white space of a run is written as a blank and the rest are dropped while the
    // output ends in one: "Save", CR, LF, two blanks, "As" becomes "Save As".
    std::string out;
    for (char c : text) {
        // The cast matters for bytes from 0x80 up: where char is signed they are negative, and
        // isspace is undefined for such values.
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (space && !out.empty() && out.back() == ' ') continue;
        out += space ? ' ' : c;
    }
    return out;
}

// Menu labels are plain text but the page is HTML, so a label must be escaped before it is
// searched for. One pass over the input means that the ampersand of an entity just written is not
// escaped again.
std::string htmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The item's text as the menu shows it: mnemonic marks gone, "&&" as one ampersand, no key text.
std::string shownText(const std::string& text) {
    std::string out;
    // Without a tab, find returns npos and substr keeps the whole text.
    const std::string label = text.substr(0, text.find('\t'));
    for (std::size_t i = 0; i < label.size(); ++i) {
        // The pair is tested before the single mark, and the extra step skips its second half,
        // which would otherwise be taken for a mnemonic mark. "S&ave && E&xit" gives "Save &
        // Exit".
        if (label[i] == '&' && i + 1 < label.size() && label[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (label[i] != '&') {
            out += label[i];
        }
    }
    return out;
}

// Keys follow the tab, separated by blanks: "Redo", a tab and "Ctrl+Y Alt+X" give two entries,
// "Ctrl+Y" and "Alt+X". Text without a tab gives none.
std::vector<std::string> keyTexts(const std::string& text) {
    std::vector<std::string> keys;
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) return keys;
    std::string key;
    // A key is stored when the blank after it is met, so the added blank brings out the last one.
    // The empty check below lets several blanks in a row pass without storing empty keys.
    for (char c : text.substr(tab + 1) + " ") {
        if (c != ' ') {
            key += c;
        } else if (!key.empty()) {
            keys.push_back(key);
            key.clear();
        }
    }
    return keys;
}

// The single Windows-1252 letters of the Extended Character popup are documented by their entities.
bool isSingleExtendedCharacter(const std::string& text) {
    // Without the cast a signed char could never reach 0x80, and no letter would be recognised.
    // One-letter labels in plain ASCII are not left out.
    return text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x80;
}

// Walks the menu tree depth first. A popup's own title is collected like a command's label, and
// the sets merge texts that occur in several places.
void collectMenuTexts(const std::vector<MenuItem>& items, std::set<std::string>& labels, std::set<std::string>& keys) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Separator || isSingleExtendedCharacter(item.text)) continue;
        labels.insert(shownText(item.text));
        for (const std::string& key : keyTexts(item.text)) keys.insert(key);
        collectMenuTexts(item.items, labels, keys);
    }
}

TEST(HelpPage, NamesEveryMenuItemAndItsKeys) {
    const std::string page = collapsedSpace(shipped("help/marquill.html"));
    ASSERT_FALSE(page.empty()) << "help/marquill.html is missing";
    std::set<std::string> labels, keys;
    collectMenuTexts(resources::mainMenu().popups, labels, keys);
    // Guards the loops below: if the walk found few labels or none, they would pass while checking
    // next to nothing.
    ASSERT_GT(labels.size(), 250u);
    for (const std::string& label : labels)
        EXPECT_NE(page.find(htmlEscaped(label)), std::string::npos) << "the help page does not name " << label;
    // The key must stand in its own kbd element, so a mention in running text does not count.
    for (const std::string& key : keys)
        EXPECT_NE(page.find("<kbd>" + key + "</kbd>"), std::string::npos)
            << "the help page does not show the key " << key;
}

// The values of one attribute in every tag of the page.
std::vector<std::string> attributeValues(const std::string& page, const std::string& attribute) {
    std::vector<std::string> values;
    // The leading blank keeps a longer attribute name from matching: looking for id does not find
    // data-id. Only values in double quotes are found.
    const std::string pattern = " " + attribute + "=\"";
    for (std::size_t at = page.find(pattern); at != std::string::npos; at = page.find(pattern, at + 1)) {
        const std::size_t start = at + pattern.size();
        values.push_back(page.substr(start, page.find('"', start) - start));
    }
    return values;
}

TEST(HelpPage, IsSelfContainedAndEveryLinkFindsItsSection) {
    const std::string page = shipped("help/marquill.html");
    EXPECT_TRUE(base::isValidUtf8(page));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    for (const char* external : {"<link", "<script", "<img", "<iframe", "url(", "@import"})
        EXPECT_EQ(page.find(external), std::string::npos) << "the help page loads something: " << external;

    const std::vector<std::string> ids = attributeValues(page, "id");
    // A set drops repeats, so it is smaller than the list exactly when some id occurs more than
    // once.
    const std::set<std::string> targets(ids.begin(), ids.end());
    EXPECT_EQ(targets.size(), ids.size()) << "an id is used twice";
    const std::vector<std::string> links = attributeValues(page, "href");
    ASSERT_GT(links.size(), 20u);
    for (const std::string& link : links) {
        // An assertion that stops the test, because the next lines read the first character and
        // cut it off.
        ASSERT_FALSE(link.empty());
        EXPECT_EQ(link[0], '#') << "a link leaves the page: " << link;
        // The link "#open" needs an element whose id is "open"; the search is exact, including
        // case.
        EXPECT_TRUE(targets.count(link.substr(1))) << "no section for the link " << link;
    }
}

// Every element that is opened is closed again, in order; empty elements stand alone.
std::string nestingFault(const std::string& page) {
    static const std::set<std::string> empty{"META", "HR", "BR", "FRAME", "IMG", "INPUT"};
    std::vector<std::string> open;
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        if (page.compare(at, 2, "<!") == 0) continue;
        // A '<' as the very last character is no danger here: reading a std::string at its size
        // gives a null character.
        const bool closing = page[at + 1] == '/';
        std::string name;
        // The name ends at the first character that is neither letter nor digit, so attributes are
        // left out; digits must count, or H1 and H2 would both be H. Upper case makes the
        // comparison ignore case.
        for (std::size_t i = at + (closing ? 2 : 1);
             i < page.size() && std::isalnum(static_cast<unsigned char>(page[i])); ++i)
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(page[i])));
        // These elements never enter the stack; if they did, the next closing tag would not match
        // the top.
        if (empty.count(name)) continue;
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

TEST(StartingPages, AreWellFormedCrLfPagesTheEditorOpens) {
    struct Page {
        const char* name;
        std::vector<std::string> holds;
    };
    // Pieces without a closing bracket, such as the opening of TABLE, leave room for attributes.
    const Page pages[] = {
        {"initial.htm", {"<HTML>", "<HEAD>", "<TITLE>", "<BODY>"}},
        {"plain.htm", {"<H1>", "<P>"}},
        {"table.htm", {"<TABLE", "<TR>", "<TH>", "<TD>"}},
        {"frameset.htm", {"<FRAMESET", "<FRAME SRC=\"contents.htm\"", "<FRAME SRC=\"main.htm\"", "<NOFRAMES>"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        const std::string text = shipped(std::string("template/") + p.name);
        ASSERT_FALSE(text.empty()) << "missing";
        // The limit is exclusive: 31999 bytes pass and 32000 do not, the same edge the size rule
        // has for opening files with LargePages off.
        EXPECT_LT(text.size(), 32000u) << "too big for the editor to open";
        // The two checks complete each other: every LF needs a CR before it and every CR an LF
        // after it, so each line break is exactly one CR LF pair. The index tests keep the look at
        // a neighbour inside the text.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a lone LF at " << i;
            }
            if (text[i] == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a lone CR at " << i;
            }
        }
        EXPECT_TRUE(text.ends_with("</HTML>\r\n"));
        EXPECT_EQ(nestingFault(text), "");
        for (const std::string& piece : p.holds) EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
}

}   // namespace
