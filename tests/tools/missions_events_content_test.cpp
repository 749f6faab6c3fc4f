// The built pack holds what the mission boards, the puzzle choice, the attendance gift, the roulettes, the event
// notices, the present box, the achievements and the news popups read: sheet frames, pictures, skeletons, the
// prize sparks, sounds, texts that fit where they stand, and the sample rows that reach each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text_format.h"
#include "built_pack.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "skeleton/skeleton_animation.h"
#include "support/world.h"

using builtpack::frameSize;
using lumareef::loadTable;

namespace {

class BuiltMissionsAndEvents : public ::testing::Test {
protected:
    void SetUp() override {
        builtpack::useBuiltRoot();
        builtpack::loadPopupSheets();
        events = builtpack::sampleEvents();
    }

    static bool hasFile(const std::string& path) { return eng::FileUtils::instance().isFileExist(path); }
    static eng::Size labelSize(const std::string& shown, float fontSize) {
        eng::Label* label = eng::Label::createWithSystemFont(shown, "", fontSize);
        return label != nullptr ? label->getContentSize() : eng::Size(1e9f, 1.f);
    }

    testkit::World world;
    std::vector<builtpack::SampleEvent> events;
};

// The order of the placeholders of a format, e.g. "ds" for "%d ... %s".
std::string holes(const std::string& text) {
    std::string order;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        order += at + 1 < text.size() ? text[at + 1] : '?';
        ++at;
    }
    return order;
}

}  // namespace

