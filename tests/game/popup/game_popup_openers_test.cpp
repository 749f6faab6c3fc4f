// Tests of the popup openers: every kind through its opener, preconditions, fills, rebuilt kinds and the
// openers with rules of their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aquarium/popups/game_popup_level_up.h"
#include "aquarium/popups/game_popup_treasure_box_result.h"
#include "core/game_base.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/game_popup_daily_mission_start.h"
#include "meta/game_popup_get_word_goods.h"
#include "meta/game_popup_news.h"
#include "play/game_popup_hard_puzzle.h"
#include "popup/game_popup_help.h"
#include "popup/game_popup_img_popup_box.h"
#include "popup/game_popup_message_box.h"
#include "popup/game_popup_text_popup.h"
#include "popup/popup_kind_table.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using popuptest::OpenCase;

// Short access to the shared player record. The openers read and write the same record, so a case
// sets the fields it depends on before it calls its opener.
GameUserData* user() { return GameUserData::getShareGameUserData(); }

// Adds one helper to the shared popup fixture, which supplies the world, the manager and the stack
// that the tests look at.
class GamePopupOpenersTest : public popuptest::PopupTest {
protected:
    // Runs the case's optional preparation first, because an opener checks its preconditions at
    // the moment it is called. A case without preparation goes straight to the opener.
    void open(const OpenCase& c) {
        if (c.prepare) c.prepare(world);
        c.open(popups);
    }
};

// Walks the numbers from 1 to the last one rather than the list of cases, so a kind added without
// an open case fails here unless it is listed as unable to open. Each kind is opened once on an
// empty stack and then asked for again while it is on top.
TEST_F(GamePopupOpenersTest, EveryKindOpensOnTopAtItsPlaceAndIsNotPushedAgainWhileOnTop) {
    for (int number = 1; number <= lumareef::kLastPopupNumber; ++number) {
        const auto kind = ePOPUP_NUMBER(number);
        SCOPED_TRACE(number);
        const OpenCase* c = popuptest::openCaseFor(kind);
        if (c == nullptr) {
            // Numbers without a kind, and kinds that cannot open here (their own tests cover them).
            EXPECT_TRUE(!lumareef::isPopupKind(kind) || popuptest::opensNothingHere(kind));
            continue;
        }
        // The expected depths below count from an empty stack, and the level-up popup opens only
        // when nothing else stands, so leftovers of the previous kind must go first.
        clearPopups();
        open(*c);
        // A fatal check, as the lines after it only make sense for a popup that has opened; it
        // ends the whole walk, not just this number.
        ASSERT_EQ(stack(), Stack{kind});
        GamePopupBase* shown = popup(kind);
        ASSERT_NE(shown, nullptr);
        // Ties the object the opener really built to the class name in the kind table, so an
        // opener and its table row cannot drift apart unnoticed.
        EXPECT_STREQ(shown->typeName(), lumareef::popupKind(kind).className);
        EXPECT_EQ(shown->getPopupNumber(), kind);
        EXPECT_EQ(shown->getParent(), popups);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isTouchEnabled());
        // The depth is the place in the stack, counted from 0. The exit popup adds 100 to it and
        // the level-up popup stands at a fixed 1000, so a single entry gives 0, 100 or 1000.
        const int z = kind == ePOPUP_NUMBER_EXIT ? 100 : kind == ePOPUP_NUMBER_LEVEL_UP ? 1000 : 0;
        EXPECT_EQ(shown->getLocalZOrder(), z);
        // Only the message box, which has no top check, stands twice.
        c->open(popups);
        // The second call goes to the opener alone, without the preparation. The first popup is
        // still on top, so the count stays 1, while the message box goes from 1 to 2.
        EXPECT_EQ(popuptest::countOf(stack(), kind), kind == ePOPUP_NUMBER_MESSAGE_BOX ? 2u : 1u);
    }
}

