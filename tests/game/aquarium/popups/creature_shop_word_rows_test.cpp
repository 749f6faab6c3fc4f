// The word event's rows of the creature shop through their real buttons: a letter-priced fish's word column, its
// caption's bounce, and the letters-for-coins rows with what an exchange spends, credits, saves and shows.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include <map>
#include <string>

#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "data/records/event_records.h"
#include "data/records/user_records.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "game/aquarium/fish_fixture.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"

namespace shoptest {
namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
using Held = std::map<std::string, int>;

constexpr int kWordFish = kRunningFixedTermFish;  // single-size, the running event's group
// The first two are the R,G,B values of letters A and B in the eventstringinfo.csv rows that
// wordEvent writes, so a change there must be made here too. The grey is what a price letter shows
// when the player lacks it.
const eng::Color3B kA{200, 40, 40};
const eng::Color3B kB{40, 200, 40};
const eng::Color3B kGrey{166, 166, 166};

// Columns are index, wordcount, coincount, nameindex and image: row 1 takes 10 letters and gives
// 500 coins, named by language row 5400 and pictured by the coin_pack.png frame of the sheet made
// in SetUp.
constexpr const char* kOneExchange = "1,10,500,5400,coin_pack.png\r\n";

// Holds the event set-up shared by the tests below. The usual order is wordEvent, then
// openWordTab, then wordRow or getWordBuyCoinSlots; changes to the fish's cell go in before the
// tab is opened, because the rows take their form from it when they are built.
class WordRowsTest : public ShopTest {
public:
    void SetUp() override {
        ShopTest::SetUp();
        // The frame sizes return as expectations: 300x60 is the word button's content size, and
        // 120x100 is how the exchange row's picture is found among the background's children.
        testkit::writeSheet(world, "img/popup/plist/word_rows.plist", "img/popup/plist/word_rows.png", 512, 256,
                            {{"creature_shop_event02.png", eng::Rect(0, 0, 300, 60)},
                             {"word.png", eng::Rect(300, 0, 60, 60)},
                             {"coin_pack.png", eng::Rect(0, 60, 120, 100)}});
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/word_rows.plist",
                                                                   "img/popup/plist/word_rows.png");
        // Row 91 is the caption on the word and exchange buttons, 180 the stock label ("1
        // waiting") and 5400 the name after the coin amount ("500 Coins").
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n91,Word\r\n180,%d waiting\r\n195,%d more clears\r\n5400,Coins\r\n");
        world.writePng("img/common/coin_35.png", 35, 35);
        paneltest::writePanelSheet(world);
    }

    void TearDown() override {
        // The panel goes before the base class undoes the world that the panel was built from.
        GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIDestroy();
        ShopTest::TearDown();
    }