TEST_F(BuiltMissionsAndEvents, EverySheetFramePictureSoundAndParticleIsThere) {
    // Sheet frames the popups take from the six popup sheets the aquarium keeps loaded; a picture named in the
    // "popup/" folder is always the frame of its file name.
    for (const char* name :
         {"daily_back02.png", "daily_block.png", "daily_lo.png", "daily_startend.png", "daily_startend_02.png",
          "daily_speech bubble.png", "next_btn.png", "ico_vip.png", "popup_coin_35.png", "daily_checkbox.png",
          "daily_checkbox_back.png", "bg_color.png", "next_ads_btn.png", "next_ads_btn_gray.png",
          "rotating_event_bg.png", "rotating_event_font.png", "Special_Chance.png", "event_light.png",
          "event_timer.png", "event_box_00.png", "event_box_01.png", "slot_bg.png",
          "popup/Attendance/Attendance_bg.png", "popup/Attendance/glay_day_bg.png", "popup/Attendance/day_bg.png",
          "popup/Attendance/day_long_bg.png", "popup/Attendance/glay_coin.png", "popup/Attendance/coins.png",
          "popup/Attendance/lb_bg.png", "popup/roulette/rotation_bg.png", "popup/roulette/roulette_effect.png",
          "popup/roulette/roulette_yellow.png", "popup/roulette/roulette_blue.png",
          "popup/roulette/rotating_plate.png", "popup/roulette/rotation_collider.png",
          "popup/roulette/rotating_center.png", "popup/roulette/rotating_plate_black.png",
          "popup/roulette/rotating_arrow.png", "popup/roulette/roulette_btn.png",
          "popup/roulette/rotating_event_coin_bg.png", "popup/achievement/slot_bg.png",
          "popup/achievement/achievement_icon.png", "popup/achievement/achievement_bar.png",
          "popup/achievement/achievement_bt.png", "popup/achievement/allBtn.png",
          "popup/achievement/allBtn_unable.png", "popup/creature_info/creature_info_bg.png",
          "popup/creature_info/info.png", "popup/creature_info/fish_inven.png", "popup/creature_info/deco_inven.png"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(frameSize(name).width, 0.f);
    }
    for (const char* file :
         {"ui/ico_daily_coin_on.png", "common/coin_137.png", "common/event_coin.png", "common/event_tag.png",
          "aquarium/treasurebox/chest_empty.png", "aquarium/treasurebox/chest_lock_hide.png",
          "aquarium/treasurebox/newyear_chest_empty.png", "aquarium/treasurebox/newyear_chest_lock_hide.png",
          "aquarium/fish/bubble_ani_2.png", "aquarium/theme/bubble.png", "effect/open_treasurebox_light1.png",
          "effect/open_treasurebox_light2.png"})
        EXPECT_TRUE(hasFile(std::string("img/") + file)) << file;
    for (const char* sound : {"Button", "roulette_hitch", "roulette_rolling", "roulette_select"})
        EXPECT_TRUE(hasFile(std::string("sound/") + sound + ".ogg")) << sound;

    eng::ParticleSystem* prize = eng::ParticleSystem::create("img/Particles/roulette_reward_effect.plist");
    ASSERT_NE(prize, nullptr);
    EXPECT_NE(prize->getTexture(), nullptr);
    EXPECT_GT(prize->getTotalParticles(), 0);
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}

// Each chest skeleton plays what its popups ask of it, in the skin they set.
TEST_F(BuiltMissionsAndEvents, ChestSkeletonsHaveTheirSkinAndAnimations) {
    struct Case {
        const char* name;
        std::vector<const char*> animations;
    };
    const std::vector<Case> cases = {{"chest", {"normal"}}, {"newyearchest", {"normal", "open", "end"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = std::string("img/aquarium/treasurebox/") + c.name;
        skel::SkeletonAnimation* chest = skel::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->setSkin("normal"));
        for (const char* animation : c.animations) EXPECT_TRUE(chest->findAnimation(animation)) << animation;
    }
}

// A frame in two sheets is whichever loads first: the result panel's board sheet and the popup sheets must give
// the same picture, or the board would change with the screen it was opened from.
TEST_F(BuiltMissionsAndEvents, BoardFramesMatchTheResultPanelsSheet) {
    const std::vector<std::string> shared = {"daily_lo.png",          "daily_block.png",         "daily_startend.png",
                                             "daily_startend_02.png", "daily_speech bubble.png", "popup_coin_35.png"};
    std::map<std::string, eng::Size> inPopupSheets;
    for (const std::string& name : shared) inPopupSheets[name] = frameSize(name);
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    cache.removeSpriteFrames();
    cache.addSpriteFramesWithFile("img/ui/daily_mission.plist");
    for (const std::string& name : shared) {
        SCOPED_TRACE(name);
        EXPECT_GT(inPopupSheets[name].width, 0.f);
        EXPECT_EQ(frameSize(name).width, inPopupSheets[name].width);
        EXPECT_EQ(frameSize(name).height, inPopupSheets[name].height);
    }
    cache.removeSpriteFrames();
}

// The turning light sits over the event notices' icons and under their titles' edge: a faint glow, or it would
// hide them.
TEST_F(BuiltMissionsAndEvents, TheEventLightLetsWhatItCoversShow) {
    const eng::SpriteFrame* light = builtpack::frame("event_light.png");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->getTexture(), nullptr);
    const eng::Image& sheet = light->getTexture()->getImage();
    const eng::Rect& rect = light->getRect();
    ASSERT_GT(rect.size.width, 2.f);
    for (const auto& [fx, fy] : std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << fx << ", " << fy);
        const eng::Color4B pixel =
            sheet.pixel(int(rect.origin.x + fx * rect.size.width), int(rect.origin.y + fy * rect.size.height));
        EXPECT_LE(int(pixel.a), 128);
    }
}

