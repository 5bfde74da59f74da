// Accelerator chords as Qt keys: letters and digits share their codes with Qt::Key.
#include "platform/qt/accelerator_keys.h"

namespace platform::qt {
namespace {

Qt::Key qtKeyOf(int key) {
    switch (key) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_DELETE: return Qt::Key_Delete;
    default:
        if (key >= VK_F1 && key <= VK_F12) return static_cast<Qt::Key>(Qt::Key_F1 + (key - VK_F1));
        return static_cast<Qt::Key>(key);
    }
}

}   // namespace

QKeyCombination acceleratorKey(const Accelerator& accelerator) {
    const KeyChord chord = chordOf(accelerator);
    Qt::KeyboardModifiers modifiers;
    if (chord.ctrl) modifiers |= Qt::ControlModifier;
    if (chord.alt) modifiers |= Qt::AltModifier;
    if (chord.shift) modifiers |= Qt::ShiftModifier;
    return QKeyCombination(modifiers, qtKeyOf(chord.key));
}

}   // namespace platform::qt
