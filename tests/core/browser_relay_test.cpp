// The relay program between the editor and a browser's DevTools pipe, driven through its socket
// as the editor drives it, with a stand-in browser that logs what reaches it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/program_start.h"
#include "platform/relay_client.h"
#include "relay/json.h"
#include "tests/core/child_process.h"
#include "tests/core/eventually.h"
#include "tests/core/harness.h"
#include "tests/core/scoped_environment.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

constexpr int ASK_MS = 2000;

// Returns only lines that end in a newline: "a\nb" gives just "a". The log is read while the
// browser may still be writing, so an unfinished last line has to be left out.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A relay started as Test Page starts it, on a stand-in browser.
class RelayRun {
public:
    // The variables are set here, before any start(), because the relay and the browser inherit
    // them when they are started.
    explicit RelayRun(const std::string& mode = "pages") {
        std::filesystem::create_directory(folder());
        // The relay refuses a folder that others may enter, and create_directory leaves the mode
        // to the umask, so it is set outright.
        chmod(folder().c_str(), 0700);
        environment.set("FAKE_BROWSER_MODE", mode);
        environment.set("FAKE_BROWSER_LOG", log());
    }
    // Killing the browser makes the relay end and remove its socket. Waiting for that here, before
    // the members are destroyed, keeps the temporary folder in place until the relay is done with
    // it. Without a logged pid there is nothing to kill.
    ~RelayRun() {
        if (const auto pid = browserPid()) kill(*pid, SIGKILL);
        (void)eventually([&] { return !std::filesystem::exists(socket()); });
    }

    std::string folder() const { return dir.file("run"); }
    std::string socket() const { return folder() + "/browser.sock"; }
    std::string log() const { return dir.file("browser.log"); }
    std::vector<std::string> logLines() const { return linesOf(readFile(log())); }
    // The browser started last, and its relay.
    std::optional<int> browserPid() const { return lastNumber("pid "); }
    std::optional<int> relayPid() const { return lastNumber("parent "); }

    // Success only says that the program was started, not that its socket answers yet; that is
    // what listening() waits for.
    bool start(const std::string& url) {
        return platform::StartDetachedProgram(RELAY_PROGRAM, {socket(), url, FAKE_BROWSER_PROGRAM}, "");
    }
    // Repeats a "pages" request until one is answered. An empty answer counts too, which matters
    // for browsers that never report a page.
    bool listening() const {
        return eventually([&] { return platform::AskRelay(socket(), "pages", ASK_MS).has_value(); });
    }
    // nullopt means that no answer came, which differs from the empty string, a valid answer
    // without pages.
    std::optional<std::string> ask(const std::string& request) const {
        return platform::AskRelay(socket(), request, ASK_MS);
    }

    // Declared before the environment and so destroyed after it: the variables are restored before
    // the folder they point into goes.
    TempDir dir;
    ScopedEnvironment environment;

private:
    // Keeps overwriting the result, so the last match wins: "pid 41" followed later by "pid 57"
    // gives 57. That matters once a second browser has been started on the same log. Gives nullopt
    // if no line has the prefix.
    std::optional<int> lastNumber(const std::string& prefix) const {
        std::optional<int> number;
        for (const std::string& line : logLines())
            if (line.rfind(prefix, 0) == 0) number = std::stoi(line.substr(prefix.size()));
        return number;
    }
};

// Connections to the relay's socket that send the text and then nothing; as many as connect.
class IdleClients {
public:
    IdleClients(const std::string& socketPath, int count, std::string_view sent) {
        // Zeroed at the start, so that the path, copied with one byte to spare, always ends in a
        // null.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        for (int i = 0; i < count; ++i) {
            // Close-on-exec keeps these sockets out of programs started later. Non-blocking makes
            // connect fail at once when the relay's queue is full, where it would otherwise hang
            // the test.
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            bool connected = false;
            // Gives the relay about 20 ms per connection to make room in its queue before the
            // attempt is given up.
            for (int tries = 0; tries < 20 && !connected; ++tries) {
                connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                if (!connected) std::this_thread::sleep_for(1ms);
            }
            // The relay may already have closed the connection, and without MSG_NOSIGNAL the
            // resulting SIGPIPE would end the test program. With an empty text send returns 0,
            // which equals the size, so a silent connection is kept as well.
            if (connected && send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(sent.size()))
                fds_.push_back(fd);
            else
                close(fd);
        }
    }
    // The connections stay open until here, so the load lasts as long as the object does.
    ~IdleClients() {
        for (int fd : fds_) close(fd);
    }
    std::size_t size() const { return fds_.size(); }

