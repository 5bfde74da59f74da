// The one date text of the editor: Time/Date and the activity log.
#include "document/date_text.h"

#include <array>
#include <cstdio>

#include "platform/platform.h"

namespace document {

std::string DateText(const std::tm& t) {
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    // Adding the length after the first remainder keeps a negative field inside the table: tm_wday
    // -1 gives (-1 + 7) % 7 = 6, "Sat". The numbers are printed unchecked, and snprintf cuts a
    // text too long for the buffer instead of overrunning it.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %4d", days[(t.tm_wday % 7 + 7) % 7],
                  months[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
    return text;
}

std::string CurrentDateText() {
    platform::Platform& p = platform::ui();
    return DateText(p.localTime(p.now()));
}

}   // namespace document
