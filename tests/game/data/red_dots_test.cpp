// Tests of the new-item red dots: the state machine of the four families, their stored texts, the initial states
// of the themes, and dot sprites whose slots are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "guide/game_tutorial_mgr.h"

using testdata::csv;

namespace {

class RedDots : public testdata::ContentTablesTest {
protected:
    void SetUp() override {
        // Sort order 3, 1, 2: the fish list follows the sort index, not the file.
        writeTable("aquarium_fish.csv", csv("kind,event,sortindex", {"30,0,2", "10,0,3", "20,0,1", "40,1,1"}));
        writeTable("aquarium_deco.csv", csv("Kind,sortindex", {"101,1", "102,2", "101,3"}));
        writeTable("PuzzleGameInfo.csv", csv("index,sortindex,use_game", {"4,2,1", "0,1,1", "7,3,0"}));
        writeTable("aquarium_theme.csv", csv("index,limitlevel", {"1,1", "2,3", "3,9999", "4,6"}));
    }

    // A dot sprite on a slot of a list in the running scene.
    eng::Sprite* dotOnSlot(eng::Node** slotOut = nullptr) {
        eng::Node* slot = eng::Node::create();
        world.scene()->addChild(slot);
        eng::Sprite* dot = eng::Sprite::create();
        slot->addChild(dot);
        dot->setVisible(false);
        if (slotOut != nullptr) *slotOut = slot;
        return dot;
    }

    static tagAQUARIUMFISHDATA* fish(int kind) {
        return data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind));
    }
    static tagAQUARIUMDECODATA* deco(int sort) { return data()->fnFindAquariumDecoDataAtSortIndex(sort); }
    static tagPUZZLEGAMEINFO* game(int index) { return data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(index)); }
    static tagAQUARIUMBGDATA* theme(int index) { return data()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME(index)); }
    static std::string stored(const char* key) { return store().getStringForKey(key); }
    static void finishTutorial() {
        store().setIntegerForKey("Tutorial", 10000);
        GameTutorialMgr::fnStoredStepChanged();
    }
    static bool hasKey(const std::string& key) {
        for (const std::string& name : store().keys())
            if (name == key) return true;
        return false;
    }
};

}  // namespace

TEST_F(RedDots, FishFamilyStateMachine) {
    GameUserData* player = user();
    EXPECT_FALSE(player->fnNewOpenRedDotAtFishMoreThenOneOpen());  // not built yet
    player->fnNewOpenRedDotAtFishTouch(fish(10), true);            // Touch does not build the list
    EXPECT_TRUE(player->fnGetRedDotFish().empty());
    EXPECT_FALSE(hasKey("RedDotAtFish"));

    // The first showing lights the dot and stores every listed fish.
    eng::Sprite* dot = dotOnSlot();
    player->fnNewOpenRedDotAtFishOpen(fish(10), dot);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(stored("RedDotAtFish"), "20@0!30@0!10@1");
    EXPECT_TRUE(player->fnNewOpenRedDotAtFishMoreThenOneOpen());

    // Another slot showing it again binds its dot, still lit; an event-group fish has no entry.
    eng::Sprite* second = dotOnSlot();
    player->fnNewOpenRedDotAtFishOpen(fish(10), second);
    EXPECT_TRUE(second->isVisible());
    player->fnNewOpenRedDotAtFishOpen(fish(40), dotOnSlot());
    player->fnNewOpenRedDotAtFishOpen(nullptr, dotOnSlot());
    EXPECT_EQ(stored("RedDotAtFish"), "20@0!30@0!10@1");

    // Looked at without hiding: the state moves on, the dot stays as it is.
    player->fnNewOpenRedDotAtFishTouch(fish(10), false);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(stored("RedDotAtFish"), "20@0!30@0!10@2");
    EXPECT_FALSE(player->fnNewOpenRedDotAtFishMoreThenOneOpen());

    // Shown again after the touch: bound but hidden. Touch with hiding hides the bound dot.
    eng::Sprite* third = dotOnSlot();
    third->setVisible(true);
    player->fnNewOpenRedDotAtFishOpen(fish(10), third);
    EXPECT_FALSE(third->isVisible());
    eng::Sprite* fourth = dotOnSlot();
    player->fnNewOpenRedDotAtFishOpen(fish(30), fourth);
    EXPECT_TRUE(fourth->isVisible());
    player->fnNewOpenRedDotAtFishTouch(fish(30), true);
    EXPECT_FALSE(fourth->isVisible());

    // Touch can move 0 straight to 2.
    player->fnNewOpenRedDotAtFishTouch(fish(20), true);
    EXPECT_EQ(stored("RedDotAtFish"), "20@2!30@2!10@2");
}

