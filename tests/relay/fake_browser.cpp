// A stand-in browser for the relay's tests: speaks the DevTools protocol on descriptors 3 and 4
// as Chromium does with --remote-debugging-pipe, and logs what it was asked to do.
//   FAKE_BROWSER_MODE  "pages" (default): answers; "garbage": answers nothing but junk;
//                      "close": closes the pipe at once and lives on for a while; "exit": ends
//   FAKE_BROWSER_LOG   a file that receives "descriptors ...", "reload URL" and "created URL" lines
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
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

std::string targetsAnswer(const std::vector<Page>& pages) {
    std::string infos = "{\"targetId\":\"UI\",\"type\":\"browser_ui\",\"title\":\"\",\"url\":\"chrome://ui\"}";
    for (const Page& page : pages)
        infos +=
            ",{\"targetId\":" + relay::WriteJson(page.id) +
            ",\"type\":\"page\",\"title\":\"A \\\"quoted\\\" \\u00e9\\tpage\",\"url\":" + relay::WriteJson(page.url) +
            ",\"attached\":false}";
    return "{\"targetInfos\":[" + infos + "]}";
}

void answer(const relay::Json& message, std::vector<Page>& pages) {
    const relay::Json* id = relay::MemberOf(message, "id");
    if (!id || !id->is_number_integer()) return;
    const std::string reply = "{\"id\":" + std::to_string(id->get<long>());
    const std::string method = relay::StringOf(message, "method");
    const relay::Json* params = relay::MemberOf(message, "params");
    // Events before answers, as the browser sends them.
    writeMessage("{\"method\":\"Target.targetInfoChanged\",\"params\":{}}");
    if (method == "Target.getTargets") {
        writeMessage(reply + ",\"result\":" + targetsAnswer(pages) + "}");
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
    const std::string mode = std::getenv("FAKE_BROWSER_MODE") ? std::getenv("FAKE_BROWSER_MODE") : "pages";
    if (mode == "exit") return 0;
    if (mode == "close") {
        close(3);
        close(4);
        sleep(1);
        return 0;
    }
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
            if (const auto message = relay::ParseJson(text)) answer(*message, pages);
        }
    }
    return 0;
}
