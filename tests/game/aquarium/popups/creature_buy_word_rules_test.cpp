// The word event's fish column, caption bounce and letters-for-coins exchange.
#include "aquarium/popups/creature_buy_word_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

#include "aquarium/popups/creature_shop_tap_rules.h"

using namespace lumareef::creature_shop;

namespace {

// Two colours unlike each other, so a column with its letters swapped does not compare equal.
constexpr Rgb kA{200, 40, 40};
constexpr Rgb kB{40, 200, 40};

// Builds a running event with a letter-priced fish and no stock set, the state in which wordColumn
// picks the Word button. Tests change single facts from here to leave that state.
WordColumnFacts wordFacts(std::string word, std::map<std::string, int32_t> held) {
    WordColumnFacts facts;
    facts.eventRunning = true;
    facts.letterPriced = true;
    facts.wordPrice = std::move(word);
    facts.heldLetters = [held = std::move(held)](const std::string& letter) {
        const auto found = held.find(letter);
        return found == held.end() ? 0 : found->second;
    };
    // The event's letter table knows A and B only.
    facts.letterColour = [](const std::string& spell) -> std::optional<Rgb> {
        if (spell == "A") return kA;
        if (spell == "B") return kB;
        // An empty optional, not a colour, marks a letter the table lacks; choosing the fallback
        // is left to wordColumn.
        return std::nullopt;
    };
    return facts;
}

// Lets every tap through, so the action fishTap returns depends on the facts and not on the
// tutorial or guide.
class OpenGate : public TapQueries {
public:
    bool tutorialAllows(int32_t) override { return true; }
    bool guideAllowsTouch() override { return true; }
};

}  // namespace

