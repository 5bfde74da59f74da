// The accelerator table "marquill": 32 keys, in the order the table is searched.
#pragma once

#include <array>

namespace resources {

// Virtual-key numbers of the 16-bit platform.
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_F5 = 0x74;
inline constexpr int VK_F10 = 0x79;
inline constexpr int VK_F11 = 0x7A;
inline constexpr int VK_F12 = 0x7B;

inline constexpr unsigned ACCEL_CTRL = 1;
inline constexpr unsigned ACCEL_ALT = 2;

struct Accelerator {
    enum class Kind { Character, Key };
    Kind kind;
    int code;             // Character: the typed character's code; Key: the virtual key
    unsigned modifiers;   // Key entries, and Alt for character entries
    int command;
};

using AK = Accelerator::Kind;
inline constexpr std::array<Accelerator, 32> ACCELERATORS{{
    {AK::Character, 3, 0, 22},
    {AK::Character, 6, 0, 30},
    {AK::Key, VK_DELETE, ACCEL_CTRL, 561},
    {AK::Character, 24, 0, 21},
    {AK::Character, 22, 0, 23},
    {AK::Key, VK_F5, 0, 26},
    {AK::Character, 'p', ACCEL_ALT, 53},
    {AK::Key, VK_RETURN, ACCEL_CTRL, 541},
    {AK::Key, VK_RETURN, ACCEL_ALT, 54},
    {AK::Key, VK_RETURN, ACCEL_CTRL | ACCEL_ALT, 542},
    {AK::Character, 'h', ACCEL_ALT, 501},
    {AK::Character, 'n', ACCEL_ALT, 502},
    {AK::Character, 'i', ACCEL_ALT, 50},
    {AK::Character, '1', ACCEL_ALT, 511},
    {AK::Character, '2', ACCEL_ALT, 512},
    {AK::Character, '3', ACCEL_ALT, 513},
    {AK::Character, '4', ACCEL_ALT, 514},
    {AK::Character, '5', ACCEL_ALT, 515},
    {AK::Character, '6', ACCEL_ALT, 516},
    {AK::Key, VK_F10, 0, 11},
    {AK::Key, VK_F11, 0, 12},
    {AK::Key, VK_F12, 0, 13},
    {AK::Character, 'x', ACCEL_ALT, 531},
    {AK::Character, 'c', ACCEL_ALT, 532},
    {AK::Character, 'v', ACCEL_ALT, 533},
    {AK::Character, 2, 0, 601},
    {AK::Key, 'I', ACCEL_CTRL, 602},
    {AK::Character, 19, 0, 12},
    {AK::Character, 5, 0, 606},
    {AK::Character, 21, 0, 612},
    {AK::Character, 12, 0, 741},
    {AK::Key, 'Q', ACCEL_CTRL, 614},
}};

// The accelerator's key as Ctrl/Alt and a key: a control character is Ctrl with its letter.
struct KeyChord {
    bool ctrl = false;
    bool alt = false;
    int key = 0;   // an upper-case letter, a digit, or a VK_ number
};
constexpr KeyChord chordOf(const Accelerator& a) {
    if (a.kind == AK::Key) return {(a.modifiers & ACCEL_CTRL) != 0, (a.modifiers & ACCEL_ALT) != 0, a.code};
    if (a.code < 32) return {true, false, 'A' + a.code - 1};
    const int upper = (a.code >= 'a' && a.code <= 'z') ? a.code - 'a' + 'A' : a.code;
    return {false, (a.modifiers & ACCEL_ALT) != 0, upper};
}

}  // namespace resources
