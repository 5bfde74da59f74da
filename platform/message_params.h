// The messages whose parameter carries a pointer: WM_CREATE's creation parameters in lParam,
// WM_DROPFILES's dropped files in wParam and the find/replace message's request in lParam.
// Packing and unpacking happen only here.
#pragma once

#include <cstdint>

#include "platform/find_replace.h"
#include "platform/main_window.h"

namespace platform {

inline std::intptr_t PackCreateParams(const CreateParams& params) { return reinterpret_cast<std::intptr_t>(&params); }
// Nothing when the message carried no parameters.
inline const CreateParams* UnpackCreateParams(std::intptr_t lParam) {
    return reinterpret_cast<const CreateParams*>(lParam);   // NOLINT(performance-no-int-to-ptr): it carries an address
}

inline std::uintptr_t PackDroppedFiles(const DroppedFiles& drop) { return reinterpret_cast<std::uintptr_t>(&drop); }
inline const DroppedFiles& UnpackDroppedFiles(std::uintptr_t wParam) {
    return *reinterpret_cast<const DroppedFiles*>(wParam);   // NOLINT(performance-no-int-to-ptr): it carries an address
}

inline std::intptr_t PackFindReplace(FindReplace& request) { return reinterpret_cast<std::intptr_t>(&request); }
inline FindReplace& UnpackFindReplace(std::intptr_t lParam) {
    return *reinterpret_cast<FindReplace*>(lParam);   // NOLINT(performance-no-int-to-ptr): it carries an address
}

}   // namespace platform