// Opens a kind, covers it with another and opens it again. The cover is needed because a kind that
// is already on top is normally not opened a second time, which would hide the difference between
// rebuilding and reusing.
TEST_F(GamePopupOpenersTest, RebuiltKindsGetANewObjectOnEveryOpeningOthersReuseTheirsWhileItLives) {
    for (const OpenCase& c : popuptest::openCases()) {
        SCOPED_TRACE(c.kind);
        // Kinds whose opening is once only, or needs an empty stack.
        if (c.kind == ePOPUP_NUMBER_VIP_GET_COIN || c.kind == ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION ||
            c.kind == ePOPUP_NUMBER_LEVEL_UP)
            continue;
        clearPopups();
        open(c);
        // Holding a reference keeps the first object alive after the manager lets go of it.
        // Without it the parent check below could read freed memory, and a new object might get
        // the same address and look like the old one.
        const eng::RefPtr<GamePopupBase> first(popup(c.kind));
        // The cover must be of another kind than the one under test, so the lack-of-coin case gets
        // the over-limit popup instead.
        const ePOPUP_NUMBER cover =
            c.kind == ePOPUP_NUMBER_LACK_OF_COIN ? ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT : ePOPUP_NUMBER_LACK_OF_COIN;
        popuptest::openCaseFor(cover)->open(popups);
        // Goes through the helper again, so a case with a preparation has its precondition set
        // afresh for the second opening.
        open(c);
        const bool rebuilt = c.kind == ePOPUP_NUMBER_THEME || c.kind == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST ||
                             c.kind == ePOPUP_NUMBER_PUZZLE_LIST;
        // Both checks compare against the same flag. A rebuilt kind must show a new object and
        // have the old one detached; any other kind must show the same object, still attached to
        // its parent.
        EXPECT_EQ(popup(c.kind) != first.get(), rebuilt);
        EXPECT_EQ(first->getParent() == nullptr, rebuilt);
        // The stack lists kinds, not objects, so a reused popup stands in it twice with a single
        // object behind both entries.
        EXPECT_EQ(stack(), (Stack{c.kind, cover, c.kind}));
        // The object takes the depth of its upper entry, at place 2 of three: 2 for an ordinary
        // kind, and 2 + 100 = 102 for the exit popup.
        EXPECT_EQ(popup(c.kind)->getLocalZOrder(), c.kind == ePOPUP_NUMBER_EXIT ? 102 : 2);
        EXPECT_TRUE(popup(c.kind)->isTouchEnabled());
        EXPECT_FALSE(popup(cover)->isTouchEnabled());
    }
}

// One row of the precondition table: an opener call and the popup that should stand afterwards.
struct PreconditionCase {
    const char* name;
    // May be null. It runs after the popups of the previous row are cleared and before the call.
    std::function<void(const testkit::World&)> prepare;
    // Takes the manager as an argument because the table is built once and the calls run later,
    // one per row. Some calls also check the opener's return value.
    std::function<void(GamePopupMgr*)> call;
    ePOPUP_NUMBER opens;  // ePOPUP_NUMBER_NONE: nothing opens
};

