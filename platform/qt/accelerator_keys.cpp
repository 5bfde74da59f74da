// Accelerator chords as Qt keys: letters and digits share their codes with Qt::Key.
#include "platform/qt/accelerator_keys.h"

namespace platform::qt {
namespace {

Qt::Key qtKeyOf(int key) {
    switch (key) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_F5: return Qt::Key_F5;
    case VK_F10: return Qt::Key_F10;
    case VK_F11: return Qt::Key_F11;
    case VK_F12: return Qt::Key_F12;
    default: return static_cast<Qt::Key>(key);
    }
}

}   // namespace

QKeyCombination acceleratorKey(const Accelerator& accelerator) {
    const KeyChord chord = chordOf(accelerator);
    Qt::KeyboardModifiers modifiers;
    if (chord.ctrl) modifiers |= Qt::ControlModifier;
    if (chord.alt) modifiers |= Qt::AltModifier;
    return QKeyCombination(modifiers, qtKeyOf(chord.key));
}

}   // namespace platform::qt
