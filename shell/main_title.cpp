// The main window's caption and the save-changes prompt.
#include "shell/main_title.h"

#include <string>

#include "base/app_state.h"
#include "base/commands.h"
#include "base/message_box.h"
#include "base/message_boxes.h"
#include "platform/main_window.h"
#include "shell/wndproc.h"

namespace shell {

using namespace base;

// Leaves at once while there is no main window, so callers need not check for one.
void UpdateMainTitle(std::string_view title) {
    if (!app().mainWindow) return;
    app().mainWindow->setCaption(std::string(title.empty() ? UNTITLED : title) + " - " + PRODUCT_NAME);
}

int AskSaveChanges(std::string_view title) {
    const int answer = MessageBox(FormatWithArgument("Save current changes in %s?", title.empty() ? UNTITLED : title),
                                  PRODUCT_NAME, MB_ICONQUESTION | MB_YESNOCANCEL);
    // No and Cancel go back as they are, with nothing saved, so the caller has to tell them apart.
    if (answer != IDYES) return answer;
    // A save command that returns 0 turns the Yes into IDCANCEL.
    return SendCommand(CMD_SAVE) != 0 ? IDYES : IDCANCEL;
}

}   // namespace shell
