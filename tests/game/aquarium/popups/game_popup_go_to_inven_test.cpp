// The put-back popup over the entered aquarium: what it shows for the one creature given, the openings it
// refuses, the put-back button through the aquarium with the stock and placements stored, and a creature that
// the aquarium let go while the popup was open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "aquarium/popups/game_popup_go_to_inven.h"
#include "data/aquarium_ownership.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "game/aquarium/popups/level_up_popups_fixture.h"

namespace leveluptest {
namespace {

constexpr auto kTheme = eAQUARIUM_THEME(1);
// The same position goes into the ownership record and into the load call, so the decoration in
// the scene and its stored placement agree.
const eng::Vec2 kDecoPlace{100.f, 50.f};

// A key that was never written reads as an empty string, so tests can compare the stored text
// directly without first asking whether it exists.
std::string stored(const char* key) { return eng::SettingsStore::instance().getStringForKey(key, ""); }

class GoToInvenTest : public LevelUpPopupsTest {
protected:
    void SetUp() override {
        LevelUpPopupsTest::SetUp();
        // The two icon sizes sit on either side of the circle's limit. The clown at 300 by 120 has
        // to shrink, while the coral at 40 by 50 already fits and has to keep its size.
        world.writePng("img/aquarium/fish/03_clown/clown_01_s/ico.png", 300, 120);
        world.writePng("img/aquarium/deco/21_deco/deco_01/ico.png", 40, 50);
    }

    // The table's clown placed once in theme 1 and none in stock, restored into the scene.
    FishBase* placedFish() {
        // The cell is edited directly, so the change has to be announced by hand before the fish
        // is placed. Starting from a stock of 0 and one placement lets a test tell a put-back,
        // which gives 1 and none, from a put-back done twice.
        tagAQUARIUMFISHCELL& cell = fishCell();
        cell.nCount = 0;
        cell.vecAquariumIn = {kTheme};
        lumareef::noteOwnershipChange();
        return place(*fishRecord(), {200.f, 700.f});
    }
    DecoBase* placedDeco() {
        tagAQUARIUMDECOCELL& cell = decoCell();
        cell.nCount = 0;
        // Old placements are cleared first, so the record holds exactly the one copy pushed below.
        // The cell takes ownership of that copy through the moved pointer.
        cell.vecObject.clear();
        auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
        copy->Position = kDecoPlace;
        copy->eTheme = kTheme;
        cell.vecObject.push_back(std::move(copy));
        lumareef::noteOwnershipChange();
        // The load reports just success or failure, so the new decoration is picked up from the
        // end of the aquarium's list. A failed load gives nullptr, which the callers assert
        // against.
        if (!aquarium->fnDecoLoading(decoRecord(), kColour, kDecoPlace, eWHERE_ADD_CREATURE_LOAD)) return nullptr;
        return aquarium->getDecoList().back();
    }
    // Both helpers look the cell up again on each call, so checks made after a reload read the
    // current cell. They dereference the result unchecked and therefore need the table to hold the
    // record with that colour and, for the fish, that size.
    static tagAQUARIUMFISHCELL& fishCell() { return *lumareef::fishCell(*fishRecord(), int(kColour), int(kSize)); }
    static tagAQUARIUMDECOCELL& decoCell() { return *lumareef::decoCell(*decoRecord(), int(kColour)); }

