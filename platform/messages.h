// Message, notification, style and result numbers, with the values of the 16-bit platform.
#pragma once

#include "base/message_box.h"

namespace platform {

// Asks nothing: what the window shows of the document's state (the status bar) follows it.
inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
// The window has become the active one (wParam WA_ACTIVE).
inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WA_ACTIVE = 1;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUERYENDSESSION = 0x0011;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_INITMENUPOPUP = 0x0117;
// The window has handled what the user last did and waits for more; the Qt backend sends it
// after each change of the document or the selection and after each command. It reaches the
// window procedure's default branch, as the many messages of an idle window do.
inline constexpr unsigned WM_ENTERIDLE = 0x0121;
inline constexpr unsigned WM_DROPFILES = 0x0233;
inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned WM_RECENTFILES = WM_USER + 20;
// Ours: the page's file or its folder changed on disk, after a quiet moment.
inline constexpr unsigned WM_FILECHANGED = WM_USER + 21;
// Ours: the window shows on the screen, drawn, for the first time; sent once, after WM_CREATE.
// A question about the document opened at start waits for it, so that it comes over the window.
inline constexpr unsigned WM_SHOWN = WM_USER + 22;
// Our number for the message registered as "commdlg_FindReplace".
inline constexpr unsigned WM_FINDREPLACE = 0xC000;

// Edit-control notifications (high word of a WM_COMMAND's 32-bit parameter).
inline constexpr int EN_UPDATE = 0x0400;
inline constexpr int EN_ERRSPACE = 0x0500;
inline constexpr int EN_MAXTEXT = 0x0501;
inline constexpr int EDIT_CONTROL_ID = 1;

// Message-box styles and results, shared with the base layer's message boxes.
using base::IDCANCEL;
using base::IDNO;
using base::IDOK;
using base::IDYES;
using base::MB_BUTTONS_MASK;
using base::MB_ICON_MASK;
using base::MB_ICONEXCLAMATION;
using base::MB_ICONINFORMATION;
using base::MB_ICONQUESTION;
using base::MB_ICONSTOP;
using base::MB_OK;
using base::MB_YESNO;
using base::MB_YESNOCANCEL;

}   // namespace platform
