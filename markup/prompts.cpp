// The installed prompts.
#include "markup/prompts.h"

#include <cassert>

#include "base/windows1252.h"

namespace markup {
namespace {
// Not owned: nothing here deletes it, so the installed object must outlive its use.
Prompts* installed = nullptr;
}   // namespace

Prompts& prompts() {
    // installPrompts must have run first; with NDEBUG defined this check is gone.
    assert(installed && "no prompts installed");
    return *installed;
}

void installPrompts(Prompts* prompts) { installed = prompts; }

std::string InDocumentEncoding(const platform::EditControl& edit, std::string_view dialogText) {
    if (edit.isUtf8()) return std::string(dialogText);
    // A Greek alpha, which Windows-1252 lacks, goes in as a character reference instead of being
    // lost.
    return base::windows1252FromUtf8(dialogText, base::Unmappable::CharacterReference);
}

std::string InDialogEncoding(const platform::EditControl& edit, std::string_view documentText) {
    if (edit.isUtf8()) return std::string(documentText);
    return base::utf8FromWindows1252(documentText);
}

}   // namespace markup