    GamePopupGoToInven* putBack() const {
        return dynamic_cast<GamePopupGoToInven*>(popups->fnGetPopup(ePOPUP_NUMBER_GO_TO_INVEN));
    }
    // Makes the request through the popup manager and runs one second so the opening can finish.
    // The result is nullptr unless the put-back popup ended up on top, which is how a refused
    // request shows itself to the tests.
    GamePopupGoToInven* open(FishBase* fish, DecoBase* deco) {
        popups->fnGoToInvenPopupView(fish, deco);
        world.runFor(1.0);
        return popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_GO_TO_INVEN ? putBack() : nullptr;
    }
    // Insists on exactly one child in the circle. An icon left behind by an earlier creature
    // therefore gives nullptr, just as a missing icon does.
    static eng::Sprite* iconOf(const GamePopupGoToInven* popup) {
        if (popup->getCircle() == nullptr || popup->getCircle()->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<eng::Sprite*>(popup->getCircle()->getChildren().front());
    }
};

TEST_F(GoToInvenTest, ItShowsTheNameTheTextAndTheIconOfTheOneCreatureGiven) {
    FishBase* fish = placedFish();
    DecoBase* deco = placedDeco();
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(deco, nullptr);
    struct Case {
        const char* name;
        FishBase* fish;
        DecoBase* deco;
        bool opens;
        std::string title, body;
        eng::Size icon;
        float scale;
    };
    // The icon may fill nine tenths of a circle 200 wide. The clown is limited by its width: 180 /
    // 300 gives 0.6, and its height becomes 72. The coral would need 180 / 50 = 3.6 to fill that
    // space, so the expected 1 shows that the scale is capped.
    const Case cases[] = {
        {"a fish: its icon fitted to the circle", fish, nullptr, true, "Clown", "The fish goes back", {300.f, 120.f},
         200.f * 0.9f / 300.f},
        {"a decoration: its icon never enlarged", nullptr, deco, true, "Coral", "The decoration goes back",
         {40.f, 50.f}, 1.f},
        {"both", fish, deco, false, "", "", {}, 0.f},
        {"neither", nullptr, nullptr, false, "", "", {}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePopupGoToInven* popup = open(c.fish, c.deco);
        EXPECT_EQ(popup != nullptr, c.opens);
        if (popup == nullptr) continue;
        EXPECT_EQ(popup->getFish(), c.fish);
        EXPECT_EQ(popup->getDeco(), c.deco);
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(popup->getBodyLabel()->getString(), c.body);
        eng::Sprite* icon = iconOf(popup);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getContentSize(), c.icon);
        EXPECT_FLOAT_EQ(icon->getScale(), c.scale);
        EXPECT_EQ(icon->getPosition(), eng::Vec2(100.f, 100.f));
        // The left half button declines. One second later the manager no longer has the popup, so
        // the next row opens a new one, and the counts after the loop show that declining moved
        // neither creature.
        world.tap(popup->getLeftHalfBtn());
        world.runFor(1.0);
        EXPECT_EQ(putBack(), nullptr);
    }
    EXPECT_EQ(aquarium->getFishList().size(), 1u);
    EXPECT_EQ(aquarium->getDecoList().size(), 1u);
}

TEST_F(GoToInvenTest, ADecorationAfterAFishForgetsTheFishAndASecondRequestChangesNothing) {
    FishBase* fish = placedFish();
    DecoBase* deco = placedDeco();
    GamePopupGoToInven* popup = open(fish, nullptr);
    ASSERT_NE(popup, nullptr);
    popups->fnGoToInvenPopupView(nullptr, deco);  // 7 is on top: refused
    EXPECT_EQ(popup->getFish(), fish);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Clown");
    // Looking at the top number alone would not reveal a duplicate, so the whole stack is counted:
    // the refused request must not have pushed the same popup number again.
    const auto& stack = popups->getPopupStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), ePOPUP_NUMBER_GO_TO_INVEN), 1);

    // The manager refuses a second request while the popup is on top, so the popup's own method is
    // called directly to switch the creature it already shows.
    popup->fnDecoToTheInvev(deco);
    EXPECT_EQ(popup->getFish(), nullptr);
    EXPECT_EQ(popup->getDeco(), deco);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Coral");
    EXPECT_EQ(popup->getBodyLabel()->getString(), "The decoration goes back");
    // The helper accepts a single child, so this also proves that the fish's icon was removed when
    // the decoration's was added.
    ASSERT_NE(iconOf(popup), nullptr);
    EXPECT_EQ(iconOf(popup)->getContentSize(), eng::Size(40.f, 50.f));
    // The put-back now takes the decoration, not the fish.
    world.tap(popup->getRightHalfBtn());
    EXPECT_EQ(aquarium->getFishList().size(), 1u);
    EXPECT_TRUE(aquarium->getDecoList().empty());
}

