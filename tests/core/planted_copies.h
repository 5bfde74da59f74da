// Recovery copies put in a test's recovery folder as an editor that has ended would have left them.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "base/file_look.h"
#include "document/recovery_copy.h"

namespace testing_support {

// The process of an editor that no longer runs: a child that has exited.
inline base::ProcessStamp endedEditor() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return {child, 1};
}

// Changes to the page (empty: an untitled one) made at the time, with the page's file as it is now
// as their editor's reading of it.
inline document::RecoveryCopy changesTo(const std::string& page, std::string_view text, std::time_t at) {
    const base::FileGlance glance = base::GlanceAt(page);
    return {page,
            std::string(text),
            base::LineEnds::Lf,
            false,
            at,
            {},
            glance.kind == base::FileKind::Regular ? std::optional(glance.look) : std::nullopt};
}

// Writes the copy as the writer's (an ended editor's when none is given) into the recovery folder
// under the state folder, making the folders as the editor would; returns the copy's path.
inline std::string plantCopy(const std::string& stateFolder, document::RecoveryCopy copy,
                             std::optional<base::ProcessStamp> writer = std::nullopt,
                             const std::string& name = "planted.recovery") {
    copy.writer = writer ? *writer : endedEditor();
    const std::string folder = stateFolder + "/marquill/recovery";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(stateFolder + "/marquill", std::filesystem::perms::owner_all);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::string file = folder + "/" + name;
    (void)base::ReplaceFile(file, document::EncodeRecoveryCopy(copy), base::NewFile::Private);
    return file;
}

}   // namespace testing_support
