// Each request is a few protocol calls sharing the request's deadline.
#include "requests.h"

#include <vector>

namespace relay {

namespace {

struct Page {
    std::string id, url, title;
};

std::vector<Page> pagesOf(DevTools& browser, Clock::time_point deadline) {
    std::vector<Page> pages;
    const auto result = browser.call("Target.getTargets", nullptr, "", deadline);
    const Json* targets = result ? MemberOf(*result, "targetInfos") : nullptr;
    if (!targets || !targets->is_array()) return pages;
    for (const Json& target : *targets)
        if (StringOf(target, "type") == "page")
            pages.push_back({StringOf(target, "targetId"), StringOf(target, "url"), StringOf(target, "title")});
    return pages;
}

std::string_view withoutFragment(std::string_view url) { return url.substr(0, url.find('#')); }

bool reloadPage(DevTools& browser, const Page& page, Clock::time_point deadline) {
    const auto attached =
        browser.call("Target.attachToTarget", {{"targetId", page.id}, {"flatten", true}}, "", deadline);
    const std::string session = attached ? StringOf(*attached, "sessionId") : std::string();
    if (session.empty()) return false;
    const bool reloaded = browser.call("Page.reload", {{"ignoreCache", true}}, session, deadline).has_value();
    (void)browser.call("Target.detachFromTarget", {{"sessionId", session}}, "", deadline);
    return reloaded;
}

// Titles are the page's own text: tabs and line breaks would break the answer's lines.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

}   // namespace

std::string AnswerRequest(DevTools& browser, std::string_view request, Clock::time_point deadline) {
    const std::size_t blank = request.find(' ');
    const std::string_view verb = request.substr(0, blank);
    const std::string_view url = blank == std::string_view::npos ? std::string_view() : request.substr(blank + 1);
    if (verb == "open" && !url.empty()) {
        const bool opened = browser.call("Target.createTarget", {{"url", url}}, "", deadline).has_value();
        return opened ? "opened\n" : "failed\n";
    }
    if (verb == "reload" && !url.empty()) {
        int reloaded = 0;
        for (const Page& page : pagesOf(browser, deadline))
            if (withoutFragment(page.url) == url && reloadPage(browser, page, deadline)) ++reloaded;
        return "reloaded " + std::to_string(reloaded) + "\n";
    }
    if (verb == "pages" && url.empty()) {
        std::string answer;
        for (const Page& page : pagesOf(browser, deadline))
            answer += oneLine(page.url) + "\t" + oneLine(page.title) + "\n";
        return answer;
    }
    return "unknown request\n";
}

}   // namespace relay
