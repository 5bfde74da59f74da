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

// Match case ticked, whole words off and the direction Down, at every opening.
constexpr std::uint32_t OPENING_FLAGS = FR_MATCHCASE | FR_DOWN;
// The bits that a button press sets afresh. They are cleared first, so that an earlier
// FR_FINDNEXT, say, is not still set when Replace is pressed; bits outside this mask are kept.
constexpr std::uint32_t REQUEST_FLAGS =
    FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE | FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

std::string fieldText(const DialogHost& host, int id) {
    return base::CutDialogValue(host.itemText(id), FIND_TEXT_LENGTH);
}

// Serves both dialogs: a request with a null replaceWith makes it the Find dialog, any other the
// Replace dialog. The texts are not kept here but written through the request's pointers.
class FindDialogProc final : public DialogProc {
public:
    explicit FindDialogProc(FindReplace& request) : request_(request) {}

    void onInit(DialogHost& host) override {
        host.setItemText(resources::IDC_FIND_WHAT, *request_.findWhat);
        if (request_.replaceWith) host.setItemText(resources::IDC_REPLACE_WITH, *request_.replaceWith);
        host.setChecked(resources::IDC_MATCH_CASE, (request_.flags & FR_MATCHCASE) != 0);
        host.setChecked(resources::IDC_WHOLE_WORD, (request_.flags & FR_WHOLEWORD) != 0);
        chooseDirection(host, (request_.flags & FR_DOWN) != 0);
        // Comes after the search text is filled in, because it reads the field back to decide
        // which buttons can be pressed.
        enableButtons(host);
        host.setFocus(resources::IDC_FIND_WHAT);
        // Selects the whole old search text, so that typing replaces it.
        host.selectEditText(resources::IDC_FIND_WHAT, 0, static_cast<int>(request_.findWhat->size()));
    }

    void onCommand(DialogHost& host, int id, int notification) override {
        switch (id) {
        case resources::IDC_FIND_WHAT:
        case resources::IDC_REPLACE_WITH:
            if (notification == EN_CHANGE) fieldChanged(host, id);
            return;
        case resources::IDC_UP:
        case resources::IDC_DOWN: chooseDirection(host, id == resources::IDC_DOWN); return;
        case resources::IDC_FIND_NEXT: send(host, FR_FINDNEXT); return;
        case resources::IDC_REPLACE: send(host, FR_REPLACE); return;
        case resources::IDC_REPLACE_ALL: send(host, FR_REPLACEALL); return;
        case IDCANCEL:
            // Sent before the dialog ends, while its fields can still be read.
            // FindReplaceNotification clears findDialog on this flag, which lets the Search
            // commands work again.
            send(host, FR_DIALOGTERM);
            host.end(IDCANCEL);
            return;
        default: return;
        }
    }

private:
    bool replaces() const { return request_.replaceWith != nullptr; }

    // One of the two directions is chosen.
    static void chooseDirection(DialogHost& host, bool down) {
        host.setChecked(resources::IDC_DOWN, down);
        host.setChecked(resources::IDC_UP, !down);
    }

    // A field takes at most the buffer's length.
    void fieldChanged(DialogHost& host, int id) {
        const std::string typed = host.itemText(id);
        const std::string kept = base::CutDialogValue(typed, FIND_TEXT_LENGTH);
        // Written back only when something was cut, so that ordinary typing leaves the field
        // alone.
        if (kept.size() != typed.size()) host.setItemText(id, kept);
        if (id == resources::IDC_FIND_WHAT) enableButtons(host);
    }

    // Nothing to search for, nothing to press.
    void enableButtons(DialogHost& host) {
        const bool any = !host.itemText(resources::IDC_FIND_WHAT).empty();
        host.enableItem(resources::IDC_FIND_NEXT, any);
        // The Find dialog stops here, as it has no replace buttons to enable.
        if (!replaces()) return;
        host.enableItem(resources::IDC_REPLACE, any);
        host.enableItem(resources::IDC_REPLACE_ALL, any);
    }

