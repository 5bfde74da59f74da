// The prompted attribute commands, Java Applet and Goto line.
#include "markup/prompted_commands.h"

#include <cstdint>
#include <string>

#include "base/app_state.h"
#include "base/decimal.h"
#include "markup/tag_case.h"
#include "markup/wrap_tags.h"
#include "platform/profile.h"

namespace markup {
namespace {

constexpr std::string_view PLEASE_INPUT = "Please input ";

// Puts one blank on each side so that the attribute stays apart from its neighbours: ALIGN and
// left give ALIGN="left" between two blanks. The name goes in as passed, so a caller that wants
// the tag case applies it first.
std::string quotedAttribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + std::string(value) + "\" ";
}

// Printed as the 16-bit platform prints it: 32 768 and above come out negative.
int printed(std::uint16_t number) { return static_cast<std::int16_t>(number); }

// Section names in the settings file. Reading and writing share them, so a changed name would
// leave the values kept earlier unread.
constexpr const char* JAVA = "Java";
constexpr const char* RULE = "HorizontalRule";

// A missing key reads as "0". The cast keeps the low 16 bits, so a parsed 65537 becomes 1.
std::uint16_t storedNumber(const char* section, const char* key) {
    return static_cast<std::uint16_t>(
        base::DecimalValue(platform::GetPrivateProfileString(section, key, "0", base::app().settingsPath, 8)));
}

void store(const char* section, const char* key, std::string_view value) {
    platform::WritePrivateProfileString(section, key, value, base::app().settingsPath);
}

}   // namespace

Outcome TextAttributeCommand(platform::EditControl& edit, std::string_view name, std::string_view description,
                             Browse browse) {
    const auto typed = prompts().text(std::string(PLEASE_INPUT) + std::string(description), browse);
    if (!typed) return Outcome::Cancelled;
    // Only the name gets the tag case; the typed value is converted to the page's encoding and
    // joined on afterwards, so its letters keep their case.
    return InsertPlain(edit, quotedAttribute(ApplyTagCase(name, EncodingOf(edit)), InDocumentEncoding(edit, *typed)));
}

Outcome SourceTagCommand(platform::EditControl& edit, std::string_view tag, std::string_view description) {
    const auto typed = prompts().text(std::string(PLEASE_INPUT) + std::string(description), Browse::Shown);
    if (!typed) return Outcome::Cancelled;
    // The src keyword stays lower case, since only the tag goes through ApplyTagCase.
    return InsertPlain(
        edit, "<" + ApplyTagCase(tag, EncodingOf(edit)) + " src=\"" + InDocumentEncoding(edit, *typed) + "\">");
}

Outcome NumberAttributeCommand(platform::EditControl& edit, std::string_view name) {
    const auto number = prompts().number(name);
    if (!number) return Outcome::Cancelled;
    // The name keeps the case it was passed in, and a typed 40000 is written as -25536.
    return InsertSpaced(edit, std::string(name) + "=" + std::to_string(printed(*number)));
}

Outcome EventHandlerCommand(platform::EditControl& edit, std::string_view handler, std::string_view eventWord) {
    const auto typed = prompts().text(std::string(PLEASE_INPUT) + std::string(eventWord) + " function", Browse::Hidden);
    if (!typed) return Outcome::Cancelled;
    // The handler name skips ApplyTagCase, so a mixed-case onClick stays as it is.
    return InsertPlain(edit, quotedAttribute(handler, InDocumentEncoding(edit, *typed)));
}

Outcome JavaAppletCommand(platform::EditControl& edit) {
    const auto typed = prompts().text("Class code for applet", Browse::Shown);
    if (!typed) return Outcome::Cancelled;
    return WrapTagWithValue(edit, "APPLET", "code", InDocumentEncoding(edit, *typed), ContainerBreaks);
}

// Line 0 asks for the line that holds the caret, as the control's line query does for -1; a line
// past the last one leaves the selection as it was.
Outcome GotoLineCommand(platform::EditControl& edit) {
    const auto number = prompts().number("Line Number");
    if (!number) return Outcome::Cancelled;
    // Typed numbers count from 1 and the control's lines from 0: a 5 becomes 4, and a 0 becomes
    // the -1 tested next.
    const int line = printed(*number) - 1;
    const int index = line == -1 ? edit.lineIndex(edit.lineFromOffset(edit.caret())) : edit.lineIndex(line);
    if (index < 0) return Outcome::Done;
    SetSelection(edit, index, index + edit.lineLength(index));
    return Outcome::Done;
}

Outcome NameValueCommand(platform::EditControl& edit) {
    const std::string& settings = base::app().settingsPath;
    const auto stored = [&](const char* key) {
        return platform::GetPrivateProfileString(JAVA, key, "0", settings, 80);
    };
    const auto pair = prompts().nameValue({stored("Name"), stored("Value")});
    if (!pair) return Outcome::Cancelled;
    const std::string param = "<PARAM NAME=\"" + InDocumentEncoding(edit, pair->name) + "\" VALUE=\"" +
                              InDocumentEncoding(edit, pair->value) + "\">";
    const Outcome outcome = ReplaceSelection(edit, ApplyTagCase(param, EncodingOf(edit)));
    // Cancel has returned by now, so the stored pair changes only after an answer, whatever the
    // outcome of the replacement. The strings are saved as typed, not in their converted form,
    // because the next prompt proposes them as dialog text.
    store(JAVA, "Name", pair->name);
    store(JAVA, "Value", pair->value);
    return outcome;
}

// The values are kept whether the rule went in or not, as the dialog showed them.
Outcome SpecialRuleCommand(platform::EditControl& edit) {
    const RuleSize stored{storedNumber(RULE, "Height"), storedNumber(RULE, "Width")};
    const auto rule = prompts().rule(stored);
    Outcome outcome = Outcome::Cancelled;
    if (rule) {
        const std::string text =
            "<HR SIZE=" + std::to_string(printed(rule->size)) + " WIDTH=" + std::to_string(printed(rule->width)) + "%>";
        outcome = ReplaceSelection(edit, ApplyTagCase(text, EncodingOf(edit)));
    }
    // On Cancel the values read above are written back, so a key that was missing then holds 0.
    // The numbers are saved unsigned: 40000 is stored as 40000 though the tag shows -25536, and it
    // reads back unchanged.
    const RuleSize kept = rule.value_or(stored);
    store(RULE, "Height", std::to_string(kept.size));
    store(RULE, "Width", std::to_string(kept.width));
    return outcome;
}

}   // namespace markup
