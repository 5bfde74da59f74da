// marquill-relay SOCKET URL BROWSER: starts the browser on URL with its DevTools protocol on a
// private pipe, lives exactly as long as the browser, and takes the editor's requests on SOCKET.
// When a relay for SOCKET already runs, the page is opened in its browser instead.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "browser_process.h"
#include "clients.h"
#include "devtools.h"
#include "platform/relay_client.h"
#include "relay_socket.h"
#include "requests.h"

namespace {

// Long enough for the running relay to open a page.
constexpr int FORWARD_MS = 600;
constexpr int ANSWER_MS = 200;
constexpr int CHILD_CHECK_MS = 500;
// A browser that has closed its pipe is most often ending: it is looked at more often.
constexpr int CLOSED_CHILD_CHECK_MS = 20;
// A relay that has just taken the lock may not listen yet.
constexpr int FORWARD_TRIES = 20;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// What the editor may have left open would otherwise reach the browser.
void closeInheritedDescriptors() {
    if (close_range(3, ~0U, 0) == 0) return;
    const long limit = sysconf(_SC_OPEN_MAX);
    for (long fd = 3; fd < (limit > 0 && limit < 65536 ? limit : 65536); ++fd) close(static_cast<int>(fd));
}

int openInRunningRelay(const std::string& socketPath, const std::string& url) {
    for (int i = 0; i < FORWARD_TRIES; ++i) {
        if (const auto answer = platform::AskRelay(socketPath, "open " + url, FORWARD_MS))
            return *answer == "opened\n" ? 0 : 1;
        usleep(100 * 1000);
    }
    return 1;
}

bool browserEnded(pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    return done == pid || (done < 0 && errno == ECHILD);
}

// Until the browser ends: closing the pipe would end the browser, so the relay outlives even a
// pipe that broke.
void serve(int listener, const relay::BrowserProcess& browser) {
    relay::DevTools devtools(browser.toBrowser, browser.fromBrowser);
    relay::Clients clients(listener);
    std::vector<pollfd> entries;
    while (!browserEnded(browser.pid)) {
        entries.clear();
        entries.push_back({devtools.closed() ? -1 : browser.fromBrowser, POLLIN, 0});
        entries.push_back({devtools.writing() ? browser.toBrowser : -1, POLLOUT, 0});
        clients.addPollEntries(entries);
        const int checkMs = devtools.closed() ? CLOSED_CHILD_CHECK_MS : CHILD_CHECK_MS;
        if (poll(entries.data(), entries.size(), clients.waitMs(checkMs)) < 0) continue;
        if (entries[0].revents != 0) (void)devtools.drain();
        if (entries[1].revents != 0) devtools.writeSome();
        for (const auto& [client, request] : clients.takeRequests(std::span(entries).subspan(2))) {
            relay::Answer(client, relay::AnswerRequest(devtools, request), ANSWER_MS);
            close(client);
        }
    }
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOCKET URL BROWSER\n", argv[0]);
        return 2;
    }
    const std::string socketPath = argv[1], url = argv[2], program = argv[3];
    closeInheritedDescriptors();
    umask(077);
    signal(SIGPIPE, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    setsid();
    if (!platform::IsPrivateFolder(folderOf(socketPath))) {
        std::fprintf(stderr, "%s: %s is not a private folder of this user\n", argv[0], folderOf(socketPath).c_str());
        return 1;
    }
    const int lock = relay::TakeLock(socketPath);
    if (lock < 0) return openInRunningRelay(socketPath, url);
    const int listener = relay::Listen(socketPath);
    if (listener < 0) return 1;
    const relay::BrowserProcess browser = relay::StartBrowser(program, url);
    if (browser.pid > 0) serve(listener, browser);
    unlink(socketPath.c_str());
    close(listener);
    close(lock);
    if (browser.pid > 0) waitpid(browser.pid, nullptr, WNOHANG);
    return browser.pid > 0 ? 0 : 1;
}