// Rows that must open nothing stand beside some that must open, such as the decoration beside the
// two refused inventory calls. The successful ones show that the refusal comes from the arguments
// or the record and not from an opener that never works.
TEST_F(GamePopupOpenersTest, AnOpenerWhosePreconditionFailsOpensNothing) {
    using M = GamePopupMgr;
    using popuptest::someDeco;
    using popuptest::someFish;
    using popuptest::someFishData;
    const ePOPUP_NUMBER none = ePOPUP_NUMBER_NONE;
    const std::vector<PreconditionCase> cases = {
        {"go to inventory without a creature", nullptr, [](M* m) { m->fnGoToInvenPopupView(nullptr, nullptr); }, none},
        {"go to inventory with both", nullptr, [](M* m) { m->fnGoToInvenPopupView(someFish(), someDeco()); }, none},
        {"go to inventory with a decoration", nullptr, [](M* m) { m->fnGoToInvenPopupView(nullptr, someDeco()); },
         ePOPUP_NUMBER_GO_TO_INVEN},
        {"collection complete without a record", nullptr,
         [](M* m) { m->fnGamePopupCreatureComplete(nullptr, nullptr); }, none},
        {"buying with both creatures", nullptr, [](M* m) { m->fnGamePopupBuyCreature(someFish(), someDeco()); }, none},
        {"buying a fish", nullptr, [](M* m) { m->fnGamePopupBuyCreature(someFish(), nullptr); },
         ePOPUP_NUMBER_BUY_CREATURE},
        {"locked puzzle without a message", nullptr,
         [](M* m) { m->fnGamePopupLockPuzzleGame("popup/common/i.png", "t", "", "", nullptr); }, none},
        {"locked creature without a message", nullptr,
         [](M* m) {
             m->fnGamePopupLockCreature(someFishData(), nullptr, eAQUARIUM_COLOR_KIND(1), eAQUARIUM_FISH_SIZE_KIND(1),
                                        "t", "", "", nullptr);
         },
         none},
        {"theme notice without a theme", nullptr, [](M* m) { m->fnGamePopupThemeUnlockInfo(nullptr); }, none},
        {"attendance without gifts", nullptr, [](M* m) { m->fnGamePopupAttendance(); }, none},
        {"daily coins not due", [](const testkit::World&) { user()->setVIPDailyReward(false); },
         [](M* m) { m->fnGamePopupVIPGetCoin(); }, none},
        {"roulette before the first attendance counter",
         [](const testkit::World&) { user()->setAttenceGift(-1); }, [](M* m) { m->fnGamePopupRoulette(); }, none},
        {"result roulette not due", [](const testkit::World&) { user()->setFirstRoulettePopupShow(false); },
         [](M* m) { EXPECT_FALSE(m->fnGamePopupPuzzleResultRoulette()); }, none},
        {"result roulette due", [](const testkit::World&) { user()->setFirstRoulettePopupShow(true); },
         [](M* m) { EXPECT_TRUE(m->fnGamePopupPuzzleResultRoulette()); }, ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE},
        {"fixed-term notice without an event", nullptr,
         [](M* m) { m->fnGamePopupNewFixedTermEventNotifiCation(nullptr); }, none},
        {"fixed-term notice for a version already announced",
         [](const testkit::World&) { user()->setFixedTermEventVersion(7); },
         [](M* m) { m->fnGamePopupNewFixedTermEventNotifiCation(popuptest::someEvent(7)); }, none},
        {"help to hide without a help popup", nullptr, [](M* m) { m->fnHelpPopupShow(false, false); }, none},
        {"event information while no multiplier runs", nullptr,
         [](M* m) { m->fnGamePopupEventInfo(GameData::getShareGameData()->fnGetCurrentEventInfo()); }, none},
    };
    // Written before the loop because the last row asks for the current event when its call runs.
    // With an event in place, the missing multiplier is what that row tests.
    popuptest::writeEvent(world, 2, "fest");
    for (const PreconditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        if (c.prepare) c.prepare(world);
        c.call(popups);
        if (c.opens == ePOPUP_NUMBER_NONE) {
            EXPECT_TRUE(stack().empty());
            // An empty stack is not enough, since an opener could build a popup and then drop it.
            // The step lets the pool free such an object before the world is searched for popups.
            world.step();
            EXPECT_TRUE(world.findAll<GamePopupBase>().empty());
        } else {
            EXPECT_EQ(stack(), Stack{c.opens});
        }
    }
    // The roulette row left the counter at -1, a value at which that opener refuses to open. It is
    // put back so that the shared record does not carry it further.
    user()->setAttenceGift(0);
}

// Each section sets the record to a known state, calls the opener and reads the record back. The
// popups are cleared between sections, since a kind still on top would skip its opening and with
// it the change.
TEST_F(GamePopupOpenersTest, PlayerRecordsChangeOnlyAsTheirOpenersSay) {
    // The daily coins: due flag cleared as the popup opens.
    user()->setVIPDailyReward(true);
    popups->fnGamePopupVIPGetCoin();
    EXPECT_FALSE(user()->getVIPDailyReward());
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_VIP_GET_COIN});

    // The attendance: today's gift is taken once the calendar is up, not when it stays shut.
    clearPopups();
    // The opener shows nothing without gifts, so the calendar data has to exist before the call.
    popuptest::writeAttendance(world);
    user()->setAttence(true);
    // Read instead of assumed, so the checks hold for any starting value. From 0 the first opening
    // gives 1, and the second call, made while the calendar is on top, leaves it at 1.
    const int counter = user()->getAttenceGift();
    popups->fnGamePopupAttendance();
    EXPECT_EQ(user()->getAttenceGift(), counter + 1);
    EXPECT_FALSE(user()->getAttence());
    popups->fnGamePopupAttendance();  // on top
    EXPECT_EQ(user()->getAttenceGift(), counter + 1);

    // The roulette counts as opened before it is built, and the aquarium's roulette icon learns of the first time.
    clearPopups();
    // Makes the next opening count as the first one, whatever the record held before.
    user()->setRouletteFirstOpen(false);
    popups->fnGamePopupRoulette();
    EXPECT_TRUE(user()->getRouletteFirstOpen());
    EXPECT_FALSE(user()->getAquariumRouletteAction());
    EXPECT_TRUE(GameBase::getShareGameBase()->getAquariumRouletteIconFirstAction());
    EXPECT_TRUE(popup(ePOPUP_NUMBER_ROULETTE)->getNotAlphaAction());
    clearPopups();
    popups->fnGamePopupRoulette();
    // The first opening is on record by now, so a second one must leave the icon's first-time mark
    // false.
    EXPECT_FALSE(GameBase::getShareGameBase()->getAquariumRouletteIconFirstAction());

    // The fixed-term announcement: once per version, the version noted before it opens.
    clearPopups();
    // The noted version 1 differs from the event's version 2, so the notice opens and 2 is noted.
    // The same event then matches the noted version and is refused, even though the stack is empty
    // again.
    user()->setFixedTermEventVersion(1);
    popups->fnGamePopupNewFixedTermEventNotifiCation(popuptest::someEvent(2));
    EXPECT_EQ(user()->getFixedTermEventVersion(), 2);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION});
    clearPopups();
    popups->fnGamePopupNewFixedTermEventNotifiCation(popuptest::someEvent(2));
    EXPECT_TRUE(stack().empty());
}

