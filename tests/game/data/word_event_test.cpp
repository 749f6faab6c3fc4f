// Tests of the word event: the letters the player holds (stored text, gains, prices, exchange for coins), the letter
// a present box gives, a new fixed-term event, the bonus multipliers, the coin offers and the sample pack's tables.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content_tables_fixture.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/random.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

using testdata::csv;

namespace {

// Checks the word event through two shared objects: the game data, which reads the event, letter,
// order, multiplier and offer tables, and the player's records, which hold the letter counts.
// Tests write small tables, drop the game data so that it reads them, set the clock or script the
// random draws, and compare the result. The two sides meet in the store: the last letter given
// narrows the next random draw, and the position in a fixed letter order is kept under
// wordeventlistindex. The last test runs over the real sample pack.
const char kEventHeader[] =
    "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,FolderName,"
    "eventwordkind";
const char kLetterHeader[] = "eventwordkind,percent1,percent2,percent3,R,G,B,spell";
const char kOrderHeader[] = "eventwordkind,index,alphabet";
const char kMultipleHeader[] = "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple";
const char kOfferHeader[] = "index,wordcount,coincount,nameindex,image";

// Letter set 1: K from every column, Q only from column 1, Z only from column 2; set 2 is another event's.
const std::string kLetters = csv(kLetterHeader, {"1,1,1,1,10,20,30,K", "1,0,5,0,255,255,255,Q", "2,9,9,9,0,0,0,X",
                                                 "1,0,0,3,300,-4,7,Z", "1,0,0,0,1,1,1,A", "1,0,0,0,1,1,1,B"});

// Lists the counts in goods order, as in A1 B0, for the message of a failed check.
std::string goodsText(const GameUserData& user) {
    std::string text;
    for (const auto& good : user.fnGetWordEventGoods()) text += good->name + std::to_string(good->count) + " ";
    return text;
}

class WordEvent : public testdata::ContentTablesTest {
protected:
    // A word event (letter set 1) running 2026-01-01 .. 2026-01-31 and a fresh content instance that reads it.
    void startWordEvent(const std::string& order, int eventkind = 2) {
        // eventkind 2 makes this a word event; the last cell is the letter set it uses, which
        // selects the rows of the letter and order tables.
        writeTable("event.csv",
                   csv(kEventHeader, {"2026,1,1,2026,1,31,2," + std::to_string(eventkind) + ",3,9002,w,1"}));
        writeTable("eventstringinfo.csv", kLetters);
        writeTable("eventstringlist.csv", order);
        // Comes after the writing, so that the next use of the game data reads these tables and
        // not ones loaded earlier.
        GameData::fnClassDestroy();
    }

    // Gives a dash when the box holds no letter, which lets a run of boxes be compared as one
    // string.
    static std::string box(int column) {
        const tagWORDEVENTINFO* letter = data()->fnWordEventResult(column);
        return letter == nullptr ? "-" : letter->spell;
    }

    // Word prices as the shop builds them: one entry per letter and count.
    struct Price {
        // pointers() points into this vector, so the Price must outlive the call and its entries
        // must not be added to in between.
        std::vector<tagWORDINFO> entries;
        std::vector<tagWORDINFO*> pointers() {
            std::vector<tagWORDINFO*> out;
            for (tagWORDINFO& entry : entries) out.push_back(&entry);
            return out;
        }
    };

