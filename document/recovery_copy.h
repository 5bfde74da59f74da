// Recovery copies of unsaved changes: one file each in the recovery folder, holding the document's
// text, its page (none for an untitled one), its line ends and encoding, the time of its last
// change, the editor that wrote it and the page's file as that editor last read or saved it. Each
// is a record that tells when it is whole (base/record_file.h), so a copy cut anywhere is known.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/file_look.h"
#include "base/process_stamp.h"

namespace document {

struct RecoveryCopy {
    std::string path;   // the page's absolute path; empty for an untitled page
    std::string text;   // the edit control's text
    base::LineEnds lineEnds = base::LineEnds::CrLf;
    bool utf8 = false;   // the editor showed the text as UTF-8 (else Windows-1252)
    std::time_t changedAt = 0;
    base::ProcessStamp writer;
    std::optional<base::FileLook> page;   // the page's file as the writer last read or saved it
    bool operator==(const RecoveryCopy&) const = default;
};

std::string EncodeRecoveryCopy(const RecoveryCopy& copy);
// std::nullopt unless the bytes are one whole copy whose every field reads as it should: a path
// that is empty or absolute, known line ends and encoding, numbers where numbers belong.
std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes);

// A name for a new copy of this editor's, unlike any other.
std::string NewRecoveryCopyName();

struct FoundCopy {
    std::string file;   // its path in the folder
    RecoveryCopy copy;
};
// The copies in the folder that editors no longer running left. Only regular files of this user's
// named as copies are read: a link, a FIFO or another user's file is left alone where it is, and
// a file of ours that cannot be read or parsed is set aside with ".bad" added to its name. Copies
// of editors that still run (this one included) are left alone.
std::vector<FoundCopy> AbandonedCopies(const std::string& folder);

}   // namespace document