// Checks that the values given to an opener end up in the popup object, by reading its labels,
// opacity, coins and word back after the call.
TEST_F(GamePopupOpenersTest, FillsReachThePopupBeforeOrAfterItShows) {
    popups->fnGamePopupTextPopup("Saved", "All is kept");
    auto* text = dynamic_cast<GamePopupTextPopup*>(popup(ePOPUP_NUMBER_TEXT_POPUP));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getTitleLabel(), nullptr);
    EXPECT_EQ(text->getTitleLabel()->getString(), "Saved");
    EXPECT_EQ(text->getBodyLabel()->getString(), "All is kept");

    for (bool withClose : {false, true}) {
        SCOPED_TRACE(withClose);
        clearPopups();
        popups->fnOneBtnMessagePopupShow("Hint", "Nothing to hint", 127.5f, false, withClose);
        auto* box = dynamic_cast<GamePopupMessageBox*>(popup(ePOPUP_NUMBER_MESSAGE_BOX));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getTitleLabel(), nullptr);
        EXPECT_EQ(box->getTitleLabel()->getString(), "Hint");
        EXPECT_EQ(box->getBodyLabel()->getString(), "Nothing to hint");
        // The opacity is passed as 127.5 but kept as a whole number, and the fraction is dropped,
        // not rounded up to 128.
        EXPECT_EQ(box->getCurtain()->getOpacity(), 127);
        EXPECT_EQ(box->getCloseBtn()->isVisible(), withClose);
    }

    clearPopups();
    // Cleared first, so that finding it true afterwards proves that this opener set it.
    GameBase::getShareGameBase()->setAchievementUpdateCheck(false);
    popups->fnGamePopupTreasureBoxResult(75);
    EXPECT_EQ(dynamic_cast<GamePopupTreasureBoxResult*>(popup(ePOPUP_NUMBER_TREASURE_BOX_RESULT))->getCoins(), 75);
    EXPECT_TRUE(GameBase::getShareGameBase()->getAchievementUpdateCheck());

    clearPopups();
    popups->fnGamePopupGetWordGoods("K", eng::Color4B(1, 2, 3, 255));
    EXPECT_EQ(dynamic_cast<GamePopupGetWordGoods*>(popup(ePOPUP_NUMBER_GET_WORD_GOODS))->getWord(), "K");

    // The puzzle list opens with its animation, then every close of it hides it at once.
    clearPopups();
    // The earlier openings in this test may have played the same sound, so the count is taken here
    // and only the difference of one is checked.
    const size_t openSounds = popuptest::plays(world, "sound/Popup_open.ogg");
    popups->fnGamePopupPuzzleList();
    GamePopupBase* list = popup(ePOPUP_NUMBER_PUZZLE_LIST);
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_open.ogg"), openSounds + 1);
    // Read straight after the call, without settling, while the opening animation is still running
    // on the frame.
    EXPECT_GT(list->getPopupBG()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(list->getCloseNoAction());
}

