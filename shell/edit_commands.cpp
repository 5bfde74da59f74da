// Undo and the clipboard, Select All, Time/Date and Help.
#include "shell/edit_commands.h"

#include "base/app_state.h"
#include "base/message_boxes.h"
#include "base/size_rule.h"
#include "document/date_text.h"
#include "markup/selection.h"
#include "platform/platform.h"
#include "shell/data_folders.h"

namespace shell {

using namespace base;
namespace {

// Carries out the editing commands by passing each to the application's one edit control, and
// opens the help page. The control is reached through a pointer that is not checked, so it must
// exist before an editing command runs. The handlers ignore their argument and return 0.
platform::EditControl& edit() { return *app().editWindow; }

}   // namespace

std::intptr_t UndoCommand(std::intptr_t) {
    edit().undo();
    return 0;
}

std::intptr_t RedoCommand(std::intptr_t) {
    edit().redo();
    return 0;
}

std::intptr_t CutCommand(std::intptr_t) {
    edit().cut();
    return 0;
}

std::intptr_t CopyCommand(std::intptr_t) {
    edit().copy();
    return 0;
}

std::intptr_t PasteCommand(std::intptr_t) {
    edit().paste();
    return 0;
}

std::intptr_t DeleteCommand(std::intptr_t) {
    edit().clear();
    return 0;
}

std::intptr_t SelectAllCommand(std::intptr_t) {
    edit().setSelection(0, sizeRule().selectAllEnd);
    return 0;
}

std::intptr_t TimeDateCommand(std::intptr_t) {
    markup::InsertPlain(edit(), document::CurrentDateText());
    return 0;
}

std::intptr_t HelpCommand(std::intptr_t) {
    const std::string help = HelpFile();
    // HelpFile returns a path even when it finds no file, falling back to the build's data folder,
    // so the warning has a path to show.
    if (!platform::ui().openHelp(help)) WarnBox("Could not read file %s!", help);
    return 0;
}

}   // namespace shell
