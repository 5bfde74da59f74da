// Moving documents between files and the edit control: load, insert, save, backup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/edit_control.h"

namespace document {

inline constexpr long READ_LIMIT = 32000;     // a file is read only when shorter than this
inline constexpr long INSERT_LIMIT = 32000;   // the document's length after an insertion

enum class ReadResult { Read, Unreadable, TooLarge };
// The whole file into bytes when it is a regular file shorter than 32 000 bytes; shows nothing.
ReadResult ReadDocumentBytes(const std::string& path, std::string& bytes);
// The whole file when it is shorter than 32 000 bytes; the size message when it is not.
std::optional<std::string> ReadDocumentFile(const std::string& path);
// A CR put in front of every LF that does not follow one.
std::string ExpandLineEnds(std::string text);
// Replaces the edit control's text with the file, line ends repaired, and remembers the file's
// line ends as the ones the document goes back with.
[[nodiscard]] bool LoadDocument(platform::EditControl& edit, const std::string& path);
[[nodiscard]] bool InsertDocument(platform::EditControl& edit, const std::string& path);
// Replaces the file through base::ReplaceFile: a failed write leaves the old file as it was, and
// anything but a regular file at the path is refused.
[[nodiscard]] bool WriteDocumentFile(const std::string& path, std::string_view bytes);
// Writes the edit control's text with the document's line ends.
[[nodiscard]] bool SaveDocument(platform::EditControl& edit, const std::string& path);
// Copies the existing document to its backup name unless a file of that name exists. A backup
// that cannot be made does not stop the save, so nothing is reported.
void MakeBackup(const std::string& path);
std::string BackupNameOf(const std::string& path);
// The path less its last component; an empty path stays empty.
void CutToDirectory(std::string& path);

}   // namespace document
