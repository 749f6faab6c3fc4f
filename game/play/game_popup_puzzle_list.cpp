// GamePopupPuzzleList and its rows: building the cells, their look, a tap on a cell and the event board.
#include "play/game_popup_puzzle_list.h"

#include <algorithm>
#include <string>

#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "base/puzzle_kind_table.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/event_records.h"
#include "data/records/puzzle_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clock.h"
#include "engine/ref.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "play/puzzle_list_message.h"
#include "play/puzzle_list_rules.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Shows the puzzle kinds in rows of three, each cell open or locked, and decides what a tap on a
// cell leads to. The constructor makes the frame and the scroll area, fnInit fills them with rows,
// and fnUpdate replaces the placeholder texts and sets each cell's look. Look and tap both start
// from puzzleKindFacts, so a cell acts on the same facts it is drawn from. fnTick keeps the event
// board's countdown, and fnDrawCallDown raises two labels while the list is on top and lowers them
// when it is covered or closing.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_PUZZLE_LIST;
constexpr int kTitle = 6;
constexpr int kLockText = 196;
// Six rows of three ask for sort indexes 1 to 18; a kind sorted after 18 gets no cell.
constexpr int kRows = 6;
constexpr int kColumns = 3;
constexpr float kIconSquare = 107.f;  // design units
constexpr float kBoardRefresh = 1.f;  // seconds
constexpr float kDrawCallDelay = 0.3f;
constexpr int kDrawCallTag = 0x2401;  // the labels' pending rise to global z-order 1

const eng::Color4B kNameColour{81, 158, 164, 255};
const eng::Color4B kLockColour{81, 158, 164, 255};
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color3B kOpenCard{172, 214, 221};
const eng::Color3B kOpenBar{81, 159, 165};
const eng::Color3B kLockedCard{232, 236, 237};
const eng::Color3B kLockedBar{216, 220, 221};

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

eng::Label* label(const std::string& text, float size, eng::TextVAlignment v = eng::TextVAlignment::Center) {
    return GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, eng::Size(),
                                                               eng::TextHAlignment::Center, v, false);
}

eng::Sprite* image(const std::string& name) { return images()->fnCreateImg(name, false, false, false, false); }

// The smallest of 1 and the ratios that fit `size` into `box`.
float fitScale(eng::Size size, float boxWidth, float boxHeight) {
    // Starting at 1 means a picture is shrunk but never enlarged. A 250 by 200 picture in a 125 by
    // 160 box has the ratios 0.5 and 0.8 and gets 0.5. A side of 0 is skipped, as it can't be
    // divided by.
    float scale = 1.f;
    if (size.width > 0.f) scale = std::min(scale, boxWidth / size.width);
    if (size.height > 0.f) scale = std::min(scale, boxHeight / size.height);
    return scale;
}

// Spanish and Portuguese get the lock text at size 16 instead of 20. The codes are compared whole,
// so another regional code would need its own entry.
bool smallLockText() {
    const std::string& language = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage();
    return language == "es" || language == "es_419" || language == "pt" || language == "pt_BR";
}

// Stops every action on the node first, so that repeated updates don't leave several fades running
// against each other.
void fadeTo(eng::Node* node, uint8_t opacity) {
    if (node == nullptr) return;
    node->stopAllActions();
    node->runAction(eng::FadeTo::create(0.15f, opacity));
}

}  // namespace

// --- a row ---

GamePopupPuzzleListItem* GamePopupPuzzleListItem::create() {
    GamePopupPuzzleListItem* row = eng::createAutoreleased<GamePopupPuzzleListItem>();
    // Six rows of 230 come to 1380 units against a scroll area 800 high, so roughly three and a
    // half rows show at once.
    if (row != nullptr) row->setContentSize(eng::Size(630.f, 230.f));
    return row;
}

