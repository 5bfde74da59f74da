// An accelerator table's record: the key and the command it sends. The table itself is data of
// the application, handed to the main window when it is created.
#pragma once

namespace platform {

// Virtual-key numbers of the 16-bit platform.
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_F1 = 0x70;   // F1 to F12 follow in order
inline constexpr int VK_F3 = 0x72;
inline constexpr int VK_F4 = 0x73;
inline constexpr int VK_F5 = 0x74;
inline constexpr int VK_F7 = 0x76;
inline constexpr int VK_F10 = 0x79;
inline constexpr int VK_F11 = 0x7A;
inline constexpr int VK_F12 = 0x7B;

inline constexpr unsigned ACCEL_CTRL = 1;
inline constexpr unsigned ACCEL_ALT = 2;
inline constexpr unsigned ACCEL_SHIFT = 4;   // Key entries only

struct Accelerator {
    enum class Kind { Character, Key };
    Kind kind;
    int code;             // Character: the typed character's code; Key: the virtual key
    unsigned modifiers;   // Key entries, and Alt for character entries
    int command;
};

// The accelerator's key as Ctrl/Alt and a key: a control character is Ctrl with its letter.
struct KeyChord {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    int key = 0;   // an upper-case letter, a digit, or a VK_ number
};
constexpr KeyChord chordOf(const Accelerator& a) {
    if (a.kind == Accelerator::Kind::Key)
        return {(a.modifiers & ACCEL_CTRL) != 0, (a.modifiers & ACCEL_ALT) != 0, (a.modifiers & ACCEL_SHIFT) != 0,
                a.code};
    if (a.code < 32) return {true, false, false, 'A' + a.code - 1};
    const int upper = (a.code >= 'a' && a.code <= 'z') ? a.code - 'a' + 'A' : a.code;
    return {false, (a.modifiers & ACCEL_ALT) != 0, false, upper};
}

}   // namespace platform