// Where the popups lay the pictures out, they must stay inside their frames and clear of their neighbours.
TEST_F(BuiltMissionsAndEvents, PicturesFitWhereThePopupsPlaceThem) {
    // The board's steps stand at x 94 to 415 and y 87 to 472 of its picture; the widest tile must stay on it.
    const eng::Size board = frameSize("daily_back02.png");
    const float tile = std::max({frameSize("daily_startend.png").width, frameSize("daily_block.png").width,
                                 frameSize("daily_startend_02.png").width});
    EXPECT_GE(board.width, 415.f + tile / 2.f);
    EXPECT_GE(board.height, 472.f + tile / 2.f);
    // The board, centred at y 575 of a 1014-high frame, clears the countdown at 0.215 of it.
    EXPECT_GE(575.f - board.height / 2.f, 0.215f * 1014.f + 18.f);
    // Three puzzle cells 175 apart in a 630-wide row: neighbours do not touch.
    EXPECT_LT(frameSize("daily_checkbox_back.png").width, 175.f);
    EXPECT_LE(frameSize("daily_checkbox.png").width, frameSize("daily_checkbox_back.png").width);

    // Attendance: three small cells from x 55, 39 apart, inside the 630-wide frame; the second row above the wide
    // seventh-day cell at (55, 65); the pile ends at x 469 inside the wide cell.
    const eng::Size cell = frameSize("popup/Attendance/day_bg.png"), week = frameSize("popup/Attendance/day_long_bg.png");
    ASSERT_GT(cell.width, 0.f);
    ASSERT_GT(week.width, 0.f);
    EXPECT_EQ(frameSize("popup/Attendance/glay_day_bg.png").width, cell.width) << "a past day's cell under today's";
    EXPECT_EQ(frameSize("popup/Attendance/glay_day_bg.png").height, cell.height);
    // The frame is nine-sliced from (0, 0, 390, 390) of its picture.
    EXPECT_GE(frameSize("popup/Attendance/Attendance_bg.png").width, 390.f);
    EXPECT_GE(frameSize("popup/Attendance/Attendance_bg.png").height, 390.f);
    // The roulette's lights stand at radius 141 of the ring's picture, on it; the dividers at 115 of the wheel's.
    EXPECT_GE(frameSize("popup/roulette/rotation_bg.png").width / 2.f, 141.f);
    EXPECT_GE(frameSize("popup/roulette/rotating_plate.png").width / 2.f, 115.f);
    EXPECT_EQ(frameSize("popup/roulette/rotating_plate_black.png").width,
              frameSize("popup/roulette/rotating_plate.png").width);
    // The pointer hangs from pixel (24, 65) of its picture.
    EXPECT_GE(frameSize("popup/roulette/rotating_arrow.png").width, 24.f);
    EXPECT_GE(frameSize("popup/roulette/rotating_arrow.png").height, 65.f);
    EXPECT_LE(55.f + 3.f * cell.width + 2.f * 39.f, 630.f);
    EXPECT_LE(65.f + week.height, 456.f - (cell.height + 35.f));
    EXPECT_LE(55.f + week.width, 630.f);
    EXPECT_GE(week.width, 469.f);
    EXPECT_LE(456.f + cell.height, 810.f - 90.f - 20.f) << "the top row runs into the subtitle";
    // A creature's panel: the info button centred at x 50, the inventory button at x 113, both on the panel's
    // middle row; each stays on the panel and clear of the other.
    const eng::Size panel = frameSize("popup/creature_info/creature_info_bg.png"),
                    info = frameSize("popup/creature_info/info.png");
    ASSERT_GT(info.width, 0.f);
    for (const char* inventory : {"popup/creature_info/fish_inven.png", "popup/creature_info/deco_inven.png"}) {
        SCOPED_TRACE(inventory);
        const eng::Size inven = frameSize(inventory);
        ASSERT_GT(inven.width, 0.f);
        EXPECT_LE(info.width / 2.f, 50.f);
        EXPECT_LE(50.f + info.width / 2.f, 113.f - inven.width / 2.f);
        EXPECT_LE(113.f + inven.width / 2.f, panel.width);
        EXPECT_LE(std::max(info.height, inven.height), panel.height);
    }
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}

