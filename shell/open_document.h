// Adopting a chosen file as the document: shared by Open and by a file dropped with Ctrl held.
#pragma once

namespace shell {

// Loads pickedPath; on success it becomes the document, its folder the OpenPath setting.
void OpenPickedDocument();

// After a page was opened: the changes to it that an editor which ended before saving them left
// are offered back, and taken in place of the text, unsaved. Nothing for an untitled document.
void OfferRecoveredChanges();
// At a start without a page: the same for the newest untitled document's changes.
void OfferRecoveredUntitledChanges();

}   // namespace shell
