// Showing a saved page in a browser and reloading it there.
// A browser of the Chromium family is started under the relay program, which holds the browser's
// DevTools protocol on a private pipe and takes requests on a socket only this user can reach;
// any other browser is simply started on the page and cannot be asked to reload.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// The relay program beside this one.
[[nodiscard]] std::string RelayProgram();
// Starts the browser on the URL from the browser's folder, or opens the URL in the browser when
// it already runs under a relay. A Chromium-family browser that no relay can serve is started
// directly, and the status bar says that reload is off; a failure to start is not reported.
void ShowPageInBrowser(const std::string& browser, const std::string& url);
// Asks every page of the browser showing the URL to reload; the number of pages reloaded, 0 when
// the browser does not run under a relay or does not answer in time.
int ReloadPageInBrowser(const std::string& browser, const std::string& url);
// Asks the browser's relay to show the text as the document of every page showing the URL, its
// scroll position kept; the number of pages that show it, 0 when the browser runs under no
// relay or does not answer in time. It waits for the browser: call it off the window's thread.
int PreviewPageInBrowser(const std::string& browser, const std::string& url, std::string_view text, bool utf8);
// Whether the page can be shown as it is typed: the browser for pages is of the Chromium family
// and the relay has its program and a private folder.
[[nodiscard]] bool PreviewCanRun();

}   // namespace settings
