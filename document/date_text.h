// The date text "Thu Jul 04 09:05:03 1996": 24 characters, in English whatever the locale.
#pragma once

#include <ctime>
#include <string>

namespace document {

std::string DateText(const std::tm& time);
// The platform clock's local time as date text.
std::string CurrentDateText();

}   // namespace document
