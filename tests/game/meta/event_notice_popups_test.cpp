// Tests of the event information, the event-ending notice, the new fixed-term event notice and the word-event
// present box: what each shows for the stored state, how it closes and where it leads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/ui/button.h"
#include "game/meta/meta_popup_fixture.h"
#include "game/popup/popup_fixture.h"
#include "meta/game_popup_event_finish_notice.h"
#include "meta/game_popup_event_info.h"
#include "meta/game_popup_get_word_goods.h"
#include "meta/game_popup_new_fixed_term_event_notification.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;

// Checks four event popups against event tables, multiplier tables and user data that the tests
// write themselves. The fixture gives every text a recognisable key and finds pictures by the file
// of their texture, so checks read the node tree instead of comparing images. The content data is
// cached, so a case that changes a table first destroys that instance and then opens its popup,
// which reads the new rows. Time moves in two ways: the clock is set to fixed values for the
// ending notice, while the present box is driven frame by frame, with a world step followed by the
// popup manager's tick.
constexpr const char* kFolder = "pumpkin";
// The world's clock is 2026-01-05 12:00:00 UTC; the fixture's event ends at the close of the next day.
constexpr int64_t kEventEnd = testkit::kDefaultNow + 86400;

// The text itself names its index, so text 293 reads "T293" and a wrong index shows up in the
// failure message.
std::string textKey(int index) { return "T" + std::to_string(index); }

// The texture file of a sprite, "" for none.
std::string fileOf(const eng::Node* node) {
    // A sprite cut from a sheet reports the sheet's picture and not its frame name. The turning
    // lights are therefore looked up as "eventnotice.png" further down.
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    if (sprite == nullptr || sprite->getTexture() == nullptr) return "";
    return sprite->getTexture()->getKey();
}
bool endsWith(const std::string& text, const std::string& end) {
    // The length check comes first because the sizes are unsigned: subtracting a longer ending
    // would wrap around.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
// Looks at direct children only, so a tag on an icon has to be searched for from the icon.
// Matching the end of the path lets callers leave out the leading folders.
std::vector<eng::Node*> childrenOfFile(const eng::Node* parent, const std::string& file) {
    std::vector<eng::Node*> out;
    for (eng::Node* child : parent->getChildren())
        if (endsWith(fileOf(child), file)) out.push_back(child);
    return out;
}
// Direct children again, in the order in which the parent holds them, which the tag comparison
// relies on.
std::vector<eng::Label*> labelsOf(const eng::Node* parent) {
    std::vector<eng::Label*> out;
    for (eng::Node* child : parent->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) out.push_back(label);
    return out;
}
bool hasLabel(const eng::Node* parent, const std::string& text) {
    for (eng::Label* label : labelsOf(parent))
        if (label->getString() == text) return true;
    return false;
}

class EventNoticeTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // These are the texts that the tests name, each written as its own key; a popup that picks
        // another index cannot match by chance.
        std::string csv = "Index,Text\r\n";
        for (int index : {20,  31,  293, 335, 337, 410, 443, 444, 445, 446, 447, 448, 449, 450, 451, 452,
                          456, 457, 581, 582, 588, 589, 590, 592, 641, 665, 666, 667})
            csv += std::to_string(index) + "," + textKey(index) + "\r\n";
        world.writeContent("language/Language_en.csv", csv);
        metatest::loadSheet(world, "img/popup/plist/eventnotice", 512, 512,
                            {{"event_light.png", eng::Rect(0, 0, 200, 200)},
                             {"event_timer.png", eng::Rect(200, 0, 240, 60)},
                             {"slot_bg.png", eng::Rect(0, 200, 120, 60)},
                             {"event_box_00.png", eng::Rect(120, 200, 200, 120)},
                             {"event_box_01.png", eng::Rect(320, 200, 150, 150)}});
        world.writePng("img/common/coin_137.png", 137, 137);
        world.writePng("img/common/event_tag.png", 60, 30);
        for (const char* file : {"icon_candy.png", "popup_pumpkin.png", "introduce.png"})
            world.writePng(std::string("img/eventskin/") + kFolder + "/" + file, 100, 100);
        world.writePng("img/aquarium/fish/bubble_ani_2.png", 150, 150);
        world.writePng("img/aquarium/theme/bubble.png", 10, 10);
        world.writeContent("img/aquarium/treasurebox/newyearchest.json", skeltest::kSkeletonJson);
        world.writeContent("img/aquarium/treasurebox/newyearchest.atlas", skeltest::kAtlas);
        // The default event has skin 1 and version 1, which is above a stored version of 0.
        writeEventEnding(kEventEnd, 1, 1);
        hub = GameBase::getShareGameBase();
    }

    // One event from 2025 to 23:59:59 of the day of `end`, with that skin and version.
    void writeEventEnding(int64_t end, int skin, int version) {
        // Only the date of `end` is used. The default of 2026-01-06 12:00 thus gives an event that
        // runs to the end of 6 January, which is why the countdown test reads the end back from
        // the event.
        const eng::LocalTime t = eng::localTime(end);
        world.writeContent("data/event.csv",
                           "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                           "FolderName,eventwordkind\r\n2025,1,1," +
                               std::to_string(t.year) + "," + std::to_string(t.month) + "," + std::to_string(t.day) +
                               "," + std::to_string(skin) + ",2," + std::to_string(version) + ",9001," + kFolder +
                               ",0\r\n");
    }
    // The multipliers that run now: type 1 coins, type 2 letters.
    void writeMultipliers(std::vector<std::pair<int, int>> rows) {
        // With no rows the table keeps its header alone, which is the state without a multiplier.
        std::string csv = "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple\r\n";
        for (auto [type, times] : rows)
            csv += "2025,1,1,2027,12,31," + std::to_string(type) + "," + std::to_string(times) + "\r\n";
        world.writeContent("data/event_multiple.csv", csv);
    }
    static int letterCount() {
        // Adds up the counts of all letters: three of "A" and nothing else gives 3.
        int n = 0;
        for (const auto& good : GameUserData::getShareGameUserData()->fnGetWordEventGoods()) n += good->count;
        return n;
    }
    // Fetched anew on each call, because some cases destroy the content data and an event pointer
    // kept from before would dangle.
    tagEVENTINFO* event() { return GameData::getShareGameData()->fnGetCurrentEventInfo(); }
    size_t buttonSounds() const { return popuptest::plays(world, "sound/Button.ogg"); }
    // Frames with the manager's tick, as the hub's cycle gives them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.step();
            popups->fnTick(float(world.frameDt()));
        }
    }
    // Rounds to whole frames. At 1/64 s a frame, 0.4 s is 25.6 frames and runs as 26, so checks
    // close to a limit leave room for half a frame.
    void secondsOfFrames(double seconds) { frames(int(std::lround(seconds / world.frameDt()))); }

    // Holds a reference, so the hub lives at least as long as the test.
    eng::RefPtr<GameBase> hub;
};

