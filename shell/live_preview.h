// Preview as you type: half a second after typing pauses, the browser tab that Test Page opened
// shows the unsaved text. One send runs at a time, off the window's thread; a pause while one
// runs sends the text as it is when that one ends, so no stale text ever waits in a queue.
#pragma once

namespace shell {

// On every change of the text: starts the pause afresh while the option is on for a saved page.
void NotePreviewChange();

}   // namespace shell
