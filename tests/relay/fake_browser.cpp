// A stand-in browser for the relay's tests: speaks the DevTools protocol on descriptors 3 and 4
// as Chromium does with --remote-debugging-pipe, and logs what it was asked to do.
//   FAKE_BROWSER_MODE  "pages" (default): answers; "garbage": answers nothing but junk;
//                      "close": closes the pipe at once and lives on for a while; "exit": ends;
//                      "stall": reads nothing for 1.5 s, then answers; "flood": answers
//                      Target.getTargets with a 16 MB message of small values
//   FAKE_BROWSER_TITLE the pages' title as the inside of a JSON string (default: quotes, an
//                      escape and a tab)
//   FAKE_BROWSER_LOG   a file that receives "descriptors ...", "pid N", "parent N", "reload URL"
//                      and "created URL" lines
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "relay/json.h"

namespace {

struct Page {
    std::string id, url;
};

std::ofstream logFile;

void logLine(const std::string& line) {
    if (logFile) logFile << line << std::endl;
}

// Taken before the log is opened, so that the list holds only what the relay handed on.
std::string descriptorsLine() {
    std::string line = "descriptors";
    if (DIR* folder = opendir("/proc/self/fd")) {
        const int own = dirfd(folder);
        std::vector<int> fds;
        while (dirent* entry = readdir(folder))
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own) fds.push_back(std::atoi(entry->d_name));
        closedir(folder);
        std::sort(fds.begin(), fds.end());
        for (int fd : fds) line += " " + std::to_string(fd);
    }
    return line;
}

void writeMessage(const std::string& text) {
    std::string message = text;
    message += '\0';
    (void)!write(4, message.data(), message.size());
}

std::string environment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

std::string targetsAnswer(const std::vector<Page>& pages) {
    const std::string title = environment("FAKE_BROWSER_TITLE", R"(A \"quoted\" \u00e9\tpage)");
    std::string infos = R"({"targetId":"UI","type":"browser_ui","title":"","url":"chrome://ui"})";
    for (const Page& page : pages)
        infos += R"(,{"targetId":)" + relay::WriteJson(page.id) + R"(,"type":"page","title":")" + title +
                 R"(","url":)" + relay::WriteJson(page.url) + R"(,"attached":false})";
    return R"({"targetInfos":[)" + infos + "]}";
}

// Some sixteen million bytes of one-digit values.
std::string floodAnswer() {
    std::string values;
    values.reserve(16'000'000);
    while (values.size() < 16'000'000 - 64) values += "0,";
    return R"({"targetInfos":[)" + values + "0]}";
}

void answer(const relay::Json& message, std::vector<Page>& pages, const std::string& mode) {
    const relay::Json* id = relay::MemberOf(message, "id");
    if (!id || !id->is_number_integer()) return;
    const std::string reply = "{\"id\":" + std::to_string(id->get<long>());
    const std::string method = relay::StringOf(message, "method");
    const relay::Json* params = relay::MemberOf(message, "params");
    // Events before answers, as the browser sends them.
    writeMessage("{\"method\":\"Target.targetInfoChanged\",\"params\":{}}");
    if (method == "Target.getTargets") {
        writeMessage(reply + ",\"result\":" + (mode == "flood" ? floodAnswer() : targetsAnswer(pages)) + "}");
    } else if (method == "Target.attachToTarget" && params) {
        writeMessage(reply + ",\"result\":{\"sessionId\":\"S-" + relay::StringOf(*params, "targetId") + "\"}}");
    } else if (method == "Page.reload") {
        const std::string target = relay::StringOf(message, "sessionId").substr(2);
        for (const Page& page : pages)
            if (page.id == target) logLine("reload " + page.url);
        writeMessage(reply + ",\"result\":{},\"sessionId\":" + relay::WriteJson(relay::StringOf(message, "sessionId")) +
                     "}");
    } else if (method == "Target.createTarget" && params) {
        pages.push_back({"P" + std::to_string(pages.size() + 1), relay::StringOf(*params, "url")});
        logLine("created " + relay::StringOf(*params, "url"));
        writeMessage(reply + ",\"result\":{\"targetId\":\"" + pages.back().id + "\"}}");
    } else if (method == "Target.detachFromTarget") {
        writeMessage(reply + ",\"result\":{}}");
    } else {
        writeMessage(reply + ",\"error\":{\"code\":-32601,\"message\":\"not found\"}}");
    }
}

}   // namespace

int main(int argc, char** argv) {
    const std::string descriptors = descriptorsLine();
    if (const char* log = std::getenv("FAKE_BROWSER_LOG")) logFile.open(log, std::ios::app);
    logLine(descriptors);
    logLine("pid " + std::to_string(getpid()));
    logLine("parent " + std::to_string(getppid()));
    const std::string mode = environment("FAKE_BROWSER_MODE", "pages");
    if (mode == "exit") return 0;
    if (mode == "close") {
        close(3);
        close(4);
        sleep(1);
        return 0;
    }
    if (mode == "stall") std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::vector<Page> pages;
    if (argc == 3 && std::string(argv[1]) == "--remote-debugging-pipe") pages.push_back({"P1", argv[2]});
    std::string buffer;
    char chunk[4096];
    ssize_t n;
    while ((n = read(3, chunk, sizeof chunk)) > 0) {
        buffer.append(chunk, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = buffer.find('\0')) != std::string::npos) {
            const std::string text = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            if (mode == "garbage") {
                writeMessage("\xff\xfe{{{ not json");
                writeMessage("{\"id\":\"1\",\"result\":{}}");
                (void)!write(4, "half a message", 14);
                continue;
            }
            if (const auto message = relay::ParseJson(text)) answer(*message, pages, mode);
        }
    }
    return 0;
}
