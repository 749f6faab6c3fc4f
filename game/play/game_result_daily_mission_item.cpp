// GameResultDailyMissionItem: building a cell, the box's bubble, opening and payout, and the step's completion.
#include "play/game_result_daily_mission_item.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/records/daily_mission_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"
#include "play/daily_mission_cell_nodes.h"
#include "play/daily_mission_payout.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_animation.h"

namespace {

using lumareef::MissionBubbleRow;
using lumareef::MissionCurrency;
using TouchEventType = eng::ui::Widget::TouchEventType;

// The tiles are added at the default order, so the box lies over them and the number over both.
constexpr int kBoxZOrder = 1;
constexpr int kNumberZOrder = 5;
constexpr float kOpenDelay = 2.f;        // from the box's opening to its payout
constexpr float kSpineEndLead = 3.f;     // the button shows again this long before "open" ends
constexpr float kShrinkSeconds = 0.3f;
constexpr float kTileIndicatorLag = 1.f;  // a tile's pop (0.7 s) plus 0.3 s

void playSound(const char* name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

eng::Color3B colourOf(lumareef::MissionRgb c) { return eng::Color3B(c.r, c.g, c.b); }

using lumareef::mission_cell::setBoxPictureOpacity;
using lumareef::mission_cell::sheetImage;

eng::Label* makeLabel(const std::string& text, float size) { return lumareef::mission_cell::whiteLabel(text, size); }

// Scale to 1.3, 1, 1.1, 0.92, 1.02 and 1 over 0.7 s.
eng::ActionInterval* pop() {
    return eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.1f, 1.f),
                                  eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 0.92f),
                                  eng::ScaleTo::create(0.1f, 1.02f), eng::ScaleTo::create(0.1f, 1.f)});
}

// The cell runs these waits itself, so they end when fnShow removes it with cleanup.
eng::FiniteTimeAction* after(float seconds, std::function<void()> then) {
    return eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(then))});
}

}  // namespace

// The caller has to add the cell to a parent in the same frame, or it is released. The centred
// anchor lets fnShow place it by its middle.
GameResultDailyMissionItem* GameResultDailyMissionItem::create() {
    auto* item = new GameResultDailyMissionItem();
    item->init();
    item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    item->autorelease();
    return item;
}

// Usable only once fnInit has stored the panel and the step. The event is read from the panel at
// each call, and without one both event facts are false.
lumareef::MissionRewardFacts GameResultDailyMissionItem::rewardFacts() const {
    const tagEVENTINFO* event = m_pPanel->getEventInfo();
    return {event != nullptr, event != nullptr && event->eventkind == 2, m_pStep->rewardType, m_pStep->eventType,
            m_pStep->rewardCount, m_pStep->eventCount};
}

// Fails only for a null panel or step. A missing picture leaves its pointer null and the cell is
// still used, so later methods test each piece. The panel and the step are stored first because
// rewardFacts reads them.
bool GameResultDailyMissionItem::fnInit(GameResultDailyMission* panel, tagDAILYMISSIONINFO* step) {
    if (panel == nullptr || step == nullptr) return false;
    m_pPanel = panel;
    m_pStep = step;
    const lumareef::MissionCellLayout cell = lumareef::missionCellLayoutOf(step->stage, step->rewardType, step->cleared);
    if (cell.endTile && (m_pEndTile = sheetImage(cell.endTilePicture)) != nullptr) {
        m_pEndTile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(m_pEndTile);
    }
    if (cell.tile && (m_pTile = sheetImage("daily_block.png")) != nullptr) {
        m_pTile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTile->setColor(colourOf(cell.tint));
        addChild(m_pTile);
    }
    if (cell.numberShown && (m_pNumberLB = makeLabel(lumareef::formatText("%d", {cell.number}), 20.f)) != nullptr) {
        m_pNumberLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(m_pNumberLB, kNumberZOrder);
    }
    if (!cell.box) return true;

    // The opened picture needs both flags: a step that is cleared but whose box was never opened
    // still shows a closed box.
    const lumareef::MissionBoxPictures pictures =
        lumareef::missionBoxPicturesOf(step->cleared && step->boxOpened, rewardFacts().wordEvent);
    // A cell without its button is still valid; fnArrival then finds no box and pays at once.
    if ((m_pBoxBtn = makeBoxButton(pictures)) == nullptr) return true;
    makeBoxSpine(pictures);
    addChild(m_pBoxBtn, kBoxZOrder);
    buildBubble(cell.endTile ? MissionBubbleRow::EndTileAtBuild : MissionBubbleRow::OtherAtBuild);
    return true;
}

