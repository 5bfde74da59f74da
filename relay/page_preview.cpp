// Page.setDocumentContent writes the text into the frame's document as a parser does, so the
// page's URL stays its base (relative links, pictures and style sheets load as from the saved
// page) and its scripts run. The element at the top of the view is found again by its id, or its
// path from the nearest element that has one.
#include "page_preview.h"

namespace relay {

namespace {

// The view's place: the scroll offsets and the element at its top edge, found by the nearest id
// at or above it and the path of child indices from there (from the body where none has one).
constexpr const char* READ_SCROLL = R"((() => {
  const inBody = (e) => e && document.body && e !== document.body && document.body.contains(e);
  const top = [8, innerWidth / 4, innerWidth / 2].map((x) => document.elementFromPoint(x, 1)).find(inBody);
  let anchor = top;
  const path = [];
  for (; anchor && anchor !== document.body && !anchor.id; anchor = anchor.parentElement)
    path.unshift(Array.prototype.indexOf.call(anchor.parentElement.children, anchor));
  const id = inBody(anchor) ? anchor.id : '';
  return {x: scrollX, y: scrollY, id, path, found: !!top, offset: top ? top.getBoundingClientRect().top : 0};
})())";

// The same element back at the top where it still exists, else the same offsets.
constexpr const char* PUT_BACK_SCROLL = R"(((place) => {
  let e = !place.found ? null : place.id ? document.getElementById(place.id) : document.body;
  for (const i of place.path) e = e && e.children[i];
  if (e) scrollTo(place.x, scrollY + e.getBoundingClientRect().top - place.offset);
  else scrollTo(place.x, place.y);
}))";

// Time for the browser to stop a script that holds the page after the request's own time is up.
constexpr auto STOP_LIMIT = std::chrono::milliseconds(200);

std::string mainFrameOf(PageSession& page, Clock::time_point deadline) {
    const auto tree = page.call("Page.getFrameTree", nullptr, deadline);
    const Json* frameTree = tree ? MemberOf(*tree, "frameTree") : nullptr;
    const Json* frame = frameTree ? MemberOf(*frameTree, "frame") : nullptr;
    return frame ? StringOf(*frame, "id") : std::string();
}

Json scrollPlace(PageSession& page, Clock::time_point deadline) {
    const auto read = page.call("Runtime.evaluate", {{"expression", READ_SCROLL}, {"returnByValue", true}}, deadline);
    const Json* result = read ? MemberOf(*read, "result") : nullptr;
    const Json* value = result ? MemberOf(*result, "value") : nullptr;
    return value && value->is_object() ? *value : Json();
}

}   // namespace

bool PreviewPage(DevTools& browser, const std::string& targetId, const std::string& html, Clock::time_point deadline) {
    PageSession page(browser, targetId, deadline);
    if (page.id().empty()) return false;
    const std::string frame = mainFrameOf(page, deadline);
    if (frame.empty()) return false;
    const Json place = scrollPlace(page, deadline);
    if (!page.call("Page.setDocumentContent", {{"frameId", frame}, {"html", html}}, deadline)) {
        (void)page.call("Runtime.terminateExecution", nullptr, Clock::now() + STOP_LIMIT);
        return false;
    }
    if (!place.is_null())
        (void)page.call("Runtime.evaluate", {{"expression", PUT_BACK_SCROLL + ("(" + WriteJson(place) + ")")}},
                        deadline);
    return true;
}

}   // namespace relay
