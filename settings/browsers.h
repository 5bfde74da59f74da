// Section [Browsers] of the settings file: the default browser, the reload command number and
// the history list of browser programs; and which programs are browsers that can reload a page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

inline constexpr const char* BROWSERS_SECTION = "Browsers";

[[nodiscard]] std::string ReadDefaultBrowser();
// The browser that shows and reloads pages: the Default of [Browsers]; without one, the desktop's
// default web browser, else the first browser installed; empty when the machine has none.
// Implemented by settings/installed_browsers.cpp.
[[nodiscard]] std::string BrowserForPages();
void WriteDefaultBrowser(std::string_view path);
// The stored reload command number as text; empty when there is none.
[[nodiscard]] std::string ReadReloadId();
void WriteReloadId(unsigned number);
// The browsers added before, most recent first, as a dialog shows them.
[[nodiscard]] std::vector<std::string> ReadBrowserHistory();
void AddBrowserToHistory(std::string_view path);

// Command 802: the browsers setup dialog; OK stores its reload number.
std::intptr_t BrowsersSetup(std::intptr_t);

// A browser of the Chromium family: its file name, or the name a link to it resolves to, begins
// with "chromium", "chrome" or "google-chrome". Only these can reload a page for the editor.
[[nodiscard]] bool IsChromiumFamily(const std::string& path);

}   // namespace settings
