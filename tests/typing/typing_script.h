// What the typing editor (tests/typing/typing_editor.cpp) types at each step of the script of a
// seed, and how long it waits after it: the test works out from it the text the editor held after
// any step.
#pragma once

#include <random>
#include <string>

namespace typing_support {

struct Step {
    enum class How { Keys, Enter, Insert };
    How how = How::Keys;
    std::string bytes;   // what the step adds at the caret
    int waitMs = 0;      // before the next step
};

inline Step stepOf(unsigned seed, int index) {
    std::mt19937 random(seed * 7919u + static_cast<unsigned>(index));
    const auto below = [&](unsigned n) { return static_cast<int>(random() % n); };
    Step step;
    const int kind = below(10);
    if (kind < 7) {
        step.how = Step::How::Keys;   // a word typed, and a blank after it
        for (int i = 0, n = 1 + below(8); i < n; ++i) step.bytes += static_cast<char>('a' + below(26));
        step.bytes += ' ';
    } else if (kind < 8) {
        step.how = Step::How::Enter;
        step.bytes = "\r\n";
    } else {
        step.how = Step::How::Insert;   // as a paste or a command inserts text
        step.bytes = "<P>";
        for (int i = 0, n = 10 + below(190); i < n; ++i)
            step.bytes += static_cast<char>(below(5) ? 'a' + below(26) : ' ');
        step.bytes += "</P>";
    }
    step.waitMs = below(100);
    return step;
}

// The text after `steps` steps, starting from the page's.
inline std::string textAfter(std::string text, unsigned seed, int steps) {
    for (int i = 0; i < steps; ++i) text += stepOf(seed, i).bytes;
    return text;
}

}   // namespace typing_support
