// Test Page (801) and the reload that Save asks for (803).
#pragma once

#include <cstdint>

namespace shell {

std::intptr_t TestPage(std::intptr_t);
std::intptr_t ReloadBrowser(std::intptr_t);

}   // namespace shell
