// The installed message-box service.
#include "base/message_box.h"

namespace base {
namespace {
// A borrowed pointer, never deleted here: the service must stay alive until another one, or null,
// is installed.
MessageBoxService* installed = nullptr;
}   // namespace

void installMessageBoxService(MessageBoxService* service) { installed = service; }

int MessageBox(std::string_view text, std::string_view caption, int style) {
    return installed ? installed->messageBox(text, caption, style) : IDCANCEL;
}

}   // namespace base