// --- event information ---

TEST_F(EventNoticeTest, EventInformationShowsAnIconForEachRunningMultiplier) {
    // Icons and tags are listed in the same order, coins before letters.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> multipliers;
        std::vector<std::pair<const char*, float>> icons;  // file, centre x as a share of the width
        std::vector<const char*> tags;
    };
    const std::vector<Case> cases = {
        {"coin only", {{1, 2}}, {{"common/coin_137.png", 0.5f}}, {"x2"}},
        {"word only", {{2, 3}}, {{"icon_candy.png", 0.5f}}, {"x3"}},
        {"both", {{1, 2}, {2, 3}}, {{"common/coin_137.png", 0.3f}, {"icon_candy.png", 0.6f}}, {"x2", "x3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // The old instance has read the previous case's multipliers. Once it is gone, the call to
        // event() below builds one from the new table.
        GameData::fnClassDestroy();
        writeMultipliers(c.multipliers);
        popups->fnGamePopupEventInfo(event());
        auto* info = dynamic_cast<GamePopupEventInfo*>(popup(ePOPUP_NUMBER_EVENT_INFO));
        ASSERT_NE(info, nullptr);
        settle();
        eng::Scale9Sprite* frame = info->getPopupBG();
        const eng::Size size = frame->getContentSize();
        EXPECT_EQ(frame->getOpacity(), 229);
        EXPECT_FALSE(info->getCloseBtn()->isVisible());
        EXPECT_EQ(info->getOKBtn()->getTitleText(), textKey(293));
        EXPECT_EQ(info->getTitleLabel()->getString(), textKey(335));
        EXPECT_EQ(info->getTitleLine()->getColor(), eng::Color3B(255, 98, 65));
        std::vector<std::string> tags;
        for (size_t i = 0; i < c.icons.size(); ++i) {
            // The file must be found exactly once, so an icon drawn twice fails as well as a
            // missing one.
            const std::vector<eng::Node*> found = childrenOfFile(frame, c.icons[i].first);
            ASSERT_EQ(found.size(), 1u) << c.icons[i].first;
            EXPECT_FLOAT_EQ(found[0]->getPositionX(), size.width * c.icons[i].second);
            EXPECT_FLOAT_EQ(found[0]->getPositionY(), size.height * 0.62f);
            const std::vector<eng::Node*> tag = childrenOfFile(found[0], "common/event_tag.png");
            ASSERT_EQ(tag.size(), 1u);
            // The tag shows at its natural size on the shrunk coin too.
            EXPECT_NEAR(tag[0]->getScale() * found[0]->getScale(), 1.f, 1e-5f);
            // Collected across the icons and compared as a whole list after the loop, so an extra
            // label on a tag fails too.
            for (eng::Label* label : labelsOf(tag[0])) tags.push_back(label->getString());
        }
        EXPECT_EQ(tags, std::vector<std::string>(c.tags.begin(), c.tags.end()));
        // One turning light under each icon.
        size_t lights = 0;
        // A light is told from the sheet's other pictures by its running action, since they all
        // share one texture.
        for (eng::Node* child : frame->getChildren())
            if (endsWith(fileOf(child), "eventnotice.png") && child->getNumberOfRunningActions() > 0) ++lights;
        EXPECT_EQ(lights, c.icons.size());
        EXPECT_TRUE(hasLabel(frame, textKey(337)));
    }
}

// Both announcements close on OK without a sound of their own.
TEST_F(EventNoticeTest, EventInformationAndNewEventNoticeCloseSilently) {
    writeMultipliers({{1, 2}});
    struct Case {
        const char* name;
        ePOPUP_NUMBER kind;
    };
    const Case cases[] = {{"event information", ePOPUP_NUMBER_EVENT_INFO},
                          {"new fixed-term event", ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // With the stored version at 0 the event of version 1 is new; otherwise the second case
        // would open no notice.
        GameUserData::getShareGameUserData()->setFixedTermEventVersion(0);
        if (c.kind == ePOPUP_NUMBER_EVENT_INFO)
            popups->fnGamePopupEventInfo(event());
        else
            popups->fnGamePopupNewFixedTermEventNotifiCation(event());
        GamePopupBase* p = popup(c.kind);
        ASSERT_NE(p, nullptr);
        settle();
        ASSERT_EQ(stack(), Stack{c.kind});
        // Counted after opening, so that the comparison covers the tap and the close alone.
        const size_t sounds = buttonSounds();
        world.tap(p->getOKBtn());
        settle();
        EXPECT_EQ(buttonSounds(), sounds);
        EXPECT_TRUE(stack().empty());
        EXPECT_EQ(popup(c.kind), nullptr);  // released after its close
    }
}

// --- new fixed-term event notice ---

TEST_F(EventNoticeTest, NewEventNoticeOpensOnlyAboveTheStoredVersionAndAlwaysStartsTheNewOne) {
    // `opens` and `reset` are separate because they can differ: a newer event starts its version
    // and empties the old goods even when its notice cannot be shown.
    struct Case {
        const char* name;
        int stored;
        int version;
        bool alreadyShowing;  // a notice for an older event stands on top, so this one cannot show
        bool opens;
        bool reset;
    };
    const Case cases[] = {
        {"newer", 1, 2, false, true, true},
        {"same", 2, 2, false, false, false},
        {"older", 3, 2, false, false, false},
        {"newer while a notice shows", 1, 2, true, false, true},
    };
    GameUserData* user = GameUserData::getShareGameUserData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // Must be below 1, or the notice for event 1 that is to stand in the way would not open.
        user->setFixedTermEventVersion(0);
        if (c.alreadyShowing) {
            popups->fnGamePopupNewFixedTermEventNotifiCation(popuptest::someEvent(1));
            settle();
        }
        // The stored values are set after that earlier notice, because showing it records its own
        // version and empties coins and letters.
        user->fnFixedTermEventVersionUpdate(c.stored);
        // Forty coins and three letters give the reset something to remove; starting from nothing,
        // a kept and an emptied store would look alike.
        user->fnFixedTermEventCoinUpdate(40, true);
        user->fnWordEventGoodUpdate("A", 3);
        const GamePopupBase* before = popup(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
        popups->fnGamePopupNewFixedTermEventNotifiCation(popuptest::someEvent(c.version));
        const GamePopupBase* after = popup(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
        // A popup of this kind may have been there already, so its presence proves nothing.
        // Comparing the pointers tells a new notice from the one that was standing.
        EXPECT_EQ(after != nullptr && after != before, c.opens);
        EXPECT_EQ(user->getFixedTermEventVersion(), c.reset ? c.version : c.stored);
        EXPECT_EQ(user->getFixedTermEventCoin() == 0, c.reset);
        EXPECT_EQ(letterCount(), c.reset ? 0 : 3);
        // The setting is checked beside the value in memory, and the default -1 equals none of the
        // versions, so a missing key fails.
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("FixedTermEventVersion", -1),
                  c.reset ? c.version : c.stored);
        settle();
    }
}

TEST_F(EventNoticeTest, NewEventNoticeWearsItsSkin) {
    struct Case {
        int skin;
        int title, body;  // 0: the plain frame
    };
    // Skins 0 and 12 stand for values without a look of their own: they get the general title 335,
    // with no picture and no pumpkins. The others each have their own title and body text.
    const Case cases[] = {{1, 451, 452}, {2, 456, 457}, {3, 582, 590}, {5, 444, 665}, {7, 446, 666},
                          {10, 449, 667}, {11, 450, 581}, {0, 0, 0},    {12, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        clearPopups();
        // Built by hand rather than read from the table, so that each skin can be tried without
        // writing a file. Index 1 keeps it above the stored version 0.
        tagEVENTINFO skinned;
        skinned.index = 1;
        skinned.EventSkin = c.skin;
        skinned.FolderName = kFolder;
        GameUserData::getShareGameUserData()->setFixedTermEventVersion(0);
        popups->fnGamePopupNewFixedTermEventNotifiCation(&skinned);
        auto* notice = dynamic_cast<GamePopupNewFixedTermEventNotifiCation*>(
            popup(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION));
        ASSERT_NE(notice, nullptr);
        eng::Scale9Sprite* frame = notice->getPopupBG();
        const eng::Size size = frame->getContentSize();
        EXPECT_EQ(notice->getOKBtn()->getTitleText(), textKey(293));
        EXPECT_FALSE(notice->getCloseBtn()->isVisible());
        const std::vector<eng::Node*> introduce = childrenOfFile(frame, "introduce.png");
        const std::vector<eng::Node*> pumpkins = childrenOfFile(notice->getTitleLine(), "popup_pumpkin.png");
        if (c.title == 0) {
            EXPECT_EQ(notice->getTitleLabel()->getString(), textKey(335));
            EXPECT_TRUE(introduce.empty());
            EXPECT_TRUE(pumpkins.empty());
            EXPECT_TRUE(labelsOf(frame).size() <= 1u);  // the title alone
            // The remaining checks concern decorations that the plain frame does not have.
            continue;
        }
        EXPECT_EQ(notice->getTitleLabel()->getString(), textKey(c.title));
        EXPECT_TRUE(hasLabel(frame, textKey(c.body)));
        ASSERT_EQ(introduce.size(), 1u);
        EXPECT_FLOAT_EQ(introduce[0]->getPositionY(), size.height * 0.59f);
        EXPECT_FLOAT_EQ(introduce[0]->getScale(), 0.7f);
        ASSERT_EQ(pumpkins.size(), 2u);
        EXPECT_FLOAT_EQ(pumpkins[0]->getPositionX(), 0.f);
        // The two pumpkins sit at the ends of the title line: one at 0, the other at the line's
        // full width.
        EXPECT_FLOAT_EQ(pumpkins[1]->getPositionX(), notice->getTitleLine()->getContentSize().width);
        // The light stands under the picture.
        size_t lights = 0;
        for (eng::Node* child : frame->getChildren())
            if (endsWith(fileOf(child), "eventnotice.png") && child->getNumberOfRunningActions() > 0) ++lights;
        EXPECT_EQ(lights, 1u);
    }
}

// --- event-ending notice ---

TEST_F(EventNoticeTest, EndingNoticeCountsDownAndClosesTheFrameAfterTheEventEnds) {
    struct Case {
        int64_t left;
        const char* text;
    };
    // Once a whole day is left the text drops the seconds: 90061 s is one day, one hour, one
    // minute and one second and reads "01d 01h 01m". Below a day the hours stay even at zero, so
    // 61 s reads "00h 01m 01s".
    const Case cases[] = {{86400 + 3600 + 60 + 1, "01d 01h 01m"}, {3661, "01h 01m 01s"}, {61, "00h 01m 01s"},
                          {5, "00h 00m 05s"}};
    const int64_t end = event()->end;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clearPopups();
        // The clock is set before the popup opens and then stands still, so the text depends on
        // the chosen remainder alone.
        eng::Clock::instance().setFixedNow(int32_t(end - c.left));
        popups->fnGamePopupEventFinishNotice();
        auto* notice = dynamic_cast<GamePopupEventFinishNotice*>(popup(ePOPUP_NUMBER_EVENT_FINISH_NOTICE));
        ASSERT_NE(notice, nullptr);
        frames(1);
        ASSERT_NE(notice->getCountdownLB(), nullptr);
        // The text comes from the clock and not from frame time taken off a counter: after one
        // frame 5 s still reads "05s", where a counter cut to whole seconds would already show 4.
        EXPECT_EQ(notice->getCountdownLB()->getString(), c.text);
    }
    // The last second: the event is over at its end, and the notice goes on the frame after.
    eng::Clock::instance().setFixedNow(int32_t(end - 1));
    // The notice of the last case is still open and is used on from here, without being opened
    // again.
    frames(1);
    ASSERT_EQ(stack(), Stack{ePOPUP_NUMBER_EVENT_FINISH_NOTICE});
    eng::Clock::instance().setFixedNow(int32_t(end));
    frames(1);
    EXPECT_TRUE(stack().empty());
}

TEST_F(EventNoticeTest, EndingNoticeLeadsOnByItsThreeButtons) {
    // `button` is the index into the array of buttons built in the loop.
    struct Case {
        const char* name;
        int button;            // 0 close, 1 shop (left), 2 missions (right)
        bool missionsDue;
        int allClearCount;
        ePOPUP_NUMBER opens;   // ePOPUP_NUMBER_NONE: nothing
    };
    // Closing leads on to the start-of-day board when missions are due, just as the missions
    // button does. With today's board made, closing opens nothing, while the missions button opens
    // the board itself or, after one full clear, the congratulations.
    const Case cases[] = {
        {"close, missions due", 0, true, 0, ePOPUP_NUMBER_DAILY_MISSION_START},
        {"close, missions made today", 0, false, 0, ePOPUP_NUMBER_NONE},
        {"shop", 1, false, 0, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST},
        {"missions due", 2, true, 0, ePOPUP_NUMBER_DAILY_MISSION_START},
        {"missions made today", 2, false, 0, ePOPUP_NUMBER_DAILY_MISSION},
        {"board done once today", 2, false, 1, ePOPUP_NUMBER_CONGRATS},
    };
    GameUserData* user = GameUserData::getShareGameUserData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // An update time three days back makes the missions due; one equal to the clock's time
        // means that they were made today.
        user->setDailyMissionUpdateTime(c.missionsDue ? testkit::kDefaultNow - 3 * 86400 : testkit::kDefaultNow);
        user->setDailyMissionAllClearCount(c.allClearCount);
        popups->fnGamePopupEventFinishNotice();
        auto* notice = dynamic_cast<GamePopupEventFinishNotice*>(popup(ePOPUP_NUMBER_EVENT_FINISH_NOTICE));
        ASSERT_NE(notice, nullptr);
        settle();
        EXPECT_EQ(notice->getLeftHalfBtn()->getTitleText(), textKey(20));
        EXPECT_EQ(notice->getRightHalfBtn()->getTitleText(), textKey(588));
        eng::ui::Button* buttons[] = {notice->getCloseBtn(), notice->getLeftHalfBtn(), notice->getRightHalfBtn()};
        const size_t sounds = buttonSounds();
        world.tap(buttons[c.button]);
        // Unlike the two announcements, each of these buttons makes its sound, and makes it once.
        EXPECT_EQ(buttonSounds(), sounds + 1);
        settle();
        EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_EVENT_FINISH_NOTICE), 0u);
        // With a target the test counts that kind instead of comparing the whole stack, so that
        // further popups there do not matter.
        if (c.opens == ePOPUP_NUMBER_NONE)
            EXPECT_TRUE(stack().empty());
        else
            EXPECT_EQ(popuptest::countOf(stack(), c.opens), 1u);
    }
}

