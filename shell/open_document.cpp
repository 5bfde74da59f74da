// Opening the picked file in place of the document.
#include "shell/open_document.h"

#include "docs/activity_log.h"
#include "docs/document_file.h"
#include "platform/profile.h"
#include "shell/app_state.h"
#include "shell/message_boxes.h"

namespace shell {

void OpenPickedDocument() {
    AppState& s = app();
    if (!docs::LoadDocument(*s.editWindow, s.pickedPath)) {
        WarnBox("Could not read file %s!", s.pickedTitle);
        s.currentPath.clear();
        s.currentTitle.clear();
    } else {
        s.currentPath = s.pickedPath;
        s.currentTitle = s.pickedTitle;
        s.lastDirectory = s.currentPath;
        docs::CutToDirectory(s.lastDirectory);
        platform::WritePrivateProfileString("General", "OpenPath", s.lastDirectory, s.settingsPath);
        docs::LogActivity(s.currentPath, "Opened");
    }
    UpdateMainTitle(s.currentTitle);
    s.modified = 0;
}

}  // namespace shell