private:
    std::vector<int> fds_;
};

// The most memory the process has held, from the kernel's account.
long peakKilobytesOf(int pid) {
    // The process must still be running, as its /proc entry goes with it.
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("VmHWM:");
    // Skips the six characters of the label; stol then passes over the blanks and stops before the
    // unit. A missing entry gives -1, which the caller's check for a positive peak catches.
    return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
}

TEST(BrowserRelay, HandsTheBrowserOnlyTheStandardDescriptorsAndItsPipe) {
    RelayRun relay;
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    const auto lines = relay.logLines();
    ASSERT_FALSE(lines.empty());
    // 0 to 2 are the standard streams, 3 and 4 the two ends of the pipe. A higher number would
    // mean that the browser inherited something of the relay's own, such as its socket.
    EXPECT_EQ(lines.front(), "descriptors 0 1 2 3 4");
}

TEST(BrowserRelay, ReloadsEveryPageShowingTheUrlAndNoOther) {
    RelayRun relay;
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    EXPECT_EQ(relay.ask("open file:///web/a.htm#part"), "opened\n");
    EXPECT_EQ(relay.ask("open file:///web/b.htm"), "opened\n");
    // The part after "#" does not count when pages are compared, so the page from the start and
    // the one with "#part" both match, while b.htm does not.
    EXPECT_EQ(relay.ask("reload file:///web/a.htm"), "reloaded 2\n");
    // A page that is not open is an ordinary answer with a count of 0, not a failure.
    EXPECT_EQ(relay.ask("reload file:///web/c.htm"), "reloaded 0\n");
    EXPECT_EQ(relay.ask("pages"),
              "file:///web/a.htm\tA \"quoted\" \xC3\xA9 page\nfile:///web/a.htm#part\tA \"quoted\" \xC3\xA9 page\n"
              "file:///web/b.htm\tA \"quoted\" \xC3\xA9 page\n");
    // Requests outside the known set must be turned down by name and start nothing.
    EXPECT_EQ(relay.ask("launch /bin/sh"), "unknown request\n");
    const auto lines = relay.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "reload file:///web/a.htm"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "reload file:///web/a.htm#part"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "reload file:///web/b.htm"), 0);
}

TEST(BrowserRelay, ASecondStartOpensThePageInTheRunningBrowser) {
    RelayRun relay;
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    // Run to its end, unlike start(), because the second relay should hand over its address and
    // exit with 0.
    const ChildResult second = runChild({RELAY_PROGRAM, relay.socket(), "file:///web/b.htm", FAKE_BROWSER_PROGRAM});
    EXPECT_EQ(second.exitCode, 0);
    const auto lines = relay.logLines();
    // The browser logs its descriptors when it starts, so a single such line means that a single
    // browser was started.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("descriptors", 0) == 0; }),
        1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "created file:///web/b.htm"), 1);
}

TEST(BrowserRelay, EndsWithItsBrowserAndTakesItsSocketAlong) {
    RelayRun relay;
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    ASSERT_TRUE(relay.browserPid());
    kill(*relay.browserPid(), SIGTERM);
    // Nobody tells the relay to stop; it has to notice the end of its browser by itself and remove
    // the socket.
    EXPECT_TRUE(eventually([&] { return !std::filesystem::exists(relay.socket()); }));
    EXPECT_EQ(relay.ask("reload file:///web/a.htm"), std::nullopt);
    // A stale socket left by a relay that was killed does not stop the next one.
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    EXPECT_TRUE(relay.listening());
}

TEST(BrowserRelay, ABrowserWritingGarbageCostsARequestOnlyItsTimeLimit) {
    RelayRun relay("garbage");
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    // The second round shows that garbage left over from the first does not spoil or delay a later
    // request.
    for (int i = 0; i < 2; ++i) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(relay.ask("reload file:///web/a.htm"), "reloaded 0\n");
        // The relay has to give up on the browser sooner than the client gives up on the relay, or
        // the answer above would be nullopt.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(ASK_MS));
    }
}

TEST(BrowserRelay, LivesAsLongAsItsBrowserThoughThePipeCloses) {
    RelayRun relay("close");
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    ASSERT_TRUE(eventually([&] { return relay.browserPid().has_value(); }));
    // Ending now would end the browser: the relay answers, with nothing to show, while it lives.
    EXPECT_EQ(relay.ask("pages"), "");
    // Signal 0 delivers nothing and only tests whether the process still exists.
    EXPECT_EQ(kill(*relay.browserPid(), 0), 0);
    // The test sends the browser no signal, so the socket goes only when the browser ends of its
    // own accord.
    EXPECT_TRUE(eventually([&] { return !std::filesystem::exists(relay.socket()); }));
    EXPECT_EQ(relay.ask("pages"), std::nullopt);
}

