// The message-box primitive every layer shows its messages through, with the style and result
// numbers of the 16-bit platform. The platform installs the service when it is installed.
#pragma once

#include <string_view>

namespace base {

inline constexpr int MB_OK = 0x00;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_BUTTONS_MASK = 0x0F;
inline constexpr int MB_ICON_MASK = 0xF0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Implemented by platform::Platform (platform/headless/headless_platform.cpp, platform/qt/qt_platform.cpp).
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // The style gives icon and buttons (MB_ constants); the result is the button's number.
    virtual int messageBox(std::string_view text, std::string_view caption, int style) = 0;
};

void installMessageBoxService(MessageBoxService* service);
// Shows the box through the installed service; IDCANCEL when none is installed.
int MessageBox(std::string_view text, std::string_view caption, int style);

}   // namespace base