    // A fresh player of 20 clears during a word event (EventSkin 7, the word fish's group) with these exchange rows,
    // the word fish priced `word` in letters and these letters held.
    void wordEvent(const std::string& word, const Held& held, const std::string& exchangeRows = kOneExchange) {
        // Starting from a fresh player keeps the cases of a loop apart: letters, clears and coins
        // of the previous case must not count towards the next.
        freshPlayer();
        world.writeContent("data/event.csv",
                           "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                           "FolderName,eventwordkind\r\n2025,1,1,2027,12,31,7,2,1,9001,skin07,1\r\n");
        world.writePng("img/eventskin/skin07/icon_candy.png", 30, 30);
        world.writePng("img/eventskin/skin07/creature_shop_slot_bg_01_christ.png", 500, 200);
        // Three letters belong to the event: A, B and C, each with its own colour. A letter
        // outside this table, such as the Z of a case below, has no colour to take and is shown
        // white.
        world.writeContent("data/eventstringinfo.csv",
                           "eventwordkind,percent1,percent2,percent3,R,G,B,spell\r\n1,10,10,10,200,40,40,A\r\n"
                           "1,10,10,10,40,200,40,B\r\n1,10,0,0,40,40,200,C\r\n");
        world.writeContent("data/salethecoin.csv", "index,wordcount,coincount,nameindex,image\r\n" + exchangeRows);
        // The event tables are held by a singleton, so they are dropped and read again after the
        // files are written; without this the rows would come from whatever was loaded before.
        GameData::getShareGameData()->fnEventDataDestroy();
        GameData::getShareGameData()->fnEventDataRead();
        fishtest::writeFishAssets(world, *fish(kWordFish));
        // Price type 2 goes with strWordPrice: the cell is paid in letters. Size 2 of the cell is
        // the column that the slot getters number 1, hence getBuyBtn(1) in the tests.
        cell(kWordFish, 2).nPriceType = 2;
        cell(kWordFish, 2).strWordPrice = word;
        setClears(20);
        GameUserData* user = GameUserData::getShareGameUserData();
        // The update is a change and not a total, as the -2 in the bounce test shows. The held
        // counts equal the given ones because the player starts with none.
        for (const auto& [letter, count] : held) user->fnWordEventGoodUpdate(letter, count);
        // The panel built with the event, so that it has the fixed-term bar.
        GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIDestroy();
        GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIVIew(true);
    }

    // Gives null when the shop does not open, so callers assert on the result before using it.
    GamePopupAquariumCreatureList* openWordTab() {
        GamePopupAquariumCreatureList* built = open(eCREATURE_SHOP_OPEN_FIXED_TERM, true);
        if (built == nullptr) return nullptr;
        return built;
    }
    // Accepts a null shop and passes the null on, which lets a test check the slot alone if it
    // wants to.
    GameAquariumUITapFishSlot* wordRow(GamePopupAquariumCreatureList* built) const {
        return built != nullptr ? slotOf(built->getFixedTermSlots(), fish(kWordFish)) : nullptr;
    }
    // Scrolls the list so that the row's buttons can be touched.
    void bringIntoView(GamePopupAquariumCreatureList* built, GameAquariumUITapFishSlot* slot) {
        eng::ui::ListView* list = built->getList(eCREATURE_SHOP_OPEN_FIXED_TERM);
        // Puts the middle of the row at the middle of the view. The step afterwards lets the list
        // settle in its new place before a tap is aimed at the button.
        list->jumpToItem(list->getIndex(slot), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
        world.step();
    }

    const GameAquariumUI::Nodes& panelNodes() const {
        return GameUIMgr::getShareGameUIMgr()->getGameAquariumUI()->getNodes();
    }
    // Which currency bar the panel shows: "coins", "fixed-term", "event coins" or "none".
    std::string bar() const {
        // Bars that the panel did not build are null and are passed over. The order matters if two
        // are visible at once: coins win over fixed-term, and fixed-term over event coins.
        const GameAquariumUI::Nodes& n = panelNodes();
        if (n.coinBar != nullptr && n.coinBar->isVisible()) return "coins";
        if (n.fixedTermBar != nullptr && n.fixedTermBar->isVisible()) return "fixed-term";
        if (n.eventCoinBar != nullptr && n.eventCoinBar->isVisible()) return "event coins";
        return "none";
    }

    // Asks the singleton anew at each call and keeps no pointer, so it also holds good after the
    // player record has been destroyed and made again.
    static int held(const std::string& letter) {
        return GameUserData::getShareGameUserData()->fnGetWordEventWordCount(letter);
    }
};

// Gives one colour per character in reading order, and an empty list for a null label or an empty
// text. A character without a letter sprite is reported as white.
std::vector<eng::Color3B> letterColours(eng::Label* label) {
    std::vector<eng::Color3B> colours;
    if (label == nullptr) return colours;
    for (int i = 0; i < label->getStringLength(); ++i)
        colours.push_back(label->findLetter(i) != nullptr ? label->findLetter(i)->getColor() : eng::Color3B::white());
    return colours;
}

// The letters are coloured from left to right, each one using up a held copy, while the price list
// adds up equal letters. So the same letter can be coloured at one place in the word and grey at
// another.
TEST_F(WordRowsTest, TheWordColumnColoursTheHeldLettersAndGreysTheMissingOnes) {
    struct Case {
        const char* name;
        std::string word;
        Held held;
        std::vector<eng::Color3B> colours;
        std::vector<std::pair<std::string, int>> price;
        bool enough;
    };
    // With one A and two B, the first A of ABBA takes the only A, the two Bs take both Bs, and the
    // last A finds none left: A, B, B coloured, then grey. The price is A 2 and B 2, and one A
    // against two is not enough.
    const Case cases[] = {
        {"ABBA with one A and two B", "ABBA", {{"A", 1}, {"B", 2}}, {kA, kB, kB, kGrey}, {{"A", 2}, {"B", 2}}, false},
        {"ABBA with two of each", "ABBA", {{"A", 2}, {"B", 2}}, {kA, kB, kB, kA}, {{"A", 2}, {"B", 2}}, true},
        {"a letter the event does not list is white", "AZ", {{"A", 1}, {"Z", 1}}, {kA, eng::Color3B::white()},
         {{"A", 1}, {"Z", 1}}, true},
        {"an empty word price", "", {{"A", 5}}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wordEvent(c.word, c.held);
        GamePopupAquariumCreatureList* built = openWordTab();
        ASSERT_NE(built, nullptr);
        GameAquariumUITapFishSlot* slot = wordRow(built);
        ASSERT_NE(slot, nullptr);
        eng::ui::Button* button = slot->getBuyBtn(1);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << "shown by the refresh like a buy button";
        // The word column has neither a stock label nor a price node, since the word on the button
        // is the price. Code that reads these for a row must expect null here.
        EXPECT_EQ(slot->getStockLabel(1), nullptr);
        EXPECT_EQ(slot->getPriceNode(1), nullptr);
        // At the bottom centre of the background, whatever the column.
        EXPECT_EQ(button->getParent(), slot->getBackground());
        EXPECT_EQ(button->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
        // 265 is half of the background's width of 530; with the anchor at the button's bottom
        // centre this places it on the lower edge, in the middle.
        EXPECT_EQ(button->getPosition(), eng::Vec2(265.f, 0.f));
        EXPECT_EQ(button->getContentSize(), eng::Size(300.f, 60.f));
        ASSERT_NE(slot->getWordLabel(), nullptr);
        EXPECT_EQ(slot->getWordLabel()->getString(), "Word");
        // The caption sits at 85 % of the button's width, x 255, and at half its height of 60. The
        // price starts at x 30 and grows to the right, because its anchor is on the left.
        EXPECT_EQ(slot->getWordLabel()->getPosition(), eng::Vec2(300.f * 0.85f, 30.f));
        ASSERT_NE(slot->getWordPriceLabel(), nullptr);
        EXPECT_EQ(slot->getWordPriceLabel()->getString(), c.word);
        EXPECT_EQ(slot->getWordPriceLabel()->getAnchorPoint(), eng::Vec2(0.f, 0.5f));
        EXPECT_EQ(slot->getWordPriceLabel()->getPosition(), eng::Vec2(30.f, 30.f));
        EXPECT_EQ(letterColours(slot->getWordPriceLabel()), c.colours);
        std::vector<std::pair<std::string, int>> price;
        // Copied into pairs so that letters and counts can be compared by value; the order of the
        // entries is compared as well.
        for (const tagWORDINFO* letter : slot->getWordPrice()) price.emplace_back(letter->word, letter->count);
        EXPECT_EQ(price, c.price);
        // The flag is already set by building the row, before any tap. An empty price leaves it
        // false, although no letter is missing.
        EXPECT_EQ(slot->getWordBuyCheck(), c.enough);
    }
}

// A tap works the flag out again and opens one of two popups by it: the confirmation when the
// letters suffice, the shortage when they do not.
TEST_F(WordRowsTest, ATapOnTheWordButtonTestsTheLettersAndAsksForTheConfirmationOrTheShortage) {
    struct Case {
        const char* name;
        std::string word;
        Held held;
        ePOPUP_NUMBER top;
        bool flagAfter;
    };
    const Case cases[] = {
        {"enough letters: the confirmation", "ABBA", {{"A", 2}, {"B", 2}}, ePOPUP_NUMBER_BUY_CREATURE, true},
        {"one A short", "ABBA", {{"A", 1}, {"B", 2}}, ePOPUP_NUMBER_LACK_OF_EVENT_COIN, false},
        {"an empty word price is never held", "", {{"A", 9}}, ePOPUP_NUMBER_LACK_OF_EVENT_COIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wordEvent(c.word, c.held);
        GamePopupAquariumCreatureList* built = openWordTab();
        ASSERT_NE(built, nullptr);
        GameAquariumUITapFishSlot* slot = wordRow(built);
        ASSERT_NE(slot, nullptr);
        bringIntoView(built, slot);
        // The stored goods are kept as text before the tap, so that any change to the saved
        // letters shows up, whichever letter it touches.
        const std::string goods = eng::SettingsStore::instance().getStringForKey("WordEventGoods", "");
        world.tap(slot->getBuyBtn(1));
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.top);
        EXPECT_EQ(slot->getWordBuyCheck(), c.flagAfter);
        // The row only asks: the letters are paid by the confirmation.
        EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("WordEventGoods", ""), goods);
        // The fish is not placed in the aquarium by the tap either, even when the letters suffice.
        EXPECT_EQ(aquarium.fishAsked, 0);
    }
}

TEST_F(WordRowsTest, ACopyWaitingInTheInventoryGetsTheOrdinaryButtonWhichPlacesIt) {
    wordEvent("ABBA", {});
    // A waiting copy decides the kind of button when the row is built, so the count is set before
    // the tab opens. It outranks the letter price: no caption, no price list, flag false.
    cell(kWordFish, 2).nCount = 1;
    GamePopupAquariumCreatureList* built = openWordTab();
    ASSERT_NE(built, nullptr);
    GameAquariumUITapFishSlot* slot = wordRow(built);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getWordLabel(), nullptr);
    EXPECT_TRUE(slot->getWordPrice().empty());
    EXPECT_FALSE(slot->getWordBuyCheck());
    eng::ui::Button* button = slot->getBuyBtn(1);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getContentSize(), eng::Size(134.f, 56.f));
    EXPECT_EQ(button->getColor(), eng::Color3B(100, 199, 205)) << "group 8 takes the last colour of its table";
    ASSERT_NE(slot->getStockLabel(1), nullptr);
    EXPECT_EQ(slot->getStockLabel(1)->getString(), "1 waiting");
    bringIntoView(built, slot);
    world.tap(button);
    EXPECT_EQ(aquarium.fishAsked, 1);
    // The copy moves from the waiting count to the list of those in the aquarium: 1 and 0 become 0
    // and 1.
    EXPECT_EQ(cell(kWordFish, 2).nCount, 0);
    EXPECT_EQ(cell(kWordFish, 2).vecAquariumIn.size(), 1u);
    EXPECT_EQ(held("A"), 0) << "nothing paid";
    // The shop takes some time to close; after that second it is gone from the popups and the
    // panel shows the coin bar again.
    world.runFor(1.0);
    EXPECT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST), nullptr) << "the shop closed";
    EXPECT_EQ(bar(), "coins");
}

