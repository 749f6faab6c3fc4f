// The creature shop's tabs: how many there are, which one a refresh shows, what showing one changes, and the
// remaining time of the running event as its labels write it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "aquarium/popups/creature_shop_tables_rules.h"
#include "base/aquarium_enums.h"

namespace lumareef::creature_shop {

// The fixed-term tab comes with the twentieth clear, and only while an event runs.
inline constexpr int32_t kFourTabClears = 20;

struct ShopLayout {
    bool fourTabs = false;       // four-tab frames, the fixed-term list and, for a word event, the word strip
    bool fixedTermTab = false;   // four tabs and an EventSkin the tab has frames for
    bool wordStrip = false;      // four tabs and a word event
};
inline constexpr int32_t kWordEventKind = 2;
ShopLayout shopLayout(int32_t totalClears, bool eventRunning, int32_t eventSkin, int32_t eventKind);
int32_t tabCount(const ShopLayout& layout);

// The tab a refresh shows. Without keepTab the fish tab is preferred while a fish row shows its red dot, else the
// decoration tab while a decoration row has just put up its arrow; the two event tabs always stay.
eCREATURE_SHOP_OPEN chooseTab(eCREATURE_SHOP_OPEN asked, bool keepTab, bool fishRedDot, bool decoArrow);

// Who shows a tab: the player's tap on it, or a refresh.
enum class ShowBy : int32_t { Tap, Refresh };

struct ShowTab {
    bool changes = false;                  // false: nothing below applies (tab 0 or an unknown value)
    std::optional<eCREATURE_SHOP_OPEN> list;  // the one list and overlay shown; none hides them all
    std::optional<Rgb> bottomPanel;        // none leaves the colour as it was
    eCREATURE_SHOP_OPEN currencyBar = eCREATURE_SHOP_OPEN_NONE;
    std::optional<bool> wordStrip;         // none leaves it as it was
    bool clearEventRedDot = false;         // hide the event tab's dot and clear "CreatureShopEventTapRedDot"
    bool removeFishArrows = false;
    bool removeDecoArrows = false;
};
// A refresh shows the tab without the tap's extras: it keeps the arrow a row has just put up, and it leaves the
// event tab's stored red dot alone. A fixed-term tab the shop has not shows no list at all.
ShowTab showTab(eCREATURE_SHOP_OPEN tab, ShowBy by, const ShopLayout& layout, int32_t eventSkin, int32_t eventKind);

// The settings key the event tab clears when the player opens it.
inline constexpr const char* kEventTabRedDotKey = "CreatureShopEventTapRedDot";

// Remaining time until the event's end, both in seconds since the epoch: "00:00" once under a second is left.
std::string remainingTimeText(int64_t endTime, int64_t now);
// The word strip's timer before its first tick.
inline constexpr const char* kWordStripTimerStart = "00:00:00";

}  // namespace lumareef::creature_shop
