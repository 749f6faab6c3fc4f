// The creature shop's tap decisions.
#include "aquarium/popups/creature_shop_tap_rules.h"

#include <algorithm>

#include "aquarium/popups/creature_shop_tables_rules.h"

namespace lumareef::creature_shop {

namespace {

constexpr int32_t kFishColour = 3;
constexpr int32_t kLargeSize = 3;
constexpr int32_t kTutorialFishSlotStep = 4;
constexpr int32_t kTutorialFishBuyStep = 5;

TapDecision notice(TapDecision decision, ePOPUP_NUMBER popup) {
    decision.action = TapAction::Notice;
    decision.popup = popup;
    return decision;
}

// The tutorial gate of a fish row: finished, or its two steps for the large size only. At step 4 the gate moves
// the tutorial on whatever size was tapped.
struct FishGate {
    bool passes = false;
    bool tutorialFinished = false;
};
FishGate fishGate(int32_t size, TapQueries& queries) {
    if (queries.tutorialAllows(0)) return {true, true};
    if (queries.tutorialAllows(kTutorialFishBuyStep)) return {size == kLargeSize, false};
    const bool atSlotStep = queries.tutorialAllows(kTutorialFishSlotStep);
    return {atSlotStep && size == kLargeSize, false};
}

// The locked notice of a row: by the total clears, or by one puzzle kind's clears (none when that kind has no
// record); the message texts are the row type's.
std::optional<LockNotice> lockNotice(const UnlockRule& unlock, const Clears& clears, bool puzzleKindKnown,
                                     int totalClearsText, int kindClearsText) {
    LockNotice lock;
    lock.caption = text::kLockedCaption;
    if (unlock.totalClears) {
        lock.message = totalClearsText;
        lock.messageNumber = unlock.count - clears.total;
        return lock;
    }
    if (!puzzleKindKnown) return std::nullopt;
    lock.message = kindClearsText;
    lock.messageNumber = clearsMissing(unlock, clears);
    lock.kindToPlay = unlock.puzzleKind;
    return lock;
}

std::optional<LockNotice> fishLockNotice(const FishTapFacts& facts) {
    return lockNotice(facts.unlock, facts.clears, facts.puzzleKindKnown, text::kFishTotalClearsMissing,
                      text::kFishKindClearsMissing);
}

std::optional<LockNotice> decoLockNotice(const DecoTapFacts& facts) {
    std::optional<LockNotice> lock = lockNotice(facts.unlock, facts.clears, facts.puzzleKindKnown,
                                                text::kDecoTotalClearsMissing, text::kDecoKindClearsMissing);
    if (lock && facts.themes.size() == 1 && facts.themeTitle) lock->extraThemeTitle = facts.themeTitle;
    return lock;
}

// The steps every fish tap shares once its gate has passed: the guide, the lock, the locked notice, the red dot,
// the room and the stock. True when the tap goes on to a purchase.
bool sharedFishSteps(const FishTapFacts& facts, TapQueries& queries, TapDecision& decision) {
    if (!queries.guideAllowsTouch()) return false;
    if (facts.levelUpLock || !facts.hasFish) return false;
    decision.removeArrow = true;
    if (facts.locked) {
        // No sound and no red-dot change on a locked row.
        const std::optional<LockNotice> lock = fishLockNotice(facts);
        if (!lock) return false;
        decision.lockNotice = lock;
        decision = notice(decision, ePOPUP_NUMBER_LOCK_CREATURE);
        return false;
    }
    decision.markSeen = true;
    decision.buttonSound = true;
    // The row counts only fish out of their arrival bubble; the aquarium checks again when it takes the fish.
    if (facts.fishLimit && facts.fishInAquarium >= *facts.fishLimit) {
        decision = notice(decision, ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
        return false;
    }
    if (facts.cell.stock >= 1) {
        decision.action = TapAction::PlaceFromStock;
        return false;
    }
    return true;
}

}  // namespace

TapDecision fishTap(const FishTapFacts& facts, TapQueries& queries) {
    TapDecision decision;
    decision.size = facts.size;
    decision.colour = kFishColour;
    if (!facts.touchEnded) {
        decision.pressFeedback = true;
        return decision;
    }
    if (!facts.shopOnTop) return decision;
    const FishGate gate = fishGate(facts.size, queries);
    if (!gate.passes) return decision;
    if (!sharedFishSteps(facts, queries, decision)) return decision;
    decision.payment = fishPayment(facts.group, facts.cell.price, facts.creatureOfTheWeek, facts.balances);
    if (!decision.payment.affordable) return notice(decision, decision.payment.shortageNotice);
    if (gate.tutorialFinished) {
        decision.action = TapAction::Confirm;
        decision.popup = ePOPUP_NUMBER_BUY_CREATURE;
        decision.pressFeedback = true;
        return decision;
    }
    decision.action = TapAction::TutorialBuy;
    return decision;
}

TapDecision wordTap(const WordTapFacts& facts, TapQueries& queries) {
    TapDecision decision;
    decision.size = kWordFishSize;
    decision.colour = kFishColour;
    decision.pressFeedback = true;
    if (!facts.fish.touchEnded || !facts.fish.shopOnTop) return decision;
    if (!queries.tutorialAllows(0)) {
        if (!queries.tutorialAllows(kTutorialFishBuyStep)) queries.tutorialAllows(kTutorialFishSlotStep);
        return decision;
    }
    FishTapFacts fish = facts.fish;
    fish.size = kWordFishSize;
    if (!sharedFishSteps(fish, queries, decision)) return decision;
    const bool enough = lettersCover(facts.wordPrice, facts.heldLetters);
    decision.lettersEnough = enough;
    if (!enough) return notice(decision, ePOPUP_NUMBER_LACK_OF_EVENT_COIN);
    decision.action = TapAction::Confirm;
    decision.popup = ePOPUP_NUMBER_BUY_CREATURE;
    return decision;
}

TapDecision decoTap(const DecoTapFacts& facts, TapQueries& queries) {
    TapDecision decision;
    decision.colour = facts.colour;
    if (!facts.touchEnded) {
        decision.pressFeedback = true;
        return decision;
    }
    decision.removeArrow = true;
    if (!facts.shopOnTop || !queries.tutorialAllows(0) || !queries.guideAllowsTouch()) return decision;
    if (facts.levelUpLock || !facts.hasRecord) return decision;
    if (facts.locked) {
        const std::optional<LockNotice> lock = decoLockNotice(facts);
        if (!lock) return decision;
        decision.lockNotice = lock;
        return notice(decision, ePOPUP_NUMBER_LOCK_CREATURE);
    }
    if (facts.themes.size() == 1 && facts.themes.front() != facts.currentTheme) {
        if (!facts.themeTitle) return decision;
        LockNotice lock;
        lock.caption = text::kThemeCaption;
        lock.message = text::kThemeOnly;
        lock.messageThemeTitle = facts.themeTitle;
        lock.extraThemeTitle = facts.themeTitle;
        decision.lockNotice = lock;
        return notice(decision, ePOPUP_NUMBER_LOCK_CREATURE);
    }
    decision.buttonSound = true;
    if (facts.decoLimit && facts.decoInAquarium >= *facts.decoLimit) {
        return notice(decision, ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
    }
    if (!facts.cell.exists) {
        decision.pressFeedback = true;
        return decision;
    }
    decision.markSeen = true;
    if (facts.cell.stock >= 1) {
        decision.action = TapAction::PlaceFromStock;
        decision.pressFeedback = true;
        return decision;
    }
    // Coins are asked before the limit: a player short of coins hears of the coins first.
    decision.payment = decoPayment(facts.cell.price, facts.balances);
    if (!decision.payment.affordable) return notice(decision, decision.payment.shortageNotice);
    if (facts.limitCount == 1 && facts.ownsAny) return notice(decision, ePOPUP_NUMBER_CREATURE_OVER_LIMIT);
    decision.action = TapAction::Confirm;
    decision.popup = ePOPUP_NUMBER_BUY_CREATURE;
    decision.pressFeedback = true;
    return decision;
}

StockPlacement placementAfterStock(bool aquariumTook, bool decoration) {
    StockPlacement placement;
    // A decoration's row hands the touch on whether or not the aquarium took it; a fish's only once placed.
    placement.pressFeedback = decoration || aquariumTook;
    if (!aquariumTook) return placement;
    placement.stockChange = -1;
    placement.save = true;
    placement.achievements = true;
    placement.closeShop = true;
    placement.coinBarBack = true;
    return placement;
}

TutorialPurchase tutorialPurchaseSteps(int32_t levelBefore, int32_t levelAfterPaying, bool lockBefore,
                                       bool aquariumTook) {
    TutorialPurchase purchase;
    purchase.stockChange = 1;
    purchase.lockWhileLoading = levelAfterPaying > levelBefore ? true : lockBefore;
    if (!aquariumTook) {
        purchase.lockAfter = lockBefore;
        return purchase;
    }
    purchase.stockChange = 0;
    purchase.lockAfter = purchase.lockWhileLoading;
    purchase.splash = true;
    purchase.experienceFlight = true;
    purchase.closeShop = true;
    purchase.coinBarBack = true;
    purchase.pressFeedback = true;
    return purchase;
}

}  // namespace lumareef::creature_shop
