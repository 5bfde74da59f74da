// The accelerator table "marquill", in the order the table is searched: the classic 32 keys, then
// the keys of the commands added since, and the keys every Linux editor gives where the classic
// table leaves them free.
#pragma once

#include <array>

#include "base/commands.h"
#include "platform/accelerator.h"

namespace resources {

using AK = platform::Accelerator::Kind;
using platform::ACCEL_ALT;
using platform::ACCEL_CTRL;
using platform::ACCEL_SHIFT;
using platform::VK_DELETE;
using platform::VK_F1;
using platform::VK_F10;
using platform::VK_F11;
using platform::VK_F12;
using platform::VK_F3;
using platform::VK_F4;
using platform::VK_F5;
using platform::VK_F7;
using platform::VK_RETURN;
using platform::VK_SPACE;

// Maps key presses to commands as plain data: an entry gives a kind, a key value, a set of
// modifier bits and the command. Character entries without modifiers hold control codes, where
// Ctrl with a letter gives the letter's place in the alphabet: 3 is Ctrl+C for CMD_COPY, 19 is
// Ctrl+S for CMD_SAVE. Key entries hold key codes, in which a letter is its capital, and name Ctrl
// or Shift in the modifiers. The Alt entries for letters and digits are characters, with the
// letters in lower case.
inline constexpr std::array<platform::Accelerator, 46> ACCELERATORS{{
    {AK::Character, 3, 0, base::CMD_COPY},
    {AK::Character, 6, 0, base::CMD_FIND},
    {AK::Key, VK_DELETE, ACCEL_CTRL, base::CMD_REMOVE_HTML},
    {AK::Character, 24, 0, base::CMD_CUT},
    {AK::Character, 22, 0, base::CMD_PASTE},
    {AK::Key, VK_F5, 0, base::CMD_TIME_DATE},
    {AK::Character, 'p', ACCEL_ALT, base::CMD_PARAGRAPH},
    {AK::Key, VK_RETURN, ACCEL_CTRL, base::CMD_LINE_BREAK},
    {AK::Key, VK_RETURN, ACCEL_ALT, base::CMD_HORIZONTAL_RULE},
    {AK::Key, VK_RETURN, ACCEL_CTRL | ACCEL_ALT, base::CMD_HR_SPECIAL},
    {AK::Character, 'h', ACCEL_ALT, base::CMD_ANCHOR_HREF},
    {AK::Character, 'n', ACCEL_ALT, base::CMD_ANCHOR_NAME},
    {AK::Character, 'i', ACCEL_ALT, base::CMD_IMAGE},
    {AK::Character, '1', ACCEL_ALT, base::CMD_H1},
    {AK::Character, '2', ACCEL_ALT, base::CMD_H2},
    {AK::Character, '3', ACCEL_ALT, base::CMD_H3},
    {AK::Character, '4', ACCEL_ALT, base::CMD_H4},
    {AK::Character, '5', ACCEL_ALT, base::CMD_H5},
    {AK::Character, '6', ACCEL_ALT, base::CMD_H6},
    {AK::Key, VK_F10, 0, base::CMD_OPEN},
    {AK::Key, VK_F11, 0, base::CMD_SAVE},
    {AK::Key, VK_F12, 0, base::CMD_SAVE_AS},
    {AK::Character, 'x', ACCEL_ALT, base::CMD_ALIGNMENT_LEFT},
    {AK::Character, 'c', ACCEL_ALT, base::CMD_ALIGNMENT_CENTER},
    {AK::Character, 'v', ACCEL_ALT, base::CMD_ALIGNMENT_RIGHT},
    {AK::Character, 2, 0, base::CMD_BOLD},
    {AK::Key, 'I', ACCEL_CTRL, base::CMD_ITALICS},
    {AK::Character, 19, 0, base::CMD_SAVE},
    {AK::Character, 5, 0, base::CMD_EMPHASIS},
    {AK::Character, 21, 0, base::CMD_UNDERLINE},
    {AK::Character, 12, 0, base::CMD_LIST_ITEM},
    {AK::Key, 'Q', ACCEL_CTRL, base::CMD_BLOCKQUOTE},
    {AK::Key, VK_F7, 0, base::CMD_CHECK_PAGE},
    {AK::Key, VK_F4, 0, base::CMD_NEXT_FINDING},
    {AK::Key, VK_F4, ACCEL_SHIFT, base::CMD_PREVIOUS_FINDING},
    {AK::Key, 'O', ACCEL_CTRL, base::CMD_OPEN},
    {AK::Key, 'N', ACCEL_CTRL, base::CMD_NEW_DOCUMENT},
    {AK::Key, 'N', ACCEL_CTRL | ACCEL_SHIFT, base::CMD_NEW_WINDOW},
    {AK::Key, 'P', ACCEL_CTRL, base::CMD_PRINT},
    {AK::Key, 'Z', ACCEL_CTRL | ACCEL_SHIFT, base::CMD_REDO},
    {AK::Key, VK_F1, 0, base::CMD_HELP},
    {AK::Key, VK_F3, 0, base::CMD_FIND_NEXT},
    {AK::Key, 'M', ACCEL_CTRL, base::CMD_GO_TO_MATCHING_TAG},
    {AK::Key, 'A', ACCEL_CTRL | ACCEL_SHIFT, base::CMD_SELECT_ELEMENT},
    {AK::Key, VK_F3, ACCEL_SHIFT, base::CMD_FIND_PREVIOUS},
    {AK::Key, VK_SPACE, ACCEL_CTRL, base::CMD_COMPLETE_NAME},
}};

}   // namespace resources
