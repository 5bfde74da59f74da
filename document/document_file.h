// Moving documents between files and the edit control: load, insert, save, backup.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "platform/edit_control.h"

namespace document {

enum class ReadResult { Read, Unreadable, TooLarge, OutOfMemory };
// The whole file into bytes when it is a regular file shorter than the limit (base::SizeRule's
// readBelow) and fits in memory; shows nothing.
// Steps, when given, are told how many bytes are read so far.
using ReadSteps = std::function<void(std::size_t)>;
ReadResult ReadDocumentBytes(const std::string& path, std::string& bytes, std::int64_t limit,
                             const ReadSteps& steps = {});
// The whole file when the size rule lets it be read; the message of a file too large, or of one
// that does not fit in memory, when it does not.
std::optional<std::string> ReadDocumentFile(const std::string& path, const ReadSteps& steps = {});
// The size the system reports for the file; 0 when it reports none.
std::int64_t ReportedSize(const std::string& path);
// Shows the message of a read that failed for the file's size or for memory; nothing for others.
void ShowReadFailure(ReadResult result, const std::string& path);
// A CR put in front of every LF that does not follow one.
std::string ExpandLineEnds(std::string text);
// Replaces the edit control's text with the file, line ends repaired, and remembers the file's
// line ends as the ones the document goes back with. A long page shows its progress.
[[nodiscard]] bool LoadDocument(platform::EditControl& edit, const std::string& path);
// The same from a file that changed under the document: one replacement, which Undo takes back,
// the caret kept as far as the new text reaches.
[[nodiscard]] bool ReloadDocument(platform::EditControl& edit, const std::string& path);
[[nodiscard]] bool InsertDocument(platform::EditControl& edit, const std::string& path);
// Replaces the file through base::ReplaceFile: a failed write leaves the old file as it was, and
// anything but a regular file at the path is refused; the error tells why.
base::WriteResult WriteDocumentFile(const std::string& path, std::string_view bytes,
                                    const base::WriteSteps& steps = {});
// Writes the edit control's text with the document's line ends; a long page shows its progress.
base::WriteResult SaveDocument(platform::EditControl& edit, const std::string& path);
// Copies the existing document to its backup name unless a file of that name exists. A backup
// that cannot be made does not stop the save, so nothing is reported.
void MakeBackup(const std::string& path);
std::string BackupNameOf(const std::string& path);
// The path less its last component; an empty path stays empty.
void CutToDirectory(std::string& path);

}   // namespace document