GamePopupPuzzleListItem::~GamePopupPuzzleListItem() {
    for (tagPUZZLEITEMUI* cell : m_vecItem) {
        // Another list (the daily puzzle choice) may have registered its own cell since.
        GameTutorialMgr* tutorial = GameTutorialMgr::sm_pGameTutorialMgr;
        // The manager may be gone already, hence the first test. If it still holds this cell's
        // button it has to let go, because the button is removed next.
        if (tutorial != nullptr && cell->Btn != nullptr && tutorial->getGameSlotBtn() == cell->Btn)
            tutorial->setGameSlotBtn(nullptr);
        // Card, icons and labels hang below the button and leave with it. The struct was made with
        // new in fnSettingPuzzleGame and belongs to this row, so it is deleted here.
        if (cell->Btn != nullptr) cell->Btn->removeFromParentAndCleanup(true);
        delete cell;
    }
}

void GamePopupPuzzleListItem::fnSettingPuzzleLine(int row) {
    GameData* data = GameData::getShareGameData();
    // Sort indexes count from 1 across the rows: row 2, column 1 asks for 3 * 2 + 1 + 1 = 8. An
    // index without a kind leaves a gap, since the place comes from the column and not from the
    // number of cells so far. Null cells are not stored, so the other methods can use each entry
    // without a test.
    for (int column = 0; column < kColumns; ++column)
        if (tagPUZZLEITEMUI* cell = fnSettingPuzzleGame(data->fnFindPuzzleGameInfoAtSortIndex(kColumns * row + column + 1),
                                                        column))
            m_vecItem.push_back(cell);
}

