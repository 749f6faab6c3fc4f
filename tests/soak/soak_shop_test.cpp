// The soak's shop touches go the player's way: taps at the rows' buttons reach them, tab taps change the shown
// list, and drags along the list scroll it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "engine/ui/list_view.h"
#include "popup/game_popup_mgr.h"
#include "soak/child_report.h"
#include "soak/game_session.h"
#include "soak/soak_events.h"
#include "soak/soak_shop.h"

namespace {

namespace fs = std::filesystem;

// Plays random shop touches on a real game session and counts those that had the effect a player
// would see. shopTouches starts the session, brings up the shop and repeats one cycle: draw a
// touch, note the shown list, play the touch frame by frame, let the game settle and compare. Its
// report is empty on success, and the test runs it through reportFromChild and expects that empty
// text.
GamePopupAquariumCreatureList* shop() {
    return dynamic_cast<GamePopupAquariumCreatureList*>(
        GamePopupMgr::getShareGamePopupMgr()->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
}

// The shown list and where its rows stand.
std::pair<const eng::ui::ListView*, float> shownList() {
    for (eCREATURE_SHOP_OPEN tab : {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO, eCREATURE_SHOP_OPEN_EVENT,
                                    eCREATURE_SHOP_OPEN_FIXED_TERM}) {
        // A touch may have closed the shop, so it is looked up afresh for each tab, and null is an
        // ordinary answer.
        const eng::ui::ListView* list = shop() != nullptr ? shop()->getList(tab) : nullptr;
        if (list != nullptr && list->isShownWithAncestors()) return {list, list->getInnerContainerPosition().y};
    }
    return {nullptr, 0.f};
}

void settle(soak::GameSession& session, int frames) {
    for (int i = 0; i < frames; ++i) session.frame();
}

// Back to the shop alone on the stack, as the player would get there: notices closed, the shop opened again.
void backToTheShop(soak::GameSession& session) {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // The limit of 20 ends the loop even if the back key leaves some popup open.
    for (int i = 0; i < 20 && !popups->getPopupStack().empty(); ++i) {
        session.backKey();
        settle(session, 40);
    }
    soak::openPopup("shopfish");
    settle(session, 60);
}

std::string shopTouches(const std::string& dataDir) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) return "the aquarium was not reached";
    backToTheShop(session);
    std::mt19937_64 random(7);
    int rowTaps = 0, tabChanges = 0, scrolls = 0;
    // Stops as soon as three row taps, one tab change and one scroll are seen; 3000 draws are the
    // upper limit.
    for (int draw = 0; draw < 3000 && (rowTaps < 3 || tabChanges < 1 || scrolls < 1); ++draw) {
        // An earlier touch may have closed the shop or covered it with a notice, and shopTouch
        // would then return nothing on each further draw.
        if (!soak::shopOnTop()) backToTheShop(session);
        const std::optional<soak::AquariumTouch> touch = soak::shopTouch(random);
        if (!touch) continue;
        const auto [listBefore, rowsBefore] = shownList();
        session.touchDown(touch->at, 0);
        session.frame();
        // Moves in even steps: 4 held frames put the finger at a quarter, half, three quarters and
        // the whole way. A tap has 0 and skips the loop, and with it the division.
        for (int i = 1; i <= touch->holdFrames; ++i) {
            session.touchMove(touch->at + touch->by * (float(i) / float(touch->holdFrames)), 0);
            session.frame();
        }
        // Has to be asked before touchUp, which ends the press.
        if (touch->holdFrames == 0 && soak::shopRowButtonPressed()) ++rowTaps;
        session.touchUp(touch->at + touch->by, 0);
        settle(session, 30);
        const auto [listAfter, rowsAfter] = shownList();
        // With no list on one side there is nothing to compare, though a row tap is already
        // counted by now.
        if (listAfter == nullptr || listBefore == nullptr) continue;
        // A different list counts as a tab change and never as a scroll, since positions in two
        // lists say nothing about movement.
        if (listAfter != listBefore) ++tabChanges;
        else if (touch->holdFrames > 0 && rowsAfter != rowsBefore) ++scrolls;
    }
    std::ostringstream failures;
    if (rowTaps < 3) failures << "only " << rowTaps << " taps reached a row button; ";
    if (tabChanges < 1) failures << "no tab tap changed the shown list; ";
    if (scrolls < 1) failures << "no drag scrolled the shown list; ";
    return failures.str();
}

TEST(SoakShopTest, TouchesReachTheRowsTabsAndLists) {
    EXPECT_EQ(soak::reportFromChild("shop", [](const fs::path& dir) { return shopTouches((dir / "data").string()); }),
              "");
}

}  // namespace
