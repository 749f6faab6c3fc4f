// The lock bar's text and puzzle icon, shared by the fish and decoration rows.
#include "aquarium/popups/creature_shop_lock_bar.h"

#include "aquarium/popups/creature_shop_nodes.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/records/puzzle_records.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "popup/plain_popup.h"

namespace lumareef::creature_shop {

// Fills the lock label first and rebuilds the puzzle icon second, because the icon's scale and
// position come from the label's height with the new text. Without a lock text the label keeps its
// old string and place.
void showLockBar(const RowView& view, eng::Node* bar, eng::Label* label, eng::Sprite*& icon) {
    if (label != nullptr && view.lockText) {
        label->setString(formatText(popupText(view.lockText->text), {view.lockText->value}));
        if (bar != nullptr) {
            const eng::Size size = bar->getContentSize();
            label->setPosition(eng::Vec2(size.width * 0.5f + (view.lockLabelShifted ? 25.f : 0.f), size.height * 0.5f));
        }
    }
    // Runs before the early return, so a refresh that needs no icon still clears the old one;
    // `icon` must be null or a live node.
    if (icon != nullptr) icon->removeFromParentAndCleanup(true);
    icon = nullptr;
    const tagPUZZLEGAMEINFO* puzzle = view.puzzleIconKind
                                          ? GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(*view.puzzleIconKind))
                                          : nullptr;
    if (puzzle == nullptr || label == nullptr) return;
    icon = shopImage(formatText("popup/common/%s.png", {puzzle->strPuzzleIcon}));
    const float height = label->getContentSize().height;
    scaleToHeight(icon, height);
    // As the label's child the icon moves with it, its right edge 8 left of the text.
    place(icon, eng::Vec2(1.f, 0.5f), eng::Vec2(-8.f, height * 0.5f), label);
}

}  // namespace lumareef::creature_shop