    // Goes through the normal gain, so the last letter listed with a positive count also becomes
    // the last letter given.
    static void hold(const std::vector<std::pair<std::string, int>>& counts) {
        for (const auto& [letter, count] : counts) user()->fnWordEventGoodUpdate(letter, count);
    }
};

TEST_F(WordEvent, GoodsTextGivesEachLetterItsOwnCountWhateverTheOrder) {
    // B stands before A and the other letters are left out: counts must go by name and not by
    // position, and missing letters count 0.
    store().setStringForKey("WordEventGoods", "B#3!A#5");
    user()->fnWordEventGoodsLoad();
    const auto& goods = user()->fnGetWordEventGoods();
    // 26 letters followed by 10 digits, so Z sits at 25 and the digit 0 at 26.
    ASSERT_EQ(goods.size(), 36u);
    EXPECT_EQ(goods.front()->name, "A");
    EXPECT_EQ(goods[25]->name, "Z");
    EXPECT_EQ(goods[26]->name, "0");
    EXPECT_EQ(goods.back()->name, "9");
    EXPECT_EQ(user()->fnGetWordEventWordCount("A"), 5);
    EXPECT_EQ(user()->fnGetWordEventWordCount("B"), 3);
    EXPECT_EQ(user()->fnGetWordEventWordCount("C"), 0);
    EXPECT_EQ(user()->fnGetWordTotalCount(), 8);
}

TEST_F(WordEvent, BrokenGoodsTextSkipsBadItemsAndKeepsTheRest) {
    struct Case {
        const char* text;
        int a;
        int b;
        int bad;
    };
    // Items are split at the exclamation mark and each must be one known name, a hash and plain
    // digits. Signs, spaces, trailing characters, a second hash and numbers too large for an int
    // make an item bad. Empty pieces are passed over without being counted as bad, so A#3!!B#2!
    // gives 3 and 2 with nothing skipped.
    const Case cases[] = {
        {"A#x!B#2", 0, 2, 1},           {"A#-3!B#2", 0, 2, 1},         {"A#+3!B#2", 0, 2, 1},
        {"A!B#2", 0, 2, 1},             {"#4!B#2", 0, 2, 1},           {"A#1#2!B#2", 0, 2, 1},
        {"A#99999999999!B#2", 0, 2, 1}, {"?#2!B#2!AA#1", 0, 2, 2},     {"A# 3!B#2x", 0, 0, 2},
        {"A#3!!B#2!", 3, 2, 0},         {"!!!", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The message of the case before would otherwise still be in the log.
        world.clearLog();
        store().setStringForKey("WordEventGoods", c.text);
        user()->fnWordEventGoodsLoad();
        EXPECT_EQ(user()->fnGetWordEventGoods().size(), 36u);
        EXPECT_EQ(user()->fnGetWordEventWordCount("A"), c.a);
        EXPECT_EQ(user()->fnGetWordEventWordCount("B"), c.b);
        // The total shows that a bad item did not end up under some other letter.
        EXPECT_EQ(user()->fnGetWordTotalCount(), c.a + c.b);
        if (c.bad == 0) {
            EXPECT_FALSE(world.logged("fnWordEventGoodsLoad"));
        } else {
            // One line reports all skipped items of a text together.
            EXPECT_TRUE(world.logged("### fnWordEventGoodsLoad skipped " + std::to_string(c.bad) + " bad items ###"));
        }
    }
}

TEST_F(WordEvent, NoGoodsTextStoresThirtySixEmptyGoods) {
    user()->fnWordEventGoodsLoad();
    // The stored form joins the items with exclamation marks and has none after the last.
    EXPECT_EQ(store().getStringForKey("WordEventGoods"),
              "A#0!B#0!C#0!D#0!E#0!F#0!G#0!H#0!I#0!J#0!K#0!L#0!M#0!N#0!O#0!P#0!Q#0!R#0!S#0!T#0!U#0!V#0!W#0!X#0!Y#0!"
              "Z#0!0#0!1#0!2#0!3#0!4#0!5#0!6#0!7#0!8#0!9#0");
}

TEST_F(WordEvent, GainsAndLossesAreStoredAndCountsNeverGoBelowZero) {
    // The very first run builds no goods until they are used.
    EXPECT_TRUE(user()->fnGetWordEventGoods().empty());
    // Asking for the total must not build the goods, which the next check confirms.
    EXPECT_EQ(user()->fnGetWordTotalCount(), 0);
    EXPECT_TRUE(user()->fnGetWordEventGoods().empty());

    // The first change builds all 36 goods, not just the letter it touches.
    user()->fnWordEventGoodUpdate("K", 2);
    EXPECT_EQ(user()->fnGetWordEventGoods().size(), 36u);
    EXPECT_EQ(user()->fnGetWordEventWordCount("K"), 2);
    EXPECT_EQ(user()->getBeforeEventWord(), "K");
    EXPECT_EQ(store().getStringForKey("BeforeEventWord"), "K");

    user()->fnWordEventGoodUpdate("7", 1);
    // Taking 5 from 2 stops at 0; no debt is kept that would eat up a later gain.
    user()->fnWordEventGoodUpdate("K", -5);
    EXPECT_EQ(user()->fnGetWordEventWordCount("K"), 0);
    EXPECT_EQ(user()->getBeforeEventWord(), "7");  // a loss is no letter given
    user()->fnWordEventGoodUpdate("?", -1);        // no such good: nothing changes

    // A later start reads the goods from the store, so this shows that each change was written.
    GameUserData* later = laterStartAt(now() + 3600);
    EXPECT_EQ(later->fnGetWordEventWordCount("K"), 0);
    EXPECT_EQ(later->fnGetWordEventWordCount("7"), 1);
    EXPECT_EQ(later->getBeforeEventWord(), "7");
    EXPECT_EQ(later->fnGetWordTotalCount(), 1);
}

TEST_F(WordEvent, PriceCheckAddsUpTheNeedsOfEachLetter) {
    hold({{"A", 2}, {"B", 1}});
    struct Case {
        const char* name;
        std::vector<tagWORDINFO> price;
        bool buyable;
    };
    // Two A are held. Two entries of one A need 2 and pass; entries of 2 and 1 need 3 and fail,
    // although each alone could be paid. An empty price is refused as well, so it can't be used to
    // get something for nothing.
    const Case cases[] = {
        {"empty price", {}, false},
        {"one letter held", {{"A", 1}}, true},
        {"every letter held exactly", {{"A", 2}, {"B", 1}}, true},
        {"one letter in two entries, held often enough", {{"A", 1}, {"A", 1}}, true},
        {"one letter in two entries, each held but not together", {{"A", 2}, {"A", 1}}, false},
        {"the same for a letter held once", {{"B", 1}, {"B", 1}}, false},
        {"too many of one letter", {{"A", 3}}, false},
        {"a letter not held", {{"A", 1}, {"C", 1}}, false},
        {"a letter that is no good", {{"?", 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because pointers() hands out pointers to entries that may be changed and the
        // cases are constant.
        Price price{c.price};
        EXPECT_EQ(user()->fnBuyWordEventCreatureCheck(price.pointers()), c.buyable);
    }
    // A null entry makes the whole price unpayable and must not be followed.
    EXPECT_FALSE(user()->fnBuyWordEventCreatureCheck({nullptr}));
}

TEST_F(WordEvent, BuyingTakesTheSummedNeedsAndNeverGoesBelowZero) {
    hold({{"A", 3}, {"B", 1}, {"C", 4}});
    // The two A entries add up to 3, exactly what is held; B goes from 1 to 0 and C, which is not
    // in the price, stays at 4.
    Price price{{{"A", 1}, {"B", 1}, {"A", 2}}};
    ASSERT_TRUE(user()->fnBuyWordEventCreatureCheck(price.pointers()));
    user()->fnBuyWordEventCreature(price.pointers());
    EXPECT_EQ(user()->fnGetWordEventWordCount("A"), 0);
    EXPECT_EQ(user()->fnGetWordEventWordCount("B"), 0);
    EXPECT_EQ(user()->fnGetWordEventWordCount("C"), 4);

    // A price that needs less than nothing gives no letters.
    Price odd{{{"C", -3}, {"C", 6}}};
    // Four C are held. Adding -3 and 6 would take 3 and leave 1; the expected 0 shows that the
    // negative entry counts for nothing and that 6 taken from 4 stops at 0.
    user()->fnBuyWordEventCreature(odd.pointers());
    EXPECT_EQ(user()->fnGetWordEventWordCount("C"), 0);
    EXPECT_EQ(user()->fnGetWordTotalCount(), 0);
    EXPECT_EQ(restart()->fnGetWordTotalCount(), 0);
}

TEST_F(WordEvent, ExchangeForCoinsTakesFromTheLettersHeldMostOften) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> held;
        int n;
        int a, b, c;
    };
    // Letters go one at a time from the highest count. With A 2, B 2 and C 1, two takes bring all
    // three to 1, and the third comes from B by the tie rule. With B at 5, all three takes come
    // from B and leave 2. Asking for 9 when 3 are held empties everything and stops.
    const Case cases[] = {
        {"equal counts: the exchange sort keeps B in front", {{"A", 2}, {"B", 2}, {"C", 1}}, 3, 1, 0, 1},
        {"one letter far ahead", {{"A", 1}, {"B", 5}, {"C", 1}}, 3, 1, 2, 1},
        {"nothing asked", {{"A", 1}, {"B", 1}}, 0, 1, 1, 0},
        {"more asked than held", {{"A", 1}, {"C", 2}}, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user()->fnFixedTermEventVersionUpdate(1);  // all counts 0
        hold(c.held);
        // Only the letters are checked here; the call is given a number of letters, not a number
        // of coins.
        user()->fnWordBuyCoinUpdate(c.n);
        EXPECT_EQ(user()->fnGetWordEventWordCount("A"), c.a);
        EXPECT_EQ(user()->fnGetWordEventWordCount("B"), c.b);
        EXPECT_EQ(user()->fnGetWordEventWordCount("C"), c.c);
        // Read back after a restart, so the reduced counts must have been stored and not just
        // changed in memory.
        EXPECT_EQ(restart()->fnGetWordTotalCount(), c.a + c.b + c.c) << goodsText(*user());
    }
}

TEST_F(WordEvent, NewFixedTermEventClearsItsCurrencyLettersAndLetterOrder) {
    user()->fnFixedTermEventCoinUpdate(50, true);
    hold({{"A", 3}, {"9", 2}});
    // Puts the letter order in the middle, so that a reset to 0 can be seen.
    store().setIntegerForKey("wordeventlistindex", 4);

    user()->fnFixedTermEventVersionUpdate(7);
    EXPECT_EQ(user()->getFixedTermEventVersion(), 7);
    EXPECT_EQ(user()->getFixedTermEventCoin(), 0);
    EXPECT_EQ(user()->getBeforeEventWord(), "");
    EXPECT_EQ(user()->fnGetWordEventGoods().size(), 36u);
    EXPECT_EQ(user()->fnGetWordTotalCount(), 0);
    // The stored values are checked besides the ones in memory; a reset in memory alone would
    // bring the old event's letters back at the next start.
    EXPECT_EQ(store().getIntegerForKey("FixedTermEventCoin"), 0);
    EXPECT_EQ(store().getStringForKey("BeforeEventWord"), "");
    EXPECT_EQ(store().getIntegerForKey("wordeventlistindex"), 0);
    EXPECT_EQ(store().getIntegerForKey("FixedTermEventVersion"), 7);

    GameUserData* later = restart();
    EXPECT_EQ(later->getFixedTermEventVersion(), 7);
    EXPECT_EQ(later->fnGetWordEventWordCount("A"), 0);
}

TEST_F(WordEvent, NewFixedTermEventBuildsTheGoodsOnTheFirstRun) {
    ASSERT_TRUE(user()->fnGetWordEventGoods().empty());
    // On a first run the goods do not exist yet, so clearing them has to build and store the full
    // set.
    user()->fnFixedTermEventVersionUpdate(2);
    EXPECT_EQ(user()->fnGetWordEventGoods().size(), 36u);
    EXPECT_EQ(restart()->fnGetWordEventGoods().size(), 36u);
}

TEST_F(WordEvent, LetterIsReadWithItsColourAndChances) {
    startWordEvent(csv(kOrderHeader, {}));
    const tagEVENTINFO* event = data()->fnGetCurrentEventInfo();
    ASSERT_NE(event, nullptr);
    // K, Q, Z, A and B, in table order. A and B are loaded although their chances are all 0; they
    // just can't be drawn.
    ASSERT_EQ(event->letters.size(), 5u);  // set 2's X is not this event's
    const tagWORDEVENTINFO& k = *event->letters[0];
    EXPECT_EQ(k.spell, "K");
    EXPECT_EQ(k.percent1, 1);
    EXPECT_EQ(k.percent3, 1);
    EXPECT_EQ(k.colour, eng::Color3B(10, 20, 30));
    EXPECT_EQ(event->letters[2]->colour, eng::Color3B(255, 0, 7));  // out-of-range channels are held to 0..255
    // With no order rows the event falls to random draws, which the next two tests rely on.
    EXPECT_TRUE(event->letterOrder.empty());
}

TEST_F(WordEvent, RandomLetterComesFromTheLettersOfTheBoxColumn) {
    startWordEvent(csv(kOrderHeader, {}));
    struct Case {
        int column;
        std::vector<std::string> candidates;
    };
    // Columns count modulo 3, negative ones too.
    const Case cases[] = {{0, {"K"}}, {1, {"K", "Q"}}, {2, {"K", "Z"}}, {3, {"K"}}, {5, {"K", "Z"}}, {-1, {"K", "Z"}},
                          {-2, {"K", "Q"}}, {-3, {"K"}}, {-2147483647 - 1, {"K", "Q"}}};
    eng::Random& random = eng::Random::instance();
    random.setRecording(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        for (size_t pick = 0; pick < c.candidates.size(); ++pick) {
            random.clearDraws();
            // Scripts the position in the candidate list, so each candidate is reached in turn.
            random.pushScripted({int(pick)});
            EXPECT_EQ(box(c.column), c.candidates[pick]);
            ASSERT_EQ(random.draws().size(), 1u);
            EXPECT_EQ(random.draws()[0].low, 0);
            // The draw runs over the number of candidates, so the percent values don't weight it:
            // in column 1, Q with 5 is as likely as K with 1.
            EXPECT_EQ(random.draws()[0].high, double(c.candidates.size() - 1));
        }
    }
    // Drawing a letter is not giving it: the last letter given stays as it was.
    EXPECT_EQ(user()->getBeforeEventWord(), "");
}

TEST_F(WordEvent, LastLetterGivenIsLeftOutOfTheNextDraw) {
    startWordEvent(csv(kOrderHeader, {}));
    // Giving K makes it the last letter, which leaves Q as the only candidate of column 1.
    user()->fnWordEventGoodUpdate("K", 1);
    // Both scripted picks must end at Q, the second one too, although only one candidate is left.
    for (int pick : {0, 1}) {
        eng::Random::instance().pushScripted({pick});
        EXPECT_EQ(box(1), "Q");
    }
    // K is the only letter of column 0: that box gives nothing, and draws nothing.
    eng::Random::instance().setRecording(true);
    // The rule against repeats is not relaxed when it leaves no candidate.
    EXPECT_EQ(box(0), "-");
    EXPECT_TRUE(eng::Random::instance().draws().empty());

    // Once Q is the last letter given, K may be drawn again.
    user()->fnWordEventGoodUpdate("Q", 1);
    EXPECT_EQ(box(0), "K");
}

TEST_F(WordEvent, LetterOrderRunsThroughItsIndexesAndStartsAgain) {
    // The third row belongs to letter set 2 and must be left out, or X would compete with Z for
    // index 3.
    startWordEvent(csv(kOrderHeader, {"1,1,K", "1,2,Q", "2,3,X", "1,3,Z"}));
    std::string given;
    // The column changes with each box and must not matter while an order exists. The stored index
    // runs 1, 2, 3, 1, 2.
    for (int i = 0; i < 5; ++i) given += box(i);
    EXPECT_EQ(given, "KQZKQ");
    EXPECT_EQ(store().getIntegerForKey("wordeventlistindex"), 2);

    // A fresh fixed-term event starts the order again, whatever the column.
    user()->fnFixedTermEventVersionUpdate(4);
    // The new event set the stored index to 0, so the next box looks for index 1 and finds K.
    EXPECT_EQ(box(2), "K");
    EXPECT_EQ(store().getIntegerForKey("wordeventlistindex"), 1);
}

TEST_F(WordEvent, LetterOrderWithGapsEmptyEntriesAndUnknownLetters) {
    startWordEvent(csv(kOrderHeader, {"1,2,Q", "1,3,Y", "1,4,-1", "1,5,K"}));
    std::string given;
    std::string indexes;
    for (int i = 0; i < 6; ++i) {
        given += box(0);
        // Read after each box, so the string shows the index stored by that very box.
        indexes += std::to_string(store().getIntegerForKey("wordeventlistindex"));
    }
    // 1 is missing and 4 is empty: both fall back to the first entry, so 5 is never reached; Y is no letter of
    // the event and gives nothing, but still moves the order on.
    EXPECT_EQ(given, "Q-Q-Q-");
    EXPECT_EQ(indexes, "232323");
}

TEST_F(WordEvent, NoLetterOutsideARunningWordEvent) {
    // Same tables and dates with eventkind 1: the kind alone must be enough to withhold the
    // letters.
    startWordEvent(csv(kOrderHeader, {}), 1);
    EXPECT_EQ(box(0), "-");  // a running event of another kind

    startWordEvent(csv(kOrderHeader, {}));
    // Loads the event list while the event still runs; the clock is moved only afterwards.
    ASSERT_NE(data()->fnGetCurrentEventInfo(), nullptr);
    setNow(1768003199 + 86400 * 22);  // 2026-01-31 23:59:59 UTC: the event has ended but stays in the list
    EXPECT_FALSE(data()->fnGetEventInfoList().empty());
    // The box must check the clock again and not trust that the event is in the list. The end
    // second itself already counts as over.
    EXPECT_EQ(box(0), "-");

    writeTable("event.csv", "");
    // Needed for the empty event table to be read; the earlier list would stay in memory
    // otherwise.
    GameData::fnClassDestroy();
    EXPECT_EQ(box(0), "-");
}

TEST_F(WordEvent, MultiplierHoldsDuringItsPeriodAndTheFirstRowWinsOnOverlap) {
    writeTable("event_multiple.csv", csv(kMultipleHeader, {"2026,1,1,2026,1,10,1,2", "2026,1,5,2026,1,20,1,3",
                                                           "2026,2,1,2026,2,28,2,5"}));
    struct Case {
        const char* name;
        int32_t now;
        eEVENT_TYPE type;
        bool running;
        int value;
    };
    // The value is 1 when nothing runs, so a caller may multiply by it without checking first. The
    // end is exclusive at 23:59:59 of the last day: 1768089598 still gives the first row's 2, and
    // one second later only the second row is left, with 3. Rows of another type never count.
    const Case cases[] = {
        {"before every period", 1767182400, eEVENT_TYPE_CLEAR_COIN, false, 1},
        {"first period", 1767441600, eEVENT_TYPE_CLEAR_COIN, true, 2},
        {"both periods: the first row's", 1767614400, eEVENT_TYPE_CLEAR_COIN, true, 2},
        {"last second of the first period", 1768089598, eEVENT_TYPE_CLEAR_COIN, true, 2},
        {"the first period is over", 1768089599, eEVENT_TYPE_CLEAR_COIN, true, 3},
        {"after every period", 1768953600, eEVENT_TYPE_CLEAR_COIN, false, 1},
        {"another type's period", 1767614400, eEVENT_TYPE_WORD_GOODS, false, 1},
        {"word goods period", 1770681600, eEVENT_TYPE_WORD_GOODS, true, 5},
        {"no such type", 1770681600, eEVENT_TYPE_NONE, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNow(c.now);
        EXPECT_EQ(data()->fnEventMultipleCheck(c.type), c.running);
        EXPECT_EQ(data()->fnEventMultipleValue(c.type), c.value);
    }
}

TEST_F(WordEvent, MultiplierPeriodsAreReadOnceAndFreedWithTheEvents) {
    writeTable("event_multiple.csv", csv(kMultipleHeader, {"2026,1,1,2026,1,10,1,2"}));
    EXPECT_EQ(data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN), 2);
    writeTable("event_multiple.csv", csv(kMultipleHeader, {"2026,1,1,2026,1,10,1,4"}));
    // Still 2, since the periods read by the first call are kept and the rewritten file is not
    // looked at.
    EXPECT_EQ(data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN), 2);
    data()->fnEventDataDestroy();
    EXPECT_EQ(data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN), 4);

    writeTable("event_multiple.csv", "");
    // The periods with 4 are in memory by now, so they must be freed before the empty table can
    // take effect.
    data()->fnEventDataDestroy();
    EXPECT_FALSE(data()->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN));
    EXPECT_EQ(data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN), 1);
}

