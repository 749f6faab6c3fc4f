// What the buy confirmation's buy button does, decided over plain facts: the guard, test then pay, the analytics,
// and what follows once the aquarium has taken or refused the creature.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "aquarium/popups/creature_shop_payment_rules.h"
#include "popup/popup_numbers.h"

namespace lumareef::creature_shop {

enum class BoughtCreature : int32_t { None, Fish, Deco };

struct BuyTapFacts {
    bool touchEnded = true;
    bool confirmationOnTop = true;  // popup 55 is on top of the stack
    bool confirmationClosing = false;
    bool tutorialFinished = true;
    bool levelUpLock = false;

    BoughtCreature creature = BoughtCreature::None;  // the preview the confirmation shows
    int32_t kind = 0;           // fish kind, or the decoration's Kind
    int32_t group = 0;          // fish: the creature group
    bool cellExists = true;     // the cell of the preview's colour (and size)
    int32_t colourKind = 0;     // the cell's colour kind
    int32_t sizeKind = 0;       // fish: the cell's size kind
    int32_t price = 0;          // the cell's price, before any halving
    bool letterPriced = false;  // fish: the cell's price is its word price
    std::string wordPrice;
    bool creatureOfTheWeek = false;
    int32_t attendanceGifts = 0;

    Balances balances;
    std::function<int32_t(const std::string& letter)> heldLetters;
};

enum class BuyTapAction : int32_t {
    Nothing,   // refused, or another phase of the touch: nothing changes
    Shortage,  // open `shortageNotice` over the confirmation; nothing paid, nothing counted
    Pay,       // pay, count one copy into stock, then purchaseSteps once the aquarium answered
    Close,     // nothing to buy: the button sound and the confirmation closes
};

struct AnalyticsLog {
    std::string event;
    std::string parameter;
    std::string value;
    bool operator==(const AnalyticsLog&) const = default;
};

struct BuyTapDecision {
    BuyTapAction action = BuyTapAction::Nothing;
    ePOPUP_NUMBER shortageNotice = ePOPUP_NUMBER_NONE;
    bool pressFeedback = false;  // the touch is handed on for the pressed feedback now
    bool buttonSound = false;
    // Pay:
    bool payInLetters = false;
    Payment payment;                                       // the currency payment
    std::vector<std::pair<std::string, int32_t>> letters;  // the letters spent
    bool markDecoSeen = false;                             // the decoration's red dot
    bool achievementCheck = false;                         // the hub rechecks the achievements
    std::vector<AnalyticsLog> analytics;                   // sent after paying, in order
};

// Every purchase is tested before it pays, letters and decorations too: the balance may have changed since the
// row tested it, and the paying calls stop at zero, which would hand the copy over for less.
BuyTapDecision buyTap(const BuyTapFacts& facts);

// The analytics values: "kind_colour_size_gifts" for a fish, "Kind_colour_gifts" for a decoration.
std::string fishAnalyticsValue(int32_t kind, int32_t colourKind, int32_t sizeKind, int32_t attendanceGifts);
std::string decoAnalyticsValue(int32_t decoKind, int32_t colourKind, int32_t attendanceGifts);

// After paying: the copy is in stock and saved, the lock is set for a level reached, then the aquarium is asked.
struct PurchaseSteps {
    int32_t stockChange = 0;        // net: +1 bought, −1 again once placed
    int32_t placedChange = 0;       // the copy stands in the current theme (a decoration: by the loader)
    bool saveBeforeLoading = true;  // "AquariumFIsh" or "AquariumDeco"
    bool saveAfterPlacing = false;
    bool lockWhileLoading = false;  // the level-up lock as the aquarium is asked
    bool lockAfter = false;         // the level-up lock once the tap is over
    bool experienceFlight = false;  // its landing clears the lock
    bool splash = false;            // "sound/Splash"
    bool breedActionOff = false;
    bool achievements = false;      // the market achievements of count and kind
    bool closeShop = false;
    bool coinBarNone = false;
    bool closeConfirmation = false;  // with the button sound and the pressed feedback
};
PurchaseSteps purchaseSteps(BoughtCreature creature, int32_t levelBefore, int32_t levelAfterPaying, bool lockBefore,
                            bool aquariumTook);

// Where the experience flies from, in design units, and the flight's argument.
inline constexpr float kExperienceFlightFromX = 360.f;
inline constexpr float kExperienceFlightFromY = 640.f;
inline constexpr int32_t kExperienceFlightArgument = 3;

}  // namespace lumareef::creature_shop
