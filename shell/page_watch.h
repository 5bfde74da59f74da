// The page's file changed by another program: the watch kept on it, the question whether to
// reload it, and the notice of a file deleted or moved away.
#pragma once

namespace shell {

inline constexpr const char* CHANGED_TEXT = "%s has been changed by another program. Reload it?";
inline constexpr const char* CHANGED_UNSAVED_TEXT =
    "%s has been changed by another program. Reload it?\r\n\r\nReloading loses your unsaved changes.";
inline constexpr const char* GONE_TEXT =
    "%s has been deleted or moved away by another program. Saving writes it again.";

// A window is starting: nothing is watched or waiting yet.
void StartPageWatch();
// The window is going: nothing is watched any more.
void StopPageWatch();
// After every message: the watch follows the page's file, armed again after each read or write.
void FollowPageFile();
// The file may have changed (WM_FILECHANGED) or the window was activated (WM_ACTIVATE): the file
// is looked at once no message is being handled.
void NoteFileCheck();
// Looks at the file when NoteFileCheck asked for it: a change of its bytes asks whether to
// reload; a file gone is said once; a FIFO, a folder or a loop of links at the path is let be.
void RunFileCheck();

}   // namespace shell
