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
#include <string>

#include "browser_process.h"
#include "devtools.h"
#include "platform/relay_client.h"
#include "relay_socket.h"
#include "requests.h"

namespace {

constexpr int REQUEST_READ_MS = 200;
constexpr int REQUEST_WORK_MS = 400;
constexpr int ANSWER_MS = 200;
constexpr int CHILD_CHECK_MS = 500;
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
        if (const auto answer = platform::AskRelay(socketPath, "open " + url, REQUEST_READ_MS + REQUEST_WORK_MS))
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

void serve(int listener, const relay::BrowserProcess& browser) {
    relay::DevTools devtools(browser.toBrowser, browser.fromBrowser);
    for (;;) {
        pollfd fds[2] = {{listener, POLLIN, 0}, {browser.fromBrowser, POLLIN, 0}};
        const int n = poll(fds, 2, CHILD_CHECK_MS);
        if (n < 0 && errno != EINTR) return;
        if (n > 0 && fds[1].revents != 0 && !devtools.drain()) return;
        if (n > 0 && (fds[0].revents & POLLIN)) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                if (const auto request = relay::ReadRequest(client, REQUEST_READ_MS)) {
                    const auto deadline = relay::Clock::now() + std::chrono::milliseconds(REQUEST_WORK_MS);
                    relay::Answer(client, relay::AnswerRequest(devtools, *request, deadline), ANSWER_MS);
                }
                close(client);
            }
        }
        if (devtools.closed() || browserEnded(browser.pid)) return;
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