// Returns null only when the kind or its button is missing. When the card or the bottom bar can't
// be made the cell is returned as far as it got, so its button still takes taps.
tagPUZZLEITEMUI* GamePopupPuzzleListItem::fnSettingPuzzleGame(tagPUZZLEGAMEINFO* kind, int column) {
    if (kind == nullptr) return nullptr;
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "0.png", "0.png", "0.png", eng::ui::Widget::TextureResType::PLIST, false, false);
    if (button == nullptr) return nullptr;
    // Parts that are not built have to stay null, because fnCellLook tests each of them before
    // use.
    auto* cell = new tagPUZZLEITEMUI();
    cell->Btn = button;
    cell->pInfo = kind;
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The centres lie at 140.5, 315.5 and 490.5; with buttons 125 wide that leaves 50 between
    // neighbours.
    button->setPosition(eng::Vec2(175.f * float(column) + 140.5f, 104.f));
    // Turned off before the size is set, so that the button keeps the 125 by 160 given here and
    // not its picture's size.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(eng::Size(125.f, 160.f));
    // The tag carries the kind's number to CBBtn, which finds the cell by it.
    button->setTag(int(kind->eIndex));
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
    addChild(button);
    // While the tutorial runs, the button of kind 0 is handed to the tutorial manager. The
    // destructor takes it back.
    if (kind->eIndex == eGAME_NAME(0) && !tutorialFinished())
        GameTutorialMgr::getShareGameTutorialMgr()->setGameSlotBtn(button);

    if (eng::Label* name = label(lumareef::popupText(kind->nPuzzleName), 28.f, eng::TextVAlignment::Bottom)) {
        name->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        // Ten units above the button's top edge of 160, centred on its width of 125.
        name->setPosition(eng::Vec2(62.5f, 170.f));
        name->setTextColor(kNameColour);
        const float width = name->getContentSize().width;
        // A name 200 wide is shrunk to 0.8 to fill 160, and a shorter one keeps its size. Cells
        // stand 175 apart, so neighbouring names keep 15 between them.
        if (width > 0.f) name->setScale(std::min(1.f, 160.f / width));
        button->addChild(name);
    }
    cell->Card = image("popup/game/game_bg.png");
    if (cell->Card == nullptr) return cell;
    cell->Card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    cell->Card->setPosition(eng::Vec2(62.5f, 80.f));
    cell->Card->setScale(fitScale(cell->Card->getContentSize(), 125.f, 160.f));
    button->addChild(cell->Card);

    cell->IconBg = images()->fnCreateImgAtCash("bg_color.png", false);
    if (cell->IconBg != nullptr) {
        cell->IconBg->setAnchorPoint(eng::Vec2(0.f, 0.f));
        // Given in the card's own units: whatever hangs on the card shrinks with its scale.
        cell->IconBg->setPosition(eng::Vec2(9.f, 44.f));
        cell->IconBg->setContentSize(eng::Size(kIconSquare, kIconSquare));
        cell->Card->addChild(cell->IconBg);
        cell->Icon = image(lumareef::puzzleIconPath(*kind));
        if (cell->Icon != nullptr) {
            cell->Icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            cell->Icon->setPosition(eng::Vec2(kIconSquare * 0.5f, kIconSquare * 0.5f));
            // The icon may fill 80 percent of the square, 85.6 units a side.
            cell->Icon->setScale(fitScale(cell->Icon->getContentSize(), 0.8f * kIconSquare, 0.8f * kIconSquare));
            cell->IconBg->addChild(cell->Icon);
        }
        cell->RedDot = images()->fnCreateImgAtCash("red_dot.png", false);
        if (cell->RedDot != nullptr) {
            cell->RedDot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // Centred on the square's top right corner, so the dot sticks out over both edges.
            cell->RedDot->setPosition(eng::Vec2(kIconSquare, kIconSquare));
            cell->IconBg->addChild(cell->RedDot);
        }
    }
    cell->BottomBar = image("popup/game/bg_bottom.png");
    if (cell->BottomBar == nullptr) return cell;
    cell->BottomBar->setAnchorPoint(eng::Vec2(0.f, 0.f));
    cell->BottomBar->setPosition(eng::Vec2(0.f, 0.f));
    cell->Card->addChild(cell->BottomBar);
    const eng::Size bar = cell->BottomBar->getContentSize();
    // A first text with the kind's full limit; fnCellLook puts in the number still needed.
    cell->LockLB = label(lumareef::formatText(lumareef::popupText(kLockText), {kind->nLimitLevel}),
                         smallLockText() ? 16.f : 20.f);
    if (cell->LockLB != nullptr) {
        cell->LockLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Right of the middle to leave room for the prerequisite's icon, which fnCellLook hangs on
        // the label's left side.
        cell->LockLB->setPosition(eng::Vec2(bar.width * 0.6f, bar.height * 0.5f));
        cell->LockLB->setTextColor(kLockColour);
        cell->BottomBar->addChild(cell->LockLB);
    }
    // Placeholder text: fnCellLook writes the real counts for an open kind and hides the label for
    // a locked one.
    cell->ProgressLB = label("300/300", 24.f);
    if (cell->ProgressLB != nullptr) {
        cell->ProgressLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        cell->ProgressLB->setPosition(eng::Vec2(bar.width * 0.5f, bar.height * 0.5f));
        cell->ProgressLB->setTextColor(kWhite);
        cell->BottomBar->addChild(cell->ProgressLB);
    }
    return cell;
}

// Refreshes the row's cells and returns the sum of their stages, locked kinds included, for the
// list's total.
int GamePopupPuzzleListItem::fnUpdate() {
    int stages = 0;
    for (tagPUZZLEITEMUI* cell : m_vecItem) {
        fnCellLook(*cell);
        stages += cell->pInfo->nStageTotalCount;
    }
    return stages;
}