TEST_F(WordRowsTest, TheCaptionBouncesWhileTheLettersSufficeAndStopsAtScaleOneWhenTheyDoNot) {
    wordEvent("ABBA", {{"A", 2}, {"B", 2}});
    GamePopupAquariumCreatureList* built = openWordTab();
    ASSERT_NE(built, nullptr);
    GameAquariumUITapFishSlot* slot = wordRow(built);
    ASSERT_NE(slot, nullptr);
    eng::Label* caption = slot->getWordLabel();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(slot->getWordBuyCheck());
    // At 0.05 s a frame, a scaling of 0.15 s lasts exactly three frames, which makes the sample
    // frames below whole numbers.
    world.setFrameDt(0.05);
    // The shop ticks its rows each frame; the caption's scale read after each frame.
    const auto frame = [&] {
        // The tick comes before the step: it starts a round when none is running, and the step
        // then advances it, so the frame that starts a round is also its first frame of movement.
        built->fnTick(float(world.frameDt()));
        world.step();
        return caption->getScale();
    };
    // Read inside each 0.15 s scaling, and twice in the 2 s pause.
    struct Sample {
        int frames;  // from the start of the round
        float scale;
    };
    // Samples fall two frames into a scaling, at 0.10 of 0.15 s, so two thirds of the 0.2 is
    // covered: about 1.133 on the way up from 1 and 1.067 on the way down from 1.2.
    const float up = 1.f + 0.2f * 2.f / 3.f;
    const float down = 1.2f - 0.2f * 2.f / 3.f;
    // The scalings cover frames 0 to 3, 3 to 6, 6 to 9 and 9 to 12, and the pause runs to frame
    // 52. Samples 2, 5, 8 and 11 lie in the four scalings, 20 and 50 in the pause.
    const Sample round[] = {{2, up}, {5, down}, {8, up}, {11, down}, {20, 1.f}, {50, 1.f}};
    for (const char* pass : {"first round", "second round"}) {
        SCOPED_TRACE(pass);
        int done = 0;
        for (const Sample& s : round) {
            float scale = 0.f;
            while (done < s.frames) {
                scale = frame();
                ++done;
            }
            EXPECT_NEAR(scale, s.scale, 1e-3f) << "after " << s.frames << " frames";
            // The pause is part of the running action, so a row at scale 1 in mid-pause still
            // counts as bouncing and the tick does not start a second round over it.
            EXPECT_GT(caption->getNumberOfRunningActions(), 0u);
        }
        // Four scalings of 0.15 s and the pause of 2 s: 2.6 s, 52 frames.
        while (done < 60 && caption->getNumberOfRunningActions() > 0) {
            // The limit of 60 frames ends the loop even if the action never does. When the round
            // is over nothing runs until the tick of the next frame(), so the second pass can
            // count from 0 again.
            frame();
            ++done;
        }
        // One frame of slack is allowed for rounding in the summed frame times.
        EXPECT_GE(done, 52);
        EXPECT_LE(done, 53);
        EXPECT_EQ(caption->getScale(), 1.f);
    }
    // The letters go: the next tap clears the flag and the next tick stops the bounce at scale 1.
    built->fnTick(0.f);
    // The tick above began a new round; 0.2 s is one third into the first scaling down, at a scale
    // of about 1.13. Caught at 1 the caption could not show that stopping resets it.
    world.runFor(0.2);
    ASSERT_NE(caption->getScale(), 1.f) << "caught mid-scaling";
    GameUserData::getShareGameUserData()->fnWordEventGoodUpdate("A", -2);
    // The callback is called directly, since the flag is all that is wanted here. Until it runs
    // the flag stays true, though both A are already gone.
    slot->CBWordBtn(slot->getBuyBtn(1), TouchEventType::ENDED);
    EXPECT_FALSE(slot->getWordBuyCheck());
    built->fnTick(0.f);
    EXPECT_EQ(caption->getScale(), 1.f);
    EXPECT_EQ(caption->getNumberOfRunningActions(), 0u);
    built->fnTick(0.f);
    EXPECT_EQ(caption->getNumberOfRunningActions(), 0u) << "no new round without the letters";
}

