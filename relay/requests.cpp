// Each request is a few protocol calls sharing the request's deadline.
#include "requests.h"

#include <vector>

#include "base/windows1252.h"
#include "page_preview.h"
#include "platform/relay_client.h"
#include "request_reader.h"

namespace relay {

namespace {

constexpr auto REQUEST_WORK = std::chrono::milliseconds(400);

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
    PageSession session(browser, page.id, deadline);
    return !session.id().empty() && session.call("Page.reload", {{"ignoreCache", true}}, deadline).has_value();
}

// Titles are the page's own text: tabs and line breaks would break the answer's lines.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

}   // namespace

std::string AnswerRequest(DevTools& browser, std::string_view whole) {
    const Request request = ReadRequest(whole);
    const std::string_view verb = request.verb, url = request.url;
    if (verb == "preview" && !url.empty() && (request.encoding == "utf-8" || request.encoding == "windows-1252")) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(platform::PreviewWorkMs(request.body.size()));
        const std::string html =
            request.encoding == "utf-8" ? std::string(request.body) : base::utf8FromWindows1252(request.body);
        int previewed = 0;
        for (const Page& page : pagesOf(browser, deadline))
            if (withoutFragment(page.url) == url && PreviewPage(browser, page.id, html, deadline)) ++previewed;
        return "previewed " + std::to_string(previewed) + "\n";
    }
    const auto deadline = Clock::now() + REQUEST_WORK;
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
