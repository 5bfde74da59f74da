// The installed prompts.
#include "markup/prompts.h"

#include <cassert>

namespace markup {
namespace {
Prompts* installed = nullptr;
}   // namespace

Prompts& prompts() {
    assert(installed && "no prompts installed");
    return *installed;
}

void installPrompts(Prompts* prompts) { installed = prompts; }

}   // namespace markup