TEST_F(BuiltMissionsAndEvents, TextsAreThereAndFitTheirRoom) {
    struct Case {
        int index;
        const char* holes;  // the placeholders in their order, "" for a plain text
        float fontSize;
        float room;  // design units
        int maxLines;
        const char* where;
    };
    const std::vector<Case> cases = {
        {401, "", 44, 470, 1, "mission boards' title"},
        {641, "", 30, 400, 1, "countdown caption, before the time"},
        {642, "", 22, 270, 2, "board caption, left of the multiplier tags"},
        {643, "", 38, 300, 1, "start button"},
        {644, "", 36, 240, 1, "refresh offer, right of its mark on the start button"},
        {645, "", 44, 470, 1, "puzzle choice's title"},
        {35, "", 38, 560, 1, "Next and OK on a one-button bar"},
        {151, "", 44, 470, 1, "attendance title"},
        {152, "", 36, 590, 1, "attendance subtitle"},
        {153, "d", 26, 100, 1, "day ribbon"},
        {159, "", 44, 470, 1, "first-roulette notice's title"},
        {160, "", 36, 590, 2, "first-roulette notice's message"},
        {493, "", 38, 285, 1, "a half-width bottom button"},
        {330, "", 34, 230, 1, "after-stage roulette's offer, right of its mark"},
        {400, "", 30, 400, 1, "roulette caption strip"},
        {335, "", 44, 470, 1, "event notices' title"},
        {337, "", 32, 590, 1, "event-ending notice's message"},
        {592, "", 44, 470, 1, "event-ending notice's title"},
        {588, "", 38, 285, 1, "event-ending notice's missions button"},
        {589, "", 38, 240, 1, "present box's shop button"},
        {31, "", 38, 240, 1, "present box's close button"},
        {662, "", 44, 340, 1, "achievements title, left of the claim-all button"},
        {34, "", 26, 190, 1, "claim-all button"},
        {409, "", 19, 110, 1, "claim button, its label scaled to 19 high"},
        {591, "", 24, 150, 1, "finished label, scaled to 28 high"},
        {595, "", 18, 260, 1, "achievement title before a refresh, scaled to 21 high"},
        {615, "", 15, 260, 1, "achievement task before a refresh, scaled to 18 high"},
        {597, "?", 18, 1e9f, 1, "a fish collector's title"},
        {5453, "s", 15, 1e9f, 1, "a fish collector's task"},
        {646, "", 44, 470, 1, "news title"},
        {353, "", 26, 140, 1, "a news row's button (150 wide)"},
        {12, "d", 26, 140, 1, "a news row's button before its start"},
        {410, "", 36, 590, 2, "all missions cleared"},
        {361, "", 30, 600, 2, "tutorial balloon: the greeting"},
        {362, "", 30, 600, 2, "tutorial balloon: open the shop"},
        {366, "", 30, 600, 2, "tutorial balloon: buy the first fish"},
        {384, "", 30, 600, 2, "tutorial balloon: after the zoom on the bought fish"},
        {369, "", 30, 600, 2, "tutorial balloon: play a puzzle"},
    };
    const std::set<std::string> nameFirst = {"fr", "pt", "pt_BR", "ru"};
    // A news row's title is centred at 0.45 of the 532-wide row, between the icon frame from x 14 and the
    // button centred at x 452; it must clear both.
    std::vector<int> newsTitles;
    loadTable("data/news.csv", {}, [&](const CCSVReader& reader, int row) {
        newsTitles.push_back(int(reader.getDataVal(row, "titleindex")));
    });
    ASSERT_FALSE(newsTitles.empty());
    const float titleCentre = 532.f * 0.45f, clearance = 6.f;
    const float newsRoom =
        2.f * std::min(titleCentre - (14.f + frameSize("popup/achievement/achievement_icon.png").width + clearance),
                       452.f - frameSize("popup/achievement/achievement_bt.png").width / 2.f - clearance - titleCentre);
    ASSERT_GT(newsRoom, 0.f);
    for (const char* code : builtpack::kLanguages) {
        SCOPED_TRACE(code);
        const std::map<int, std::string> rows = builtpack::languageRows(code);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            const std::optional<std::string> found = builtpack::text(rows, c.index);
            ASSERT_TRUE(found) << "text " << c.index << " is missing or empty";
            std::string shown = *found;
            if (c.index == 597) {
                // The fish name goes first where the popup swaps the values, so the format must agree.
                EXPECT_EQ(holes(shown), nameFirst.count(code) ? "sd" : "ds") << shown;
                shown = nameFirst.count(code) ? lumareef::formatText(shown, {"Lantern Fish", 3})
                                              : lumareef::formatText(shown, {3, "Lantern Fish"});
                EXPECT_NE(shown.find("Lantern Fish"), std::string::npos) << shown;
                EXPECT_NE(shown.find('3'), std::string::npos) << shown;
            } else {
                EXPECT_EQ(holes(shown), c.holes) << shown;
                if (std::string(c.holes) == "d") shown = lumareef::formatText(shown, {7});
                if (std::string(c.holes) == "s") shown = lumareef::formatText(shown, {"Lantern Fish"});
            }
            const std::string language = code;
            const float fontSize = c.index == 153 && (language == "it" || language == "ru") ? 18.f : c.fontSize;
            builtpack::expectFits(shown, fontSize, c.room, c.maxLines);
        }
        for (int title : newsTitles) {
            SCOPED_TRACE(title);
            const std::optional<std::string> shown = builtpack::text(rows, title);
            ASSERT_TRUE(shown) << "news title " << title;
            builtpack::expectFits(*shown, 30, newsRoom, 1);
        }
        // Each event skin's notice: its title, and its body below the picture.
        const std::vector<std::pair<int, int>> skins = {{451, 452}, {456, 457}, {582, 590}, {443, 590},
                                                        {444, 665}, {445, 590}, {446, 666}, {447, 590},
                                                        {448, 590}, {449, 667}, {450, 581}};
        for (const auto& [title, body] : skins) {
            SCOPED_TRACE(title);
            const std::optional<std::string> heading = builtpack::text(rows, title), message = builtpack::text(rows, body);
            ASSERT_TRUE(heading && message) << "text " << title << " or " << body;
            EXPECT_EQ(holes(*heading) + holes(*message), "") << *heading << " / " << *message;
            builtpack::expectFits(*heading, 44, 470, 1);
            builtpack::expectFits(*message, 32, 590, 2);
        }
    }
}

