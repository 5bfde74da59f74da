// Checks of local links, anchors and picture sizes.
#include "document/link_checks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/ascii_case.h"
#include "base/file_read.h"
#include "base/utf8.h"
#include "document/file_link.h"
#include "document/picture_size.h"

namespace document {
namespace {

namespace fs = std::filesystem;

// A page linked into is read only up to this size, for its anchors.
constexpr std::size_t LINKED_PAGE_LIMIT = 32u << 20;

// A reference split into the local file it names (empty: this page) and its #name; nothing
// for a network link or one whose file cannot be told (a path from the site's root).
struct LocalTarget {
    std::string path;
    std::string fragment;
};

// A colon ends a scheme only when no '/', '?' or '#' comes before it and only letters, digits,
// '+', '-' and '.' do: "mailto:x" has a scheme, "a/b:c" and ":x" have none.
bool hasScheme(std::string_view target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::size_t stop = target.find_first_of("/?#");
    if (stop != std::string_view::npos && stop < colon) return false;
    return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
               c == '.';
    });
}

// The name after '#' is cut off first, so a '?' within it stays part of it, and decoding comes
// after the cuts, so an escaped "%23" or "%3F" is not taken for a separator: "a%23b.htm?x#top"
// gives the file "a#b.htm" and the name "top".
std::optional<LocalTarget> localTarget(std::string_view target, const std::string& pageFolder) {
    LocalTarget local;
    if (const std::size_t hash = target.find('#'); hash != std::string_view::npos) {
        local.fragment = PercentDecoded(target.substr(hash + 1));
        target = target.substr(0, hash);
    }
    if (const std::size_t query = target.find('?'); query != std::string_view::npos) target = target.substr(0, query);
    if (base::MatchesIgnoringCase(target, 0, "file:")) {
        target.remove_prefix(5);
        if (target.starts_with("//localhost/"))
            target.remove_prefix(11);
        else if (target.starts_with("///"))
            target.remove_prefix(2);
        else if (target.starts_with("//"))
            return std::nullopt;   // a file on another host
        local.path = PercentDecoded(target);
        return local;
    }
    if (hasScheme(target) || target.starts_with("/")) return std::nullopt;
    // Nothing but a #name or a query was there: the empty path stands for this page.
    if (target.empty()) return local;
    if (pageFolder.empty()) return std::nullopt;
    // lexically_normal works on the text alone, so "sub/../a.htm" and "a.htm" give one path and
    // share one entry in linkedAnchors_.
    local.path = (fs::path(pageFolder) / PercentDecoded(target)).lexically_normal().string();
    return local;
}

bool exists(const std::string& path) {
    // With the error code the test does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return fs::exists(path, error);
}

// Anchor names looked up by every #name link: a page with a table of contents has as many links as anchors.
using AnchorSet = std::unordered_set<std::string>;

// Goes through the references of one report. It keeps references to the report and the folder, so
// both must outlive it, and run moves the findings out, so it serves once.
class Checker {
public:
    Checker(const TidyReport& report, const std::string& pageFolder)
        : report_(report), pageFolder_(pageFolder), anchors_(report.anchors.begin(), report.anchors.end()) {}

    std::vector<Finding> run() {
        for (const PageReference& reference : report_.references) check(reference);
        return std::move(findings_);
    }

private:
    void check(const PageReference& reference) {
        const auto local = localTarget(reference.target, pageFolder_);
        if (!local) return;
        auto add = [&](FindingLevel level, std::string message) {
            findings_.push_back({level, reference.line, reference.column, std::move(message)});
        };
        const char* what = reference.kind == PageReference::Kind::Link ? "link target" : "source";
        // A missing file gets this one finding; its anchors and size are not looked at.
        if (!local->path.empty() && !exists(local->path)) {
            add(FindingLevel::Warning, std::string(what) + " \"" + reference.target + "\" does not exist");
            return;
        }
        if (!local->fragment.empty() && reference.kind == PageReference::Kind::Link) {
            if (local->path.empty()) {
                if (!anchors_.contains(local->fragment))
                    add(FindingLevel::Warning, "no anchor \"" + local->fragment + "\" in this page");
            } else if (const auto* anchors = anchorsOf(local->path); anchors && !anchors->contains(local->fragment)) {
                add(FindingLevel::Warning, "no anchor \"" + local->fragment + "\" in \"" + local->path + "\"");
            }
        }
        if (reference.kind == PageReference::Kind::Picture && !local->path.empty()) checkSize(reference, local->path);
    }

    void checkSize(const PageReference& reference, const std::string& path) {
        if (!reference.width && !reference.height) return;
        const auto size = ReadPictureSize(path);
        if (!size) return;
        // A side the page does not give counts as equal: for a 100 x 50 picture WIDTH=100 alone
        // passes, WIDTH=120 alone gives a note.
        if (reference.width.value_or(size->width) == size->width &&
            reference.height.value_or(size->height) == size->height)
            return;
        findings_.push_back({FindingLevel::Note, reference.line, reference.column,
                             "picture \"" + reference.target + "\" is " + std::to_string(size->width) + " x " +
                                 std::to_string(size->height) + " pixels"});
    }

    // The anchors of a linked page, read once per check; null when it cannot be read as a page.
    const AnchorSet* anchorsOf(const std::string& path) {
        // The empty entry goes in before the read, so a page that failed is not read again for its
        // next link.
        auto [it, inserted] = linkedAnchors_.try_emplace(path);
        if (inserted) {
            std::string bytes;
            if (base::ReadRegularFile(path, bytes, LINKED_PAGE_LIMIT) == base::ReadOutcome::Read) {
                std::vector<std::string> names = AnchorsOf(bytes, base::isValidUtf8(bytes));
                it->second.emplace(std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
            }
        }
        // The pointer stays good while other pages are added, because a std::map does not move its
        // entries.
        return it->second ? &*it->second : nullptr;
    }

    const TidyReport& report_;
    const std::string& pageFolder_;
    AnchorSet anchors_;
    std::vector<Finding> findings_;
    // No value: the page could not be read, and links into it get no anchor warning. An empty set:
    // it was read and has no anchors, so a #name link into it is reported.
    std::map<std::string, std::optional<AnchorSet>> linkedAnchors_;
};

}   // namespace

std::vector<Finding> LinkFindings(const TidyReport& report, const std::string& pageFolder) {
    return Checker(report, pageFolder).run();
}

}   // namespace document
