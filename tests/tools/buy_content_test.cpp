// The built pack holds what the buy confirmation and the shop's notices show: their pictures, sounds and texts,
// each text fitting where it stands in every language.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aquarium/popups/creature_buy_notice_rules.h"
#include "built_pack.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/sprite_frame.h"
#include "support/world.h"

using builtpack::frame;
using builtpack::languageRows;
using lumareef::loadTable;
namespace shop = lumareef::creature_shop;

namespace {

class BuiltBuyContent : public ::testing::Test {
protected:
    void SetUp() override {
        builtpack::useBuiltRoot();
        builtpack::loadPopupSheets();
    }

    static std::vector<int> nameTexts(const char* table) {
        std::vector<int> names;
        loadTable(table, {}, [&](const CCSVReader& reader, int row) {
            names.push_back(int(reader.getDataVal(row, "nameindex")));
        });
        return names;
    }

    testkit::World world;
};

// Every message and button text of the event-coin notice, over every creature group, with and without an event.
std::set<int> lackOfEventCoinTexts(bool buttons) {
    std::set<int> texts;
    for (const bool fish : {false, true})
        for (int group = 0; group <= 13; ++group)
            for (const bool running : {false, true}) {
                const shop::LackTexts t = shop::lackOfEventCoinTexts(fish, group, running);
                texts.insert(buttons ? t.button : t.message);
            }
    return texts;
}

}  // namespace

TEST_F(BuiltBuyContent, EveryPictureAndSoundIsThere) {
    const std::optional<shop::CollectionNotice> fishNotice = shop::collectionNotice(false, 1, std::nullopt);
    const std::optional<shop::CollectionNotice> decoNotice = shop::collectionNotice(false, std::nullopt, 1);
    ASSERT_TRUE(fishNotice && decoNotice);
    for (const char* name : {"fish_bubble.png", "word.png", "popup/overlimit/overlimit_ico.png", fishNotice->medal,
                             decoNotice->medal, "close.png", "popup_bottom_bg.png",
                             "popup_bottom_left_half_btn.png", "popup_bottom_right_half_btn.png"}) {
        SCOPED_TRACE(name);
        const eng::SpriteFrame* found = frame(name);
        ASSERT_NE(found, nullptr);
        EXPECT_GT(found->getOriginalSize().width, 0.f);
    }
    EXPECT_STRNE(fishNotice->medal, decoNotice->medal);
    // The previews sit in the bubble, scaled to 0.85 of it: it must hold a creature the size of the shop's icons.
    const eng::Size bubble = frame("fish_bubble.png")->getOriginalSize();
    EXPECT_GE(bubble.width, 160.f);
    EXPECT_GE(bubble.height, 160.f);
    // The locked-creature notice's OK hands every puzzle kind's icon on to the locked-puzzle notices.
    int kinds = 0;
    loadTable("data/PuzzleGameInfo.csv", {}, [&](const CCSVReader& reader, int row) {
        const std::string icon = reader.getDataChar(row, "puzzleicon");
        SCOPED_TRACE(icon);
        EXPECT_NE(frame("popup/common/" + icon + ".png"), nullptr);
        ++kinds;
    });
    EXPECT_GT(kinds, 0);
    for (const char* sound : {"sound/Splash.ogg", "sound/Congratulation.ogg", "sound/Button.ogg"})
        EXPECT_TRUE(eng::FileUtils::instance().isFileExist(sound)) << sound;
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}

// Labels without a set width: every line within the frame or bar they stand on, and no more lines than the room
// between the pictures above and the bottom bar below allows.
TEST_F(BuiltBuyContent, TextsAreThereAndFitTheirRoom) {
    struct Case {
        int index;
        float fontSize;
        float room;  // design units
        int maxLines;
        const char* where;
    };
    std::vector<Case> cases = {
        {165, 44, 470, 1, "collection notice's title (630-wide frame, the close button at its corner)"},
        {182, 36, 590, 1, "limit notices' headline under the picture (630-wide frame)"},
        {183, 30, 590, 2, "full-aquarium notice's second line (630-wide frame)"},
        {179, 30, 590, 2, "owned-once notice's second line (630-wide frame)"},
        {581, 36, 590, 2, "letters notice's message under the picture (630-wide frame)"},
    };
    for (const int text : lackOfEventCoinTexts(false))
        cases.push_back({text, 36, 590, 2, "event-coin notice's message under the bubble (630-wide frame)"});
    std::set<int> buttons = lackOfEventCoinTexts(true);
    for (const bool kindToPlay : {false, true}) buttons.insert(shop::lockLayout(630.f, true, false, kindToPlay).okTitle);
    buttons.insert({184, 588});
    for (const int text : buttons) cases.push_back({text, 38, 560, 1, "bottom bar's caption (630-wide bar)"});

    const std::vector<int> fishNames = nameTexts("data/aquarium_fish.csv"),
                           decoNames = nameTexts("data/aquarium_deco.csv");
    ASSERT_FALSE(fishNames.empty());
    ASSERT_FALSE(decoNames.empty());
    const auto measure = [](const std::string& text, const Case& c) {
        SCOPED_TRACE(text);
        eng::Label* label = eng::Label::createWithSystemFont(text, "", c.fontSize);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->getContentSize().width, c.room);
        EXPECT_LE(label->getStringNumLines(), c.maxLines);
    };
    for (const char* code : builtpack::kLanguages) {
        SCOPED_TRACE(code);
        const std::map<int, std::string> rows = languageRows(code);
        const auto text = [&](int index) -> std::optional<std::string> {
            const auto found = rows.find(index);
            if (found == rows.end() || found->second.empty()) return std::nullopt;
            return found->second;
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            SCOPED_TRACE(c.index);
            const std::optional<std::string> found = text(c.index);
            ASSERT_TRUE(found) << "text " << c.index << " is missing or empty";
            EXPECT_EQ(found->find('%'), std::string::npos) << *found;
            measure(*found, c);
        }
        // The collection notice's name line, filled with every creature's name.
        const std::optional<std::string> line = text(166);
        ASSERT_TRUE(line) << "text 166 is missing or empty";
        const size_t hole = line->find("%s");
        ASSERT_NE(hole, std::string::npos) << *line;
        EXPECT_EQ(line->find('%', hole + 2), std::string::npos) << *line;
        const Case nameLine = {166, 34, 590, 2, "collection notice's name line (630-wide frame)"};
        for (const std::vector<int>* names : {&fishNames, &decoNames})
            for (const int name : *names) {
                const std::optional<std::string> creature = text(name);
                ASSERT_TRUE(creature) << "creature name " << name;
                std::string filled = *line;
                filled.replace(hole, 2, *creature);
                measure(filled, nameLine);
            }
    }
}
