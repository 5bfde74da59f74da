// Debian's chromium for the tests that show a page in a real browser.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/relay_client.h"
#include "tests/core/browser_machine.h"
#include "tests/core/harness.h"

namespace testing_support {

// Debian's chromium, headless, under a wrapper whose name keeps it in the Chromium family. It
// runs without its sandbox only where the test runs as root, which the sandbox refuses.
class RealChromium {
public:
    static constexpr const char* PROGRAM = "/usr/bin/chromium";
    static bool installed() { return std::filesystem::exists(PROGRAM); }

    explicit RealChromium(BrowserMachine& machine) : machine_(machine) {
        std::string flags =
            "--headless --disable-gpu --no-first-run --disable-background-networking "
            "--disable-component-update --disable-sync --user-data-dir=" +
            machine.dir.file("profile");
        if (geteuid() == 0) flags += " --no-sandbox";
        wrapper_ = machine.program(
            machine.dir.file("browsers/chromium-headless"), true,
            "#!/bin/sh\necho $$ > \"" + pidFile() + "\"\nexec " + PROGRAM + " " + flags + " \"$@\" 2>/dev/null\n");
    }
    ~RealChromium() {
        if (std::filesystem::exists(pidFile())) kill(std::stoi(readFile(pidFile())), SIGTERM);
    }
    const std::string& program() const { return wrapper_; }
    std::string socket() const { return platform::RelaySocketOf(platform::RelayFolder(), wrapper_); }
    // The page's title as the browser shows it, through the relay.
    std::string titleOf(const std::string& url) const {
        const auto pages = platform::AskRelay(socket(), "pages", 1000);
        const std::string prefix = url + "\t";
        if (!pages) return {};
        const std::size_t at = pages->find(prefix);
        if (at == std::string::npos) return {};
        const std::size_t start = at + prefix.size();
        return pages->substr(start, pages->find('\n', start) - start);
    }

private:
    std::string pidFile() const { return machine_.dir.file("browser.pid"); }
    BrowserMachine& machine_;
    std::string wrapper_;
};

}   // namespace testing_support
