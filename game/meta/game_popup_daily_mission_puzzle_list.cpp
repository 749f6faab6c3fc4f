// GamePopupDailyMissionPuzzleList and its rows: the check boxes, a tap on one, and Next.
#include "meta/game_popup_daily_mission_puzzle_list.h"

#include <algorithm>
#include <string>

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/records/puzzle_records.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "play/new_item_icons.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace pc = lumareef::daily_puzzle_choice;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Builds a scrolling grid of puzzle check boxes and turns the ticked kinds into the day's mission
// choice. A tap is handled by the row that owns the box: it changes the Ticks held by the popup,
// has the popup show or hide Next, and then redraws its own check mark. Next stores the ticked
// kinds in GameData before it closes this popup and opens the mission board. The constructor has
// to run before fnInit, because it loads the picture sheet and makes the list the rows go into.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST;
constexpr int kTitle = 645;
constexpr int kNextCaption = 35;
constexpr int kNextCaptionSize = 38;
const eng::Size kRowSize{630.f, 124.f};
const char* const kBoxFrame = "daily_checkbox_back.png";
const char* const kCheckFrame = "daily_checkbox.png";
// The check boxes share the mission board's sheet.
const char* const kSheet = "img/ui/daily_mission.plist";
const char* const kSheetTexture = "img/ui/daily_mission.png";

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
// Asked twice for different ends: while a box is built, to decide on registering it as the
// tutorial's slot, and at each tap, as the first gate.
bool tutorialAllows() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

// The position is in the parent's own coordinates and uses its unscaled size: a parent of 100 by
// 80 puts the child at (50, 40). With the anchor in the middle, scaling the child does not shift
// it.
void centreOn(eng::Node* child, eng::Node* parent) {
    const eng::Size size = parent->getContentSize();
    child->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    child->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(child);
}

}  // namespace

// --- a row ---

GamePopupDailyMissionPuzzleListItem* GamePopupDailyMissionPuzzleListItem::create() {
    auto* row = eng::createAutoreleased<GamePopupDailyMissionPuzzleListItem>();
    if (row != nullptr) row->setContentSize(kRowSize);
    return row;
}

// The cells are plain heap structs that the node tree knows nothing of, so they are deleted here
// by hand.
GamePopupDailyMissionPuzzleListItem::~GamePopupDailyMissionPuzzleListItem() {
    for (tagDAILYPUZZLECELL* cell : m_vecItem) {
        // The game list may have registered its own cell since: only this row's own is cleared.
        GameTutorialMgr* tutorial = GameTutorialMgr::sm_pGameTutorialMgr;
        // Compared by button pointer, and done before the button leaves the tree, so the tutorial
        // does not go on pointing at it.
        if (tutorial != nullptr && cell->Btn != nullptr && tutorial->getGameSlotBtn() == cell->Btn)
            tutorial->setGameSlotBtn(nullptr);
        // The icon and the check mark are children of the button and leave with it.
        if (cell->Btn != nullptr) cell->Btn->removeFromParentAndCleanup(true);
        delete cell;
    }
}

// Turns row and column into a sort index and builds a box for each kind found there. A place
// without a kind adds nothing to m_vecItem, so an index in that vector is not a column number;
// CBBtn therefore searches by kind.
void GamePopupDailyMissionPuzzleListItem::fnSettingPuzzleLine(GamePopupDailyMissionPuzzleList* popup, int row) {
    m_pPopup = popup;
    GameData* data = GameData::getShareGameData();
    for (int column = 0; column < pc::kColumns; ++column)
        if (tagDAILYPUZZLECELL* cell =
                fnSettingPuzzleGame(data->fnFindPuzzleGameInfoAtSortIndex(pc::sortIndexAt(row, column)), column))
            m_vecItem.push_back(cell);
}

// The caller takes ownership of the returned cell; fnSettingPuzzleLine puts it into m_vecItem,
// which the destructor frees. The button has become a child of this row by then, whereas the cell
// merely points at it.
tagDAILYPUZZLECELL* GamePopupDailyMissionPuzzleListItem::fnSettingPuzzleGame(tagPUZZLEGAMEINFO* kind, int column) {
    if (kind == nullptr) return nullptr;
    // One frame serves all three button states, so a press does not change the picture; the tick
    // is shown by the separate check sprite.
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        kBoxFrame, kBoxFrame, kBoxFrame, eng::ui::Widget::TextureResType::PLIST, false, false);
    if (button == nullptr) return nullptr;
    auto* cell = new tagDAILYPUZZLECELL();
    cell->Btn = button;
    cell->pInfo = kind;
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(eng::Vec2(pc::cellX(column), pc::kCellY));
    // The tag carries the kind to CBBtn, which reads it back to find the cell.
    button->setTag(int(kind->eIndex));
    // Zero zoom keeps the box from growing under the finger.
    button->setZoomScale(0.f);
    // The listener holds a bare pointer to the row. That works because the button is the row's
    // child and the row's destructor removes it.
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
    addChild(button);
    // The rule takes the negated answer: its second argument is true while the tutorial holds
    // ordinary touches back.
    if (pc::registersTutorialSlot(int(kind->eIndex), !tutorialAllows()))
        GameTutorialMgr::getShareGameTutorialMgr()->setGameSlotBtn(button);

    // Both sizes are read before any scaling, so iconScale works on the pictures' natural
    // measures.
    const eng::Size box = button->getContentSize();
    cell->Icon = images()->fnCreateImg(lumareef::puzzleIconPath(*kind), false, false, false, false);
    // A missing icon leaves the box without a picture, but it is still returned and can be tapped.
    if (cell->Icon != nullptr) {
        const eng::Size icon = cell->Icon->getContentSize();
        cell->Icon->setScale(pc::iconScale(box.width, box.height, icon.width, icon.height));
        centreOn(cell->Icon, button);
    }
    // Added after the icon, so the mark is drawn over it, and hidden because a new box starts
    // unticked.
    cell->Check = images()->fnCreateImgAtCash(kCheckFrame, false);
    if (cell->Check != nullptr) {
        cell->Check->setVisible(false);
        centreOn(cell->Check, button);
    }
    return cell;
}