TEST_F(WordEvent, CoinOffersAreFoundByIndex) {
    EXPECT_EQ(data()->fnGetEventWordBuyCoinDataCount(), 0);
    writeTable("salethecoin.csv", csv(kOfferHeader, {"2,10,250,9020,b.png", "1,5,100,9021,a.png", "2,1,1,1,-1"}));
    // The count of 0 above was not kept: the table written since then is read without freeing
    // anything. Rows are counted as they stand, the repeated index 2 included.
    EXPECT_EQ(data()->fnGetEventWordBuyCoinDataCount(), 3);
    const tagEVENTWORDBUYCOIN* offer = data()->fnGetEventWordBuyCoinAtIndex(2);
    ASSERT_NE(offer, nullptr);
    // Index 2 has two rows and the first one wins, with 10 letters for 250 coins.
    EXPECT_EQ(offer->wordcount, 10);
    EXPECT_EQ(offer->coincount, 250);
    EXPECT_EQ(offer->nameindex, 9020);
    EXPECT_EQ(offer->image, "b.png");
    EXPECT_EQ(data()->fnGetEventWordBuyCoinAtIndex(1)->image, "a.png");
    EXPECT_EQ(data()->fnGetEventWordBuyCoinAtIndex(3), nullptr);
    // Once offers are loaded they stay, so they have to be freed before the empty table is seen.
    data()->fnEventWordBuyCoinDestroy();
    writeTable("salethecoin.csv", "");
    EXPECT_EQ(data()->fnGetEventWordBuyCoinAtIndex(1), nullptr);
}

