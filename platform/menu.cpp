// Edits of the menu-bar data.
#include "platform/menu.h"

namespace platform {
namespace {

// Edits and searches the menu tree by recursion, going down into items of kind Popup and matching
// a command number only on items of kind Command. Enabling and checking reach every match through
// forEachItem, whereas finding and deleting stop at the first one in menu order. Positions refer
// to the top-level popups alone.
template <typename Visit>
void forEachItem(std::vector<MenuItem>& items, Visit&& visit) {
    for (MenuItem& item : items) {
        visit(item);
        if (item.kind == MenuItem::Kind::Popup) forEachItem(item.items, visit);
    }
}

bool deleteIn(std::vector<MenuItem>& items, int command) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->kind == MenuItem::Kind::Command && it->command == command) {
            // Erasing invalidates the iterator, so the function returns at once. A popup that
            // loses its last item stays in the menu.
            items.erase(it);
            return true;
        }
        if (it->kind == MenuItem::Kind::Popup && deleteIn(it->items, command)) return true;
    }
    return false;
}

}   // namespace

// The pointer leads into the vectors themselves, so adding or removing items can invalidate it.
const MenuItem* findCommandIn(const std::vector<MenuItem>& items, int command) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.command == command) return &item;
        if (item.kind == MenuItem::Kind::Popup)
            if (const MenuItem* found = findCommandIn(item.items, command)) return found;
    }
    return nullptr;
}

void MenuBar::removePopup(int position) {
    if (position >= 0 && position < static_cast<int>(popups.size())) popups.erase(popups.begin() + position);
}

void MenuBar::enableCommand(int command, bool enabled) {
    forEachItem(popups, [&](MenuItem& item) {
        if (item.kind == MenuItem::Kind::Command && item.command == command) item.enabled = enabled;
    });
}

void MenuBar::checkCommand(int command, bool checked) {
    forEachItem(popups, [&](MenuItem& item) {
        if (item.kind == MenuItem::Kind::Command && item.command == command) item.checked = checked;
    });
}

bool MenuBar::deleteCommand(int command) { return deleteIn(popups, command); }

void MenuBar::appendItem(int position, std::string_view text, int command) {
    // A position outside the bar is ignored, so the -1 from popupPosition can be passed on.
    if (position < 0 || position >= static_cast<int>(popups.size())) return;
    // A fresh item is an enabled, unchecked command by default.
    MenuItem item;
    item.text = text;
    item.command = command;
    popups[position].items.push_back(std::move(item));
}

const MenuItem* MenuBar::findCommand(int command) const { return findCommandIn(popups, command); }

int MenuBar::popupPosition(std::string_view text) const {
    for (int i = 0; i < static_cast<int>(popups.size()); ++i)
        if (popups[i].text == text) return i;
    return -1;
}

}   // namespace platform
