// The creature shop's tabs and remaining-time text.
#include "aquarium/popups/creature_shop_tabs_rules.h"

#include "base/text_format.h"

namespace lumareef::creature_shop {

// Decides, as plain values, which tabs the creature shop has, which one opens and what must change
// on screen; the caller applies the result. A ShopLayout from shopLayout feeds tabCount and
// showTab, and chooseTab can pick the tab that showTab then describes. An event running at 20
// clears or more sets fourTabs, and the other two flags build on it, so neither is true without
// it.
ShopLayout shopLayout(int32_t totalClears, bool eventRunning, int32_t eventSkin, int32_t eventKind) {
    ShopLayout layout;
    layout.fourTabs = eventRunning && totalClears >= kFourTabClears;
    layout.fixedTermTab = layout.fourTabs && eventSkinKnown(eventSkin);
    layout.wordStrip = layout.fourTabs && eventKind == kWordEventKind;
    return layout;
}

// An event skin that is not known gives 3 even while fourTabs is true, so the count cannot be read
// from fourTabs alone.
int32_t tabCount(const ShopLayout& layout) {
    if (!layout.fourTabs) return 3;
    return layout.fixedTermTab ? 4 : 3;
}

eCREATURE_SHOP_OPEN chooseTab(eCREATURE_SHOP_OPEN asked, bool keepTab, bool fishRedDot, bool decoArrow) {
    if (keepTab) return asked;
    // NONE falls through like fish and decoration; with neither mark up it comes back as NONE, for
    // which showTab reports no changes.
    if (asked != eCREATURE_SHOP_OPEN_NONE && asked != eCREATURE_SHOP_OPEN_FISH && asked != eCREATURE_SHOP_OPEN_DECO) {
        return asked;
    }
    if (fishRedDot) return eCREATURE_SHOP_OPEN_FISH;
    if (decoArrow) return eCREATURE_SHOP_OPEN_DECO;
    return asked;
}

ShowTab showTab(eCREATURE_SHOP_OPEN tab, ShowBy by, const ShopLayout& layout, int32_t eventSkin, int32_t eventKind) {
    ShowTab show;
    const bool tap = by == ShowBy::Tap;
    switch (tab) {
        case eCREATURE_SHOP_OPEN_FISH:
            // Only a tap hides the strip; on a refresh the empty optional leaves it as it is.
            show.wordStrip = tap ? std::optional<bool>(false) : std::nullopt;
            show.removeDecoArrows = tap;
            break;
        case eCREATURE_SHOP_OPEN_DECO:
            show.wordStrip = tap ? std::optional<bool>(false) : std::nullopt;
            show.removeFishArrows = tap;
            break;
        case eCREATURE_SHOP_OPEN_EVENT:
            show.wordStrip = tap ? std::optional<bool>(false) : std::nullopt;
            show.removeFishArrows = tap;
            show.clearEventRedDot = tap;
            break;
        case eCREATURE_SHOP_OPEN_FIXED_TERM:
            show.wordStrip = layout.wordStrip && eventKind == kWordEventKind;
            break;
        case eCREATURE_SHOP_OPEN_NONE:
        default: return show;
    }
    show.changes = true;
    show.currencyBar = tab;
    show.bottomPanel = bottomPanelColour(tab, eventSkin);
    const bool listExists = tab != eCREATURE_SHOP_OPEN_FIXED_TERM || layout.fourTabs;
    if (listExists) show.list = tab;
    return show;
}

std::string remainingTimeText(int64_t endTime, int64_t now) {
    constexpr int64_t kDay = 86400;
    constexpr int64_t kHour = 3600;
    constexpr int64_t kMinute = 60;
    const int64_t r = endTime - now;
    if (r < 1) return "00:00";
    const int64_t days = r / kDay;
    const int64_t hours = (r - days * kDay) / kHour;
    const int64_t minutes = (r - days * kDay - hours * kHour) / kMinute;
    // Days and hours are whole multiples of 60, so r % 60 needs no subtraction: 3725 gives "01h
    // 02m 05s", while 90061 gives "01d 01h 01m" and drops its last second.
    const int64_t seconds = r % kMinute;
    if (days >= 1) return formatText("%02dd %02dh %02dm", {days, hours, minutes});
    if (hours >= 1) return formatText("%02dh %02dm %02ds", {hours, minutes, seconds});
    if (minutes >= 1) return formatText("00h %02dm %02ds", {minutes, seconds});
    return formatText("00h 00m %02ds", {seconds});
}

}  // namespace lumareef::creature_shop