void GamePopupPuzzleListItem::fnCellLook(tagPUZZLEITEMUI& cell) {
    tagPUZZLEGAMEINFO& kind = *cell.pInfo;
    const lumareef::PuzzleKindFacts facts = lumareef::puzzleKindFacts(kind);
    const lumareef::PuzzleCellLook look = lumareef::puzzleCellLook(facts);
    if (cell.Card != nullptr) cell.Card->setColor(look.open ? kOpenCard : kLockedCard);
    if (cell.BottomBar != nullptr) cell.BottomBar->setColor(look.open ? kOpenBar : kLockedBar);
    if (look.open) {
        // Brings a cell that was locked at an earlier update back from its faded look.
        if (cell.Icon != nullptr) cell.Icon->setOpacity(255);
        if (cell.IconBg != nullptr) cell.IconBg->setOpacity(255);
        // The prerequisite's icon is a child of this label, so it disappears too.
        if (cell.LockLB != nullptr) cell.LockLB->setVisible(false);
        if (cell.ProgressLB != nullptr) {
            cell.ProgressLB->setString(lumareef::clearsOfStagesText(facts.clears, facts.stageTotal));
            cell.ProgressLB->setVisible(true);
        }
        // Marks a kind seen open for the first time as new, and shows or hides its dot.
        GameUserData::getShareGameUserData()->fnNewOpenRedDotAtGameOpen(&kind, cell.RedDot);
        return;
    }
    // The icon is made anew at each update of a locked cell, so the old one goes first or they
    // would pile up on the label.
    if (cell.LimitIcon != nullptr) cell.LimitIcon->removeFromParentAndCleanup(true);
    cell.LimitIcon = nullptr;
    if (cell.LockLB != nullptr) {
        cell.LockLB->setVisible(true);
        cell.LockLB->setString(lumareef::formatText(lumareef::popupText(kLockText), {look.stillNeeded}));
        // Otherwise the label stays where it is, beside the prerequisite's icon.
        if (look.lockCentred && cell.BottomBar != nullptr) {
            const eng::Size bar = cell.BottomBar->getContentSize();
            cell.LockLB->setPosition(eng::Vec2(bar.width * 0.5f, bar.height * 0.5f));
        }
        // Only the first prerequisite is shown. front() needs an entry, so prerequisiteIcon may be
        // true only for a kind whose vecLimitPuzzle is not empty.
        const tagPUZZLEGAMEINFO* first =
            look.prerequisiteIcon
                ? GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(kind.vecLimitPuzzle.front()))
                : nullptr;
        if (first != nullptr) cell.LimitIcon = image(lumareef::puzzleIconPath(*first));
        if (cell.LimitIcon != nullptr) {
            const float height = cell.LockLB->getContentSize().height;
            const float own = cell.LimitIcon->getContentSize().height;
            // Scaled to the height of the text: an icon 96 high beside text 24 high gets 0.25. Its
            // right edge then ends 8 units before the label's left edge.
            if (own > 0.f) cell.LimitIcon->setScale(height / own);
            cell.LimitIcon->setAnchorPoint(eng::Vec2(1.f, 0.5f));
            cell.LimitIcon->setPosition(eng::Vec2(-8.f, height * 0.5f));
            cell.LockLB->addChild(cell.LimitIcon);
        }
    }
    if (cell.ProgressLB != nullptr) cell.ProgressLB->setVisible(false);
    if (cell.RedDot != nullptr) cell.RedDot->setVisible(false);
    // Of 255, 153 is 60 percent for the icon and 102 is 40 percent for the square behind it.
    fadeTo(cell.Icon, 153);
    fadeTo(cell.IconBg, 102);
}