// --- word-event present box ---

class WordGoodsTest : public EventNoticeTest {
protected:
    // Gives null when the box did not open or is of another class. The letter and its colour are
    // the ones that the reveal test reads back.
    GamePopupGetWordGoods* openBox() {
        popups->fnGamePopupGetWordGoods("K", eng::Color4B(200, 40, 90, 255));
        return dynamic_cast<GamePopupGetWordGoods*>(popup(ePOPUP_NUMBER_GET_WORD_GOODS));
    }
    // False as long as either button is hidden, so a box that shows just one of them does not
    // count as ready.
    static bool buttonsShown(const GamePopupGetWordGoods* box) {
        return box->getLeftHalfBtn()->isVisible() && box->getRightHalfBtn()->isVisible();
    }
    static constexpr double kOpen = 4.0;  // the fixture skeleton's "open"
};

TEST_F(WordGoodsTest, TheRevealFollowsTheChestsOpenAnimation) {
    GamePopupGetWordGoods* box = openBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getBubble(), nullptr);
    ASSERT_NE(box->getChest(), nullptr);
    EXPECT_EQ(box->getWordLB()->getString(), "K");
    EXPECT_EQ(box->getWordLB()->getTextColor(), eng::Color4B(200, 40, 90, 255));
    EXPECT_EQ(box->getRightHalfBtn()->getTitleText(), textKey(31));
    EXPECT_EQ(box->getLeftHalfBtn()->getTitleText(), textKey(589));
    EXPECT_TRUE(childrenOfFile(box->getBubble(), "common/event_tag.png").empty());
    EXPECT_FALSE(buttonsShown(box));
    // This runs 95 frames; the reveal is due at frame 96, which is 1.5 s.
    secondsOfFrames(1.5 - 1.0 / 64);
    // The rest position stays at the origin until the reveal sets it, so it serves here as the
    // sign that the reveal has happened.
    EXPECT_EQ(box->getRestPosition(), eng::Vec2());  // not yet revealed
    frames(1);
    EXPECT_NE(box->getRestPosition(), eng::Vec2());
    // Growth waits 0.05 D, then takes a second.
    secondsOfFrames(0.05 * kOpen - 1.0 / 64);
    // 0.05 of 4 s is 0.2 s. Twelve frames after the reveal are 0.1875 s, so the bubble has not
    // begun to grow.
    EXPECT_FLOAT_EQ(box->getBubble()->getScale(), 0.f);
    secondsOfFrames(1.0 + 2.0 / 64);
    // The extra two frames cover the rest of the wait, so that the full second of growth fits in.
    EXPECT_FLOAT_EQ(box->getBubble()->getScale(), 1.f);
    // The buttons at 0.85 D after the reveal.
    secondsOfFrames(0.85 * kOpen - 0.05 * kOpen - 1.0 - 3.0 / 64);
    // 0.85 of 4 s is 3.4 s, or 217.6 frames. By now 12 + 66 + 138 = 216 frames have passed since
    // the reveal, and the two that follow cross the limit.
    EXPECT_FALSE(buttonsShown(box));
    frames(2);
    EXPECT_TRUE(buttonsShown(box));
}

