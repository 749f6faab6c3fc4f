// The buy confirmation's purchase.
#include "aquarium/popups/creature_buy_purchase_rules.h"

namespace lumareef::creature_shop {

namespace {

// Decides a purchase in two stages without paying anything itself. buyTap turns a tap into a
// refusal, a shortage, a payment or a plain close; once the caller has paid and asked the
// aquarium, purchaseSteps says what follows from its answer. The helpers take the decision by
// value and return it filled in, so what buyTap set before carries through. This one builds the
// analytics values, putting the separator before every number but the first: 3, 2, 1, 0 gives
// 3_2_1_0.
std::string joined(std::initializer_list<int32_t> values) {
    std::string text;
    for (const int32_t v : values) {
        if (!text.empty()) text += '_';
        text += std::to_string(v);
    }
    return text;
}

BuyTapDecision shortage(BuyTapDecision decision, ePOPUP_NUMBER notice) {
    decision.action = BuyTapAction::Shortage;
    decision.shortageNotice = notice;
    return decision;
}

BuyTapDecision closing(BuyTapDecision decision) {
    decision.action = BuyTapAction::Close;
    decision.buttonSound = true;
    decision.pressFeedback = true;
    return decision;
}

// The test comes before anything of the sale is filled in, so a shortage carries no analytics and
// no achievement check. Paying in letters leaves `payment` at its defaults; the caller has to look
// at payInLetters first.
BuyTapDecision payFish(const BuyTapFacts& facts, BuyTapDecision decision) {
    if (facts.letterPriced) {
        // Letters are never halved, and an empty word is never bought.
        if (!lettersCover(facts.wordPrice, facts.heldLetters)) return shortage(decision, ePOPUP_NUMBER_LACK_OF_WORD);
        decision.payInLetters = true;
        decision.letters = wordPriceLetters(facts.wordPrice);
    } else {
        decision.payment = fishPayment(facts.group, facts.price, facts.creatureOfTheWeek, facts.balances);
        if (!decision.payment.affordable) return shortage(decision, decision.payment.shortageNotice);
    }
    decision.action = BuyTapAction::Pay;
    decision.achievementCheck = true;
    decision.analytics = {
        {"fish", "fish_event", fishAnalyticsValue(facts.kind, facts.colourKind, facts.sizeKind, facts.attendanceGifts)},
        {"Pure_fish", "pure_fish", std::to_string(facts.kind)},
    };
    return decision;
}

// The seen mark is set only past the affordability test, so a shortage leaves the decoration's red
// dot alone.
BuyTapDecision payDeco(const BuyTapFacts& facts, BuyTapDecision decision) {
    decision.payment = decoPayment(facts.price, facts.balances);
    if (!decision.payment.affordable) return shortage(decision, decision.payment.shortageNotice);
    decision.action = BuyTapAction::Pay;
    decision.achievementCheck = true;
    decision.markDecoSeen = true;
    decision.analytics = {
        {"deco", "deco_event", decoAnalyticsValue(facts.kind, facts.colourKind, facts.attendanceGifts)},
        {"Pure_deco", "pure_deco", std::to_string(facts.kind)},
    };
    return decision;
}

}  // namespace

std::string fishAnalyticsValue(int32_t kind, int32_t colourKind, int32_t sizeKind, int32_t attendanceGifts) {
    return joined({kind, colourKind, sizeKind, attendanceGifts});
}

std::string decoAnalyticsValue(int32_t decoKind, int32_t colourKind, int32_t attendanceGifts) {
    return joined({decoKind, colourKind, attendanceGifts});
}

BuyTapDecision buyTap(const BuyTapFacts& facts) {
    BuyTapDecision decision;
    // Comes before the guards, so the pressed feedback is given even while a tutorial or the
    // level-up lock refuses the purchase itself.
    if (!facts.touchEnded) {
        decision.pressFeedback = true;
        return decision;
    }
    // A closing confirmation may still be drawn on top; a tap on it must not pay.
    if (!facts.confirmationOnTop || facts.confirmationClosing || !facts.tutorialFinished || facts.levelUpLock) {
        return decision;
    }
    // A creature whose cell does not exist has no price to pay, so it closes the confirmation just
    // as no creature does.
    switch (facts.creature) {
        case BoughtCreature::None: return closing(decision);
        case BoughtCreature::Fish:
            return facts.cellExists ? payFish(facts, decision) : closing(decision);
        case BoughtCreature::Deco:
            return facts.cellExists ? payDeco(facts, decision) : closing(decision);
    }
    return decision;
}

PurchaseSteps purchaseSteps(BoughtCreature creature, int32_t levelBefore, int32_t levelAfterPaying, bool lockBefore,
                            bool aquariumTook) {
    PurchaseSteps steps;
    // The bought copy counts as stock until it is placed, so a creature the aquarium refuses
    // remains there for the player.
    steps.stockChange = 1;
    // Going from level 4 to 5 sets the lock; without a level gained, a lock already set is kept.
    steps.lockWhileLoading = levelAfterPaying > levelBefore ? true : lockBefore;
    steps.lockAfter = steps.lockWhileLoading;
    const bool fish = creature == BoughtCreature::Fish;
    // A decoration's experience flies before the aquarium is asked; a fish's only once it swims.
    steps.experienceFlight = !fish || aquariumTook;
    // Only a flight's landing clears a lock set for the level reached: without one the lock goes back to what
    // it was, or every button would stay dead.
    if (!steps.experienceFlight) steps.lockAfter = lockBefore;
    // A refused fish leaves the confirmation open. A refused decoration closes it, but the return
    // below comes before closeShop, so the shop stays.
    steps.closeConfirmation = !fish || aquariumTook;
    if (!aquariumTook) return steps;
    steps.stockChange = 0;
    steps.placedChange = 1;
    steps.saveAfterPlacing = true;
    steps.splash = fish;
    steps.breedActionOff = fish;
    steps.achievements = true;
    steps.closeShop = true;
    steps.coinBarNone = true;
    return steps;
}

}  // namespace lumareef::creature_shop