void GamePopupPuzzleListItem::CBBtn(eng::Ref* sender, TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    // The press look follows each touch event; everything after the next line happens only when
    // the touch ends on the button.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, event, false, this);
    if (event != TouchEventType::ENDED || button == nullptr) return;
    const int kind = button->getTag();
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    lumareef::PuzzleTapGateFacts gate;
    gate.kind = kind;
    gate.tutorialFinished = tutorialFinished();
    // The game slot step is asked about only while the tutorial is unfinished.
    gate.tutorialAtGameSlot = !gate.tutorialFinished && tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_GAME_SLOT, false);
    // Judged on the tutorial facts alone, before the rest is filled in, so that a tap the tutorial
    // refuses never reaches the guide manager.
    if (!lumareef::puzzleTapTutorialAllows(gate)) return;
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    guide->fnNotGuideTouch();
    // Read after fnNotGuideTouch, so the gate sees the guide as that call leaves it. No guide at
    // all or the play guide lets the tap through.
    gate.guideAllowsPlay = guide->m_eGuideKind == eGUIDE_KIND_NONE || guide->m_eGuideKind == eGUIDE_KIND_PLAY;
    gate.listOnTop = (popups()->fnGetTopPopupNumber() == kSelf);
    gate.levelUpLock = popups()->getLevelUpLock();
    const lumareef::PuzzleTapGate passed = lumareef::puzzleTapGate(gate);
    if (passed == lumareef::PuzzleTapGate::Ignored) return;
    // Only this row's cells are searched, since the button that was tapped is one of them.
    const auto found = std::find_if(m_vecItem.begin(), m_vecItem.end(),
                                    [kind](const tagPUZZLEITEMUI* c) { return int(c->pInfo->eIndex) == kind; });
    if (found == m_vecItem.end()) return;
    // The popups below may rebuild the list and so this row: keep it until the tap is done.
    const eng::RefPtr<GamePopupPuzzleListItem> keepAlive(this);
    tagPUZZLEGAMEINFO& info = *(*found)->pInfo;
    // The facts are gathered afresh at the tap, so a kind that changed since the last fnUpdate is
    // treated by its present state.
    const lumareef::PuzzleTapDecision decision = lumareef::puzzleTapDecision(lumareef::puzzleKindFacts(info));
    GameBase* hub = GameBase::getShareGameBase();
    switch (decision.tap) {
    case lumareef::PuzzleTapCase::OpenStagesLeft: {
        hub->setPuzzleGameInState(ePUZZLE_IN_STATE_NORMAL);
        popups()->fnClosePopup(kSelf);
        GameUserData::getShareGameUserData()->fnNewOpenRedDotAtGameTouch(&info, true);
        const eGAME_STATE state = lumareef::stateOfKind(kind);
        // eGAME_STATE_START stands for a kind with no screen to change to, so the view is left
        // alone.
        if (state != eGAME_STATE_START) hub->fnViewChangeCreate(state, eCHANGE_SCREEN_STATE);
        break;
    }
    // The list stays open below the congratulation, as no screen changes.
    case lumareef::PuzzleTapCase::OpenAllCleared:
        hub->setPuzzleGameInState(ePUZZLE_IN_STATE_NORMAL);
        popups()->fnGamePopupCongrats(lumareef::popupText(info.nPuzzleName), false);
        break;
    // Both cases share one popup, which finds out for itself whether its trial button asks for an
    // offer or leads straight back in. The list closes first and is opened again by that popup's
    // close button.
    case lumareef::PuzzleTapCase::Locked:
    case lumareef::PuzzleTapCase::OnTrial:
        popups()->fnClosePopup(kSelf);
        // The popup keeps the pointer to the kind for its later taps. It points at the record
        // fnFindPuzzleGameInfoAtSortIndex returned and not into the cell, so it doesn't depend on
        // this row.
        popups()->fnGamePopupLockPuzzleGame(lumareef::puzzleIconPath(info), lumareef::popupText(decision.title),
                                            lumareef::puzzleLockMessage(decision.message, info), "", &info);
        break;
    // Unlike the locked case, the list is left open behind this popup.
    case lumareef::PuzzleTapCase::TrialEnded:
        popups()->fnGamePopupEndofExperience(lumareef::puzzleIconPath(info), lumareef::popupText(decision.title),
                                             lumareef::puzzleLockMessage(decision.message, info), "", &info);
        break;
    }
    // The tutorial moves on only after the tap has been carried out, and only when the gate marked
    // it as the tutorial's own tap.
    if (passed == lumareef::PuzzleTapGate::TutorialTap) tutorial->fnNextTutorial(eTUTORIAL_NUM_END);
}

// --- the list ---

GamePopupPuzzleList::GamePopupPuzzleList() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 1014.f), eng::Color3B::white(), false, 66.f,
                    eng::Color3B(12, 72, 102));
    fnCreateScroll(eng::Size(630.f, 800.f), eng::Vec2(316.f, 500.f), 0.f, eng::ui::ScrollView::Direction::VERTICAL);
}