TEST_F(WordGoodsTest, TheBubbleBobsTwoDegreesAFrameAtRest) {
    GamePopupGetWordGoods* box = openBox();
    ASSERT_NE(box, nullptr);
    // The reveal at 1.5 s, the 0.2 s wait and the second of growth end at 2.7 s; the further 0.1 s
    // makes sure that the bubble is at rest and bobbing.
    secondsOfFrames(1.5 + 0.05 * kOpen + 1.0 + 0.1);
    const eng::Vec2 rest = box->getRestPosition();
    // The bob has already run for some frames by now, so the expected heights are reckoned from
    // this angle and not from zero.
    const int32_t start = box->getBobAngle();
    struct Case {
        int frames;
    };
    int done = 0;
    // The numbers are totals since `start`, not frames to add: the loop runs 1, 43, 1 and 45
    // frames.
    for (const Case c : {Case{1}, Case{44}, Case{45}, Case{90}}) {
        SCOPED_TRACE(c.frames);
        // Long frames or short, the angle grows by 2 a frame.
        world.setFrameDt(c.frames % 2 == 0 ? 1.0 / 32 : 1.0 / 64);
        // Even totals run at 1/32 s and odd ones at 1/64 s. A bob tied to elapsed time would miss
        // the expected height.
        frames(c.frames - done);
        done = c.frames;
        // The height uses the angle from before the frame's own increase, hence done - 1. From a
        // start of 0, frame 45 shows 88 degrees and a height of 15 * sin(88°), about 14.99.
        const int32_t angleShown = (start + 2 * (done - 1)) % 360;
        EXPECT_NEAR(box->getBubble()->getPositionY() - rest.y, 15.f * std::sin(float(angleShown) * 3.14159265f / 180.f),
                    1e-3f);
        EXPECT_FLOAT_EQ(box->getBubble()->getPositionX(), rest.x);
    }
}

