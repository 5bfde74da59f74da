// The menu bar as data: the core changes it, the backend shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string text;   // a tab separates the key text
    int command = 0;
    bool enabled = true;
    bool checked = false;          // shows a check mark
    bool columnBreak = false;      // starts a new column in the popup
    std::vector<MenuItem> items;   // a popup's items
};

// The first item carrying the command among the items and their popups; null when there is none.
const MenuItem* findCommandIn(const std::vector<MenuItem>& items, int command);

class MenuBar {
public:
    std::vector<MenuItem> popups;

    void removePopup(int position);
    // Every item carrying the command, in every popup.
    void enableCommand(int command, bool enabled);
    void checkCommand(int command, bool checked);
    bool deleteCommand(int command);   // the first item carrying it; false when there is none
    void appendItem(int position, std::string_view text, int command);
    const MenuItem* findCommand(int command) const;
    int popupPosition(std::string_view text) const;   // -1 when absent
};

}   // namespace platform