// The first part goes through the manager, where the stage rule keeps the box shut. The second
// part calls the box directly, which passes by that rule and shows the box's own behaviour as a
// toggle.
TEST_F(GamePopupOpenersTest, TheNumberLinkNoticeCountsAsShownForTheStageItWasLastShownFor) {
    // Outside a NumberLink stage the stage is 0, the notice stage it starts from: the box stays shut.
    popups->fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "t", "x", "i");
    auto* box = dynamic_cast<GamePopupImgPopupBox*>(popup(ePOPUP_NUMBER_IMG_POPUP_BOX));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getTitleLabel(), nullptr);
    // The object exists although nothing stands on the stack: the box was built and filled with
    // its labels, then hidden without an entry being pushed.
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getCloseAction());  // hidden at once and kept

    // The box itself: asked for what it shows it closes; asked for nothing it closes.
    box->fnWhitePopupShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "Fill", "x", "i");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getTitleLabel()->getString(), "Fill");
    EXPECT_EQ(box->getContentType(), eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL);
    box->fnWhitePopupShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "Fill", "x", "i");
    EXPECT_TRUE(box->getCloseAction());

    // Asked for nothing through the manager: nothing is pushed.
    clearPopups();
    popups->fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE_NONE, "", "", "");
    EXPECT_TRUE(stack().empty());
}

TEST_F(GamePopupOpenersTest, TheHelpOpensWithoutAnimationAndHidingItPushesNothing) {
    popups->fnHelpPopupShow(true, true);
    auto* help = dynamic_cast<GamePopupHelp*>(popup(ePOPUP_NUMBER_HELP));
    ASSERT_NE(help, nullptr);
    // The help has no frame, so there is nothing for an opening or closing animation to run on.
    // That is why hiding it below releases the object at once, with no settling in between.
    EXPECT_EQ(help->getPopupBG(), nullptr);
    EXPECT_EQ(help->getCurtain()->getColor(), eng::Color3B::white());
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_HELP});
    popups->fnHelpPopupShow(true, false);  // on top
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_HELP});

    popups->fnGamePopupLackOfCoin();
    popups->fnHelpPopupShow(false, false);  // an existing help is hidden, and as a frameless popup released
    EXPECT_EQ(popup(ePOPUP_NUMBER_HELP), nullptr);
    // Hiding through the opener frees the object but leaves its entry below the coin popup. Code
    // that walks the stack must therefore expect a kind without a live object.
    EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_HELP), 1u);
}

// Both entries share one object, which shows the latest text. Closing takes the upper entry at
// once, and the lower one goes when the close animation ends and the object is released, so the
// stack holds 2, then 1, then 0.
TEST_F(GamePopupOpenersTest, TwoMessagesStandTwiceAndLeaveOneAtATime) {
    popups->fnOneBtnMessagePopupShow("a", "b", 127.5f, false, false);
    popups->fnOneBtnMessagePopupShow("c", "d", 127.5f, false, false);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_MESSAGE_BOX, ePOPUP_NUMBER_MESSAGE_BOX}));
    ASSERT_NE(popup(ePOPUP_NUMBER_MESSAGE_BOX)->getTitleLabel(), nullptr);
    EXPECT_EQ(popup(ePOPUP_NUMBER_MESSAGE_BOX)->getTitleLabel()->getString(), "c");
    popups->fnClosePopup(ePOPUP_NUMBER_MESSAGE_BOX);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_MESSAGE_BOX});
    settle();
    EXPECT_TRUE(stack().empty());
}

// The banner object is built and kept even when it has nothing to say. Its existence therefore
// does not mean that it is open; the scale and the stack tell that.
TEST_F(GamePopupOpenersTest, AHardStageBannerWithNothingToAnnounceStaysAtScaleZeroOffTheStack) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(3), 12);
    GamePopupBase* banner = popup(ePOPUP_NUMBER_HARD_PUZZLE);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getScale(), 0.f);
    EXPECT_TRUE(stack().empty());
}