GamePopupPuzzleList::~GamePopupPuzzleList() {
    if (m_pTotalLB != nullptr) m_pTotalLB->removeFromParentAndCleanup(true);
    m_pTotalLB = nullptr;
    for (GamePopupPuzzleListItem* row : m_vecItem) row->removeFromParentAndCleanup(true);
    m_vecItem.clear();
}

void GamePopupPuzzleList::fnInit() {
    // Also covers fnBuildEventBoard, called at the end, which uses the frame without a test of its
    // own.
    if (m_pPopupBG == nullptr) return;
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    const eng::Size frame = m_pPopupBG->getContentSize();
    // Placeholder until fnUpdate writes the real total.
    m_pTotalLB = label("100 / 100", 24.f);
    if (m_pTotalLB != nullptr) {
        m_pTotalLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTotalLB->setPosition(eng::Vec2(frame.width * 0.5f, 919.f));
        m_pPopupBG->addChild(m_pTotalLB);
    }
    for (int row = 0; row < kRows; ++row) {
        GamePopupPuzzleListItem* item = GamePopupPuzzleListItem::create();
        if (item == nullptr) continue;
        // A row that finds no kinds is still added and takes up its height in the list.
        item->fnSettingPuzzleLine(row);
        if (m_pListView != nullptr) m_pListView->pushBackCustomItem(item);
        m_vecItem.push_back(item);
    }
    fnBuildEventBoard();
}

void GamePopupPuzzleList::fnBuildEventBoard() {
    const eng::Size frame = m_pPopupBG->getContentSize();
    m_pEventBoard = images()->fnCreateImgAtCash("event_littleboard.png", false);
    if (m_pEventBoard == nullptr) return;
    // Its top edge 15 above the frame's, near the frame's left end.
    m_pEventBoard->setAnchorPoint(eng::Vec2(0.f, 1.f));
    // In a frame 630 by 1014 the board's top left corner is at 40.95, 1029.
    m_pEventBoard->setPosition(eng::Vec2(0.065f * frame.width, frame.height + 15.f));
    m_pPopupBG->addChild(m_pEventBoard);
    const eng::Size board = m_pEventBoard->getContentSize();
    if (eng::Sprite* coin = image("common/coin_35.png")) {
        coin->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        coin->setPosition(eng::Vec2(board.width * 0.5f, board.height * 0.47f));
        coin->setScale(1.25f);
        m_pEventBoard->addChild(coin);
        if (eng::Sprite* tag = image("common/event_tag.png")) {
            const eng::Size c = coin->getContentSize();
            tag->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            tag->setPosition(eng::Vec2(c.width * 0.75f, c.height * 0.6f));
            // The tag hangs on the coin and takes on its scale as well: 0.4 * 1.25 draws it at
            // half size.
            tag->setScale(0.4f);
            coin->addChild(tag);
            // Read once, when the board is built. fnTick later changes only the board's visibility
            // and the countdown.
            const int factor = GameData::getShareGameData()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN);
            if (eng::Label* times = label(lumareef::formatText("x%d", {factor}), 34.f)) {
                const eng::Size t = tag->getContentSize();
                times->setTextColor(kWhite);
                times->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                times->setPosition(eng::Vec2(t.width * 0.6f, t.height * 0.57f));
                tag->addChild(times);
            }
        }
    }
    m_pCountdownLB = label("00:00:00", 26.f);
    if (m_pCountdownLB != nullptr) {
        m_pCountdownLB->setTextColor(kWhite);
        m_pCountdownLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pCountdownLB->setPosition(eng::Vec2(board.width * 0.5f, board.height * 0.12f));
        m_pEventBoard->addChild(m_pCountdownLB);
    }
}

// The stage sum comes from the rows, so it covers only kinds that have a cell, while the clears
// come from the user data as one count.
void GamePopupPuzzleList::fnUpdate() {
    int stages = 0;
    for (GamePopupPuzzleListItem* row : m_vecItem) stages += row->fnUpdate();
    if (m_pTotalLB != nullptr)
        m_pTotalLB->setString(
            lumareef::clearsOfStagesText(GameUserData::getShareGameUserData()->fnGetGameClearAllCount(), stages));
}

