// Runs the real pagesnip in a temporary folder and reads back what it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct RunResult {
    int exitCode = -1;
    std::string out;   // standard output
    std::string err;   // standard error
};

// Runs pagesnip with these arguments, its working folder set to `folder`; a file-size limit of
// fileSizeLimit bytes (-1: none) makes every write past it fail, as on a full disk.
RunResult runPagesnip(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                      long fileSizeLimit = -1);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Every regular file below the folder, by path relative to it, with its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder);

// The text with every LF turned into CR LF, as a piece holds it on disk.
std::string crlf(const std::string& text);

// Deterministic HTML-like text of n characters with LF line ends and no CR.
std::string htmlText(std::size_t n);

// The banner that follows every run.
std::string banner();

// Readable form of bytes for failure messages: control and high bytes as \xNN.
std::string visible(const std::string& bytes);