// --- letters for coins ---

TEST_F(WordRowsTest, AnExchangeRowShowsItsPictureLettersAndCoinsAfterTheFish) {
    // Two rows with different indexes, so that the order in the list can be checked; the details
    // are then read from the first.
    wordEvent("ABBA", {}, "1,10,500,5400,coin_pack.png\r\n2,25,1500,5400,coin_pack.png\r\n");
    GamePopupAquariumCreatureList* built = openWordTab();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->getWordBuyCoinSlots().size(), 2u);
    const auto& items = built->getList(eCREATURE_SHOP_OPEN_FIXED_TERM)->getItems();
    ASSERT_EQ(items.size(), built->getFixedTermSlots().size() + 2u);
    EXPECT_EQ(items[items.size() - 2], built->getWordBuyCoinSlots()[0]) << "the exchange rows come last, by index";
    EXPECT_EQ(items.back(), built->getWordBuyCoinSlots()[1]);
    GameAquariumUITapFishSlot* row = built->getWordBuyCoinSlots()[0];
    // An exchange row is the same slot type as a fish row but has no fish, so code going over the
    // list's items must allow for a null getFishData.
    EXPECT_EQ(row->getFishData(), nullptr);
    EXPECT_EQ(row->getLocalZOrder(), -1);
    EXPECT_EQ(row->getTimeLabel(), nullptr) << "a word event's row has no time box";
    EXPECT_FALSE(row->getWordBuyCheck());
    eng::Scale9Sprite* bg = row->getBackground();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), eng::Size(530.f, 234.f));
    EXPECT_EQ(bg->getColor(), eng::Color3B(219, 235, 238));
    eng::ui::Button* button = row->getBuyBtn(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), eng::Vec2(265.f, 0.f));
    EXPECT_EQ(button->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    // The row's own labels and the button's labels are gathered apart: the coins stand on the row,
    // the letter count and its caption on the button.
    std::vector<std::string> texts;
    for (eng::Node* child : row->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) texts.push_back(label->getString());
    EXPECT_EQ(texts, std::vector<std::string>{"500 Coins"});
    std::vector<std::string> onButton;
    for (eng::Node* child : button->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) onButton.push_back(label->getString());
    EXPECT_EQ(onButton, (std::vector<std::string>{"10", "Word"}));
    // The picture is the row's frame, above the middle of the background.
    bool picture = false;
    // The picture is recognised by its frame size of 120x100. Its y is 234 * 0.59, about 138,
    // against a middle of 117; the flag stays false if no child has that size.
    for (eng::Node* child : bg->getChildren())
        if (child->getContentSize() == eng::Size(120.f, 100.f))
            picture = child->getPosition() == eng::Vec2(265.f, 234.f * 0.59f);
    EXPECT_TRUE(picture);
    // No refresh and no bounce for these rows.
    built->fnTick(0.f);
    ASSERT_NE(row->getWordLabel(), nullptr);
    EXPECT_EQ(row->getWordLabel()->getNumberOfRunningActions(), 0u);
}