void GamePopupPuzzleList::fnTick(float dt) {
    m_fBoardTimer -= dt;
    if (m_fBoardTimer >= 0.f) return;
    // The overshoot is dropped and not carried over: with frames of 0.3 s the next refresh comes
    // after four frames, 1.2 s.
    m_fBoardTimer = kBoardRefresh;
    if (m_pEventBoard == nullptr) return;
    GameData* data = GameData::getShareGameData();
    // The event is kept between refreshes and asked for again only when there is none.
    if (m_pEventInfo == nullptr) m_pEventInfo = data->fnGetCurrentEventInfo();
    // The board needs three things at once: a current event, the clear-coin multiplier in force
    // and a finished tutorial.
    if (m_pEventInfo == nullptr || !data->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN) || !tutorialFinished()) {
        m_pEventBoard->setVisible(false);
        return;
    }
    const std::optional<std::string> text =
        lumareef::eventCountdownText(m_pEventInfo->end - int64_t(eng::Clock::instance().now()));
    // No text means there is no time left to show. Forgetting the event makes the next refresh ask
    // for the current one.
    if (!text) {
        m_pEventInfo = nullptr;
        m_pEventBoard->setVisible(false);
        return;
    }
    m_pEventBoard->setVisible(true);
    if (m_pCountdownLB == nullptr) return;
    m_pCountdownLB->setString(*text);
    const float width = m_pCountdownLB->getContentSize().width;
    // Measured after the new text is set, so the countdown spans 80 percent of the board whatever
    // its length: text 100 wide on a board 150 wide gets 1.2. Unlike fitScale this can also
    // enlarge.
    if (width > 0.f) m_pCountdownLB->setScale(0.8f * m_pEventBoard->getContentSize().width / width);
}

void GamePopupPuzzleList::fnDrawCallDown() {
    // Either label may be null, so the loops below test each one.
    eng::Node* labels[] = {m_pTitleLB, m_pTotalLB};
    // Back to 0, and a rise still waiting is dropped: a list covered or closing within its 0.3 s stays at 0.
    const auto lower = [&labels] {
        for (eng::Node* node : labels) {
            if (node == nullptr) continue;
            node->stopActionByTag(kDrawCallTag);
            node->setGlobalZOrder(0.f);
        }
    };
    // Tested before the top popup, because a list that is closing may still count as the top one
    // and would be raised again.
    if (getCloseAction()) {
        lower();
        return;
    }
    if (m_pTitleLB == nullptr) return;
    const bool onTop = (popups()->fnGetTopPopupNumber() == kSelf);
    // The title's z-order stands for both labels: 0 means they have not been raised yet.
    if (onTop && m_pTitleLB->getGlobalZOrder() == 0.f) {
        for (eng::Node* node : labels) {
            // During the delay the z-order is still 0, so without the tag test each further call
            // would start another rise.
            if (node == nullptr || node->getActionByTag(kDrawCallTag) != nullptr) continue;
            eng::Action* rise = eng::Sequence::create(eng::DelayTime::create(kDrawCallDelay), eng::CallFunc::create([node] {
                GamePopupMgr::getShareGamePopupMgr()->fnDrawCallGlobalZOrerChange(node);
            }));
            // The tag is how lower() and the test above find a rise that is still waiting.
            rise->setTag(kDrawCallTag);
            node->runAction(rise);
        }
    } else if (!onTop) {
        lower();
    }
}

void GamePopupPuzzleList::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    // Only the action is gated; the press look above follows each event.
    if (!lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::TutorialAndLevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // Unlike the lock popup, which passes true to vanish at once, the list closes with its action,
    // and fnDrawCallDown lowers the labels meanwhile.
    setCloseNoAction(false);
    popups()->fnClosePopup(kSelf);
}
