// The headless editor for behaviour tests.
#include "tests/core/harness.h"

#include "platform/message_params.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/app_state.h"
#include "platform/messages.h"
#include "shell/wndproc.h"

namespace testing_support {
namespace {

// Every test process keeps its recovery folder, and whatever else goes under the XDG state folder,
// in a temporary folder of its own: no test reads or writes the user's.
class OwnStateFolder final : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TempDir>();
        ::setenv("XDG_STATE_HOME", folder_->path().c_str(), 1);
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<TempDir> folder_;
};
// Registered during static initialization, before the tests run. The framework takes ownership of
// the object, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const ownStateFolder = ::testing::AddGlobalTestEnvironment(new OwnStateFolder);

}   // namespace

using namespace platform;

std::string pictureOf(const std::string& text, int start, int end) {
    std::string out = text;
    if (start == end) return out.insert(start, "|");
    // The end goes in first, as inserting at the start would shift it: "abc" with 1 and 2 becomes
    // "ab]c", then "a[b]c".
    out.insert(end, "]");
    return out.insert(start, "[");
}

// Offsets count only the text kept, so "a[Name: ]b" gives "aName: b" with 1 and 7. The three marks
// can't stand for themselves in a picture; text containing them has to be set on the edit control
// directly.
Picture parsePicture(std::string_view picture) {
    Picture p;
    int open = -1, close = -1, caret = -1;
    for (char c : picture) {
        const int at = static_cast<int>(p.text.size());
        if (c == '[')
            open = at;
        else if (c == ']')
            close = at;
        else if (c == '|')
            caret = at;
        else
            p.text += c;
    }
    // A complete pair wins over a caret. A lone bracket is dropped, and with no usable mark the
    // selection is 0, 0.
    if (open >= 0 && close >= 0) {
        p.start = open;
        p.end = close;
    } else if (caret >= 0) {
        p.start = p.end = caret;
    }
    return p;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marquill-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A folder made read-only by a test could not be emptied, so the owner's rights are restored
    // first. The error_code overloads keep failures from throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// A file that can't be opened reads as "". Binary mode keeps "\r\n" as two bytes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The order matters: global state is reset before the settings path is stored in it, and platform,
// answers and settings file are in place before WM_CREATE starts the editor. With a command line
// the picture is ignored.
Harness::Harness(std::string_view editPicture, std::string_view settingsText, std::string_view commandLine,
                 std::initializer_list<int> answersAtStart) {
    base::resetAppState();
    installPlatform(&platform);
    platform.messageAnswers.assign(answersAtStart.begin(), answersAtStart.end());
    if (!settingsText.empty()) writeFile(settingsPath(), settingsText);
    base::app().settingsPath = settingsPath();
    CreateParams params{std::string(commandLine)};
    window.send(WM_CREATE, 0, platform::PackCreateParams(params));
    window.send(WM_PAINT, 0, 0);
    window.send(WM_SHOWN, 0, 0);
    if (commandLine.empty() && !editPicture.empty()) {
        setEditState(editPicture);
        // Cleared after the control is filled, so the starting text doesn't count as an edit.
        base::app().modified = 0;
    }
}

// Runs before the members are destroyed, so the installed pointer never outlives the platform
// object.
Harness::~Harness() { installPlatform(nullptr); }

std::intptr_t Harness::command(int number, std::intptr_t lParam) { return send(WM_COMMAND, number, lParam); }

// Calls the window procedure directly, so the message has been handled in full on return.
std::intptr_t Harness::send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return shell::WNDPROC(window, message, wParam, lParam);
}

void Harness::setEditState(std::string_view picture) {
    const Picture p = parsePicture(picture);
    edit().setText(p.text);
    edit().setSelection(p.start, p.end);
}

void Harness::typeOver(std::string_view text) {
    // Selecting everything first makes the typed text replace the old instead of going in at the
    // caret.
    edit().setSelection(0, edit().length());
    edit().type(text);
}

std::string Harness::editState() const {
    const Selection s = window.edit()->selection();
    return pictureOf(text(), s.start, s.end);
}

std::string Harness::settings() const { return readFile(settingsPath()); }

std::vector<std::string> Harness::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : platform.messages) texts.push_back(m.text);
    return texts;
}

}   // namespace testing_support