// Both counts must be above zero for a row to be listed. A bad row is left out by itself and
// reading goes on, which is why rows 2, 3 and 4 each leave a log line.
TEST_F(WordRowsTest, ARowThatGivesOrAsksNothingIsLoggedAndNotListed) {
    wordEvent("ABBA", {},
              "1,10,500,5400,coin_pack.png\r\n2,0,100,5400,coin_pack.png\r\n3,5,0,5400,coin_pack.png\r\n"
              "4,-3,100,5400,coin_pack.png\r\n");
    // Emptied just before the shop opens, so the lines found below come from building these rows.
    world.clearLog();
    GamePopupAquariumCreatureList* built = openWordTab();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->getWordBuyCoinSlots().size(), 1u);
    EXPECT_EQ(built->getWordBuyCoinSlots()[0]->getWordBuyCoinData()->index, 1);
    EXPECT_TRUE(world.logged("### fnWordBuyCoinInit bad row index 2 wordcount 0 coincount 100 ###"));
    EXPECT_TRUE(world.logged("### fnWordBuyCoinInit bad row index 3 wordcount 5 coincount 0 ###"));
    EXPECT_TRUE(world.logged("### fnWordBuyCoinInit bad row index 4 wordcount -3 coincount 100 ###"));
    EXPECT_EQ(built->getList(eCREATURE_SHOP_OPEN_FIXED_TERM)->getItems().size(),
              built->getFixedTermSlots().size() + 1u);
}