TEST_F(WordGoodsTest, TheBackKeyIsSwallowedUntilTheButtonsShowAndThenClosesOnce) {
    GamePopupGetWordGoods* box = openBox();
    ASSERT_NE(box, nullptr);
    // Keeps the box alive past its own close, so that a check on it cannot reach a released
    // object.
    const eng::RefPtr<GamePopupBase> keep(box);
    // At 2.5 s the letter has been revealed, but the buttons are not due until 1.5 + 3.4 = 4.9 s.
    secondsOfFrames(1.5 + 1.0);
    ASSERT_FALSE(buttonsShown(box));
    const size_t sounds = buttonSounds();
    popups->fnBackKey();
    frames(1);
    // The key must not be remembered either: after four more seconds the box is still open, with
    // its buttons shown.
    EXPECT_FALSE(box->getCloseWordAction());
    EXPECT_EQ(buttonSounds(), sounds);
    secondsOfFrames(4.0);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GET_WORD_GOODS});
    ASSERT_TRUE(buttonsShown(box));
    popups->fnBackKey();
    EXPECT_TRUE(box->getCloseWordAction());
    EXPECT_EQ(buttonSounds(), sounds + 1);
    // A second back key while it flies is swallowed.
    secondsOfFrames(1.0);
    popups->fnBackKey();
    EXPECT_EQ(buttonSounds(), sounds + 1);
    // About 2.4 s after the key that closed it the box still stands; the next 0.2 s passes the 2.5
    // s limit. A second key that started the flight again would keep it open longer.
    secondsOfFrames(1.4);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GET_WORD_GOODS});
    secondsOfFrames(0.2);
    EXPECT_TRUE(stack().empty());
}