TEST_F(RedDots, StoredStatesAreAppliedWhenTheListIsBuilt) {
    store().setStringForKey("RedDotAtFish", "30@2!99@1!10!20@1@7!10@2");
    store().setStringForKey("RedDotAtDeco", "101@1");
    GameUserData* player = user();
    player->fnNewOpenRedDotAtFishInit();
    std::vector<std::pair<int, int>> states;
    for (const auto& entry : player->fnGetRedDotFish()) states.push_back({int(entry->pData->eKind), entry->nState});
    EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{20, 1}, {30, 2}, {10, 2}}));
    EXPECT_EQ(stored("RedDotAtFish"), "30@2!99@1!10!20@1@7!10@2");  // building writes nothing
    EXPECT_TRUE(player->fnNewOpenRedDotAtFishMoreThenOneOpen());

    // The decoration kind 101 stands twice in the list: only the first entry takes the stored state.
    player->fnNewOpenRedDotAtDecoInit();
    std::vector<int> decoStates;
    for (const auto& entry : player->fnGetRedDotDeco()) decoStates.push_back(entry->nState);
    EXPECT_EQ(decoStates, (std::vector<int>{1, 0, 0}));
    // A touch marks every entry of the kind.
    player->fnNewOpenRedDotAtDecoTouch(deco(3), true);
    EXPECT_EQ(stored("RedDotAtDeco"), "101@2!102@0!101@2");
    EXPECT_FALSE(player->fnNewOpenRedDotAtDecoMoreThenOneOpen());
    // An empty stored text leaves the initial states.
    store().setStringForKey("RedDotAtDeco", "");
    player->fnNewOpenRedDotAtDecoInit();
    EXPECT_EQ(player->fnGetRedDotDeco()[0]->nState, 0);
}

