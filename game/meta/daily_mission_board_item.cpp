// GamePopupDailyMissionItem: building a step and its chest tap.
#include "meta/daily_mission_board_item.h"

#include <string>

#include "base/text_format.h"
#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "data/records/daily_mission_records.h"
#include "data/game_data.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/daily_mission_board.h"
#include "meta/daily_mission_board_rules.h"
#include "play/daily_mission_cell_nodes.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
namespace cell = lumareef::mission_cell;
namespace board = lumareef::mission_board;

// The number is drawn over the chest, and the indicator over both.
constexpr int kNumberZOrder = 5;
constexpr int kChestZOrder = 1;
constexpr int kIndicatorZOrder = 10;
constexpr float kNumberSize = 20.f;

// Sets no position, so the picture is centred on the parent's origin. Returns null, with nothing
// added, when the picture is missing.
eng::Sprite* centred(const char* frame, eng::Node* parent) {
    eng::Sprite* sprite = cell::sheetImage(frame);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

// The item comes back autoreleased: the caller has to add it to a parent to keep it, and one that
// is dropped is freed by the pool.
GamePopupDailyMissionItem* GamePopupDailyMissionItem::create() {
    auto* item = new GamePopupDailyMissionItem();
    item->init();
    item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    item->autorelease();
    return item;
}

bool GamePopupDailyMissionItem::fnInit(DailyMissionBoardPopup* owner, tagDAILYMISSIONINFO* step) {
    if (owner == nullptr || step == nullptr) return false;
    m_pBoard = owner;
    m_pStep = step;
    const tagEVENTINFO* event = owner->getEventInfo();
    // With no event all the facts are false or empty, so itemLook needs no pointer to the event.
    const board::EventFacts facts{event != nullptr, event != nullptr && event->eventkind == 2,
                                  event != nullptr ? event->FolderName : std::string()};
    const board::ItemLook look = board::itemLook(
        {step->stage, step->rewardType, step->eventType, step->rewardCount, step->eventCount, step->cleared,
         step->boxOpened},
        facts);
    if (look.cell.endTile) m_pMarker = centred(look.cell.endTilePicture, this);
    if (look.cell.tile && (m_pBlock = centred("daily_block.png", this)) != nullptr)
        m_pBlock->setColor(eng::Color3B(look.cell.tint.r, look.cell.tint.g, look.cell.tint.b));
    if (look.cell.numberShown &&
        (m_pNumberLB = cell::whiteLabel(lumareef::formatText("%d", {look.cell.number}), kNumberSize)) != nullptr)
        addChild(m_pNumberLB, kNumberZOrder);
    // The spine and the balloon hang on the chest button. A step without a chest, or whose button
    // could not be made, leaves both null.
    if (look.cell.box && (m_pChestBtn = cell::makeBoxButton(look.box)) != nullptr) {
        m_pChestBtn->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType type) { CBPresentBoxBtn(sender, type); });
        m_pChestSpine = cell::addBoxSpine(m_pChestBtn, look.box);
        addChild(m_pChestBtn, kChestZOrder);
        m_pBalloon = cell::addBubble(m_pChestBtn, look.balloon);
    }
    // Each step gets an indicator, and the board then leaves at most one visible. The
    // bottom-centre anchor makes it stand on the step's point.
    if ((m_pIndicator = cell::sheetImage("daily_lo.png")) != nullptr) {
        m_pIndicator->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        addChild(m_pIndicator, kIndicatorZOrder);
    }
    return true;
}

void GamePopupDailyMissionItem::CBPresentBoxBtn(eng::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    const bool acts = lumareef::popupButtonActs(m_pBoard->getPopupNumber(), type,
                                                lumareef::PopupGate::TutorialAndLevelUpLock);
    if (type == TouchEventType::ENDED && !acts) return;
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, type, false, nullptr);
    if (!acts) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // The other balloons are hidden first, then this one is flipped. A tap on another chest moves
    // the balloon there, and a second tap on the same chest puts it away.
    m_pBoard->fnBalloonsHideUnless(m_pStep);
    if (m_pBalloon != nullptr) m_pBalloon->setVisible(!m_pBalloon->isVisible());
}

void GamePopupDailyMissionItem::fnBalloonHideUnless(const tagDAILYMISSIONINFO* step) {
    // Steps are matched by stage number, not by pointer. A null step hides nothing. m_pStep is
    // read only after the balloon test, and a balloon exists only once fnInit has stored the step.
    if (m_pBalloon == nullptr || step == nullptr || step->stage == m_pStep->stage) return;
    m_pBalloon->setVisible(false);
}
