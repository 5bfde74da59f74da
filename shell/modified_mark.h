// The modified mark, which follows whether the text differs from its file: every change sets it,
// and undo or redo back to the text that was loaded or saved clears it again. The recovery copy
// follows it: due while the text is modified, gone when it is not.
#pragma once

namespace shell {

// The text is as its file holds it (loaded, saved, or a new page).
void MarkUnmodified();
// The file no longer holds any text the undo history reaches.
void MarkUnsaved();
// The edit control's change notification.
void NoteTextChange();

}   // namespace shell
