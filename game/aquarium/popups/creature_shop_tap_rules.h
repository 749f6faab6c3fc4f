// What a tap on a fish or decoration row of the creature shop does, decided over plain facts; and what follows
// once the aquarium has taken or refused the creature.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "aquarium/popups/creature_shop_lists_rules.h"
#include "aquarium/popups/creature_shop_payment_rules.h"
#include "aquarium/popups/creature_shop_row_rules.h"
#include "popup/popup_numbers.h"

namespace lumareef::creature_shop {

// The questions with effects, asked in order and only when needed: the tutorial gate moves the tutorial on at
// some steps, the guide touch ends the guides a tap ends.
class TapQueries {
public:
    virtual ~TapQueries() = default;
    // The tutorial lets the touch through at that step (0: the tutorial is finished).
    virtual bool tutorialAllows(int32_t step) = 0;
    // Ends the guides a touch ends; true when the guide left running is none or the play guide.
    virtual bool guideAllowsTouch() = 0;
};

// The locked-creature notice's caption and texts; a theme is named by its title's text number.
struct LockNotice {
    int32_t caption = 0;
    int32_t message = 0;
    std::optional<int32_t> messageNumber;      // fills the message's "%d"
    std::optional<int32_t> messageThemeTitle;  // fills the message's "%s"
    std::optional<int32_t> extraThemeTitle;    // the extra line, text 700 with that theme's name
    std::optional<int32_t> kindToPlay;         // the puzzle kind the notice offers to play
    constexpr bool operator==(const LockNotice&) const = default;
};

enum class TapAction : int32_t {
    Nothing,         // refused: nothing changes
    Notice,          // open `popup` (with `lockNotice` for 35); nothing paid
    PlaceFromStock,  // hand a waiting copy to the aquarium, unpaid; then placementAfterStock
    Confirm,         // open the buy confirmation with a preview; it pays
    TutorialBuy,     // the tutorial's large fish: pay at once, then tutorialPurchaseSteps
};

struct TapDecision {
    TapAction action = TapAction::Nothing;
    ePOPUP_NUMBER popup = ePOPUP_NUMBER_NONE;
    std::optional<LockNotice> lockNotice;
    Payment payment;            // Confirm and TutorialBuy
    int32_t size = 0;           // fish: the tapped size
    int32_t colour = 0;         // the tapped colour (3 for every fish)
    bool removeArrow = false;   // the row's first-purchase arrow goes
    bool markSeen = false;      // the creature's red dot is marked seen
    bool buttonSound = false;   // "sound/Button"
    bool pressFeedback = false; // the touch is handed on for the pressed feedback now
    std::optional<bool> lettersEnough;  // a letter-priced fish: the row's flag after the test
};

// --- fish ---
struct FishTapFacts {
    bool touchEnded = true;
    bool shopOnTop = true;        // popup 23 is on top of the stack
    bool levelUpLock = false;
    bool hasFish = true;
    int32_t size = 0;             // the sender's user data + 1
    int32_t group = 0;
    bool locked = false;          // the row's lock bar shows
    UnlockRule unlock;
    Clears clears;
    bool puzzleKindKnown = true;  // the unlock kind has a puzzle record
    std::optional<int32_t> fishLimit;  // the current theme's fish limit; none without its record
    int32_t fishInAquarium = 0;   // not counting those still in their arrival bubble
    Cell cell;                    // cell (3, size)
    bool creatureOfTheWeek = false;
    Balances balances;
};
TapDecision fishTap(const FishTapFacts& facts, TapQueries& queries);

// A letter-priced fish: always the medium size, the pressed feedback first for every touch, no price and no
// halving; during the tutorial it only lets the gate move on. The purchase test is the letters held.
inline constexpr int32_t kWordFishSize = 2;
struct WordTapFacts {
    FishTapFacts fish;  // its cell is the medium one; its size and price are not read
    std::string wordPrice;
    std::function<int32_t(const std::string& letter)> heldLetters;
};
TapDecision wordTap(const WordTapFacts& facts, TapQueries& queries);

// --- decoration ---
struct DecoTapFacts {
    bool touchEnded = true;
    bool shopOnTop = true;
    bool levelUpLock = false;
    bool hasRecord = true;
    int32_t colour = 0;           // the sender's user data + 1
    bool locked = false;          // the row's unlock bar shows
    UnlockRule unlock;
    Clears clears;
    bool puzzleKindKnown = true;
    std::vector<int32_t> themes;  // empty: any theme
    int32_t currentTheme = 0;
    std::optional<int32_t> themeTitle;  // the title text of the single theme, when its record exists
    std::optional<int32_t> decoLimit;   // the current theme's decoration limit; none without its record
    int32_t decoInAquarium = 0;
    Cell cell;                    // the cell of the colour; exists false when there is none
    int32_t limitCount = 0;
    bool ownsAny = false;         // any copy of any colour
    Balances balances;
};
TapDecision decoTap(const DecoTapFacts& facts, TapQueries& queries);

// --- after the aquarium answered ---
// A copy placed from stock: it leaves the stock; the shop closes and the panel's coin bar comes back. A refusal
// changes nothing.
struct StockPlacement {
    int32_t stockChange = 0;
    bool save = false;          // "AquariumFIsh" or "AquariumDeco"
    bool achievements = false;  // the market achievements of count and kind
    bool closeShop = false;
    bool coinBarBack = false;
    bool pressFeedback = false;
};
StockPlacement placementAfterStock(bool aquariumTook, bool decoration);

// The tutorial's purchase after paying: the copy was counted into stock and saved before the aquarium is asked.
struct TutorialPurchase {
    int32_t stockChange = 0;       // +1 bought, −1 again once placed
    bool lockWhileLoading = false; // the level-up lock as the aquarium is asked: set when the level rose
    bool lockAfter = false;        // the level-up lock once the tap is over
    bool splash = false;           // "sound/Splash"
    bool experienceFlight = false; // its end clears the lock
    bool closeShop = false;
    bool coinBarBack = false;
    bool pressFeedback = false;
};
// On a refusal nothing will fly to clear a lock set for the level just reached, so the lock goes back to what it
// was and the paid copy stays in stock.
TutorialPurchase tutorialPurchaseSteps(int32_t levelBefore, int32_t levelAfterPaying, bool lockBefore,
                                       bool aquariumTook);

}  // namespace lumareef::creature_shop