TEST_F(RedDots, StoredStatesNoDotHasLeaveTheBuiltState) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> states;  // fish 20, 30, 10 in list order
        int unknown;              // items logged as in no known state
    };
    const Case cases[] = {
        {"states 0 to 2 apply", "20@2!30@1!10@0", {2, 1, 0}, 0},
        {"a state above 2", "20@7!30@1", {0, 1, 0}, 1},
        {"a negative state", "30@-1!10@2", {0, 0, 2}, 1},
        {"a state past the int range", "10@99999999999!20@3", {0, 0, 0}, 2},
        {"leading blanks before a state", "20@\r 2", {2, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.clearLog();
        store().setStringForKey("RedDotAtFish", c.text);
        GameUserData* player = user();
        player->fnNewOpenRedDotAtFishInit();
        std::vector<int> states;
        for (const auto& entry : player->fnGetRedDotFish()) states.push_back(entry->nState);
        EXPECT_EQ(states, c.states);
        const std::string line =
            "### RedDotAtFish: " + std::to_string(c.unknown) + " red dots in no known state left as built ###";
        EXPECT_EQ(world.logged(line), c.unknown > 0);
        EXPECT_EQ(stored("RedDotAtFish"), c.text);  // building writes nothing
    }
}

TEST_F(RedDots, PuzzleTouchesWaitForTheEndOfTheTutorial) {
    GameUserData* player = user();
    eng::Sprite* dot = dotOnSlot();
    player->fnNewOpenRedDotAtGameOpen(game(4), dot);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(stored("RedDotAtPuzzle"), "0@0!4@1");  // kind 7 is not in use: no entry
    player->fnNewOpenRedDotAtGameTouch(game(4), true);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(stored("RedDotAtPuzzle"), "0@0!4@1");
    EXPECT_TRUE(player->fnNewOpenRedDotAtGameMoreThenOneOpen());

    finishTutorial();
    player->fnNewOpenRedDotAtGameTouch(game(4), true);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(stored("RedDotAtPuzzle"), "0@0!4@2");
}

TEST_F(RedDots, ThemeFamilyStartsFromTheThemeLevels) {
    GameUserData* player = user();
    // Asking builds the list: theme 1 opens at level 1 and starts seen; level 9999 is never listed.
    EXPECT_FALSE(player->fnNewOpenRedDotAtThemeMoreThenOneOpen());
    std::vector<std::pair<int, int>> states;
    for (const auto& entry : player->fnGetRedDotTheme()) states.push_back({int(entry->pData->eIndex), entry->nState});
    EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {4, 0}}));

    eng::Sprite* first = dotOnSlot();
    first->setVisible(true);
    player->fnNewOpenRedDotAtThemeOpen(theme(1), first);
    EXPECT_FALSE(first->isVisible());
    player->fnNewOpenRedDotAtThemeOpen(theme(3), dotOnSlot());
    EXPECT_FALSE(hasKey("RedDotAtTheme"));

    // A level-up reaching theme 2 lights it without a sprite; the popup's slot shows it later.
    player->fnNewOpenRedDotAtThemeOpen(theme(2), nullptr);
    EXPECT_EQ(stored("RedDotAtTheme"), "1@2!2@1!4@0");
    EXPECT_TRUE(player->fnNewOpenRedDotAtThemeMoreThenOneOpen());
    eng::Sprite* slotDot = dotOnSlot();
    player->fnNewOpenRedDotAtThemeOpen(theme(2), slotDot);
    EXPECT_TRUE(slotDot->isVisible());
    player->fnNewOpenRedDotAtThemeTouch(theme(2));
    EXPECT_FALSE(slotDot->isVisible());
    EXPECT_EQ(stored("RedDotAtTheme"), "1@2!2@2!4@0");
}

TEST_F(RedDots, ImgInitForgetsTheDots) {
    GameUserData* player = user();
    eng::Sprite* dot = dotOnSlot();
    player->fnNewOpenRedDotAtDecoOpen(deco(2), dot);
    player->fnNewOpenRedDotAtDecoImgInit();
    player->fnNewOpenRedDotAtDecoTouch(deco(2), true);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(stored("RedDotAtDeco"), "101@0!102@2!101@0");
}

// A popup released without ImgInit leaves its dots bound; its slots go before the next touch or open.
TEST_F(RedDots, DotsOfAReleasedListAreNeverReached) {
    GameUserData* player = user();
    player->fnNewOpenRedDotAtFishInit();
    player->fnNewOpenRedDotAtThemeInit();
    world.step();
    const long alive = eng::Ref::liveCount();

    eng::Node* fishSlot = nullptr;
    eng::Node* themeSlot = nullptr;
    player->fnNewOpenRedDotAtFishOpen(fish(20), dotOnSlot(&fishSlot));
    player->fnNewOpenRedDotAtThemeOpen(theme(4), dotOnSlot(&themeSlot));
    world.step();
    fishSlot->removeFromParent();
    themeSlot->removeFromParent();
    world.step();

    player->fnNewOpenRedDotAtFishTouch(fish(20), true);
    player->fnNewOpenRedDotAtFishOpen(fish(20), nullptr);
    player->fnNewOpenRedDotAtThemeTouch(theme(4));
    EXPECT_EQ(player->fnGetRedDotFish()[0]->Sprite.get(), nullptr);
    EXPECT_EQ(player->fnGetRedDotTheme()[2]->Sprite.get(), nullptr);
    EXPECT_EQ(stored("RedDotAtFish"), "20@2!30@0!10@0");
    world.step();
    EXPECT_EQ(eng::Ref::liveCount(), alive);

    // The next build of the list binds its new dots as before.
    eng::Sprite* rebuilt = dotOnSlot();
    rebuilt->setVisible(true);
    player->fnNewOpenRedDotAtFishOpen(fish(20), rebuilt);
    EXPECT_FALSE(rebuilt->isVisible());
    EXPECT_EQ(player->fnGetRedDotFish()[0]->Sprite.get(), rebuilt);
}
