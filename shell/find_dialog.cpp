// The find and replace dialogs hand every button press to the main window as the find/replace
// message. At most one of them is open; while it is, the Search commands do nothing.
#include "shell/find_dialog.h"

#include "base/app_state.h"
#include "base/dialog_value.h"
#include "platform/find_replace.h"
#include "platform/message_params.h"
#include "platform/platform.h"
#include "resources/find_templates.h"
#include "shell/find_replace.h"

namespace shell {

using namespace platform;

namespace {

// Match case ticked, no direction and no whole-word controls, at every opening.
constexpr std::uint32_t OPENING_FLAGS = FR_MATCHCASE | FR_HIDEUPDOWN | FR_HIDEWHOLEWORD;
constexpr std::uint32_t REQUEST_FLAGS = FR_MATCHCASE | FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

std::string fieldText(const DialogHost& host, int id) {
    return base::CutDialogValue(host.itemText(id), FIND_TEXT_LENGTH);
}

class FindDialogProc final : public DialogProc {
public:
    explicit FindDialogProc(FindReplace& request) : request_(request) {}

    void onInit(DialogHost& host) override {
        host.setItemText(resources::IDC_FIND_WHAT, *request_.findWhat);
        if (request_.replaceWith) host.setItemText(resources::IDC_REPLACE_WITH, *request_.replaceWith);
        host.setChecked(resources::IDC_MATCH_CASE, (request_.flags & FR_MATCHCASE) != 0);
        enableButtons(host);
        host.setFocus(resources::IDC_FIND_WHAT);
        host.selectEditText(resources::IDC_FIND_WHAT, 0, static_cast<int>(request_.findWhat->size()));
    }

    void onCommand(DialogHost& host, int id, int notification) override {
        switch (id) {
        case resources::IDC_FIND_WHAT:
        case resources::IDC_REPLACE_WITH:
            if (notification == EN_CHANGE) fieldChanged(host, id);
            return;
        case resources::IDC_FIND_NEXT: send(host, FR_FINDNEXT); return;
        case resources::IDC_REPLACE: send(host, FR_REPLACE); return;
        case resources::IDC_REPLACE_ALL: send(host, FR_REPLACEALL); return;
        case IDCANCEL:
            send(host, FR_DIALOGTERM);
            host.end(IDCANCEL);
            return;
        default: return;
        }
    }

private:
    bool replaces() const { return request_.replaceWith != nullptr; }

    // A field takes at most the buffer's length.
    void fieldChanged(DialogHost& host, int id) {
        const std::string typed = host.itemText(id);
        const std::string kept = base::CutDialogValue(typed, FIND_TEXT_LENGTH);
        if (kept.size() != typed.size()) host.setItemText(id, kept);
        if (id == resources::IDC_FIND_WHAT) enableButtons(host);
    }

    // Nothing to search for, nothing to press.
    void enableButtons(DialogHost& host) {
        const bool any = !host.itemText(resources::IDC_FIND_WHAT).empty();
        host.enableItem(resources::IDC_FIND_NEXT, any);
        if (!replaces()) return;
        host.enableItem(resources::IDC_REPLACE, any);
        host.enableItem(resources::IDC_REPLACE_ALL, any);
    }

    void send(DialogHost& host, std::uint32_t action) {
        *request_.findWhat = fieldText(host, resources::IDC_FIND_WHAT);
        if (replaces()) *request_.replaceWith = fieldText(host, resources::IDC_REPLACE_WITH);
        const bool matchCase = host.isChecked(resources::IDC_MATCH_CASE);
        request_.flags = (request_.flags & ~REQUEST_FLAGS) | action | (matchCase ? FR_MATCHCASE : 0);
        base::AppState& s = base::app();
        s.mainWindow->send(s.findReplaceMessage, 0, PackFindReplace(request_));
    }

    FindReplace& request_;
};

FindReplace frFind;
FindReplace frReplace;
FindDialogProc findProc(frFind);
FindDialogProc replaceProc(frReplace);

enum class Dialog { Find, Replace };

void startAtSelectionEnd() {
    base::AppState& s = base::app();
    s.searchPos = static_cast<std::uint32_t>(s.editWindow->selection().end);
}

std::intptr_t openDialog(Dialog which) {
    base::AppState& s = base::app();
    const bool replace = which == Dialog::Replace;
    FindReplace& request = replace ? frReplace : frFind;
    request = {OPENING_FLAGS, &s.findWhat, replace ? &s.replaceWith : nullptr};
    s.findDialog = ui().openModelessDialog(replace ? resources::ReplaceDlgBox : resources::FindDlgBox,
                                           replace ? replaceProc : findProc);
    return 0;
}

}   // namespace

std::intptr_t FindCommand(std::intptr_t) {
    if (base::app().findDialog) return 0;
    startAtSelectionEnd();
    return openDialog(Dialog::Find);
}

std::intptr_t ReplaceCommand(std::intptr_t) {
    if (base::app().findDialog) return 0;
    startAtSelectionEnd();
    return openDialog(Dialog::Replace);
}

std::intptr_t FindNextCommand(std::intptr_t) {
    base::AppState& s = base::app();
    if (s.findDialog) return 0;
    startAtSelectionEnd();
    if (s.findWhat.empty()) return openDialog(Dialog::Find);
    const FindReplace request{s.findMatchCase ? FR_MATCHCASE : 0, &s.findWhat, nullptr};
    (void)SearchText(*s.editWindow, s.searchPos, request);   // silent when nothing is found
    return 0;
}

}   // namespace shell