// Every sample event brings the pictures of its skin folder.
TEST_F(BuiltMissionsAndEvents, EachSampleEventHasItsSkinFolder) {
    ASSERT_FALSE(events.empty());
    for (const builtpack::SampleEvent& event : events) {
        SCOPED_TRACE(event.folder);
        ASSERT_FALSE(event.folder.empty());
        for (const char* picture : {"icon_candy.png", "introduce.png", "popup_pumpkin.png"})
            EXPECT_TRUE(hasFile("img/eventskin/" + event.folder + "/" + picture)) << picture;
    }
}

// The rows of the tables these popups read reach real pictures and texts.
TEST_F(BuiltMissionsAndEvents, SampleRowsReachTheirPicturesAndTexts) {
    const std::map<int, std::string> english = builtpack::languageRows("en");

    // Every puzzle kind's cell in the puzzle choice.
    int kinds = 0;
    loadTable("data/PuzzleGameInfo.csv", {}, [&](const CCSVReader& reader, int row) {
        const std::string icon = reader.getDataChar(row, "puzzleicon");
        EXPECT_GT(frameSize("popup/common/" + icon + ".png").width, 0.f) << icon;
        ++kinds;
    });
    EXPECT_EQ(kinds, 18);

    // Achievements: each step's icon; the fish collector's title is the one with the swapped order.
    int collectorSteps = 0;
    loadTable("data/aquarium_achievement.csv", {}, [&](const CCSVReader& reader, int row) {
        const std::string icon = reader.getDataChar(row, "ico_filename");
        EXPECT_GT(frameSize(icon).width, 0.f) << icon;
        EXPECT_TRUE(builtpack::text(english, int(reader.getDataVal(row, "titleIndex"))));
        EXPECT_TRUE(builtpack::text(english, int(reader.getDataVal(row, "textIndex"))));
        if (int(reader.getDataVal(row, "kind")) != 3) return;
        EXPECT_EQ(int(reader.getDataVal(row, "titleIndex")), 597);
        ++collectorSteps;
    });
    EXPECT_GT(collectorSteps, 0);

    // News: a row of each route from 1 to 5 runs at the sample clock (2026-01-05 noon), each with its icon.
    std::set<int> running;
    loadTable("data/news.csv", {}, [&](const CCSVReader& reader, int row) {
        const int start = int(reader.getDataVal(row, "start_year")) * 10000 +
                          int(reader.getDataVal(row, "start_mon")) * 100 + int(reader.getDataVal(row, "start_day"));
        const int end = int(reader.getDataVal(row, "end_year")) * 10000 + int(reader.getDataVal(row, "end_mon")) * 100 +
                        int(reader.getDataVal(row, "end_day"));
        const std::string icon = reader.getDataChar(row, "icon");
        SCOPED_TRACE(icon);
        EXPECT_TRUE(builtpack::text(english, int(reader.getDataVal(row, "titleindex"))));
        if (int(reader.getDataVal(row, "plist")) == 1)
            EXPECT_GT(frameSize(icon).width, 0.f);
        else
            EXPECT_TRUE(hasFile("img/" + icon));
        if (start <= 20260105 && 20260105 <= end) running.insert(int(reader.getDataVal(row, "type")));
    });
    for (int type = 1; type <= 6; ++type) EXPECT_TRUE(running.count(type)) << "no running news row of type " << type;

    // The roulette's parade: three event-coin creatures, sort indices 1 to 3, each named.
    std::set<int> paradeOrder;
    loadTable("data/aquarium_fish.csv", {}, [&](const CCSVReader& reader, int row) {
        if (int(reader.getDataVal(row, "event")) != 1) return;
        paradeOrder.insert(int(reader.getDataVal(row, "sortindex")));
        EXPECT_TRUE(builtpack::text(english, int(reader.getDataVal(row, "nameindex"))));
    });
    EXPECT_EQ(paradeOrder, (std::set<int>{1, 2, 3}));
}