TEST(BrowserRelay, WritesEveryMessageWholeWhenThePipeIsFull) {
    struct Case {
        const char* rule;
        int requests;
        std::size_t urlLength;
    };
    // A Linux pipe holds 65536 bytes by default. One address of 40000 fits but two make 80000, and
    // six of 20000 make 120000, so in both cases a write has to stop partway and be continued
    // later.
    const Case cases[] = {
        {"two messages that overflow the pipe together", 2, 40000},
        {"many messages while the browser reads nothing", 6, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        RelayRun relay("stall");
        ASSERT_TRUE(relay.start("file:///web/a.htm"));
        ASSERT_TRUE(relay.listening());
        std::vector<std::string> urls;
        for (int i = 0; i < c.requests; ++i) {
            // Each address is filled with a letter of its own, so mixed or cut messages would not
            // match the log.
            urls.push_back("file:///web/" + std::string(c.urlLength, static_cast<char>('a' + i)) + ".htm");
            // The wording of the answer is left open, as the stalled browser may not have
            // confirmed the page by then.
            EXPECT_TRUE(relay.ask("open " + urls.back()).has_value());
        }
        // Once the browser reads again, each message reaches it whole, and the relay lives on.
        EXPECT_TRUE(eventually([&] {
            // Read anew on each attempt, because the log grows while the browser catches up. A
            // count of exactly one rules out both a lost message and one sent twice.
            const auto lines = relay.logLines();
            return std::all_of(urls.begin(), urls.end(), [&](const std::string& url) {
                return std::count(lines.begin(), lines.end(), "created " + url) == 1;
            });
        }));
        ASSERT_TRUE(relay.browserPid());
        EXPECT_EQ(kill(*relay.browserPid(), 0), 0);
        const auto pages = relay.ask("pages");
        ASSERT_TRUE(pages);
        // One more than was requested, for the page the relay was started with: two requests give
        // three lines.
        EXPECT_EQ(linesOf(*pages).size(), urls.size() + 1);
    }
}

TEST(BrowserRelay, IdleClientsNeverShutOutALiveOne) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A thousand sockets come close to a usual soft limit of 1024, so it is set to 4096, or to the
    // hard limit where that is lower.
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &files);
    struct Case {
        const char* rule;
        int connections;
        std::string_view sent;
    };
    const Case cases[] = {
        {"1 000 idle connections", 1000, ""},
        {"20 idle clients with half a request", 20, "pag"},
        {"more clients than the relay keeps open, each with half a request", 100, "reload file:///web/"},
    };
    // The editor's own time limit for a reload.
    constexpr int RELOAD_MS = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        RelayRun relay;
        ASSERT_TRUE(relay.start("file:///web/a.htm"));
        ASSERT_TRUE(relay.listening());
        // Created after the relay answers and destroyed before it, so the idle connections are
        // open during all the reloads below.
        IdleClients idle(relay.socket(), c.connections, c.sent);
        // Not every connection has to get through, but with too few of them the test would prove
        // nothing.
        EXPECT_GE(idle.size(), 16u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(platform::AskRelay(relay.socket(), "reload file:///web/a.htm", RELOAD_MS), "reloaded 1\n");
    }
}

