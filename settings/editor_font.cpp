// Section Font's keys for the editor font. Underline and strike-out are part of the description
// for the run, but are not stored.
#include "settings/editor_font.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/app_state.h"
#include "base/decimal.h"
#include "base/utf8.h"
#include "platform/platform.h"
#include "platform/profile.h"

namespace settings {

namespace {

// Moves the editor font between the settings file, the application state and the edit control.
// Loading checks the stored description before it is shown. Choosing only replaces the description
// in the application state; applying then shows and stores it, so a choice that is never applied
// lasts no longer than the run.
constexpr const char* SECTION = "Font";
constexpr std::size_t HEIGHT_BUFFER = 32;   // 31 characters and the terminator
constexpr int LARGEST_HEIGHT = 500;         // pixels; anything taller is no sensible editor font

std::string stored(const char* key, std::size_t buffer = 0) {
    return platform::GetPrivateProfileString(SECTION, key, "", base::app().settingsPath, buffer);
}

void store(const char* key, const std::string& value) {
    platform::WritePrivateProfileString(SECTION, key, value, base::app().settingsPath);
}

// Sets the field from the key's number when the key holds a value.
void readNumber(const char* key, int& field, std::size_t buffer = 0) {
    const std::string value = stored(key, buffer);
    // A missing or empty key leaves the field at the value the description was created with.
    if (!value.empty()) field = base::DecimalValue(value);
}

base::FontDescription tenPointSystemFont() {
    base::FontDescription font;
    font.height = base::TEN_POINTS;
    return font;
}

base::FontDescription loadEditorFont() {
    base::FontDescription font;
    const std::string face = stored("TextFaceName");
    // The face decides whether a font is stored at all: without it the other keys are ignored.
    if (face.empty()) return font;
    font.faceName = std::string(base::cutWhole(face, base::FACE_NAME_LENGTH));
    readNumber("TextBold", font.weight);
    readNumber("TextItalics", font.italic);
    readNumber("TextHeight", font.height, HEIGHT_BUFFER);
    readNumber("TextWidth", font.width);
    // Narrowing comes before the check below, so the check sees the final values: a height of
    // 65536 becomes 0 and is then refused.
    font.weight = static_cast<std::int16_t>(font.weight);
    font.italic = static_cast<std::uint8_t>(font.italic);
    font.height = static_cast<std::int16_t>(font.height);
    font.width = static_cast<std::int16_t>(font.width);
    // Heights may be negative, so the magnitude is tested: -500 passes, 501 and -501 do not.
    if (font.height == 0 || std::abs(font.height) > LARGEST_HEIGHT || !platform::ui().fontInstalled(font.faceName))
        return tenPointSystemFont();
    return font;
}

void saveEditorFont(const base::FontDescription& font) {
    store("TextHeight", std::to_string(font.height));
    store("TextWidth", std::to_string(font.width));
    store("TextBold", std::to_string(font.weight));
    store("TextItalics", std::to_string(font.italic));
    store("TextFaceName", std::string(base::cutWhole(font.faceName, base::FACE_NAME_LENGTH)));
}

}   // namespace

void CreateEditorFont(platform::EditControl& edit) {
    base::app().editorFont = loadEditorFont();
    edit.setFont(base::app().editorFont);
}

bool ChooseEditorFont() {
    const auto chosen = platform::ui().chooseFont(base::app().editorFont);
    // A cancelled chooser leaves the current description untouched.
    if (!chosen) return false;
    base::app().editorFont = *chosen;
    return true;
}

void ApplyEditorFont(platform::EditControl& edit) {
    edit.setFont(base::app().editorFont);
    saveEditorFont(base::app().editorFont);
}

std::intptr_t FontCommand(std::intptr_t) {
    // Without an edit window the choice stays in the application state and is not stored.
    if (ChooseEditorFont() && base::app().editWindow) ApplyEditorFont(*base::app().editWindow);
    return 0;
}

}   // namespace settings
