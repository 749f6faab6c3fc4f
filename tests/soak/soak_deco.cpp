// The soak's decoration and treasure-chest events and their check.
#include "soak/soak_deco.h"

#include <sstream>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "core/game_base.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace soak {

namespace {

// The frames a drag lasts and also the factor of its offset, so that each frame moves by whole
// points: at most 40 across and 20 down, or 240 and 120 over the drag.
constexpr int kDragMoves = 6;

// Both drawing and applying go through here, so an action drawn earlier does nothing if a popup
// has opened since. A missing popup manager counts as no popup; the result can still be null.
Aquarium* quietAquarium() {
    if (GameSession::gameState() != eGAME_STATE_AQUARIUM || GameBase::sm_pGameBase == nullptr) return nullptr;
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups != nullptr && !popups->getPopupStack().empty()) return nullptr;
    return GameBase::sm_pGameBase->getAquarium();
}

}  // namespace

std::optional<DecoEvent> decoEvent(std::mt19937_64& random) {
    Aquarium* aquarium = quietAquarium();
    if (aquarium == nullptr || GameData::sm_pGameData == nullptr) return std::nullopt;
    // Draws 0 to n - 1, so n must be at least 1; the tests for an empty list and for zero rows
    // come before the draws that depend on them.
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const std::vector<DecoBase*>& decos = aquarium->getDecoList();
    const int roll = below(10);
    DecoEvent event;
    // Of ten rolls, 0-2 place, 3-4 tap, 5-7 drag, 8 puts back and 9 taps the chest. With no
    // decoration listed every roll places, which keeps the index draw below valid.
    if (roll < 3 || decos.empty()) {
        const int rows = GameData::sm_pGameData->fnAquariumDecoDataSize();
        if (rows == 0) return std::nullopt;
        std::ostringstream out;
        // K is a sort index counted from 1, not the kind. The colour is drawn without asking
        // whether the row has it; applyDecoAction drops the action when no cell is found.
        out << "place " << 1 + below(rows) << ' ' << 1 + below(3);
        event.action = out.str();
        return event;
    }
    if (roll < 8) {
        // A tap selects the decoration and opens its panel; a drag moves it, and the touch's end stores its place.
        const std::optional<eng::Vec2> at = decoTouchPoint(decos[size_t(below(int(decos.size())))]);
        if (!at) return std::nullopt;
        AquariumTouch touch;
        touch.at = *at;
        if (roll >= 5) {
            // A draw of 50 across gives 6 * (50 - 40) = 60 points, 10 a frame.
            touch.by = {float(kDragMoves * (below(81) - 40)), float(kDragMoves * (below(41) - 20))};
            touch.holdFrames = kDragMoves;
        }
        event.touch = touch;
        return event;
    }
    if (roll < 9) {
        if (aquarium->getSelectDeco() == nullptr) return std::nullopt;
        event.action = "back";
        return event;
    }
    const eng::ui::Button* chest = aquarium->getTreasureBox();
    if (chest == nullptr || !chest->isEnabled() || !chest->isVisible()) return std::nullopt;
    const std::optional<eng::Vec2> at = nodeTouchPoint(chest);
    if (!at) return std::nullopt;
    event.touch = AquariumTouch{*at, {}, 0};
    return event;
}

void applyDecoAction(const std::string& action) {
    Aquarium* aquarium = quietAquarium();
    if (aquarium == nullptr) return;
    std::istringstream in(action);
    std::string word;
    int kind = 0;
    int colour = 0;
    in >> word >> kind >> colour;
    if (word == "place") {
        tagAQUARIUMDECODATA* deco = GameData::getShareGameData()->fnFindAquariumDecoDataAtSortIndex(kind);
        tagAQUARIUMDECOCELL* cell = deco != nullptr ? lumareef::decoCell(*deco, colour) : nullptr;
        if (cell == nullptr) return;
        const bool fromStock = cell->nCount > 0;
        // Stock is taken before the loading and given back if that fails: 2 becomes 1, then 2
        // again. A bought copy leaves the count alone here.
        if (fromStock) --cell->nCount;
        const bool placed = aquarium->fnDecoLoading(deco, cell->eColor, {},
                                                    fromStock ? eWHERE_ADD_CREATURE_INVEN : eWHERE_ADD_CREATURE_BUY);
        if (fromStock && !placed) ++cell->nCount;
    } else if (word == "back") {
        // The put-back button sits on the selected decoration's info panel.
        DecoBase* selected = aquarium->getSelectDeco();
        if (selected != nullptr && !selected->getFalling() && selected->fnGetUIVisible())
            aquarium->fnDecoGotoInven(selected);
    }
}

// Unlike the events, this also checks while a popup is open; without an aquarium there is nothing
// to fail.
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