TEST(BrowserRelay, ReadsAndSendsOnlyValidUtf8) {
    struct Case {
        const char* rule;
        std::string title;   // inside the JSON string the browser sends
        std::string request, answer, logged;
    };
    // A high surrogate without its partner becomes U+FFFD and the "A" after it survives. The lone
    // byte E9 is no UTF-8 either and is replaced before the address reaches the browser.
    const Case cases[] = {
        {"a lone surrogate in a title", R"(\ud83d\u0041)", "pages",
         "file:///web/a.htm\t\xEF\xBF\xBD"
         "A\n",
         ""},
        {"invalid UTF-8 in a page address", "t", "open file:///web/caf\xE9.htm", "opened\n",
         "created file:///web/caf\xEF\xBF\xBD.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        RelayRun relay;
        // Has to come before start(), since the browser gets its title through the inherited
        // environment.
        relay.environment.set("FAKE_BROWSER_TITLE", c.title);
        ASSERT_TRUE(relay.start("file:///web/a.htm"));
        ASSERT_TRUE(relay.listening());
        EXPECT_EQ(relay.ask(c.request), c.answer);
        if (!c.logged.empty()) {
            const auto lines = relay.logLines();
            EXPECT_EQ(std::count(lines.begin(), lines.end(), c.logged), 1);
        }
    }
}

TEST(BrowserRelay, AMessageOfManySmallValuesKeepsTheRelaySmall) {
    RelayRun relay("flood");
    ASSERT_TRUE(relay.start("file:///web/a.htm"));
    ASSERT_TRUE(relay.listening());
    // The flood yields no page, yet the relay still answers instead of failing.
    EXPECT_EQ(relay.ask("pages"), "");
    ASSERT_TRUE(relay.relayPid());
    const long peak = peakKilobytesOf(*relay.relayPid());
    std::cout << "[ memory  ] the relay's peak after two 16 MB messages: " << peak / 1024 << " MiB\n";
    EXPECT_GT(peak, 0);
    // The kernel reports kilobytes, so the bound is 512 MiB. Being a high-water mark, the value
    // also covers memory given back before it was read.
    EXPECT_LT(peak, 512 * 1024);
}

TEST(BrowserRelay, RefusesAFolderThatOthersMayEnter) {
    RelayRun relay;
    // Undoes the constructor's 0700, so that other users could enter the folder.
    chmod(relay.folder().c_str(), 0755);
    // Run as a child that is waited for, because the exit code and the error text are what is
    // checked.
    const ChildResult run = runChild({RELAY_PROGRAM, relay.socket(), "file:///web/a.htm", FAKE_BROWSER_PROGRAM});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("not a private folder"), std::string::npos);
    // A browser logs its descriptors on starting, so an empty log shows that the relay refused
    // before it launched one.
    EXPECT_TRUE(relay.logLines().empty());
}

TEST(BrowserRelay, ReadsTheProtocolsJson) {
    struct Case {
        const char* rule;
        std::string text;
        bool valid;
        std::string url;
    };
    std::string manyValues = "[";
    for (int i = 0; i < 300000; ++i) manyValues += "0,";
    // Turns the last comma into the closing bracket, which leaves a valid array of 300000 zeros;
    // it can be refused only for its size.
    manyValues.back() = ']';
    // The pair d83d de00 combines to 0x10000 + 0x3d * 0x400 + 0x200 = U+1F600, in UTF-8 F0 9F 98
    // 80. Half a pair becomes U+FFFD and reading goes on after it, even where a full pair follows.
    // The hundred nested brackets are valid JSON and are refused for their depth alone.
    const Case cases[] = {
        {"escapes and a surrogate pair", R"({"url":"a\"b\\c\/d\u00e9\ud83d\ude00"})", true,
         "a\"b\\c/d\xC3\xA9\xF0\x9F\x98\x80"},
        {"blanks around everything", " { \"url\" : \"x\" , \"n\" : [ 1 , -2.5e3 , true , null ] } ", true, "x"},
        {"trailing garbage", R"({"url":"x"} junk)", false, ""},
        {"a control character in a string", "{\"url\":\"a\nb\"}", false, ""},
        {"a lone high surrogate", R"({"url":"\ud83dx"})", true, "\xEF\xBF\xBDx"},
        {"a high surrogate before another escape", R"({"url":"\ud83d\u0041\ud83d"})", true,
         "\xEF\xBF\xBD"
         "A\xEF\xBF\xBD"},
        {"a lone low surrogate", R"({"url":"\ude00\ud83d\ude00"})", true, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"an escaped backslash before u is no escape", R"({"url":"\\ud83d"})", true, "\\ud83d"},
        {"nesting deeper than a message needs", std::string(100, '[') + std::string(100, ']'), false, ""},
        {"more values than a message needs", "{\"url\":\"x\",\"n\":" + manyValues + "}", false, ""},
        {"a cut message", R"({"url":"x)", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto parsed = relay::ParseJson(c.text);
        // Has to stop the test on a mismatch, because the parsed value is dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(relay::StringOf(*parsed, "url"), c.url);
        }
    }
}

TEST(BrowserRelay, WritesOnlyValidUtf8) {
    EXPECT_EQ(relay::WriteJson("a\"\\\n\x01"), R"("a\"\\\n\u0001")");
    // E9 is replaced on its own and the blank after it stays. The valid pair C3 A9 passes
    // unchanged, and the cut sequence F0 9F at the end gives one replacement character, not two.
    EXPECT_EQ(relay::WriteJson("caf\xE9 \xC3\xA9 \xF0\x9F"), "\"caf\xEF\xBF\xBD \xC3\xA9 \xEF\xBF\xBD\"");
}

}   // namespace
