// The word event in the creature shop, decided over plain facts: a word-priced fish's column (its letters
// coloured by what is held, and whether they suffice), the bounce of its caption, and the letters-for-coins rows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aquarium/popups/creature_shop_tables_rules.h"
#include "base/aquarium_enums.h"
#include "popup/popup_numbers.h"

namespace lumareef::creature_shop {

// --- the word column ---
inline constexpr int32_t kWordPriceType = 2;  // a cell's price type when it is paid in letters
struct WordColumnFacts {
    bool eventRunning = false;
    bool letterPriced = false;  // the column's cell has the word price type
    int32_t stock = 0;          // copies of the cell waiting in the inventory
    int32_t group = 0;
    std::string wordPrice;
    std::function<int32_t(const std::string& letter)> heldLetters;
    // The colour of a letter in the running event's letter table; none for a letter it lacks.
    std::function<std::optional<Rgb>(const std::string& spell)> letterColour;
};

enum class WordColumnButton : int32_t { Ordinary, Word };
struct WordColumn {
    WordColumnButton button = WordColumnButton::Ordinary;
    // An ordinary button standing in for the word button while a copy waits; none: the row's own colours.
    std::optional<Rgb> ordinaryColour;
    std::vector<std::pair<std::string, int32_t>> wordPrice;  // the word button's letters with their counts
    std::vector<Rgb> letterColours;                          // one per character of the word price
    bool lettersEnough = false;
};
inline constexpr Rgb kMissingLetter{166, 166, 166};
inline constexpr Rgb kUntabledLetter{255, 255, 255};
inline constexpr int32_t kWordCaptionText = 91;
WordColumn wordColumn(const WordColumnFacts& facts);
// The waiting copy's button colour in a word column, by group.
Rgb wordStockButtonColour(int32_t group);

// --- the caption's bounce while the letters suffice ---
struct BounceStep {
    float scale = 1.f;
    float seconds = 0.f;
};
inline constexpr std::array<BounceStep, 4> kWordBounce{{{1.2f, 0.15f}, {1.f, 0.15f}, {1.2f, 0.15f}, {1.f, 0.15f}}};
inline constexpr float kWordBouncePause = 2.f;  // seconds after the scalings, before the next round
enum class BounceTick : int32_t {
    None,
    Start,            // stop its actions, scale 1, run the bounce and the pause
    StopAtScaleOne,   // the flag went: stop the bounce, scale 1
};
BounceTick wordBounceTick(bool lettersEnough, bool captionRunsAction);

// --- letters for coins ---
struct ExchangeRow {
    int32_t wordcount = 0;  // letters given
    int32_t coincount = 0;  // coins received
};
// A row that gives nothing or asks nothing is bad content and is not listed.
bool exchangeRowBad(const ExchangeRow& row);
// The event picture behind a letters-for-coins row by EventSkin, a pattern filled with the event's folder; null for
// the skins that have none (7, 10, 11 and any unknown one).
const char* exchangeRowDecoration(int32_t eventSkin);

struct ExchangeFacts {
    bool touchEnded = true;
    bool shopOnTop = true;
    bool tutorialFinished = true;
    bool levelUpLock = false;
    std::optional<ExchangeRow> row;
    int32_t lettersHeld = 0;  // all goods together
    int64_t coins = 0;
    // Ends a guide pointing at a button; true when the guide left is none or the one that lets this through.
    std::function<bool()> guideAllows;
};
enum class ExchangeAction : int32_t {
    Nothing,   // refused
    Shortage,  // popup 54; nothing spent
    Exchange,
};
struct ExchangeDecision {
    ExchangeAction action = ExchangeAction::Nothing;
    ePOPUP_NUMBER notice = ePOPUP_NUMBER_NONE;
    bool handOnTouch = false;  // to the pressed handling, without the zoom
    // Exchange: the letters are taken from the most-held goods, the coins credited before they fly; the coin bar
    // shows until the longest flight ends, then the fixed-term bar comes back.
    int32_t lettersTaken = 0;
    int32_t coinsCredited = 0;
    int64_t coinsBefore = 0;  // the counter counts up from here
    bool refreshLetterCounters = false;
    eCREATURE_SHOP_OPEN barWhileFlying = eCREATURE_SHOP_OPEN_NONE;
    eCREATURE_SHOP_OPEN barAfterFlight = eCREATURE_SHOP_OPEN_NONE;
};
ExchangeDecision exchangeTap(const ExchangeFacts& facts);

}  // namespace lumareef::creature_shop