TEST_F(WordGoodsTest, ASecondCloseTapDoesNothingAndTheBoxClosesTwoAndAHalfSecondsAfterTheFirst) {
    GamePopupGetWordGoods* box = openBox();
    ASSERT_NE(box, nullptr);
    // 5.0 s from opening, just past the 4.9 s at which the buttons appear.
    secondsOfFrames(1.5 + 0.85 * kOpen + 0.1);
    ASSERT_TRUE(buttonsShown(box));
    const eng::RefPtr<GamePopupBase> keep(box);
    const size_t sounds = buttonSounds();
    // Each tap takes two frames: down, then up, where it acts.
    world.tap(box->getRightHalfBtn());
    secondsOfFrames(1.0);
    world.tap(box->getRightHalfBtn());
    // The single sound shows that the second tap had no effect, and the times below are measured
    // from the first.
    EXPECT_EQ(buttonSounds(), sounds + 1);
    // The burst shows when the flight ends, 1.5 s after the first tap.
    secondsOfFrames(0.4 - 2.0 / 64);
    // The second tap's own two frames are taken off the wait, so this stands at about 1.4 s after
    // the first tap. The next 0.15 s crosses the 1.5 s mark.
    EXPECT_FALSE(box->getBurst()->isVisible());
    secondsOfFrames(0.15);
    EXPECT_TRUE(box->getBurst()->isVisible());
    secondsOfFrames(0.8);  // about 2.37 s
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GET_WORD_GOODS});
    secondsOfFrames(0.2);
    EXPECT_TRUE(stack().empty());
    // This button just closes the box. The request for the shop tab belongs to the left button, so
    // the flag must stay unset.
    EXPECT_FALSE(hub->getCreatureShopWordTapOpen());
}

