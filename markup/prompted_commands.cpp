// The prompted attribute commands, Java Applet and Goto line.
#include "markup/prompted_commands.h"

#include <cstdint>
#include <string>

#include "dialogs/prompt_dialogs.h"
#include "markup/tag_case.h"
#include "markup/wrap_tags.h"
#include "shell/app_state.h"

namespace markup {
namespace {

constexpr std::string_view PLEASE_INPUT = "Please input ";

std::string quotedAttribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + std::string(value) + "\" ";
}

// Printed as the 16-bit platform prints it: 32 768 and above come out negative.
int promptedNumber() { return static_cast<std::int16_t>(shell::app().promptNumber); }

}  // namespace

Outcome TextAttributeCommand(platform::EditControl& edit, std::string_view name, std::string_view description,
                             Browse browse) {
    if (browse == Browse::Hidden) shell::app().promptBrowse = 0;
    const auto typed = dialogs::RunTextPrompt(std::string(PLEASE_INPUT) + std::string(description));
    if (!typed) return Outcome::Cancelled;
    return InsertPlain(edit, quotedAttribute(ApplyTagCase(name, EncodingOf(edit)), *typed));
}

Outcome SourceTagCommand(platform::EditControl& edit, std::string_view tag, std::string_view description) {
    const auto typed = dialogs::RunTextPrompt(std::string(PLEASE_INPUT) + std::string(description));
    if (!typed) return Outcome::Cancelled;
    return InsertPlain(edit, "<" + ApplyTagCase(tag, EncodingOf(edit)) + " src=\"" + *typed + "\">");
}

Outcome NumberAttributeCommand(platform::EditControl& edit, std::string_view name) {
    if (dialogs::RunNumberPrompt(name) != 1) return Outcome::Cancelled;
    return InsertSpaced(edit, std::string(name) + "=" + std::to_string(promptedNumber()));
}

Outcome EventHandlerCommand(platform::EditControl& edit, std::string_view handler, std::string_view eventWord) {
    shell::app().promptBrowse = 0;
    const auto typed = dialogs::RunTextPrompt(std::string(PLEASE_INPUT) + std::string(eventWord) + " function");
    if (!typed) return Outcome::Cancelled;
    return InsertPlain(edit, quotedAttribute(handler, *typed));
}

Outcome JavaAppletCommand(platform::EditControl& edit) {
    const auto typed = dialogs::RunTextPrompt("Class code for applet");
    if (!typed) return Outcome::Cancelled;
    return WrapTagWithAttributes(edit, "APPLET", "code=\"" + *typed + "\"", ContainerBreaks);
}

// Line 0 asks for the line of the caret, as the control's line query does for -1; a line past
// the last one leaves the selection as it was.
Outcome GotoLineCommand(platform::EditControl& edit) {
    if (dialogs::RunNumberPrompt("Line Number") != 1) return Outcome::Cancelled;
    const int line = promptedNumber() - 1;
    const int index = line == -1 ? edit.lineIndex(edit.lineFromOffset(GetSelectionSpan(edit).start)) : edit.lineIndex(line);
    if (index < 0) return Outcome::Done;
    SetSelection(edit, index, index + edit.lineLength(index));
    return Outcome::Done;
}

}  // namespace markup