// Ten letters for 500 coins, from a player holding `held`: what the tap opens, credits, takes and shows. One case a
// test: the coins' flights are long, and a game left waiting for its first sign-in moves on after 15 s.
struct ExchangeCase {
    // `top` is the popup on top straight after the tap, and the shop's own number means that
    // nothing opened. `coinsGained` of 0 marks a refused exchange and ends the run early; `after`
    // lists the letters left.
    Held held;
    ePOPUP_NUMBER top;
    int coinsGained;
    Held after;
};

class ExchangeTest : public WordRowsTest {
public:
    // A failed ASSERT leaves this function and not the calling test, so a test should put nothing
    // after run that depends on it.
    void run(const ExchangeCase& c) {
        wordEvent("ABBA", c.held);
        GamePopupAquariumCreatureList* built = openWordTab();
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->getWordBuyCoinSlots().size(), 1u);
        GameAquariumUITapFishSlot* row = built->getWordBuyCoinSlots()[0];
        bringIntoView(built, row);
        ASSERT_EQ(bar(), "fixed-term");
        const int coins = GameUserData::getShareGameUserData()->getCoinCount();
        world.tap(row->getBuyBtn(1));
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.top);
        // Credited before anything flies.
        EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount() - coins, c.coinsGained);
        for (const auto& [letter, count] : c.after) EXPECT_EQ(held(letter), count) << letter;
        // A refused tap leaves the bar alone. The action count equal to kCoinSpriteCount means
        // that all coin sprites are at rest.
        if (c.coinsGained == 0) {
            EXPECT_EQ(bar(), "fixed-term");
            EXPECT_EQ(GameBase::getShareGameBase()->getCoinActionCount(), GameBase::kCoinSpriteCount) << "no flight";
            return;
        }
        EXPECT_EQ(GameBase::getShareGameBase()->getBeforeCoin(), coins) << "the counter counts up from here";
        EXPECT_FALSE(GameBase::getShareGameBase()->getisCumulativeCoins());
        // The strip's counters follow.
        for (const tagWORDEVENTGOODSINFO* counter : built->getWordCounters())
            EXPECT_EQ(counter->CountLB->getString(), "x" + std::to_string(held(counter->pInfo->spell)));
        // The coin bar until the last coin lands, then the fixed-term bar.
        int frame = 0, landed = -1, back = -1;
        // `landed` and `back` hold frame numbers and are -1 until they happen. The loop ends when
        // the fixed-term bar is back, or after 600 frames, in which case `back` stays -1 and the
        // checks below fail.
        while (frame < 600 && back < 0) {
            EXPECT_TRUE(bar() == "coins" || landed >= 0) << "frame " << frame;
            world.step();
            ++frame;
            if (landed < 0 && GameBase::getShareGameBase()->getCoinActionCount() == GameBase::kCoinSpriteCount)
                landed = frame;
            if (bar() == "fixed-term") back = frame;
        }
        // More than one frame must pass before the sprites are all at rest; a value of 1 would
        // mean that they had never left.
        ASSERT_GT(landed, 1) << "the coins flew";
        // The bar may change in the frame of the landing or in the one after it, but not sooner.
        EXPECT_GE(back, landed);
        EXPECT_LE(back, landed + 1);
        // A new player record over the same store reads the exchange back.
        GameUserData::fnClassDestroy();
        GameUserData* reread = GameUserData::getShareGameUserData();
        EXPECT_EQ(reread->getCoinCount() - coins, 500);
        for (const auto& [letter, count] : c.after) EXPECT_EQ(reread->fnGetWordEventWordCount(letter), count) << letter;
    }
};

