// Adopting a chosen file as the document: shared by Open and by a file dropped with Ctrl held.
#pragma once

namespace shell {

// Loads pickedPath; on success it becomes the document, its folder the OpenPath setting.
void OpenPickedDocument();

}   // namespace shell