// The listener captures this cell, so the button is meant to live as its child and go with it.
eng::ui::Button* GameResultDailyMissionItem::makeBoxButton(const lumareef::MissionBoxPictures& pictures) {
    eng::ui::Button* button = lumareef::mission_cell::makeBoxButton(pictures);
    if (button != nullptr)
        button->addTouchEventListener([this](eng::Ref* sender, TouchEventType type) { CBPresentBoxBtn(sender, type); });
    return button;
}

void GameResultDailyMissionItem::makeBoxSpine(const lumareef::MissionBoxPictures& pictures) {
    m_pBoxSpine = lumareef::mission_cell::addBoxSpine(m_pBoxBtn, pictures);
}

// Replaces an earlier bubble, so the box has one at most. The old pointer must be valid or null
// here, which is why fnPresentBoxOpenAction clears it after dropping the button.
void GameResultDailyMissionItem::buildBubble(MissionBubbleRow row) {
    if (m_pBubble != nullptr) m_pBubble->removeFromParentAndCleanup(true);
    const tagEVENTINFO* event = m_pPanel->getEventInfo();
    m_pBubble = lumareef::mission_cell::addBubble(
        m_pBoxBtn, lumareef::missionBubbleOf(rewardFacts(), row, event != nullptr ? event->FolderName : std::string()));
}

// The press effect is passed every touch event, before any test, so that it can also be undone
// when a popup blocks the press itself.
void GameResultDailyMissionItem::CBPresentBoxBtn(eng::Ref* sender, TouchEventType type) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (type != TouchEventType::ENDED) return;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    if (!popups->getPopupStack().empty() || popups->getLevelUpLock()) return;
    if (!GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM(0), false)) return;
    playSound("sound/Button");
    // Hides the bubbles of the other steps only. The own bubble keeps its state, so the next line
    // can toggle it and a second press closes it.
    m_pPanel->fnPresentBoxBallonHide(m_pStep);
    if (m_pBubble != nullptr) m_pBubble->setVisible(!m_pBubble->isVisible());
}

// The reward is already credited when this runs; the credit is kept only to be shown 2 s later.
// Until then the box is swapped for its empty version and the bubble tells what is inside.
void GameResultDailyMissionItem::fnPresentBoxOpenAction(const MissionCredit& credit) {
    m_credit = credit;
    if (m_pBoxBtn == nullptr) return;
    const bool word = rewardFacts().wordEvent;
    // Without the empty picture the closed box stays; it still opens and pays.
    eng::ui::Button* empty = makeBoxButton(lumareef::missionBoxPicturesOf(true, word));
    if (empty != nullptr) {
        // The empty box starts invisible beneath the closed box of the animation;
        // fnPresentBoxSpineRemove reveals it.
        setBoxPictureOpacity(empty, 0);
        m_pBoxBtn->removeFromParentAndCleanup(true);
        m_pBoxBtn = empty;
        // The bubble and the animation went with the old button, so both pointers are cleared
        // before anything uses them again.
        m_pBubble = nullptr;
        m_pBoxSpine = nullptr;
    }
    // Comes after the swap, so that the bubble hangs on the button that stays.
    buildBubble(MissionBubbleRow::Opening);
    if (m_pBubble != nullptr) m_pBubble->setVisible(true);
    if (empty != nullptr) {
        makeBoxSpine(lumareef::missionBoxPicturesOf(false, word));
        addChild(m_pBoxBtn, kBoxZOrder);
    }
    runAction(after(kOpenDelay, [this] { fnPresentBoxOpenActionStart(); }));
}

