// The fixed message boxes that every part of the editor shows.
#include "shell/message_boxes.h"

#include "platform/messages.h"
#include "platform/platform.h"
#include "shell/app_state.h"
#include "shell/commands.h"
#include "shell/wndproc.h"

namespace shell {

using namespace platform;

// Replaces the first "%s" only, and a format without one comes back unchanged. The argument goes
// in as plain text: "Save current changes in %s?" with "a%s.htm" gives "Save current changes in
// a%s.htm?".
std::string FormatWithArgument(std::string_view format, std::string_view argument) {
    std::string text(format);
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

void UpdateMainTitle(std::string_view title) {
    if (!app().mainWindow) return;
    app().mainWindow->setCaption(std::string(title.empty() ? UNTITLED : title) + " - " + PRODUCT_NAME);
}

// An empty argument is shown as UNTITLED, which has no effect when the format holds no "%s".
int WarnBox(std::string_view format, std::string_view argument) {
    return ui().messageBox(FormatWithArgument(format, argument.empty() ? UNTITLED : argument), PRODUCT_NAME,
                           MB_ICONEXCLAMATION | MB_OK);
}

int AskSaveChanges(std::string_view title) {
    const int answer = ui().messageBox(FormatWithArgument("Save current changes in %s?", title.empty() ? UNTITLED : title),
                                       PRODUCT_NAME, MB_ICONQUESTION | MB_YESNOCANCEL);
    if (answer != IDYES) return answer;
    // Yes is passed on only when the save command returns nonzero; a save that returns 0 counts as
    // Cancel, so the caller does not go on as if the text were saved.
    return SendCommand(CMD_SAVE) != 0 ? IDYES : IDCANCEL;
}

void ShowSizeLimitMessage() {
    ui().messageBox(SIZE_LIMIT_TEXT, "Apologies but....", MB_OK);
}

// Returns 1 whatever the box answers.
int ShowSelectTextWarning() {
    ui().messageBox("This HTML constructor requires that you select text", "Marquill Warning", MB_OK);
    return 1;
}

void ShowOutOfSpaceMessage() {
    ui().messageBox("Edit control out of space. Please use pagesnip to split your file.", PRODUCT_NAME, MB_ICONSTOP | MB_OK);
}

}  // namespace shell
