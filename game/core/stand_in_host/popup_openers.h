// The popups the aquarium's buttons and menus and the in-puzzle panel open, by name: the runner's "open" event and
// the soak reach through them the popups no scripted touch reaches yet.
#pragma once

#include <span>
#include <string_view>

class GamePopupMgr;

namespace hostsim {

struct PopupOpener {
    const char* name;
    bool puzzlePanel;  // opened from the in-puzzle panel; the others from the aquarium
    void (*open)(GamePopupMgr& popups);
};

std::span<const PopupOpener> popupOpeners();

// The opener of that name, or null.
const PopupOpener* findPopupOpener(std::string_view name);

// Opens the named popup as its menu would; false for an unknown name or without a popup manager.
bool openPopup(std::string_view name);

}  // namespace hostsim
