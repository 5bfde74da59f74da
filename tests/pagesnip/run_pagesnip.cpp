// Runs the real pagesnip in a temporary folder and reads back what it wrote.
#include "run_pagesnip.h"

#include <sys/resource.h>

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and path_
    // is set only afterwards.
    std::string pattern = (fs::temp_directory_path() / "pagesnip-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error_code, remove_all reports a file-system error instead of throwing, which would
    // end the test program from a destructor.
    std::error_code error;
    fs::remove_all(path_, error);
}

RunResult runPagesnip(const fs::path& folder, const std::vector<std::string>& arguments, long fileSizeLimit) {
    // The output files get a folder of their own, so that they do not turn up in filesIn(folder).
    TempFolder capture;
    const fs::path outPath = capture.path() / "out";
    const fs::path errPath = capture.path() / "err";
    std::vector<std::string> words{PAGESNIP_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into the strings of words, which must not change from here until execv; the
    // closing null ends the list.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit skips the exit handlers and stream flushes inherited from the test program. A
        // failed set-up shows as exit code 127.
        if (out < 0 || err < 0 || chdir(folder.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
        // Both the ignored signal and the limit survive execv.
        if (fileSizeLimit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);   // the write fails with EFBIG instead of killing the program
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    RunResult result;
    // A child ended by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // is_regular_file follows links, so symbolic links are ruled out separately; a hard link
    // counts as a file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink())
            files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
    return files;
}

std::string crlf(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        // Expects LF-only text: an existing CR LF would become CR CR LF.
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

std::string htmlText(std::size_t n) {
    static const std::string line = "<p>Line of <b>markup</b> &amp; text, caf\xc3\xa9 \xe9t\xe9</p>\n";
    std::string text;
    for (std::size_t i = 0; text.size() < n; ++i) text += std::to_string(i) + line;
    text.resize(n);
    return text;
}

std::string banner() {
    return "\nMarquill pagesnip, by the Marquill developers, 2025-2026\n"
           "More HTML programs at " PAGESNIP_HOME_PAGE "\n";
}

std::string visible(const std::string& bytes) {
    std::string shown;
    // As unsigned char, byte 0xe9 prints as e9; a signed char would be widened to ffffffe9.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        }
    }
    return shown;
}