// The count is taken over all letters together: 4 + 5 = 9, one short of the 10 asked.
TEST_F(ExchangeTest, NineHeldOpenTheShortageAndSpendNothing) {
    run({{{"A", 4}, {"B", 5}}, ePOPUP_NUMBER_LACK_OF_WORD, 0, {{"A", 4}, {"B", 5}}});
}

// 1 + 9 is exactly 10, so both letters end at 0: B gives eight and falls to 1, level with A, and
// then each gives its last one.
TEST_F(ExchangeTest, TenHeldAreAllGivenForFiveHundredCoinsCreditedBeforeTheyFly) {
    run({{{"A", 1}, {"B", 9}}, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, 500, {{"A", 0}, {"B", 0}}});
}

// Taken one at a time from the most held: B falls to A's count before A gives any.
TEST_F(ExchangeTest, TheLettersComeFromTheMostHeldGood) {
    // Ten taken from B bring it from 11 to 1, and A keeps its single letter.
    run({{{"A", 1}, {"B", 11}}, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, 500, {{"A", 1}, {"B", 1}}});
}

// C is not in the fish's word ABBA but pays here all the same: the exchange goes by the number of
// letters held, not by a word.
TEST_F(WordRowsTest, ASecondTapWhileTheCoinsFlyPaysOnlyWhenTheLettersAreThereAgain) {
    wordEvent("ABBA", {{"C", 10}});
    GamePopupAquariumCreatureList* built = openWordTab();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->getWordBuyCoinSlots().size(), 1u);
    GameAquariumUITapFishSlot* row = built->getWordBuyCoinSlots()[0];
    bringIntoView(built, row);
    GameUserData* user = GameUserData::getShareGameUserData();
    const int coins = user->getCoinCount();
    world.tap(row->getBuyBtn(1));
    ASSERT_EQ(user->getCoinCount(), coins + 500);
    // A few frames into the flight, so the second tap comes while the coin bar is still shown.
    world.step(5);
    ASSERT_EQ(bar(), "coins");
    world.tap(row->getBuyBtn(1));
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_LACK_OF_WORD);
    EXPECT_EQ(user->getCoinCount(), coins + 500) << "no letters, no second payment";
    // The shortage popup has to be gone before the next tap, because a row ignores taps while
    // another popup is on top.
    popups->fnClosePopup(ePOPUP_NUMBER_LACK_OF_WORD);
    world.runFor(1.0);
    user->fnWordEventGoodUpdate("C", 10);
    world.tap(row->getBuyBtn(1));
    EXPECT_EQ(user->getCoinCount(), coins + 1000);
    EXPECT_EQ(held("C"), 0);
    EXPECT_EQ(bar(), "coins");
    // The bar waits for the newest flight, not the first one's delay.
    int frame = 0;
    while (frame < 600 && GameBase::getShareGameBase()->getCoinActionCount() < GameBase::kCoinSpriteCount) {
        EXPECT_EQ(bar(), "coins") << "frame " << frame;
        world.step();
        ++frame;
    }
    // One more step, as the bar may follow the last landing by a frame.
    world.step();
    EXPECT_EQ(bar(), "fixed-term");
}