// Plays the opening and starts the payout in the same moment; the payout does not depend on the
// animation being there.
void GameResultDailyMissionItem::fnPresentBoxOpenActionStart() {
    if (m_pBoxSpine != nullptr) {
        m_pBoxSpine->setAnimation(0, "open", false);
        m_pBoxSpine->setVisible(true);
        if (const std::optional<float> length = m_pBoxSpine->findAnimation("open")) {
            // An "open" of 5 s brings the empty box into view after 2 s; one of 3 s or less does
            // so at once.
            if (*length <= kSpineEndLead) fnPresentBoxSpineRemove();
            else runAction(after(*length - kSpineEndLead, [this] { fnPresentBoxSpineRemove(); }));
        }
    }
    MissionPayoutOrigin from{convertToWorldSpace(eng::Vec2()), convertToWorldSpace(eng::Vec2())};
    if (m_pBoxBtn != nullptr) {
        // The button's position is in the cell's coordinates, so the cell converts it. Coins leave
        // from that position and the icon from half the button's height above it: 40 higher for a
        // height of 80.
        from.coins = convertToWorldSpace(m_pBoxBtn->getPosition());
        from.icon = convertToWorldSpace(m_pBoxBtn->getPosition() +
                                        eng::Vec2(0.f, m_pBoxBtn->getContentSize().height * 0.5f));
    }
    // Taking the credit out empties it, so a further call could not show the same payout twice.
    if (m_credit) showDailyMissionPayout(*m_pPanel, *std::exchange(m_credit, std::nullopt), from);
}

void GameResultDailyMissionItem::fnPresentBoxSpineRemove() {
    if (m_pBoxBtn != nullptr) setBoxPictureOpacity(m_pBoxBtn, 255);
    if (m_pBoxSpine != nullptr) m_pBoxSpine->removeFromParentAndCleanup(true);
    m_pBoxSpine = nullptr;
}

// Only the cell of the given step answers true, which tells the panel that this cell will start
// the indicator. The number and tiles shrink to nothing before they change; a box keeps its size.
bool GameResultDailyMissionItem::fnDailyMissionCompleteAction(tagDAILYMISSIONINFO* step) {
    if (step == nullptr || step != m_pStep) return false;
    for (eng::Node* piece : {static_cast<eng::Node*>(m_pNumberLB), static_cast<eng::Node*>(m_pEndTile),
                             static_cast<eng::Node*>(m_pTile)})
        if (piece != nullptr) piece->runAction(eng::ScaleTo::create(kShrinkSeconds, 0.f));
    runAction(after(kShrinkSeconds, [this] { fnDailyMissionCompleteActionChange(); }));
    return true;
}

void GameResultDailyMissionItem::fnDailyMissionCompleteActionChange() {
    if (m_pNumberLB != nullptr) m_pNumberLB->runAction(pop());
    if (m_pEndTile != nullptr) {
        playSound("sound/Get");
        m_pEndTile->removeFromParentAndCleanup(true);
        if ((m_pEndTile = sheetImage("daily_startend_02.png")) != nullptr) {
            m_pEndTile->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // A new sprite would start at full size; zero matches the shrunken one it replaces, so
            // the pop grows it from nothing. The ordinary tile is reused and is still at zero.
            m_pEndTile->setScale(0.f);
            addChild(m_pEndTile);
            m_pEndTile->runAction(pop());
        }
    }
    if (m_pTile != nullptr) {
        playSound("sound/Get");
        m_pTile->setColor(colourOf(lumareef::kMissionTileCleared));
        m_pTile->runAction(pop());
    }
    // With a box the indicator leaves at once; without one it waits a second, until the tile's pop
    // has ended.
    if (m_pBoxBtn != nullptr) {
        m_pPanel->fnIndicatorNextStageJump();
        return;
    }
    runAction(after(kTileIndicatorLag, [this] { m_pPanel->fnIndicatorNextStageJump(); }));
}

void GameResultDailyMissionItem::fnPresentBoxBallonHide(tagDAILYMISSIONINFO* step) {
    // A null step matches no cell and therefore hides every bubble.
    if (step != m_pStep && m_pBubble != nullptr) m_pBubble->setVisible(false);
}
