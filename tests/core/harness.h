// A started editor on the headless backend, in a fresh temporary folder, for behaviour tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/memory_edit.h"
#include "shell/window_class.h"

namespace testing_support {

// The edit control's state as text: "[" and "]" around the selection, "|" for the caret.
std::string pictureOf(const std::string& text, int start, int end);
struct Picture {
    std::string text;
    int start = 0, end = 0;
};
Picture parsePicture(std::string_view picture);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

class Harness {
public:
    // Starts the editor: settings file "marquill.ini" in a fresh folder holding settingsText,
    // then (without a command line) the edit control set to the picture, when there is one, and
    // the document unmodified. The message boxes of the start get the answers, in order.
    explicit Harness(std::string_view editPicture = "", std::string_view settingsText = "",
                     std::string_view commandLine = "", std::initializer_list<int> answersAtStart = {});
    ~Harness();

    std::intptr_t command(int number, std::intptr_t lParam = 0);
    std::intptr_t send(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    void setEditState(std::string_view picture);
    // Replaces the whole text as the user would, by typing over it: the document is modified.
    void typeOver(std::string_view text);
    std::string editState() const;
    std::string text() const { return window.edit()->text(); }
    platform::headless::MemoryEdit& edit() { return *window.edit(); }
    std::string settingsPath() const { return dir.file("marquill.ini"); }
    std::string settings() const;
    // The texts of the message boxes shown so far.
    std::vector<std::string> messageTexts() const;

    TempDir dir;
    platform::headless::HeadlessPlatform platform;
    platform::headless::HeadlessWindow window{shell::MainWindowClass()};
};

}   // namespace testing_support
