// The built pack holds every picture the creature shop asks for, for every sample row and sample event.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "aquarium/popups/creature_shop_tables_rules.h"
#include "built_pack.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/sprite_frame.h"
#include "support/world.h"

using lumareef::loadTable;
namespace shop = lumareef::creature_shop;

namespace {

// Selects the built root before loading the popup sheets and the sample events. The log is not
// cleared afterwards, so lines written during that loading also count against the log check of the
// row test.
class BuiltShopContent : public ::testing::Test {
protected:
    void SetUp() override {
        builtpack::useBuiltRoot();
        builtpack::loadPopupSheets();
        events = builtpack::sampleEvents();
    }

    // The expectations do not stop the test, so one run lists each missing frame or file it meets.
    static void expectFrame(const std::string& name) {
        EXPECT_NE(builtpack::frame(name), nullptr) << "frame " << name;
    }
    static void expectFile(const std::string& path) {
        // Callers pass paths relative to the img folder.
        EXPECT_TRUE(eng::FileUtils::instance().isFileExist("img/" + path)) << path;
    }
    // Puts the event folder into a pattern with one %s: "eventskin/%s/time_bg.png" and folder "a"
    // give "eventskin/a/time_bg.png". A result longer than 159 characters would be cut and then
    // looked up under the wrong name.
    static std::string filled(const char* pattern, const std::string& folder) {
        char path[160];
        std::snprintf(path, sizeof path, pattern, folder.c_str());
        return path;
    }

    testkit::World world;
    std::vector<builtpack::SampleEvent> events;
};

}  // namespace

TEST_F(BuiltShopContent, TabsPanelsAndEventRowsOfEverySampleEvent) {
    // With no sample events the loop further down would check nothing and still pass.
    ASSERT_FALSE(events.empty());
    for (const char* frame : {"red_dot.png", "popup_exp_32.png", "creature_shop_event01.png", shop::kCoinFrame,
                              shop::kEventCoinRowBackground, "popup/roulette/creature_shop_sale.png",
                              "popup/creature_shop/creature_shop_slot_bg.png", "popup/creature_shop/line.png",
                              "popup/creature_shop/unlock_info_bg.png", "popup/creature_shop/buy_btn.png"})
        expectFrame(frame);
    for (const char* file : {"common/creature_shop_fish.png", "common/creature_shop_deco.png", shop::kEventCoinIcon})
        expectFile(file);
    for (int group = 0; group <= 12; ++group) {
        SCOPED_TRACE(group);
        expectFrame(shop::groupStyle(group).ownedBox);
    }
    for (const builtpack::SampleEvent& event : events) {
        SCOPED_TRACE(event.folder);
        // Tries the four tabs in both tab layouts with the event's skin. A combination without
        // frames has no tab to draw and is passed over.
        for (const bool fourTabs : {false, true})
            for (const eCREATURE_SHOP_OPEN tab : {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO,
                                                  eCREATURE_SHOP_OPEN_EVENT, eCREATURE_SHOP_OPEN_FIXED_TERM}) {
                const std::optional<shop::TabFrames> frames = shop::tabFrames(fourTabs, tab, event.skin);
                if (!frames) continue;
                expectFrame(frames->button);
                expectFrame(frames->overlay);
            }
        expectFile(filled(shop::kCandyIcon, event.folder));
        expectFile(filled(shop::eventRowBackground(event.skin), event.folder));
        // A word event's rows show no remaining time.
        if (event.kind != 2) expectFile(filled("eventskin/%s/time_bg.png", event.folder));
    }
}

TEST_F(BuiltShopContent, EveryRowsIconsAndThemeBadges) {
    // Counts the rows that were checked, so that an empty or unread fish table fails after the
    // loop.
    int fish = 0;
    loadTable("data/aquarium_fish.csv", {}, [&](const CCSVReader& reader, int row) {
        const int kind = int(reader.getDataVal(row, "kind"));
        const std::string name = reader.getDataChar(row, "fishfilename");
        SCOPED_TRACE(kind);
        const shop::Columns columns = shop::fishColumns(kind);
        // A failed assertion here leaves the lambda for this row; the test itself goes on, and the
        // row is not counted.
        ASSERT_GT(columns.count, 0);
        for (int c = 0; c < columns.count; ++c) {
            // A size that is neither L nor M uses the "s" folder.
            const char* size = columns.items[size_t(c)].size == eAQUARIUM_FISH_SIZE_KIND_L   ? "l"
                               : columns.items[size_t(c)].size == eAQUARIUM_FISH_SIZE_KIND_M ? "m"
                                                                                              : "s";
            char path[160];
            // The kind is padded to two digits: kind 3 with the name "abc" in size L gives
            // aquarium/fish/03_abc/abc_ad_l/ico.png.
            std::snprintf(path, sizeof path, "aquarium/fish/%02d_%s/%s_ad_%s/ico.png", kind, name.c_str(),
                          name.c_str(), size);
            expectFile(path);
        }
        ++fish;
    });
    EXPECT_GT(fish, 0);
    loadTable("data/aquarium_deco.csv", {}, [&](const CCSVReader& reader, int row) {
        // A null cell is read as an empty list of themes.
        const char* cell = reader.getDataChar(row, "theme");
        std::vector<int> themes;
        // Splits the cell at '@'. "2@5" gives 2 and then 5; a trailing '@' leaves an empty rest
        // and ends the loop. Parts that are not positive numbers are dropped, so "0@4" counts as
        // the single theme 4.
        for (std::string rest = cell != nullptr ? cell : ""; !rest.empty();) {
            const size_t at = rest.find('@');
            const int theme = std::atoi(rest.substr(0, at).c_str());
            if (theme > 0) themes.push_back(theme);
            rest = at == std::string::npos ? "" : rest.substr(at + 1);
        }
        // The badge picture is named after the theme number and is expected just for a decoration
        // with exactly one theme.
        if (themes.size() != 1) return;
        SCOPED_TRACE(int(reader.getDataVal(row, "Kind")));
        expectFrame("popup/creature_shop/" + std::to_string(themes.front()) + ".png");
    });
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}