// Letters are coloured from left to right, each using up one held copy. For ABBA with one A and
// two B, the first A takes the only A, both B take theirs, and the last A finds none left, so it
// gets kMissingLetter and the word is not enough.
TEST(CreatureBuyWordRules, LettersColouredByWhatIsHeld) {
    struct Case {
        std::string name;
        std::string word;
        std::map<std::string, int32_t> held;
        std::vector<Rgb> colours;
        // Judged by held copies, not by the table: AC is enough with one C although C has no
        // colour of its own. The empty word is not enough even with nine A held; otherwise it
        // would cost nothing.
        bool enough;
    };
    const Case cases[] = {
        {"ABBA with one A and two B greys the last A", "ABBA", {{"A", 1}, {"B", 2}}, {kA, kB, kB, kMissingLetter},
         false},
        {"ABBA with two of each", "ABBA", {{"A", 2}, {"B", 2}}, {kA, kB, kB, kA}, true},
        {"AAB with none held", "AAB", {}, {kMissingLetter, kMissingLetter, kMissingLetter}, false},
        {"a letter outside the table is white", "AC", {{"A", 1}, {"C", 1}}, {kA, kUntabledLetter}, true},
        {"an empty word is never held", "", {{"A", 9}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordColumn column = wordColumn(wordFacts(c.word, c.held));
        EXPECT_EQ(column.button, WordColumnButton::Word);
        EXPECT_FALSE(column.ordinaryColour);
        EXPECT_EQ(column.letterColours, c.colours);
        EXPECT_EQ(column.lettersEnough, c.enough);
    }
    // The price gives each letter once with its total, even when the player holds none.
    EXPECT_EQ(wordColumn(wordFacts("ABBA", {})).wordPrice,
              (std::vector<std::pair<std::string, int32_t>>{{"A", 2}, {"B", 2}}));
}

// With a copy in stock the column offers placing instead of buying, in a colour picked by group.
// Groups 3 and 4 share one colour, as do 5 and 0.
TEST(CreatureBuyWordRules, AWaitingCopyGetsTheOrdinaryButtonWhichPlacesIt) {
    struct Case {
        int group;
        Rgb colour;
    };
    const Case cases[] = {{1, {57, 153, 237}}, {2, {98, 73, 151}},  {3, {81, 139, 195}},
                          {4, {81, 139, 195}}, {5, {100, 199, 205}}, {0, {100, 199, 205}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        // The player could afford the word here, so the waiting copy alone is what switches the
        // button.
        WordColumnFacts facts = wordFacts("ABBA", {{"A", 2}, {"B", 2}});
        facts.stock = 1;
        facts.group = c.group;
        const WordColumn column = wordColumn(facts);
        EXPECT_EQ(column.button, WordColumnButton::Ordinary);
        EXPECT_EQ(column.ordinaryColour, c.colour);
        EXPECT_TRUE(column.wordPrice.empty());
        EXPECT_FALSE(column.lettersEnough);
    }
    // The ordinary button's tap hands the waiting copy to the aquarium, unpaid.
    FishTapFacts tap;
    // A letter-priced cell with stock, so the result shows the waiting copy winning over the
    // price.
    tap.size = kWordFishSize;
    tap.cell.wordPrice = true;
    tap.cell.stock = 1;
    OpenGate gate;
    EXPECT_EQ(fishTap(tap, gate).action, TapAction::PlaceFromStock);

    // Without an event, or for a coin-priced cell, the row keeps its own button and colours.
    WordColumnFacts noEvent = wordFacts("ABBA", {{"A", 2}, {"B", 2}});
    // Either fact alone returns the row to its ordinary button: noEvent keeps the letter price,
    // and coins keeps the running event.
    noEvent.eventRunning = false;
    WordColumnFacts coins = wordFacts("ABBA", {{"A", 2}, {"B", 2}});
    coins.letterPriced = false;
    for (const WordColumnFacts& facts : {noEvent, coins}) {
        const WordColumn column = wordColumn(facts);
        EXPECT_EQ(column.button, WordColumnButton::Ordinary);
        // Unset, unlike for the waiting copy above: no colour here means the row keeps its own.
        EXPECT_FALSE(column.ordinaryColour);
        EXPECT_FALSE(column.lettersEnough);
    }
}

TEST(CreatureBuyWordRules, CaptionBounce) {
    // Two bounces to 1.2 and back in 0.15 s steps, then 2 s still.
    float seconds = 0.f;
    // Summed from the table: four steps of 0.15 s make 0.6 s, and the pause of 2 s brings the
    // cycle to 2.6 s. The float comparison allows for rounding in the sum.
    for (const BounceStep& step : kWordBounce) seconds += step.seconds;
    EXPECT_FLOAT_EQ(seconds + kWordBouncePause, 2.6f);
    EXPECT_FLOAT_EQ(kWordBounce[0].scale, 1.2f);
    EXPECT_FLOAT_EQ(kWordBounce[1].scale, 1.f);
    EXPECT_FLOAT_EQ(kWordBounce[2].scale, 1.2f);
    EXPECT_FLOAT_EQ(kWordBounce.back().scale, 1.f);
    struct Case {
        bool flag;
        bool running;
        BounceTick tick;
    };
    // Start comes only when the flag is set and nothing runs; giving it on every tick would keep
    // restarting the bounce. Clearing the flag in mid-bounce stops at scale one, so the caption is
    // not left enlarged.
    const Case cases[] = {{true, false, BounceTick::Start},
                          {true, true, BounceTick::None},
                          {false, true, BounceTick::StopAtScaleOne},
                          {false, false, BounceTick::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flag ") + (c.flag ? "set" : "clear") + (c.running ? ", running" : ", still"));
        EXPECT_EQ(wordBounceTick(c.flag, c.running), c.tick);
    }
}

// Both counts must be at least 1, and {1, 1} is the smallest good row. A row of 0 letters would
// give coins for nothing, and a negative count would turn taking into giving.
TEST(CreatureBuyWordRules, BadExchangeRows) {
    struct Case {
        ExchangeRow row;
        bool bad;
    };
    const Case cases[] = {{{10, 500}, false}, {{1, 1}, false}, {{0, 500}, true},
                          {{10, 0}, true},    {{-3, 500}, true}, {{10, -1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row.wordcount) + " for " + std::to_string(c.row.coincount));
        EXPECT_EQ(exchangeRowBad(c.row), c.bad);
    }
}

TEST(CreatureBuyWordRules, TenLettersForFiveHundredCoins) {
    struct Case {
        std::string name;
        ExchangeFacts facts;
        ExchangeAction action;
        bool handOn;
        // Shows where a tap stops: an unfinished touch, a covered shop or a running tutorial ends
        // it before the guide is asked, while the level-up lock, a missing row and a bad row are
        // looked at afterwards.
        bool guideAsked;
    };
    // Holds exactly the 10 letters the row asks for, so 9 is the first shortage.
    ExchangeFacts base;
    base.row = ExchangeRow{10, 500};
    base.lettersHeld = 10;
    base.coins = 1200;
    auto with = [&](auto change) {
        ExchangeFacts f = base;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"ten held: exchanged", base, ExchangeAction::Exchange, true, true},
        {"nine held: the letters notice", with([](ExchangeFacts& f) { f.lettersHeld = 9; }),
         ExchangeAction::Shortage, true, true},
        {"a touch not ended is only handed on", with([](ExchangeFacts& f) { f.touchEnded = false; }),
         ExchangeAction::Nothing, true, false},
        {"the shop not on top", with([](ExchangeFacts& f) { f.shopOnTop = false; }), ExchangeAction::Nothing, false,
         false},
        {"the tutorial running", with([](ExchangeFacts& f) { f.tutorialFinished = false; }),
         ExchangeAction::Nothing, false, false},
        {"the level-up lock", with([](ExchangeFacts& f) { f.levelUpLock = true; }), ExchangeAction::Nothing, false,
         true},
        {"no exchange record", with([](ExchangeFacts& f) { f.row.reset(); }), ExchangeAction::Nothing, false, true},
        {"a bad row gives nothing", with([](ExchangeFacts& f) { f.row = ExchangeRow{0, 500}; }),
         ExchangeAction::Nothing, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeFacts facts = c.facts;
        // New for each row, so an earlier row's call to the guide cannot count for this one. The
        // lambda refers to it, and both last only for this round of the loop.
        bool asked = false;
        facts.guideAllows = [&] {
            asked = true;
            return true;
        };
        const ExchangeDecision d = exchangeTap(facts);
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.handOnTouch, c.handOn);
        EXPECT_EQ(asked, c.guideAsked);
        // Amounts, counters and bars are expected for a completed exchange only. A shortage or a
        // blocked tap must carry zeros and NONE, so that nothing is taken or credited.
        const bool exchanged = c.action == ExchangeAction::Exchange;
        EXPECT_EQ(d.notice, c.action == ExchangeAction::Shortage ? ePOPUP_NUMBER_LACK_OF_WORD : ePOPUP_NUMBER_NONE);
        EXPECT_EQ(d.lettersTaken, exchanged ? 10 : 0);
        EXPECT_EQ(d.coinsCredited, exchanged ? 500 : 0);
        // The balance before the credit: 1200, with the 500 still to be added.
        EXPECT_EQ(d.coinsBefore, exchanged ? 1200 : 0);
        EXPECT_EQ(d.refreshLetterCounters, exchanged);
        EXPECT_EQ(d.barWhileFlying, exchanged ? eCREATURE_SHOP_OPEN_FISH : eCREATURE_SHOP_OPEN_NONE);
        EXPECT_EQ(d.barAfterFlight, exchanged ? eCREATURE_SHOP_OPEN_FIXED_TERM : eCREATURE_SHOP_OPEN_NONE);
    }
    // A guide that holds the touch stops it before anything else.
    ExchangeFacts held = base;
    // The same facts as the successful exchange except for the guide's answer.
    held.guideAllows = [] { return false; };
    EXPECT_EQ(exchangeTap(held).action, ExchangeAction::Nothing);
}

// The result is a pattern with %s still in it, the place of the event's folder. Null means no
// picture, as for skins 0, 7, 10 and 11.
TEST(CreatureBuyWordRules, AnExchangeRowsEventPictureBySkin) {
    struct Case {
        int32_t skin;
        const char* pattern;  // null: none
    };
    const Case cases[] = {
        {1, "eventskin/%s/creature_shop_slot_bg_01_hal.png"},   {2, "eventskin/%s/creature_shop_slot_bg_01_christ.png"},
        {3, "eventskin/%s/creature_shop_slot_bg_01_new_year.png"}, {4, "eventskin/%s/creature_shop_slot_bg_01_christ.png"},
        {5, "eventskin/%s/creature_shop_slot_bg_01_christ.png"}, {6, "eventskin/%s/creature_shop_slot_bg_01_christ.png"},
        {7, nullptr},                                            {8, "eventskin/%s/creature_shop_slot_bg_01_christ.png"},
        {9, "eventskin/%s/creature_shop_slot_bg_01_christ.png"}, {10, nullptr},
        {11, nullptr},                                           {0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        const char* got = exchangeRowDecoration(c.skin);
        // Null is turned into a word first, since building a std::string from a null pointer is
        // undefined. Comparing strings also keeps the test from comparing the addresses of
        // literals.
        EXPECT_EQ(got == nullptr ? std::string("none") : std::string(got),
                  c.pattern == nullptr ? std::string("none") : std::string(c.pattern));
    }
}
