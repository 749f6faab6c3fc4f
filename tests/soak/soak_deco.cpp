// The soak's decoration and treasure-chest events and their check.
#include "soak/soak_deco.h"

#include <sstream>

#include "aquarium/aquarium.h"
#include "aquarium/deco_base.h"
#include "core/game_base.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/event.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace soak {

namespace {

constexpr int kDragSteps = 6;

Aquarium* quietAquarium() {
    if (GameSession::gameState() != eGAME_STATE_AQUARIUM || GameBase::sm_pGameBase == nullptr) return nullptr;
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups != nullptr && !popups->getPopupStack().empty()) return nullptr;
    return GameBase::sm_pGameBase->getAquarium();
}

DecoBase* listed(Aquarium* aquarium, int index) {
    const auto& list = aquarium->getDecoList();
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : nullptr;
}

}  // namespace

std::optional<std::string> decoAction(std::mt19937_64& random) {
    Aquarium* aquarium = quietAquarium();
    if (aquarium == nullptr || GameData::sm_pGameData == nullptr) return std::nullopt;
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const int decorations = int(aquarium->getDecoList().size());
    const int roll = below(10);
    std::ostringstream out;
    if (roll < 3 || decorations == 0) {
        const int rows = GameData::sm_pGameData->fnAquariumDecoDataSize();
        if (rows == 0) return std::nullopt;
        out << "place " << 1 + below(rows) << ' ' << 1 + below(3);
    } else if (roll < 5) {
        out << "tap " << below(decorations);
    } else if (roll < 8) {
        out << "drag " << below(decorations) << ' ' << below(81) - 40 << ' ' << below(41) - 20;
    } else if (roll < 9) {
        out << "back " << below(decorations);
    } else {
        out << "chest";
    }
    return out.str();
}

void applyDecoAction(const std::string& action) {
    Aquarium* aquarium = quietAquarium();
    if (aquarium == nullptr) return;
    std::istringstream in(action);
    std::string word;
    int a = 0;
    int b = 0;
    int c = 0;
    in >> word >> a >> b >> c;
    if (word == "place") {
        // From stock when there is one, as the inventory does; bought otherwise.
        tagAQUARIUMDECODATA* deco = GameData::getShareGameData()->fnFindAquariumDecoDataAtSortIndex(a);
        tagAQUARIUMDECOCELL* cell = deco != nullptr ? lumareef::decoCell(*deco, b) : nullptr;
        if (cell == nullptr) return;
        const bool fromStock = cell->nCount > 0;
        if (fromStock) --cell->nCount;
        const bool placed = aquarium->fnDecoLoading(deco, cell->eColor, {},
                                                    fromStock ? eWHERE_ADD_CREATURE_INVEN : eWHERE_ADD_CREATURE_BUY);
        if (fromStock && !placed) ++cell->nCount;
    } else if (DecoBase* deco = listed(aquarium, a); deco != nullptr && word == "tap") {
        deco->fnTouchObjectAction();
    } else if (deco != nullptr && word == "drag" && !deco->getFalling() && deco->getParent() != nullptr) {
        eng::Touch* touch = eng::Touch::create(0, deco->getParent()->convertToWorldSpace(deco->getPosition()));
        deco->fnSetBeforeTouchPos(touch);
        eng::Vec2 at = touch->getLocation();
        for (int step = 0; step < kDragSteps; ++step) {
            at += eng::Vec2(float(b), float(c));
            touch->moveTo(at);
            deco->fnMove(touch, aquarium->getThemeData());
        }
    } else if (deco != nullptr && word == "back") {
        aquarium->fnDecoGotoInven(deco);
    } else if (word == "chest") {
        if (eng::ui::Button* chest = aquarium->getTreasureBox(); chest != nullptr && chest->isEnabled())
            aquarium->CBTreasureBoxTouch(chest, eng::ui::Widget::TouchEventType::ENDED);
    }
}

std::string checkDecorations() {
    const GameBase* hub = GameBase::sm_pGameBase;
    const Aquarium* aquarium = hub != nullptr ? hub->getAquarium() : nullptr;
    if (aquarium == nullptr) return "";
    const eng::Node* cell = aquarium->fnFirstCellSprite();
    for (const DecoBase* deco : aquarium->getDecoList())
        if (deco->getParent() != cell) return "a listed decoration is not on the first cell picture";
    if (const eng::ui::Button* chest = aquarium->getTreasureBox(); chest != nullptr && chest->getParent() != cell)
        return "the treasure chest is not on the first cell picture";
    return "";
}

}  // namespace soak
