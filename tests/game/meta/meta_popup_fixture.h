// Shared fixture of the achievement and news board tests: the popup world with the boards' pictures on the
// first popup sheet, and small tables written for each test.
#pragma once

#include <string>
#include <vector>

#include "core/game_image_mgr.h"
#include "engine/label.h"
#include "engine/node.h"
#include "game/core/sheet_fixture.h"
#include "game/popup/popup_fixture.h"

namespace metatest {

// A sheet `base`.plist over `base`.png written and loaded, its frames added to those already loaded.
inline void loadSheet(const testkit::World& world, const std::string& base, int width, int height,
                      const std::vector<testkit::SheetFrame>& frames) {
    testkit::writeSheet(world, base + ".plist", base + ".png", width, height, frames);
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(base + ".plist", base + ".png");
}

// The boards' frames on a sheet of their own, added to the frames the popup manager has loaded.
inline void loadBoardSheet(const testkit::World& world) {
    loadSheet(world, "img/popup/plist/boards", 1024, 512,
              {{"slot_bg.png", eng::Rect(0, 0, 68, 68)},
               {"achievement_icon.png", eng::Rect(68, 0, 90, 90)},
               {"achievement_bar.png", eng::Rect(0, 128, 300, 24)},
               {"achievement_bt.png", eng::Rect(300, 128, 140, 90)},
               {"allBtn.png", eng::Rect(440, 128, 120, 50)},
               {"allBtn_unable.png", eng::Rect(560, 128, 120, 50)},
               {"popup_coin_35.png", eng::Rect(680, 128, 35, 35)},
               {"theme_choise.png", eng::Rect(720, 128, 100, 100)}});
}

// Every label text under the node, depth first.
inline void collectTexts(const eng::Node* node, std::vector<std::string>& out) {
    if (node == nullptr) return;
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) out.push_back(label->getString());
    for (const eng::Node* child : node->getChildren()) collectTexts(child, out);
}

inline std::vector<std::string> textsOf(const eng::Node* node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}

class MetaPopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        loadBoardSheet(world);
    }
    void writeLanguageRows(const std::string& rows) {
        world.writeContent("language/Language_en.csv", "Index,Text\r\n" + rows);
    }
};

}  // namespace metatest
