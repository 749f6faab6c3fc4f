// The soak's creature-shop touches.
#include "soak/soak_shop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "aquarium/popups/game_aquarium_ui_tap_deco_slot.h"
#include "aquarium/popups/game_aquarium_ui_tap_fish_slot.h"
#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/touch_points.h"

namespace soak {

namespace {

// Picks random touches for the creature shop and for the popups its rows open, working from the
// widgets as they stand at the moment of the call. shopTouch rolls for a row button, a tab, a drag
// or the close button, and shopNoticeTouch rolls among a notice's buttons; both only return the
// touch, and the caller has to play it on the session. The queries beside them tell the caller
// which popup is on top and whether a press has landed on a row. Nothing is kept between calls, so
// the results follow from the popup stack and the random stream passed in.
constexpr int kColumns = 3;
// Used twice: as the tab buttons to tap, and as the order in which listDrag looks for the shown
// list.
constexpr eCREATURE_SHOP_OPEN kTabs[] = {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO, eCREATURE_SHOP_OPEN_EVENT,
                                         eCREATURE_SHOP_OPEN_FIXED_TERM};

// Null unless the shop is the very top popup: a shop covered by a notice does not count. The cast
// also gives null when the popup found is of another type.
GamePopupAquariumCreatureList* topShop() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr || popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST) return nullptr;
    return dynamic_cast<GamePopupAquariumCreatureList*>(popups->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
}

// The popups the shop's rows open.
constexpr ePOPUP_NUMBER kNotices[] = {ePOPUP_NUMBER_BUY_CREATURE,        ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT,
                                      ePOPUP_NUMBER_CREATURE_OVER_LIMIT, ePOPUP_NUMBER_CREATURE_COMPLETE,
                                      ePOPUP_NUMBER_LOCK_CREATURE,       ePOPUP_NUMBER_LACK_OF_EVENT_COIN,
                                      ePOPUP_NUMBER_LACK_OF_WORD,        ePOPUP_NUMBER_LACK_OF_COIN};

// Goes by the top popup's number alone and does not ask whether the shop lies beneath;
// popupOverTheShop looks through the stack for that.
GamePopupBase* topNotice() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr) return nullptr;
    const ePOPUP_NUMBER top = popups->fnGetTopPopupNumber();
    if (std::find(std::begin(kNotices), std::end(kNotices), top) == std::end(kNotices)) return nullptr;
    return popups->fnGetPopup(top);
}

// Collects the buttons of every row in every tab, hidden tabs included, and leaves out columns
// without a button. Whether a button can be touched is settled later by widgetTouchPoint, so
// callers must not take the list as what is on screen.
std::vector<eng::ui::Button*> rowButtons(const GamePopupAquariumCreatureList& shop) {
    std::vector<eng::ui::Button*> out;
    for (const auto* slots :
         {&shop.getFishSlots(), &shop.getEventSlots(), &shop.getFixedTermSlots(), &shop.getWordBuyCoinSlots()})
        for (const GameAquariumUITapFishSlot* slot : *slots)
            for (int i = 0; i < kColumns; ++i)
                for (eng::ui::Button* button : {slot->getBuyBtn(i), slot->getIconBtn(i)})
                    if (button != nullptr) out.push_back(button);
    // Decoration slots are a type of their own and so cannot join the loop above.
    for (const GameAquariumUITapDecoSlot* slot : shop.getDecoSlots())
        for (int i = 0; i < kColumns; ++i)
            for (eng::ui::Button* button : {slot->getBuyBtn(i), slot->getIconBtn(i)})
                if (button != nullptr) out.push_back(button);
    return out;
}

// Filters first and draws afterwards, so each widget that has a touch point is equally likely,
// however many others are hidden.
template <class Widgets>
std::optional<eng::Vec2> anyReachable(const Widgets& widgets, std::mt19937_64& random) {
    std::vector<eng::Vec2> points;
    for (const eng::ui::Widget* widget : widgets)
        if (const std::optional<eng::Vec2> at = widgetTouchPoint(widget)) points.push_back(*at);
    // Without this return, size() - 1 would wrap round to the largest size_t and the draw would
    // index far outside the vector.
    if (points.empty()) return std::nullopt;
    return points[std::uniform_int_distribution<size_t>(0, points.size() - 1)(random)];
}