    // Stores the fields and boxes in the request, then sends it to the main window, so the handler
    // sees the texts as they stand at the press. Cancel comes this way too and so also keeps what
    // was typed. Replace All with Match case ticked and Up chosen gives FR_REPLACEALL and
    // FR_MATCHCASE, with FR_DOWN left out to mean up.
    void send(DialogHost& host, std::uint32_t action) {
        *request_.findWhat = fieldText(host, resources::IDC_FIND_WHAT);
        if (replaces()) *request_.replaceWith = fieldText(host, resources::IDC_REPLACE_WITH);
        const std::uint32_t boxes = (host.isChecked(resources::IDC_MATCH_CASE) ? FR_MATCHCASE : 0) |
                                    (host.isChecked(resources::IDC_WHOLE_WORD) ? FR_WHOLEWORD : 0) |
                                    (host.isChecked(resources::IDC_UP) ? 0 : FR_DOWN);
        request_.flags = (request_.flags & ~REQUEST_FLAGS) | action | boxes;
        base::AppState& s = base::app();
        s.mainWindow->send(s.findReplaceMessage, 0, PackFindReplace(request_));
    }

    FindReplace& request_;
};

// These last for the whole run because the dialogs are modeless: openDialog returns while the
// dialog still uses its procedure and request.
FindReplace frFind;
FindReplace frReplace;
FindDialogProc findProc(frFind);
FindDialogProc replaceProc(frReplace);

enum class Dialog { Find, Replace };

// A search down starts at the selection's end, one up at its start.
void startAtSelection() {
    // With 10 to 14 selected, a search down begins at 14, and one up takes only matches that end
    // at 10 or before, so the selected text itself is not found again.
    base::AppState& s = base::app();
    const Selection selection = s.editWindow->selection();
    s.searchPos = static_cast<std::uint32_t>(selection.end);
    s.searchBefore = static_cast<std::uint32_t>(selection.start);
}

std::intptr_t openDialog(Dialog which) {
    base::AppState& s = base::app();
    const bool replace = which == Dialog::Replace;
    FindReplace& request = replace ? frReplace : frFind;
    // Filled in place, since the procedure holds a reference to this very object, and before the
    // dialog opens, because onInit reads it. The texts point into the application state, so both
    // dialogs share one search text.
    request = {OPENING_FLAGS, &s.findWhat, replace ? &s.replaceWith : nullptr};
    // Keeping the dialog here is what makes the Search commands return early until it is closed.
    s.findDialog = ui().openModelessDialog(replace ? resources::ReplaceDlgBox : resources::FindDlgBox,
                                           replace ? replaceProc : findProc);
    return 0;
}

// The menu's searches use the boxes of the last dialog, and say nothing when there is no match.
std::intptr_t findAgain(std::uint32_t direction) {
    base::AppState& s = base::app();
    if (s.findDialog) return 0;
    startAtSelection();
    // With nothing to search for yet, the Find dialog opens instead; its direction is then Down,
    // even when the search asked for was up.
    if (s.findWhat.empty()) return openDialog(Dialog::Find);
    // A request of its own, so those of the dialogs stay untouched. The two box settings are the
    // ones FindReplaceNotification stored at the last button press.
    const FindReplace request{direction | (s.findMatchCase ? FR_MATCHCASE : 0) | (s.findWholeWord ? FR_WHOLEWORD : 0),
                              &s.findWhat, nullptr};
    (void)SearchInDirection(*s.editWindow, s.searchPos, request);   // silent when nothing is found
    return 0;
}

}   // namespace

std::intptr_t FindCommand(std::intptr_t) {
    // Checked before startAtSelection, so that choosing the command while a dialog is open does
    // not move the place its search has reached.
    if (base::app().findDialog) return 0;
    startAtSelection();
    return openDialog(Dialog::Find);
}

std::intptr_t ReplaceCommand(std::intptr_t) {
    if (base::app().findDialog) return 0;
    startAtSelection();
    return openDialog(Dialog::Replace);
}

std::intptr_t FindNextCommand(std::intptr_t) { return findAgain(FR_DOWN); }

// Up has no flag of its own: a request without FR_DOWN searches up.
std::intptr_t FindPreviousCommand(std::intptr_t) { return findAgain(0); }

}   // namespace shell