TEST_F(GamePopupOpenersTest, TheTermsAreOnTheStackAndTouchableWithoutTheOpeningAnimation) {
    // Taken before the call, so that an unchanged count later shows that the opening sound was
    // left out.
    const size_t openSounds = popuptest::plays(world, "sound/Popup_open.ogg");
    popups->fnGamePopupTerms();
    GamePopupBase* terms = popup(ePOPUP_NUMBER_TERMS);
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_TERMS});
    EXPECT_TRUE(terms->isVisible());
    EXPECT_TRUE(terms->isTouchEnabled());
    // Nothing has settled yet, so full scale with no running action means that the frame was
    // placed directly and not animated up to its size.
    EXPECT_EQ(terms->getPopupBG()->getScale(), 1.f);
    EXPECT_EQ(terms->getPopupBG()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_open.ogg"), openSounds);
    EXPECT_FALSE(terms->getCloseBtn()->isVisible());
}

// Two rounds show that a failed attempt leaves nothing behind that would block the next one.
TEST_F(GamePopupOpenersTest, NewsWithNothingToShowLeavesNoObjectAndTheNextCallTriesAgain) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        popups->fnGamePopupNews(true);
        EXPECT_TRUE(stack().empty());
        EXPECT_EQ(popup(ePOPUP_NUMBER_NEWS), nullptr);
        world.step();  // the dropped object is freed with the pool, once
        EXPECT_TRUE(world.findAll<GamePopupNews>().empty());
    }
    // The record of requests proves that both calls reached the opener, which the empty stack
    // alone could not show.
    EXPECT_EQ(popuptest::countOf(popups->fnGetRequestedPopups(), ePOPUP_NUMBER_NEWS), 2u);
}

TEST_F(GamePopupOpenersTest, TheEventInformationLogsWhyItStaysShut) {
    popuptest::writeEvent(world, 1, "fest");
    popups->fnGamePopupEventInfo(GameData::getShareGameData()->fnGetCurrentEventInfo());
    EXPECT_TRUE(world.logged("### fnGamePopupEventInfo 1 ###"));
    EXPECT_TRUE(world.logged("### fnGamePopupEventInfo 2 ###"));
    EXPECT_FALSE(world.logged("### fnGamePopupEventInfo 3 ###"));
    EXPECT_TRUE(stack().empty());
}

TEST_F(GamePopupOpenersTest, TheMissionStartAnnouncesItsFixedTermEventOverItself) {
    // Sets the noted version below the event's version 3 used later, so that the announcement is
    // not refused as already made.
    user()->setFixedTermEventVersion(0);
    popups->fnGamePopupDailyMissionStart();
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_DAILY_MISSION_START});
    // Covered, given an event, and opened again: the announcement follows the opening.
    popups->fnGamePopupLackOfCoin();
    // The event goes into the live object under the cover. This kind is reused and not rebuilt, so
    // the second opening still finds the event there and pushes the announcement on top of the
    // mission popup.
    dynamic_cast<GamePopupDailyMissionStart*>(popup(ePOPUP_NUMBER_DAILY_MISSION_START))
        ->setEventInfo(popuptest::someEvent(3));
    popups->fnGamePopupDailyMissionStart();
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_DAILY_MISSION_START, ePOPUP_NUMBER_LACK_OF_COIN,
                              ePOPUP_NUMBER_DAILY_MISSION_START, ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION}));
    EXPECT_EQ(user()->getFixedTermEventVersion(), 3);
}

TEST_F(GamePopupOpenersTest, TheShopShortcutsOpenItAndScrollOnlyAShownShop) {
    popups->fnGamePopupAquariumCreatureListScrollMove(popuptest::someFishData(), nullptr);  // no shop: nothing
    EXPECT_TRUE(stack().empty());
    popups->fnGamePopupAquariumFishInven(popuptest::someFishData(), true);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST});
    // The shop is normally rebuilt on opening, but while it is on top this shortcut adds no entry,
    // even with no decoration given.
    popups->fnGamePopupAquariumDecoInven(nullptr, false);  // on top: no second entry
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST});
}

// Three calls with three outcomes: the first opens, the second finds its kind on top, and the
// third is refused for want of a theme. All of them are recorded in call order, so the list tells
// what was asked for and the stack what is open.
TEST_F(GamePopupOpenersTest, EveryOpenerCallIsRecordedWhetherOrNotItOpens) {
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupThemeUnlockInfo(nullptr);
    EXPECT_EQ(popups->fnGetRequestedPopups(), (Stack{ePOPUP_NUMBER_LACK_OF_COIN, ePOPUP_NUMBER_LACK_OF_COIN,
                                                     ePOPUP_NUMBER_THEME_UNLOCK_INFO}));
}

}  // namespace