TEST_F(WordGoodsTest, TheShopButtonGoesBackToTheAquariumForTheFixedTermTab) {
    GamePopupGetWordGoods* box = openBox();
    ASSERT_NE(box, nullptr);
    secondsOfFrames(1.5 + 0.85 * kOpen + 0.1);
    world.tap(box->getLeftHalfBtn());
    // The shop button goes through the same closing flight, so its effect is checked after the 2.5
    // s and not right after the tap.
    EXPECT_TRUE(box->getCloseWordAction());
    secondsOfFrames(2.5 + 0.1);
    EXPECT_TRUE(hub->getCreatureShopWordTapOpen());
    // Without a theme there is no curtain and the state changes at once; otherwise the curtain is on its way.
    EXPECT_TRUE(hub->getGameState() == eGAME_STATE_AQUARIUM || hub->getViewChangeTargetState() == eGAME_STATE_AQUARIUM);
    EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_GET_WORD_GOODS), 0u);
}

// A pack without the box's pictures must not keep the player in it.
TEST_F(WordGoodsTest, WithoutItsPicturesTheBoxStillShowsItsButtonsAndLetsThePlayerLeave) {
    // Unloads the sheet that SetUp loaded, so the box finds none of its frames when it is built.
    GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist("img/popup/plist/eventnotice.plist");
    GamePopupGetWordGoods* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBubble(), nullptr);
    ASSERT_NE(box->getLeftHalfBtn(), nullptr);
    ASSERT_NE(box->getRightHalfBtn(), nullptr);
    EXPECT_TRUE(world.logged("### GamePopupGetWordGoods: no slot_bg.png, buttons without a picture ###"));
    // Without a picture the buttons do not wait for the chest: they are there by 1.6 s, where the
    // full box needs 4.9 s.
    secondsOfFrames(1.5 + 0.1);
    EXPECT_TRUE(buttonsShown(box));
    // The back key acts as soon as the buttons show, so the player can leave by it in this state
    // as well.
    popups->fnBackKey();
    settle();
    EXPECT_TRUE(stack().empty());
}

TEST_F(WordGoodsTest, TheBubbleCarriesTheTagOnlyWhileTheLetterMultiplierRuns) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> multipliers;
        const char* tag;  // null: none
    };
    // Multiplier type 1 is for coins and must leave the bubble without a tag; type 2 is for
    // letters, and its factor 3 becomes "x3".
    const std::vector<Case> cases = {{"none", {}, nullptr}, {"coins only", {{1, 2}}, nullptr}, {"letters", {{2, 3}}, "x3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // Without this the multipliers read for the previous case would still count, and the new
        // table would go unread.
        GameData::fnClassDestroy();
        writeMultipliers(c.multipliers);
        GamePopupGetWordGoods* box = openBox();
        ASSERT_NE(box, nullptr);
        const std::vector<eng::Node*> tags = childrenOfFile(box->getBubble(), "common/event_tag.png");
        if (c.tag == nullptr) {
            EXPECT_TRUE(tags.empty());
            // Without a tag there is no scale or label left to check.
            continue;
        }
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_FLOAT_EQ(tags[0]->getScale(), 0.85f);
        EXPECT_TRUE(hasLabel(tags[0], c.tag));
    }
}

}  // namespace
