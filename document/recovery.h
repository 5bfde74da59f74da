// Keeping the document's unsaved changes safe from a crash, a kill or a power cut: a recovery copy
// written at most a second after a change, and at most once a second while changes go on, by a
// worker from a copy of the text taken on the window's thread; removed once the changes are saved
// or given up; offered back when a page whose editor ended before saving it is opened again.
// The Recovery option off, no copy is written and none offered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/recovery_copy.h"

namespace document {

inline constexpr int RECOVERY_DELAY_MS = 1000;

// Every change of the text, after the modified mark has followed it: a copy is due within the
// delay, or, back at the text of the file, the copy goes.
void NoteChangeForRecovery();
// The text is the file's again (loaded, saved, a new page), or its changes were given up on purpose
// (a close answered No, the option switched off): the copy goes.
void ForgetRecoveryCopy();

// After a page (or, with an empty path, an untitled document at start) was opened: the newest copy
// for it that an editor no longer running left is offered in the question box. No removes it;
// Yes gives it back, to be put in place of the text and then adopted.
std::optional<FoundCopy> AskToRecover(const std::string& path, std::string_view title);
// The recovered copy, now in the edit control, becomes this editor's own, rewritten at once.
void AdoptRecoveryCopy(const FoundCopy& found);

// The question, with the page's name and the time of the last change it holds; a page whose file
// changed after the copy's editor read it is said so.
std::string RecoveryQuestion(std::string_view title, std::time_t changedAt, bool fileChanged);

}   // namespace document