// Acts on the release of a touch alone. The gates come first, then the cell is looked up, the
// ticks changed, and Next and the mark brought into line with them.
void GamePopupDailyMissionPuzzleListItem::CBBtn(eng::Ref* sender, TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (event != TouchEventType::ENDED || button == nullptr || m_pPopup == nullptr) return;
    pc::TapGate gate;
    gate.tutorialAllows = tutorialAllows();
    // Leaves before the guide is told anything, so a tap the tutorial blocks has no effect there.
    if (!gate.tutorialAllows) return;
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    // Comes before m_eGuideKind is read, so the gate judges the guide's state as this call leaves
    // it.
    guide->fnNotGuideTouch();
    gate.guideKind = int(guide->m_eGuideKind);
    gate.levelUpLock = popups()->getLevelUpLock();
    if (!pc::cellTapActs(gate)) return;
    const int kind = button->getTag();
    const auto found = std::find_if(m_vecItem.begin(), m_vecItem.end(),
                                    [kind](const tagDAILYPUZZLECELL* c) { return int(c->pInfo->eIndex) == kind; });
    if (found == m_vecItem.end()) return;
    eng::Sprite* check = (*found)->Check;
    // The mark's visibility tells tapCell whether this tap is meant to tick or to untick.
    const bool shown = check != nullptr && check->isVisible();
    const pc::TickTap tap = pc::tapCell(m_pPopup->ticks(), kind, shown);
    // Has to follow tapCell, since Next is shown by the new set of ticks.
    m_pPopup->fnUpdate();
    // A refused tap leaves the mark as it was: with three kinds ticked, tapping a fourth box must
    // not make it look chosen.
    if (check != nullptr && tap != pc::TickTap::Refused) check->setVisible(tap == pc::TickTap::Ticked);
}

// --- the popup ---

GamePopupDailyMissionPuzzleList::GamePopupDailyMissionPuzzleList() {
    // The box and check frames are later fetched by name from this sheet, so it is loaded before
    // fnInit builds any row.
    images()->fnImageFileReadPlist(kSheet, kSheetTexture);
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 1014.f), eng::Color3B::white(), false, 0.f,
                    eng::Color3B::white());
    fnCreateScroll(eng::Size(630.f, 800.f), eng::Vec2(316.f, 500.f), 30.f, eng::ui::ScrollView::Direction::VERTICAL);
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

// The rows go first, while the popup they point back to still exists.
GamePopupDailyMissionPuzzleList::~GamePopupDailyMissionPuzzleList() {
    for (GamePopupDailyMissionPuzzleListItem* row : m_vecItem) row->removeFromParentAndCleanup(true);
    m_vecItem.clear();
}

// Call it once after construction; a further call would append the whole set of rows again.
void GamePopupDailyMissionPuzzleList::fnInit() {
    if (m_pPopupBG != nullptr && m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    for (int row = 0; row < pc::kRows; ++row) {
        GamePopupDailyMissionPuzzleListItem* item = GamePopupDailyMissionPuzzleListItem::create();
        if (item == nullptr) continue;
        item->fnSettingPuzzleLine(this, row);
        if (m_pListView != nullptr) m_pListView->pushBackCustomItem(item);
        m_vecItem.push_back(item);
    }
    if (m_pOKBtn != nullptr) {
        m_pOKBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBNextBtn(s, e); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(m_pOKBtn, lumareef::popupText(kNextCaption), kNextCaptionSize,
                                                         eng::Color3B::white());
    }
}

void GamePopupDailyMissionPuzzleList::fnUpdate() {
    if (m_pOKBtn != nullptr) m_pOKBtn->setVisible(m_Ticks.nextShown());
}

// Changes the ticks and Next but not the rows' check marks, which CBBtn sets itself.
bool GamePopupDailyMissionPuzzleList::fnPuzzleGameUpdate(bool add, int kind) {
    const bool fewerThanFour = m_Ticks.update(add, kind);
    fnUpdate();
    return fewerThanFour;
}

// The press animation gets every touch event, hence its place before the guard. Closing this way
// stores nothing, so the ticks are dropped with the popup.
void GamePopupDailyMissionPuzzleList::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::TutorialAndLevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    popups()->fnClosePopup(kSelf);
}

void GamePopupDailyMissionPuzzleList::CBNextBtn(eng::Ref* sender, TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::TutorialAndLevelUpLock)) return;
    // Checked again at the press, so the choice is not stored unless the ticks still allow Next.
    if (!m_Ticks.nextShown()) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // A copy in the enum type GameData expects, independent of the popup's own ticks.
    std::vector<eGAME_NAME> kinds;
    for (int32_t kind : m_Ticks.kinds()) kinds.push_back(eGAME_NAME(kind));
    // The popups below release this one: keep it until the press is done.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    // The choice must be stored before the board opens, because the board is drawn from it.
    GameData::getShareGameData()->fnSetDailyMissionChoisePuzzle(kinds);
    popups()->fnClosePopup(kSelf);
    popups()->fnGamePopupDailyMission();
}
