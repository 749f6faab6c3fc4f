// The word event's fish column, caption bounce and letters-for-coins rows.
#include "aquarium/popups/creature_buy_word_rules.h"

#include <algorithm>

#include "aquarium/popups/creature_shop_payment_rules.h"

namespace lumareef::creature_shop {

namespace {

// Decides what a word-priced fish's column shows and what a tap on a letters-for-coins row does,
// from facts structs and constant tables. It touches no node and spends nothing: wordColumn and
// exchangeTap return descriptions for the caller to carry out. The lettersEnough flag that
// wordColumn computes is the kind of input wordBounceTick turns into a start or stop of the
// caption's bounce. The table lookups each have a fallback for a value they lack.
struct GroupColour {
    int32_t from = 0;
    int32_t to = 0;
    Rgb colour;
};
constexpr std::array<GroupColour, 3> kStockButtonColours{{
    {1, 1, {57, 153, 237}},
    {2, 2, {98, 73, 151}},
    {3, 4, {81, 139, 195}},
}};
constexpr Rgb kOtherStockButtonColour{100, 199, 205};

struct SkinPicture {
    int32_t skin = 0;
    const char* pattern = nullptr;
};
constexpr const char* kHalloweenRow = "eventskin/%s/creature_shop_slot_bg_01_hal.png";
constexpr const char* kNewYearRow = "eventskin/%s/creature_shop_slot_bg_01_new_year.png";
constexpr const char* kChristmasRow = "eventskin/%s/creature_shop_slot_bg_01_christ.png";
constexpr std::array<SkinPicture, 8> kExchangeRowDecorations{{
    {1, kHalloweenRow},
    {2, kChristmasRow},
    {3, kNewYearRow},
    {4, kChristmasRow},
    {5, kChristmasRow},
    {6, kChristmasRow},
    {8, kChristmasRow},
    {9, kChristmasRow},
}};

}  // namespace

Rgb wordStockButtonColour(int32_t group) {
    for (const GroupColour& row : kStockButtonColours) {
        // Both ends are inclusive, so groups 3 and 4 share the last row, while group 0 or 5 falls
        // through to the common colour.
        if (group >= row.from && group <= row.to) return row.colour;
    }
    return kOtherStockButtonColour;
}

WordColumn wordColumn(const WordColumnFacts& facts) {
    WordColumn column;
    if (!facts.eventRunning || !facts.letterPriced) return column;
    // A waiting copy wins over the letter price: the button stays Ordinary with the group's
    // colour, and the letter lists stay empty with lettersEnough false.
    if (facts.stock >= 1) {
        column.ordinaryColour = wordStockButtonColour(facts.group);
        return column;
    }
    column.button = WordColumnButton::Word;
    // The first held copies of a letter are drawn in its colour, the missing ones grey.
    for (const char c : facts.wordPrice) {
        // Takes the price one char at a time, so letterColours gets one entry per char while
        // wordPrice gets one per distinct letter, in order of first appearance.
        const std::string letter(1, c);
        auto entry = std::find_if(column.wordPrice.begin(), column.wordPrice.end(),
                                  [&](const auto& e) { return e.first == letter; });
        // Inserting may reallocate the vector, so entry is taken again from insert's result; the
        // old iterator must not be used afterwards.
        if (entry == column.wordPrice.end()) entry = column.wordPrice.insert(column.wordPrice.end(), {letter, 0});
        const int32_t held = facts.heldLetters ? facts.heldLetters(letter) : 0;
        // entry->second still counts only the earlier copies of this letter. For the price "ABA"
        // with one A and no B held, the first A is coloured (0 < 1), B is grey (0 >= 0) and the
        // second A is grey (1 >= 1).
        if (entry->second >= held) {
            column.letterColours.push_back(kMissingLetter);
        } else {
            const std::optional<Rgb> tabled = facts.letterColour ? facts.letterColour(letter) : std::nullopt;
            column.letterColours.push_back(tabled.value_or(kUntabledLetter));
        }
        ++entry->second;
    }
    column.lettersEnough = lettersCover(facts.wordPrice, facts.heldLetters);
    return column;
}

// Acts only when the flag and the caption disagree, so calling it repeatedly neither restarts a
// running bounce nor stops an idle caption again.
BounceTick wordBounceTick(bool lettersEnough, bool captionRunsAction) {
    if (lettersEnough && !captionRunsAction) return BounceTick::Start;
    if (!lettersEnough && captionRunsAction) return BounceTick::StopAtScaleOne;
    return BounceTick::None;
}

bool exchangeRowBad(const ExchangeRow& row) { return row.wordcount < 1 || row.coincount < 1; }

const char* exchangeRowDecoration(int32_t eventSkin) {
    for (const SkinPicture& row : kExchangeRowDecorations)
        if (row.skin == eventSkin) return row.pattern;
    return nullptr;
}

ExchangeDecision exchangeTap(const ExchangeFacts& facts) {
    ExchangeDecision decision;
    if (!facts.touchEnded) {
        // Touches before the end go on to the pressed handling without any of the checks below;
        // action stays Nothing.
        decision.handOnTouch = true;
        return decision;
    }
    if (!facts.shopOnTop || !facts.tutorialFinished) return decision;
    // Asked only after the shop and tutorial checks, because the call itself can end a guide. An
    // empty function refuses the tap.
    if (!facts.guideAllows || !facts.guideAllows()) return decision;
    if (facts.levelUpLock || !facts.row || exchangeRowBad(*facts.row)) return decision;
    decision.handOnTouch = true;
    // Holding exactly the asked number is enough: a row of 5 with 5 held exchanges, with 4 held it
    // reports the shortage.
    if (facts.row->wordcount > facts.lettersHeld) {
        decision.action = ExchangeAction::Shortage;
        decision.notice = ePOPUP_NUMBER_LACK_OF_WORD;
        return decision;
    }
    decision.action = ExchangeAction::Exchange;
    decision.lettersTaken = facts.row->wordcount;
    decision.coinsCredited = facts.row->coincount;
    decision.coinsBefore = facts.coins;
    decision.refreshLetterCounters = true;
    decision.barWhileFlying = eCREATURE_SHOP_OPEN_FISH;
    decision.barAfterFlight = eCREATURE_SHOP_OPEN_FIXED_TERM;
    return decision;
}

}  // namespace lumareef::creature_shop
