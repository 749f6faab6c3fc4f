// What the creature shop's rows do once a tap is decided: the live questions of the tutorial and guide, the
// notices, paying, and the steps after the aquarium took or refused a copy.
#pragma once

#include "aquarium/popups/creature_shop_tap_rules.h"
#include "base/aquarium_enums.h"
#include "engine/ui/widget.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
namespace eng::ui {
class Button;
}

namespace lumareef::creature_shop {

inline constexpr ePOPUP_NUMBER kShopPopup = ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST;

// The tutorial's gate and the guide's touch, asked of their managers.
class LiveTapQueries final : public TapQueries {
public:
    bool tutorialAllows(int32_t step) override;
    bool guideAllowsTouch() override;
};

bool shopOnTop();
bool levelUpLock();
bool tutorialFinished();
// The current theme's fish and decoration limits; none without its record.
std::optional<int32_t> themeFishLimit();
std::optional<int32_t> themeDecoLimit();

// Opens the notice the decision names (35, 8, 10, 41 or 43); nothing for any other.
void openNotice(const TapDecision& decision, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco);

// Takes the price off the balance of its currency.
void pay(const Payment& payment);

// Moves `n` copies of the sold variant out of the inventory (the first matching cell; nothing when none).
void fishToGoAquarium(tagAQUARIUMFISHDATA& fish, int size, int n);
// A cell's stock by `delta`; what depends on the copies owned (the experience, the level) counts again.
void changeStock(int32_t& stock, int32_t delta);

// The save, the market achievements, the shop's close and the coin bar as `placement` says.
void applyPlacement(const StockPlacement& placement, bool decoration);

void buttonSound();
// The pressed feedback; the fish rows' buttons skip it, relying on their own pressed zoom.
void pressFeedback(eng::Ref* sender, eng::ui::Widget::TouchEventType event, bool skip);

}  // namespace lumareef::creature_shop