// A drag the player could make on the shown list: it starts inside the list and runs along it.
std::optional<AquariumTouch> listDrag(const GamePopupAquariumCreatureList& shop, std::mt19937_64& random,
                                      bool onward) {
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    for (eCREATURE_SHOP_OPEN tab : kTabs) {
        const eng::ui::ListView* list = shop.getList(tab);
        // The first shown list decides: if it proves too small or the start falls off the screen,
        // no other tab is tried.
        if (list == nullptr || !list->isShownWithAncestors()) continue;
        const eng::Rect box = worldBox(list);
        const eng::Vec2 low = GameSession::worldToDesign({box.getMinX(), box.getMinY()});
        const eng::Vec2 high = GameSession::worldToDesign({box.getMaxX(), box.getMaxY()});
        const int width = int(high.x - low.x);
        // The conversion may turn the y axis over, so the height takes the absolute value and the
        // bottom the smaller y.
        const int height = int(std::abs(high.y - low.y));
        if (width < 8 || height < 8) return std::nullopt;
        AquariumTouch touch;
        const float bottom = std::min(low.y, high.y);
        // Starts at least 4 units inside each edge: a width of 100 gives offsets 4 to 96, and the
        // smallest width let through, 8, gives just 4. The braces fix the order of the draws, x
        // before y.
        touch.at = quarters({low.x + 4.f + float(below(width - 7)), bottom + 4.f + float(below(height - 7))});
        if (!onScreen(touch.at)) return std::nullopt;
        touch.holdFrames = 4 + below(16);
        // A list 300 high gives 40 to 299; one of 41 or less gives exactly 40, as the max keeps
        // the range from becoming empty.
        const int reach = 40 + below(std::max(height - 40, 1));
        // A drag up the screen brings the later rows in.
        const bool back = onward ? below(4) == 0 : below(2) == 0;
        // Up to 10 units of sideways drift go with the run along the list.
        touch.by = {float(below(21) - 10), float(back ? -reach : reach)};
        return touch;
    }
    return std::nullopt;
}

}  // namespace

bool shopOnTop() { return topShop() != nullptr; }

std::optional<AquariumTouch> shopTouch(std::mt19937_64& random, bool browses) {
    GamePopupAquariumCreatureList* shop = topShop();
    if (shop == nullptr) return std::nullopt;
    // Out of 20, a plain player gets 13 rolls for rows, 4 for tabs, 2 for drags and 1 for closing.
    // One who browses gets 8, 2 and 9, and the last roll still turns into a drag three times in
    // four. A roll of 9 is thus a row for the first and a tab for the second.
    const int roll = std::uniform_int_distribution<int>(0, 19)(random);
    // Rows, tabs, drags and the close button, by the roll's ranges.
    const int rowsEnd = browses ? 8 : 13;
    const int tabsEnd = rowsEnd + (browses ? 2 : 4);
    std::optional<eng::Vec2> at;
    if (roll < rowsEnd) {
        at = anyReachable(rowButtons(*shop), random);
    } else if (roll < tabsEnd) {
        std::vector<eng::ui::Button*> tabs;
        for (eCREATURE_SHOP_OPEN tab : kTabs)
            if (eng::ui::Button* button = shop->getTabBtn(tab)) tabs.push_back(button);
        at = anyReachable(tabs, random);
    } else if (roll < 19 || (browses && std::uniform_int_distribution<int>(0, 3)(random) != 0)) {
        // A player come to shop browses on rather than leave.
        return listDrag(*shop, random, browses);
    } else {
        at = widgetTouchPoint(shop->getCloseBtn());
    }
    if (!at) return std::nullopt;
    // No movement and no held frames mark a tap; drags hold for at least 4 frames.
    return AquariumTouch{*at, {}, 0};
}

// Looks for the shop anywhere in the stack, so a popup opened from a notice counts too.
int popupOverTheShop() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr) return 0;
    const std::vector<ePOPUP_NUMBER>& stack = popups->getPopupStack();
    const ePOPUP_NUMBER top = popups->fnGetTopPopupNumber();
    if (top == ePOPUP_NUMBER_NONE || top == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST) return 0;
    const bool shopBeneath =
        std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST) != stack.end();
    return shopBeneath ? int(top) : 0;
}

bool shopNoticeOnTop() { return topNotice() != nullptr; }

std::optional<AquariumTouch> shopNoticeTouch(std::mt19937_64& random) {
    GamePopupBase* notice = topNotice();
    if (notice == nullptr) return std::nullopt;
    // The buy confirmation's buy button is its right half; the notices have one button at the bottom.
    const int roll = std::uniform_int_distribution<int>(0, 5)(random);
    // Half the rolls go to the right button and a sixth to each of the others.
    const eng::ui::Button* button = roll < 3   ? notice->getRightHalfBtn()
                                    : roll < 4 ? notice->getLeftHalfBtn()
                                    : roll < 5 ? notice->getOKBtn()
                                               : notice->getCloseBtn();
    // A popup without the rolled button gets its OK button instead, so a notice lacking the two
    // halves is answered by OK on those rolls.
    if (button == nullptr) button = notice->getOKBtn();
    const std::optional<eng::Vec2> at = widgetTouchPoint(button);
    if (!at) return std::nullopt;
    return AquariumTouch{*at, {}, 0};
}

// Means something only between touch down and touch up, while the button is still highlighted.
bool shopRowButtonPressed() {
    const GamePopupAquariumCreatureList* shop = topShop();
    if (shop == nullptr) return false;
    const std::vector<eng::ui::Button*> buttons = rowButtons(*shop);
    return std::any_of(buttons.begin(), buttons.end(), [](const eng::ui::Button* b) { return b->isHighlighted(); });
}

}  // namespace soak
