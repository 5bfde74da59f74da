// The modified mark kept with the edit control's save point.
#include "shell/modified_mark.h"

#include "base/app_state.h"
#include "document/recovery.h"
#include "platform/edit_control.h"

namespace shell {

void MarkUnmodified() {
    base::AppState& s = base::app();
    s.modified = 0;
    // NoteTextChange compares with this point, so undo back to this text clears the mark again.
    if (s.editWindow) s.editWindow->setSavePoint();
    document::ForgetRecoveryCopy();
}

void MarkUnsaved() {
    base::AppState& s = base::app();
    s.modified = 1;
    // With the old save point kept, an undo back to it would let NoteTextChange clear the mark.
    if (s.editWindow) s.editWindow->forgetSavePoint();
    document::NoteChangeForRecovery();
}

void NoteTextChange() {
    base::AppState& s = base::app();
    // Without an edit control the text counts as modified.
    s.modified = s.editWindow && s.editWindow->atSavePoint() ? 0 : 1;
    ++s.revision;
    document::NoteChangeForRecovery();
}

}   // namespace shell