// Ten C would pay for the row in each case, so unchanged coins and letters can only come from the
// refusal and not from a shortage.
TEST_F(WordRowsTest, AnExchangeTapIsRefusedOffTopDuringTheLevelUpLockAndForOtherTouchPhases) {
    struct Case {
        const char* name;
        std::function<void(WordRowsTest&)> prepare;
        TouchEventType phase;
    };
    const Case cases[] = {
        {"another popup on top", [](WordRowsTest& t) { t.popups->fnGamePopupLackOfWord(); t.world.runFor(1.0); },
         TouchEventType::ENDED},
        {"the level-up lock", [](WordRowsTest& t) { t.popups->setLevelUpLock(true); }, TouchEventType::ENDED},
        {"a touch that began", nullptr, TouchEventType::BEGAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wordEvent("ABBA", {{"C", 10}});
        GamePopupAquariumCreatureList* built = openWordTab();
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->getWordBuyCoinSlots().size(), 1u);
        GameAquariumUITapFishSlot* row = built->getWordBuyCoinSlots()[0];
        // Run after the shop is open, so that the extra popup lies over it. The last case has no
        // preparation, and calling an empty std::function would throw.
        if (c.prepare) c.prepare(*this);
        const int coins = GameUserData::getShareGameUserData()->getCoinCount();
        // Called directly because a real tap would go through the touch handling and could not
        // deliver a chosen phase, or reach the row under another popup.
        row->CBWordBuyCoinBtn(row->getBuyBtn(1), c.phase);
        EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), coins);
        EXPECT_EQ(held("C"), 10);
        // The lock belongs to the popup manager and not to the shop, so it is released here before
        // the next case.
        popups->setLevelUpLock(false);
    }
}

}  // namespace
}  // namespace shoptest