TEST_F(GoToInvenTest, PutBackReturnsTheCreatureThroughTheAquariumStoresItAndClosesEveryPopup) {
    struct Case {
        const char* name;
        bool fish;
    };
    for (const Case& c : {Case{"a fish", true}, Case{"a decoration", false}}) {
        SCOPED_TRACE(c.name);
        FishBase* fish = c.fish ? placedFish() : nullptr;
        DecoBase* deco = c.fish ? nullptr : placedDeco();
        ASSERT_TRUE(fish != nullptr || deco != nullptr);
        const char* key = c.fish ? "AquariumFIsh" : "AquariumDeco";
        // A marker text is stored first, so the comparison after the tap can pass only if the
        // put-back really wrote this key.
        eng::SettingsStore::instance().setStringForKey(key, "before");
        popups->fnGamePopupLevelGuide();  // another popup under it, closed as well
        world.runFor(1.0);
        GamePopupGoToInven* popup = open(fish, deco);
        ASSERT_NE(popup, nullptr);
        // Counted after both popups are open, so the difference of one belongs to the tap alone.
        const size_t sounds = plays("sound/Button");
        world.tap(popup->getRightHalfBtn());
        // Checked before any more time is run: the level guide underneath has to leave the stack
        // together with the put-back popup.
        EXPECT_TRUE(popups->getPopupStack().empty());
        EXPECT_EQ(plays("sound/Button"), sounds + 1);
        GameData* data = GameData::getShareGameData();
        if (c.fish) {
            EXPECT_TRUE(aquarium->getFishList().empty());
            EXPECT_EQ(fishCell().nCount, 1);  // one owned copy, now in stock
            EXPECT_TRUE(fishCell().vecAquariumIn.empty());
            EXPECT_EQ(stored(key), data->fnCreateFIshSaveData());
        } else {
            EXPECT_TRUE(aquarium->getDecoList().empty());
            EXPECT_EQ(decoCell().nCount, 1);
            EXPECT_TRUE(decoCell().vecObject.empty());
            EXPECT_EQ(stored(key), data->fnCreateDecoSaveData());
        }
        // The stored text reads back as the same stock and placements.
        const std::string text = stored(key);
        if (c.fish) {
            // The loader takes a writable character buffer, so it is given a copy. Loading over
            // the live data must replace the stock and not add to it, otherwise the count would
            // read 2 here.
            std::string copy = text;
            data->fnLoadFishSaveData(copy.data());
            EXPECT_EQ(fishCell().nCount, 1);
            EXPECT_TRUE(fishCell().vecAquariumIn.empty());
        } else {
            std::string copy = text;
            data->fnLoadDecoSaveData(copy.data());
            EXPECT_EQ(decoCell().nCount, 1);
            EXPECT_TRUE(decoCell().vecObject.empty());
        }
        // Lets whatever the put-back set in motion finish before the next row uses the same
        // aquarium.
        world.runFor(3.0);
    }
}

TEST_F(GoToInvenTest, WithoutAnAquariumPutBackOnlyClosesThePopups) {
    FishBase* fish = placedFish();
    GamePopupGoToInven* popup = open(fish, nullptr);
    ASSERT_NE(popup, nullptr);
    const std::string before = stored("AquariumFIsh");
    // The hub loses its aquarium just for the tap and gets it back at once, because the checks
    // below and the rest of the fixture still work with it.
    hub->setAquarium(nullptr);
    world.tap(popup->getRightHalfBtn());
    hub->setAquarium(aquarium);
    EXPECT_TRUE(popups->getPopupStack().empty());
    EXPECT_EQ(aquarium->getFishList().size(), 1u);
    // The stock of 0 and the single placement are exactly what placedFish set up, so the tap
    // closed the popups without moving the fish or storing anything.
    EXPECT_EQ(fishCell().nCount, 0);
    EXPECT_EQ(fishCell().vecAquariumIn.size(), 1u);
    EXPECT_EQ(stored("AquariumFIsh"), before);
}

// The aquarium sends the fish away by another way while the question is open; the fish leaves the scene and
// the popup holds the last reference. Putting it back then finds nothing to send and stocks nothing twice.
TEST_F(GoToInvenTest, AFishTheAquariumLetGoWhileTheQuestionWasOpenIsNeverTouchedAgain) {
    FishBase* fish = placedFish();
    GamePopupGoToInven* popup = open(fish, nullptr);
    ASSERT_NE(popup, nullptr);
    // This call alone takes the stock from 0 to 1 and stores the result. A put-back that acted
    // again on the popup's fish would make it 2 or change the stored text.
    aquarium->fnFishGotoInvenAction(fish);
    world.runFor(3.0);  // its flight ends and it leaves the scene
    // Compared, never read: only the popup still holds it.
    const auto& inCell = aquarium->fnFirstCellSprite()->getChildren();
    EXPECT_EQ(std::find(inCell.begin(), inCell.end(), fish), inCell.end());
    EXPECT_EQ(fishCell().nCount, 1);
    const std::string saved = stored("AquariumFIsh");
    world.tap(popup->getRightHalfBtn());
    EXPECT_TRUE(popups->getPopupStack().empty());
    EXPECT_EQ(fishCell().nCount, 1);
    EXPECT_TRUE(fishCell().vecAquariumIn.empty());
    EXPECT_EQ(stored("AquariumFIsh"), saved);
    // Runs the frames after the close as well, so that a late use of the departed fish would still
    // happen inside this test.
    world.runFor(1.0);
}

}  // namespace
}  // namespace leveluptest