TEST_F(WordEvent, SamplePackRunsAWordEventWithLettersAndMultipliers) {
    // Turns from the test's own tables to the sample pack; the instance is dropped below so that
    // nothing read from the old root remains.
    eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
    setNow(1798372800);  // 2026-12-27 12:00:00 UTC
    GameData::fnClassDestroy();

    const tagEVENTINFO* wordEvent = nullptr;
    for (const auto& event : data()->fnGetEventInfoList())
        if (event->eventkind == 2) {
            // The event belongs to the game data's list, so this pointer is good only as long as
            // that list is not freed.
            wordEvent = event.get();
            break;
        }
    ASSERT_NE(wordEvent, nullptr);
    ASSERT_FALSE(wordEvent->letters.empty());
    for (const auto& letter : wordEvent->letters) {
        SCOPED_TRACE(letter->spell);
        // Checked as an assertion because the next check reads the first character.
        ASSERT_EQ(letter->spell.size(), 1u);
        // The cast is needed because isupper and isdigit are undefined for negative char values.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter->spell[0])) ||
                    std::isdigit(static_cast<unsigned char>(letter->spell[0])));
        // A sum of 0 would mean a letter that no box column can give.
        EXPECT_GT(letter->percent1 + letter->percent2 + letter->percent3, 0);
    }
    // Every entry of the order names one of the event's letters.
    ASSERT_FALSE(wordEvent->letterOrder.empty());
    for (const auto& entry : wordEvent->letterOrder) {
        bool found = false;
        for (const auto& letter : wordEvent->letters) found = found || letter->spell == entry->alphabet;
        // An unknown letter in the order would make its box give nothing, as the gap test above
        // shows.
        EXPECT_TRUE(found) << entry->index << " " << entry->alphabet;
    }

    EXPECT_TRUE(data()->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN));
    EXPECT_TRUE(data()->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS));
    EXPECT_GT(data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN), 1);
    EXPECT_GT(data()->fnEventMultipleValue(eEVENT_TYPE_WORD_GOODS), 1);

    const int offers = data()->fnGetEventWordBuyCoinDataCount();
    ASSERT_GT(offers, 0);
    // Offers must be numbered from 1 to their count without gaps. A repeated index would fail too,
    // since another number up to the count would then be missing.
    for (int index = 1; index <= offers; ++index) {
        const tagEVENTWORDBUYCOIN* offer = data()->fnGetEventWordBuyCoinAtIndex(index);
        ASSERT_NE(offer, nullptr) << index;
        EXPECT_GT(offer->wordcount, 0);
        EXPECT_GT(offer->coincount, 0);
        // The name index has to lead to a text in the language table, or the offer would appear
        // without a name.
        EXPECT_FALSE(data()->fnFindLanguageByIndex(offer->nameindex).empty()) << index;
    }
}

}  // namespace
