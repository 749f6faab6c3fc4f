// GameResult: layout, counting the clear, the new-item board, the reward and the move to what comes next.
#include "play/game_result.h"

#include <algorithm>
#include <string>

#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/achievement_records.h"
#include "data/records/daily_mission_records.h"
#include "data/records/event_records.h"
#include "data/records/puzzle_records.h"
#include "data/user_settings.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "guide/guide_kinds.h"
#include "play/coin_landing_point.h"
#include "play/daily_mission_pending.h"
#include "play/new_item_icons.h"
#include "play/result_roulette.h"
#include "play/reward_settings.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
using lumareef::AfterStage;

// The plist at this path has to be loaded before the pictures taken from the cache by bare name,
// such as "Completed.png"; fnInit does that first.
constexpr const char* kSheet = "img/ui/game_result.plist";
constexpr const char* kSheetTexture = "img/ui/game_result.png";
constexpr int kTakeCoinsText = 31;
// Z-orders among the hub's children, not the panel's: the background at 499 lies under the board
// at 501, and the list at 502 lies over both.
constexpr int kBGZOrder = 499;
constexpr int kBoardZOrder = 501;
constexpr int kListZOrder = 502;
constexpr float kNoBoardBottom = 525.f;  // design heights of the result space without the board
constexpr float kNoBoardTop = 960.f;
const eng::Rect kUiBgRect(0.f, 0.f, 124.f, 124.f);
// The stretchable middle of the 124 x 124 picture: x 30 to 97 and y 36 to 96. That leaves fixed
// borders of 30 and 27 across, 36 and 28 along the height. A new picture size needs both
// rectangles changed together.
const eng::Rect kUiBgInsets(30.f, 36.f, 67.f, 60.f);
const eng::Rect kBoardRect(0.f, 0.f, 68.f, 68.f);
// The stretchable middle again: 21 + 25 = 46 leaves 22 of the 68 units on the far side, and 23 +
// 24 = 47 leaves 21.
const eng::Rect kBoardInsets(21.f, 23.f, 25.f, 24.f);
const eng::Size kBoardSize(529.f, 418.f);
const eng::Size kListSize(528.f, 418.f);
const eng::Size kPlateSize(432.f, 103.f);
const eng::Size kButtonSize(631.f, 76.f);
constexpr float kBGWidth = 631.f;

GameBase* hub() { return GameBase::getShareGameBase(); }
GameMath* math() { return GameMath::getShareGameMath(); }
GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameJniHelper* jni() { return GameJniHelper::getShareGameJniHelper(); }
float viewScale() { return math()->fnScreenViewSizeScale(); }
bool popupOpen() { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }
bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

// The result depends on the panel's content size at the moment of the call, so the panel must have
// its size before fnInit places anything.
eng::Vec2 designPoint(const eng::Node& panel, eng::Vec2 design) {
    return math()->fnDisPlaySizeToPos(panel.getContentSize(), design);
}

eng::Label* makeLabel(const std::string& text, float size, eng::Color4B colour) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label != nullptr) label->setTextColor(colour);
    return label;
}

// Scale to 1.05 s in 0.2 s, then to s in 0.1 s.
eng::ActionInterval* pulse(float s) {
    return eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.05f * s), eng::ScaleTo::create(0.1f, s)});
}

// The running kind, the light puzzle's state counting as its kind.
eGAME_NAME runningKind() { return hub()->fnGetGameNameAtGameState(); }

// 0 stands for "no entry for this count"; the plate then prints the bare amount instead of "amount
// X factor".
int hardFactorOf(eGAME_NAME kind, int clears) {
    const tagPUZZLEHARDINFO* hard = data()->fnGetPuzzleHardInfo(kind, clears);
    return hard != nullptr ? hard->nValue : 0;
}

// 0 covers both no running event and a running event that does not multiply clear coins. Callers
// treat it as "no tag", not as a factor to multiply with blindly.
int eventMultiplier() {
    if (data()->fnGetCurrentEventInfo() == nullptr || !data()->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN)) return 0;
    return data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN);
}

// Each descendant gets its own FadeOut, so the fade does not rely on a parent's opacity reaching
// its children. Nothing is removed: the nodes stay in the tree, fully transparent.
void fadeTree(eng::Node* node, float seconds) {
    if (node == nullptr) return;
    node->runAction(eng::FadeOut::create(seconds));
    for (eng::Node* child : node->getChildren()) fadeTree(child, seconds);
}

// For nodes that hang on the hub and would outlive the panel. The reference is cleared last, so a
// second call, as from the destructor after fnDestroy, returns at once.
template <class T>
void dropFromHub(eng::RefPtr<T>& held) {
    if (held.get() == nullptr) return;
    held->stopAllActions();
    held->removeFromParentAndCleanup(true);
    held = eng::RefPtr<T>();
}

// Indexed by total / 5 - 1, so the order must follow 5, 10, 15, 20. A fifth entry also needs the
// bound of 4 in fnShow raised.
constexpr const char* kMilestoneEvents[][2] = {
    {"five_clear", "five_clear"}, {"ten_clear", "ten_clear"}, {"fifteen_clear", "fifteen_clear"},
    {"twenty_clear", "twenty_clear"}};

}  // namespace

// --- new-item cell ---

GameResultNewOpenItem::GameResultNewOpenItem() {
    // The constructor hands the cell to the autorelease pool, so it must be made with new, never
    // on the stack, and whoever wants to keep it has to add it to a parent or retain it before the
    // pool drains.
    init();
    setContentSize(eng::Size(kWidth, kHeight));
    autorelease();
}

void GameResultNewOpenItem::fnInit(const std::string& path, float delay) {
    eng::log("### GameResultNewOpenItem czFileName = %s ###", path.c_str());
    eng::Sprite* picture = images()->fnCreateImg(path, false, false, false, false);
    // Without its picture the cell stays empty but keeps its size, so it still takes up a place in
    // the list.
    if (picture == nullptr) return;
    const eng::Size cell = getContentSize();
    const eng::Size size = picture->getContentSize();
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(eng::Vec2(cell.width * 0.5f, cell.height * 0.6f));
    picture->setScale(0.f);
    addChild(picture);
    // Fits the picture into 85 % of the cell and never enlarges it beyond 1.5. For example, in a
    // cell 200 wide a picture 340 wide gets 0.85 * 200 / 340 = 0.5, unless its height asks for
    // less. The zero checks avoid a division by zero.
    float t = 1.5f;
    if (size.width > 0.f) t = std::min(t, 0.85f * cell.width / size.width);
    if (size.height > 0.f) t = std::min(t, 0.85f * cell.height / size.height);
    // The picture overshoots to 1.5 t, dips to 0.9 t and settles at t, 0.45 s after the delay.
    // With the 1.3 s passed by fnAction it comes to rest at 1.75 s.
    picture->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::ScaleTo::create(0.15f, 1.5f * t),
                                              eng::ScaleTo::create(0.1f, 0.9f * t), eng::ScaleTo::create(0.1f, 1.05f * t),
                                              eng::ScaleTo::create(0.1f, t)}));
    if (eng::Sprite* mark = images()->fnCreateImgAtCash("ui_new.png", false)) {
        mark->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The mark is a sibling of the picture, so it works in cell units: half the unscaled
        // height has to be multiplied by t to find the picture's lower edge, and the mark's centre
        // goes 50 below that.
        mark->setPosition(eng::Vec2(picture->getPositionX(), picture->getPositionY() - t * size.height / 2.f - 50.f));
        mark->setScale(0.f);
        addChild(mark);
        // The same bounce as the picture's around a final scale of 0.78: 1.5, 0.9 and 1.05 times
        // 0.78 give 1.17, 0.702 and 0.819. The timings match too, so both move together.
        mark->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::ScaleTo::create(0.15f, 1.17f),
                                               eng::ScaleTo::create(0.1f, 0.702f), eng::ScaleTo::create(0.1f, 0.819f),
                                               eng::ScaleTo::create(0.1f, 0.78f)}));
    }
}

// Only fades the contents. The cell itself remains in the list until the list is emptied or
// removed.
void GameResultNewOpenItem::fnDestroy() {
    for (eng::Node* child : getChildren()) child->runAction(eng::FadeOut::create(0.5f));
}

// --- panel ---

GameResult::~GameResult() {
    // These three are children of the hub, so deleting the panel would not take them along. The
    // list is dropped only here; fnDestroy leaves it alone.
    dropFromHub(m_pBGHeld);
    dropFromHub(m_pNewItemBoard);
    dropFromHub(m_pNewItemListHeld);
}

eng::ui::ListView* GameResult::getNewItemList() const {
    // The cast holds because fnInit stores nothing but a ListView in this reference. Before fnInit
    // the result is null, which callers check.
    return static_cast<eng::ui::ListView*>(m_pNewItemListHeld.get());
}

// Builds the fixed parts. The coin bar and the title become children of the panel; the background,
// the board and the list go to the hub and so do not follow the panel's position, visibility or
// removal. The coin plate comes later in fnShow and the button in the first fnTick after it.
void GameResult::fnInit() {
    images()->fnImageFileReadPlist(kSheet, kSheetTexture);
    const float s = viewScale();
    const bool japanese = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja";

    m_pCoinBar = images()->fnCreateImgAtCash("aquarium_coin_bg.png", false);
    if (m_pCoinBar != nullptr) {
        m_pCoinBar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pCoinBar->setPosition(designPoint(*this, {360.f, 1190.f}));
        m_pCoinBar->setScale(s);
        addChild(m_pCoinBar);
        const eng::Size bar = m_pCoinBar->getContentSize();
        m_pCoinIcon = images()->fnCreateImgAtCash("ui_coin_35.png", false);
        if (m_pCoinIcon != nullptr) {
            m_pCoinIcon->setAnchorPoint(eng::Vec2(1.f, 0.5f));
            m_pCoinIcon->setPosition(eng::Vec2(49.f, bar.height * 0.5f));
            const float width = m_pCoinIcon->getContentSize().width;
            // Scales the icon to a width of 38 whatever the picture's size: a 76-wide picture gets
            // 0.5. A width of zero keeps the scale as it is.
            if (width > 0.f) m_pCoinIcon->setScale(38.f / width);
            m_pCoinBar->addChild(m_pCoinIcon);
        }
        // The "0" is a placeholder until fnCoinUpdate writes the balance.
        m_pCoinLB = makeLabel("0", 30.f, eng::Color4B(243, 159, 61, 255));
        if (m_pCoinLB != nullptr) {
            m_pCoinLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            m_pCoinLB->setPosition(eng::Vec2(bar.width * 0.5f, bar.height * 0.5f));
            m_pCoinBar->addChild(m_pCoinLB);
        }
    }

    m_pTitle = images()->fnCreateImgAtCash(japanese ? "Completed_ja.png" : "Completed.png", false);
    if (m_pTitle != nullptr) {
        m_pTitle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTitle->setPosition(designPoint(*this, {360.f, 1027.f}));
        m_pTitle->setScale(s);
        addChild(m_pTitle);
    }

    GameBase* base = hub();
    if (eng::Scale9Sprite* bg = images()->fnScale9SpriteCreateImgAtCash("ui_bg.png", kUiBgRect, kUiBgInsets, false)) {
        // Anchored at its top edge, so a later change of height in fnBuildGetCoinBtn moves only
        // the lower edge.
        bg->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        bg->setPosition(designPoint(*this, {360.f, 1106.f}));
        bg->setContentSize(eng::Size(kBGWidth, bg->getContentSize().height));
        bg->setScale(s);
        bg->setOpacity(0);
        base->addChild(bg, kBGZOrder);
        // m_pBGHeld keeps the node alive and removes it from the hub; m_pBG is the plain pointer
        // used for drawing work. Both have to be reset together, as fnDestroy does.
        m_pBGHeld = bg;
        m_pBG = bg;
    }
    if (eng::Scale9Sprite* board =
            images()->fnScale9SpriteCreateImgAtCash("LevelUpBG.png", kBoardRect, kBoardInsets, false)) {
        board->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        board->setPosition(designPoint(*this, {360.f, 545.f}));
        board->setContentSize(kBoardSize);
        board->setScale(s);
        board->setColor(eng::Color3B(219, 235, 238));
        board->setOpacity(0);
        // Stays hidden until fnAction finds that the clear has unlocked something.
        board->setVisible(false);
        base->addChild(board, kBoardZOrder);
        m_pNewItemBoard = board;
    }
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setContentSize(kListSize);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setScrollBarPositionFromCorner(eng::Vec2(7.f, 7.f));
    list->setItemsMargin(0.f);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    list->setPosition(designPoint(*this, {360.f, 545.f}));
    list->setScale(s);
    // Global order 1 draws the list after everything at 0, whatever the tree says; fnTick lowers
    // it while a popup is open, which the list would otherwise cover.
    list->setGlobalZOrder(1.f);
    list->setVisible(false);
    base->addChild(list, kListZOrder);
    m_pNewItemListHeld = list;
}

void GameResult::fnDestroy() {
    dropFromHub(m_pBGHeld);
    dropFromHub(m_pNewItemBoard);
    m_pBG = nullptr;
    for (eng::Node** node : {reinterpret_cast<eng::Node**>(&m_pCoinBar), reinterpret_cast<eng::Node**>(&m_pTitle),
                             reinterpret_cast<eng::Node**>(&m_pCoinPlate),
                             reinterpret_cast<eng::Node**>(&m_pGetCoinBtn)}) {
        if (*node != nullptr) (*node)->removeFromParentAndCleanup(true);
        *node = nullptr;
    }
    // The icon and the label are children of the coin bar and went with it above, so only the
    // pointers are left to clear. fnTick and fnCoinUpdate test them for null.
    m_pCoinIcon = nullptr;
    m_pCoinLB = nullptr;
}

// Builds the white text "120 X 3" for amount 120 and factor 3, or just "120" for factor 0. The
// event factor is never worked into this text: it shows on the tag only and reaches the payment
// through fnStageRewardFacts.
void GameResult::fnBuildCoinPlate(int amount, int hardFactor) {
    m_pCoinPlate = images()->fnScale9SpriteCreateImgAtCash("ui_bg.png", kUiBgRect, kUiBgInsets, false);
    if (m_pCoinPlate == nullptr) return;
    m_pCoinPlate->setContentSize(kPlateSize);
    m_pCoinPlate->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pCoinPlate->setPosition(designPoint(*this, {360.f, 438.f}));
    m_pCoinPlate->setScale(viewScale());
    addChild(m_pCoinPlate);

    auto* content = eng::createAutoreleased<eng::Node>();
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(eng::Vec2(kPlateSize.width * 0.5f, kPlateSize.height * 0.5f));
    m_pCoinPlate->addChild(content);
    float height = 73.f;
    if (eng::Sprite* coin = images()->fnCreateImg("common/coin_137.png", false, false, false, false)) {
        coin->setAnchorPoint(eng::Vec2(0.f, 0.f));
        coin->setPosition(eng::Vec2(0.f, 0.f));
        const float width = coin->getContentSize().width;
        if (width > 0.f) coin->setScale(73.f / width);
        content->addChild(coin);
    }
    const std::string text = hardFactor > 0 ? lumareef::formatText("%d X %d", {amount, hardFactor})
                                            : lumareef::formatText("%d", {amount});
    float labelWidth = 0.f;
    if (eng::Label* label = makeLabel(text, 62.f, eng::Color4B(255, 255, 255, 255))) {
        label->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        label->setPosition(eng::Vec2(103.f, 36.5f));
        content->addChild(label);
        labelWidth = label->getContentSize().width;
        height = std::max(height, label->getContentSize().height);
    }
    // The coin and the label are laid out from the node's lower left corner. Setting the size last
    // lets the 0.5 anchor shift the whole group left by half its width: a label 120 wide gives
    // 203, a shift of 101.5.
    content->setContentSize(eng::Size(labelWidth + 83.f, height));

    const int multiplier = eventMultiplier();
    if (multiplier <= 0) return;
    if (eng::Sprite* tag = images()->fnCreateImg("common/event_tag.png", false, false, false, false)) {
        tag->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        // Hangs on the plate's upper edge, its vertical middle level with the edge and its left
        // side at 70 % of the width.
        tag->setPosition(eng::Vec2(0.7f * kPlateSize.width, kPlateSize.height));
        m_pCoinPlate->addChild(tag);
        const eng::Size size = tag->getContentSize();
        if (eng::Label* label = makeLabel(lumareef::formatText("x%d", {multiplier}), 34.f, eng::Color4B(255, 255, 255, 255))) {
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label->setPosition(eng::Vec2(0.6f * size.width, 0.57f * size.height));
            tag->addChild(label);
        }
    }
}

// Nothing to show, but the background and the take-coins button are laid out around a plate all the same.
void GameResult::fnBuildHiddenCoinPlate() {
    fnBuildCoinPlate(0, 0);
    if (m_pCoinPlate == nullptr) return;
    // Takes out the coin, the text and any event tag. The plate's size, anchor and position
    // survive, and those are all that fnBuildGetCoinBtn measures.
    m_pCoinPlate->removeAllChildren();
    m_pCoinPlate->setVisible(false);
}

// The order matters: the stage is taken from the old clear count, the count is updated, the totals
// are read, the plate is built, and only then does fnAction look up unlocks and animate the plate.
// The payment flags are reset at the end, which allows one payment for the new showing.
void GameResult::fnShow(bool count) {
    GameBase* base = hub();
    if (count) base->setDelayResultRoulettePuzzleClearCount(base->getDelayResultRoulettePuzzleClearCount() + 1);
    const eGAME_NAME kind = runningKind();
    const ePUZZLE_IN_STATE mode = base->getPuzzleGameInState();
    int amount = 0;
    m_nRewardStage = 0;

    if (mode == ePUZZLE_IN_STATE_NORMAL || mode == ePUZZLE_IN_STATE_DAILY_MISSION) {
        const tagDAILYMISSIONINFO* step =
            mode == ePUZZLE_IN_STATE_DAILY_MISSION ? data()->fnFindCurrentDailyMissionData() : nullptr;
        const tagGAMESTAGELEVELDATA* chosen = step != nullptr ? step->pStageLevelData : nullptr;
        // A mission step on a fully cleared kind replays a drawn stage. Its own stage number sets
        // the amount, and the kind's clear count is left untouched.
        if (chosen != nullptr && chosen->gameAllClear) {
            m_nRewardStage = chosen->stage;
            amount = data()->fnPuzzleClearCoinValueAtStageNumber(m_nRewardStage);
        } else {
            // The stage just cleared, so it has to be read before the count is updated below. With
            // 6 clears stored this is stage 7: the amount is that of stage 7 and the log text ends
            // in "_stage_007".
            const int stage = user()->fnGetGameClearCount(kind) + 1;
            m_nRewardStage = stage;
            amount = data()->fnPuzzleClearCoinValueAtStageNumber(stage);
            const std::string text =
                lumareef::formatText("%s_stage_%03d", {jni()->fnFirebaseLogGameName(), stage});
            user()->fnGameClearCountUpdate(kind);
            // The kind's last stage: its later mission steps replay their drawn stages, as there is no next one.
            if (step != nullptr) {
                const tagPUZZLEGAMEINFO* info = data()->fnFindPuzzleGameInfoAtIndex(kind);
                const int stageCount = info != nullptr ? info->nStageTotalCount : 0;
                // The count is asked for again because the update above has changed it; the
                // earlier value would miss the very clear that finishes the kind.
                if (lumareef::kindFinished(user()->fnGetGameClearCount(kind), stageCount))
                    data()->fnDailyMissionStageAllClearChange(kind);
            }
            jni()->FirebaseAnalytics_SendLog("success_stage", "success_event", text.c_str(), nullptr, nullptr, nullptr,
                                             nullptr);
        }
        // Read after the update, since both the milestone below and the puzzle unlock in fnAction
        // depend on the total that includes this clear.
        m_nTotalClearCount = user()->fnGetGameClearAllCount();
        // A total of 15 gives index 2, "fifteen_clear". A total of 0 passes the remainder test but
        // gives -1, and 25 gives 4; the range check keeps both away from the table.
        const int milestone = m_nTotalClearCount / 5 - 1;
        if (m_nTotalClearCount % 5 == 0 && milestone >= 0 && milestone < 4)
            jni()->FirebaseAnalytics_SendLog(kMilestoneEvents[milestone][0], kMilestoneEvents[milestone][1], "1",
                                             nullptr, nullptr, nullptr, nullptr);
        // Until the tutorial is finished the plate shows a fixed 500. This number is for display:
        // the payment starts from m_nRewardStage, not from here.
        m_nShownAmount = tutorialFinished() ? amount : 500;
        // Takes the factor for the count after this clear, as fnStageRewardFacts does at payment,
        // so that the plate and the payout use the same one.
        if (m_nShownAmount != 0) fnBuildCoinPlate(m_nShownAmount, hardFactorOf(kind, user()->fnGetGameClearCount(kind)));
        else fnBuildHiddenCoinPlate();
    } else {
        // The other modes earn no shown reward and count towards a separate trial counter, which
        // fnAfterStageFacts reads as trialClears; the normal clear count does not move.
        m_nShownAmount = 0;
        fnBuildHiddenCoinPlate();
        user()->fnGameClearADSCountUpdate(kind);
    }
    fnAction();
    m_bPaying = false;
    m_bTaken = false;
    m_bPaid = false;
}

void GameResult::fnAction() {
    const float s = viewScale();
    if (m_pTitle != nullptr) {
        m_pTitle->setScale(0.f);
        m_pTitle->runAction(eng::ScaleTo::create(0.3f, s));
    }
    if (m_pBG != nullptr) {
        m_pBG->setOpacity(0);
        m_pBG->runAction(eng::FadeTo::create(0.3f, 229));
    }
    eng::ui::ListView* list = getNewItemList();
    // The vector holds plain pointers to cells that the list keeps alive, so it must be emptied
    // along with the list or it would point at deleted cells.
    m_vecNewOpenItems.clear();
    if (list != nullptr) list->removeAllItems();

    const ePUZZLE_IN_STATE mode = hub()->getPuzzleGameInState();
    if (mode == ePUZZLE_IN_STATE_NORMAL || mode == ePUZZLE_IN_STATE_DAILY_MISSION) {
        if (m_pNewItemBoard.get() != nullptr) m_pNewItemBoard->setVisible(false);
        if (list != nullptr) list->setVisible(false);
        const eGAME_NAME kind = runningKind();
        tagPUZZLEGAMEINFO* puzzle = data()->fnFinePuzzleGameInoAtLevel(m_nTotalClearCount);
        // Unlocks come from two sources, this kind's clear count and the total over all kinds;
        // both lists are joined and every entry gets a cell.
        std::vector<tagAQUARIUMFISHDATA*> fish = data()->fnFindAquariumFishDataAtLevel(kind, user()->fnGetGameClearCount(kind));
        for (tagAQUARIUMFISHDATA* f : data()->fnFindAquariumFishDataAtTotalCount()) fish.push_back(f);
        std::vector<tagAQUARIUMDECODATA*> decos =
            data()->fnFindAquariumDecoDataAtLevel(kind, user()->fnGetGameClearCount(kind));
        for (tagAQUARIUMDECODATA* d : data()->fnFindAquariumDecoDataAtTotalClearCount()) decos.push_back(d);
        const size_t items = (puzzle != nullptr ? 1 : 0) + fish.size() + decos.size();
        // With nothing unlocked the board and the list stay hidden, and the empty
        // m_vecNewOpenItems keeps fnTick from showing the list.
        if (items > 0) {
            GameBase* base = hub();
            if (m_pNewItemBoard.get() != nullptr) m_pNewItemBoard->setVisible(true);
            if (list != nullptr) list->setVisible(true);
            GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_RESULT);
            base->setHomeBtnVIsible(true);
            base->setDailyMissionNewCreature(true);
            base->setPuzzleOpenGameInfo(puzzle);
            GameMath* m = math();
            // Of several unlocked fish only one is handed to the hub, picked at random: three fish
            // draw an index from 0 to 2. Null is stored when there are none, so a pick from an
            // earlier clear does not linger. The decorations below work the same way.
            base->setAquariumOpenFishData(fish.empty() ? nullptr : fish[size_t(m->fnRandom(0, int(fish.size()) - 1))]);
            base->setAquariumOpenDecoData(decos.empty() ? nullptr
                                                        : decos[size_t(m->fnRandom(0, int(decos.size()) - 1))]);
            if (m_pNewItemBoard.get() != nullptr) {
                m_pNewItemBoard->setOpacity(0);
                // Wait and fade last 1.5 s together, and CBGetCoinBtn ignores taps while this
                // action runs, so the new items cannot be skipped before they are seen.
                m_pNewItemBoard->runAction(
                    eng::Sequence::create({eng::DelayTime::create(1.f), eng::FadeIn::create(0.5f)}));
            }
            // The 1.3 s delay lets the pictures pop up while the board is still fading in, which
            // runs from 1.0 to 1.5 s. The list takes over the autoreleased cell.
            auto add = [this, list](const std::string& path) {
                auto* item = new GameResultNewOpenItem();
                item->fnInit(path, 1.3f);
                m_vecNewOpenItems.push_back(item);
                if (list != nullptr) list->pushBackCustomItem(item);
            };
            if (puzzle != nullptr) add(lumareef::puzzleIconPath(*puzzle));
            for (const tagAQUARIUMFISHDATA* f : fish) {
                add(lumareef::fishIconPath(*f));
                GameUIMgr::getShareGameUIMgr()->setGetFishGuideView(true);
            }
            for (const tagAQUARIUMDECODATA* d : decos) add(lumareef::decoIconPath(*d, "ad"));
            if (list != nullptr) {
                // One or two cells get a list exactly as wide as they are, so the list's centre
                // anchor keeps them in the middle of the board. From three on, the list takes the
                // full 528 and can be dragged.
                const size_t n = m_vecNewOpenItems.size();
                const float width = n == 1 ? GameResultNewOpenItem::kWidth
                                  : n == 2 ? 2.f * GameResultNewOpenItem::kWidth
                                           : kListSize.width;
                list->setContentSize(eng::Size(width, kListSize.height));
                list->setTouchEnabled(n > 2);
            }
        }
    }
    if (m_pCoinPlate != nullptr) {
        m_pCoinPlate->setScale(0.f);
        // Starts from scale 0: 0.2 s of waiting and 0.3 s of pulse, so the plate stands at its
        // final size after 0.5 s.
        m_pCoinPlate->runAction(eng::Sequence::create({eng::DelayTime::create(0.2f), pulse(s)}));
    }
    hub()->fnResultAction();
}

void GameResult::fnBuildGetCoinBtn() {
    // Set before the check below, so the build is tried once only; without a background there is
    // no button and fnTick does not try again.
    m_bButtonBuilt = true;
    if (m_pBG == nullptr) return;
    const float s = viewScale();
    m_pGetCoinBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "ui_bottom_bg.png", "", "", eng::ui::Widget::TextureResType::PLIST, true, false);
    if (m_pGetCoinBtn != nullptr) {
        m_pGetCoinBtn->setContentSize(kButtonSize);
        // The tint is the bar's: the caption and the icon on it stay white.
        if (eng::Node* bar = m_pGetCoinBtn->getRendererNormal()) bar->setColor(eng::Color3B(12, 72, 102));
        m_pGetCoinBtn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pGetCoinBtn->setScale(s);
        // The background belongs to the hub and the button to the panel, so the point has to pass
        // through world space. 38 is half the button's height of 76, which puts the button's lower
        // edge on the background's.
        const eng::Vec2 world = m_pBG->convertToWorldSpace(eng::Vec2(m_pBG->getContentSize().width * 0.5f, 38.f));
        m_pGetCoinBtn->setPosition(convertToNodeSpace(world));
        m_pGetCoinBtn->addTouchEventListener([this](eng::Ref* sender, TouchEventType type) { CBGetCoinBtn(sender, type); });
        addChild(m_pGetCoinBtn);
        const std::string text = lumareef::formatText(
            "%s X%d", {GameData::getShareGameData()->fnFindLanguageByIndex(kTakeCoinsText), lumareef::vipRewardMultiplier()});
        if (eng::Label* label = makeLabel(text, 34.f, eng::Color4B(255, 255, 255, 255))) {
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // The caption sits 34 right of the middle to make room for the icon on its left.
            label->setPosition(eng::Vec2(kButtonSize.width * 0.5f + 34.f, kButtonSize.height * 0.5f));
            m_pGetCoinBtn->addChild(label);
            if (eng::Sprite* vip = images()->fnCreateImgAtCash("ico_vip.png", false)) {
                vip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                // From the caption's centre go half its width, a gap of 20 and half the icon's
                // width to the left: a caption 200 wide and an icon 50 wide give 100 + 20 + 25 =
                // 145.
                vip->setPosition(eng::Vec2(label->getPositionX() - (label->getContentSize().width * 0.5f + 20.f +
                                                                    vip->getContentSize().width * 0.5f),
                                           label->getPositionY()));
                m_pGetCoinBtn->addChild(vip);
                // Two quick beats and a rest, 4 * 0.15 + 2 = 2.6 s a round, repeated as long as
                // the icon lives.
                vip->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    {eng::ScaleTo::create(0.15f, 1.2f), eng::ScaleTo::create(0.15f, 1.f), eng::ScaleTo::create(0.15f, 1.2f),
                     eng::ScaleTo::create(0.15f, 1.f), eng::DelayTime::create(2.f)})));
            }
        }
    }
    // The background reaches 40 units and the button below the plate.
    if (m_pCoinPlate != nullptr) {
        // Uses the plate's content size rather than its scaled size, so the result is right even
        // while fnAction still has the plate at scale 0. At s = 1, with the plate at 438, this is
        // 438 - 51.5 - 40 - 95 = 251.5.
        const float plateBottom = m_pCoinPlate->getPositionY() -
                                  m_pCoinPlate->getContentSize().height * m_pCoinPlate->getAnchorPoint().y - 40.f - 95.f * s;
        // Measured from the background's top edge, where it is anchored, and divided by s because
        // a content size is unscaled. With the top at 1106 and the value above, the height is
        // 854.5.
        const float height = (m_pBG->getPositionY() - plateBottom) / s;
        if (height > 0.f) m_pBG->setContentSize(eng::Size(m_pBG->getContentSize().width, height));
    }
    // The background's lower edge has moved with the new height, so the same local point now lies
    // elsewhere in the world and the button must be placed again.
    if (m_pGetCoinBtn != nullptr) {
        const eng::Vec2 world = m_pBG->convertToWorldSpace(eng::Vec2(m_pBG->getContentSize().width * 0.5f, 38.f));
        m_pGetCoinBtn->setPosition(convertToNodeSpace(world));
    }
}

void GameResult::fnTick(float /*dt*/) {
    if (!lumareef::isPuzzleState(hub()->getGameState())) setVisible(false);
    if (eng::ui::ListView* list = getNewItemList()) {
        // The list shows with the panel only once the clear has unlocked something.
        if (!isVisible()) list->setVisible(false);
        else if (!m_vecNewOpenItems.empty()) list->setVisible(true);
        // Lowered while any popup is open, as global order 1 would draw the list over the popup.
        list->setGlobalZOrder(popupOpen() ? 0.f : 1.f);
    }
    // Built here rather than in fnInit because the height calculation needs the plate, which
    // exists only once fnShow has run.
    if (!m_bButtonBuilt) fnBuildGetCoinBtn();
    const std::vector<ePOPUP_NUMBER>& stack = GamePopupMgr::getShareGamePopupMgr()->getPopupStack();
    // While the roulette is open the coin bar is raised to global order 1 so that the balance
    // stays visible above it. The bar, the icon and the label are each set, as the order is given
    // node by node.
    const bool roulette = std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE) != stack.end();
    for (eng::Node* node : {static_cast<eng::Node*>(m_pCoinBar), static_cast<eng::Node*>(m_pCoinIcon),
                            static_cast<eng::Node*>(m_pCoinLB)})
        if (node != nullptr) node->setGlobalZOrder(roulette ? 1.f : 0.f);
}

// The vertical middle of the free space. With a board, which is anchored at its bottom, it is the
// position plus half the scaled height: 545 + 209 = 754 at scale 1. Without one it is halfway
// between 525 and 960, 742.5, cut to 742. What counts is that the board exists, not that it is
// visible.
int GameResult::fnResultUICenterValue() const {
    if (m_pNewItemBoard.get() == nullptr)
        return static_cast<int>(designPoint(*this, {0.f, kNoBoardBottom}).y +
                                (designPoint(*this, {0.f, kNoBoardTop}).y - designPoint(*this, {0.f, kNoBoardBottom}).y) / 2.f);
    const eng::Node& board = *m_pNewItemBoard;
    return static_cast<int>(board.getPositionY() + board.getContentSize().height * board.getScaleY() / 2.f);
}

// At scale 1 this is 960 - 525 = 435 without a board, and 0.9 * 418 = 376.2 with one, which leaves
// a margin inside the frame.
float GameResult::fnResultUISpaceHeight() const {
    if (m_pNewItemBoard.get() == nullptr)
        return designPoint(*this, {0.f, kNoBoardTop}).y - designPoint(*this, {0.f, kNoBoardBottom}).y;
    return 0.9f * m_pNewItemBoard->getContentSize().height * m_pNewItemBoard->getScaleY();
}

void GameResult::CBGetCoinBtn(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // m_bTaken blocks a second tap during the payment; fnShow clears it for the next showing.
    if (!tutorialFinished() || popupOpen() || m_bTaken) return;
    // The board has an action running only while it waits or fades in, so this holds taps back for
    // the first 1.5 s when something was unlocked.
    if (m_pNewItemBoard.get() != nullptr && m_pNewItemBoard->getNumberOfRunningActions() > 0) return;
    m_bTaken = true;
    GameUIMgr::getShareGameUIMgr()->fnHintValueChange(100);
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    fnPuzzleClearAtPayCoin(false);
    GameGuideMgr::getShareGameGuideMgr()->fnTouch(nullptr, TouchEventType::ENDED);
}

// Gathers what the after-stage rules decide on. It reads the live counters, so it has to be called
// after fnShow has counted the clear. With no kind running the counts keep their defaults, and an
// unknown kind reports 0 stages.
lumareef::AfterStageFacts GameResult::fnAfterStageFacts() const {
    lumareef::AfterStageFacts facts;
    facts.mode = hub()->getPuzzleGameInState();
    facts.tutorialFinished = tutorialFinished();
    const eGAME_NAME kind = runningKind();
    facts.kindRuns = kind != eGAME_NAME_NONE;
    if (facts.kindRuns) {
        facts.clears = user()->fnGetGameClearCount(kind);
        facts.trialClears = user()->fnGetGameClearADSCount(kind);
        const tagPUZZLEGAMEINFO* info = data()->fnFindPuzzleGameInfoAtIndex(kind);
        facts.stageCount = info != nullptr ? info->nStageTotalCount : 0;
    }
    return facts;
}

lumareef::StageRewardFacts GameResult::fnStageRewardFacts(bool fivefold) const {
    const eGAME_NAME kind = runningKind();
    lumareef::StageRewardFacts facts;
    facts.mode = hub()->getPuzzleGameInState();
    facts.fivefold = fivefold;
    const int clears = user()->fnGetGameClearCount(kind);
    // The band the plate showed: the clear that marks its kind fully cleared in mission play, or an older step of
    // a fully cleared kind on a finished board, would otherwise pay another stage's band than the one shown.
    facts.base = data()->fnPuzzleClearCoinValueAtStageNumber(m_nRewardStage);
    facts.eventMultiplier = eventMultiplier();
    facts.hardFactor = hardFactorOf(kind, clears);
    facts.vipMultiplier = lumareef::vipRewardMultiplier();
    return facts;
}

// The plain reward without the fivefold offer. It is worked out from the same facts as the
// payment, so the two agree for the same showing.
int GameResult::fnStageRewardCoins() const { return lumareef::stageRewardOf(fnStageRewardFacts(false)); }

// Pays the reward and starts the way out. With coins to pay, the move to the next screen is left
// to fnCoinUpdate, which waits for m_bPaying; with none there is no flight to wait for, so this
// method moves on itself.
void GameResult::fnPuzzleClearAtPayCoin(bool fivefold) {
    // One payment per showing, whichever of the button, the back key or a delivered offer comes first.
    if (m_bPaid) return;
    m_bPaid = true;
    const eng::RefPtr<eng::Node> keep(this);  // entering the congratulations removes this panel
    GameBase* base = hub();
    const eGAME_NAME kind = runningKind();
    const lumareef::StageRewardFacts facts = fnStageRewardFacts(fivefold);
    const int reward = lumareef::stageRewardOf(facts);
    // In mission play the clear stored these coins as pending: they leave the pending reward as they are paid.
    const lumareef::UserDataBatch batch;
    if (facts.mode == ePUZZLE_IN_STATE_DAILY_MISSION) lumareef::missionPendingCoinsTaken();

    if (eng::ui::ListView* list = getNewItemList()) list->setEnabled(false);
    if (m_pNewItemBoard.get() != nullptr) m_pNewItemBoard->setVisible(false);
    m_bPaying = true;

    if (reward < 1) {
        const lumareef::AfterStageFacts after = fnAfterStageFacts();
        // The end of a trial records the kind on the hub before the change to the aquarium; the
        // other outcomes go through fnGoNextPuzzleStage.
        if (lumareef::afterZeroRewardOf(after) == AfterStage::EndOfTrial) {
            base->setEndOfExperience(kind);
            base->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
            GameUIMgr::getShareGameUIMgr()->fnGamePlayUiView(false, false);
            base->setHomeBtnVIsible(false);
        } else {
            fnGoNextPuzzleStage();
        }
    } else {
        base->setisCumulativeCoins(false);
        // The old balance must be stored before the coins are added: fnCoinUpdate counts the label
        // up from it while the coins land.
        base->setBeforeCoin(user()->getCoinCount());
        user()->fnCoinUpdate(reward, true, lumareef::CoinSource::Stage);
        base->fnCoinAction(eng::Vec2(360.f, 640.f), fnCoinActionPosition(), false);
    }
    if (facts.mode != ePUZZLE_IN_STATE_DAILY_MISSION) base->setNextStageActionTouch(1);
    if (facts.mode == ePUZZLE_IN_STATE_NORMAL || facts.mode == ePUZZLE_IN_STATE_DAILY_MISSION) {
        jni()->fnLeaderBoardUpdate(lumareef::leaderboardId(), user()->fnGetGameClearAllCount());
        data()->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND(1));
        data()->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND(2));
    }
    if (getParent() == nullptr) return;  // already handed over and removed
    fadeTree(m_pGetCoinBtn, 0.5f);
    fadeTree(m_pCoinPlate, 0.5f);
    if (m_pBG != nullptr) m_pBG->runAction(eng::FadeOut::create(0.5f));
    if (m_pNewItemBoard.get() != nullptr) m_pNewItemBoard->runAction(eng::FadeOut::create(0.5f));
    for (GameResultNewOpenItem* item : m_vecNewOpenItems) item->fnDestroy();
    // Emptying the vector also stops fnTick from making the list visible again. The cells
    // themselves still belong to the list and finish their fade there.
    m_vecNewOpenItems.clear();
}

// Keeps the balance label current and, once this showing has paid, decides when to leave. It is
// written to be called repeatedly: m_bPaying stays set while something blocks the way, so a later
// call tries again.
void GameResult::fnCoinUpdate() {
    const eng::RefPtr<eng::Node> keep(this);  // entering the congratulations removes this panel
    GameBase* base = hub();
    const int balance = user()->getCoinCount();
    const std::string text = lumareef::formatText("%d", {balance});
    if (m_pCoinLB != nullptr && m_pCoinLB->getString() != text) m_pCoinLB->setString(text);
    // Only this showing's own payment leads on: a flight still under way from elsewhere moves nothing.
    if (!m_bPaid) return;
    const ePUZZLE_IN_STATE mode = base->getPuzzleGameInState();
    if (base->getCoinActionCount() < GameBase::kCoinSpriteCount) {
        // Mission play does not wait for the coins to land but hands over on the first update
        // after the payment.
        if (mode != ePUZZLE_IN_STATE_DAILY_MISSION) {
            m_bPaying = true;
            const int before = base->getBeforeCoin();
            // Counts up in equal whole steps. If there were 10 coins, going from 100 to 205 with 3
            // landed would show 100 + 105 / 10 * 3 = 130. The division drops the remainder, which
            // appears only when the last coin lands and the full balance is written below.
            const int shown = before + (balance - before) / GameBase::kCoinSpriteCount * base->getCoinActionCount();
            if (m_pCoinLB != nullptr) m_pCoinLB->setString(lumareef::formatText("%d", {shown}));
        } else {
            fnGoNextPuzzleStage();
        }
        return;
    }
    if (m_pCoinLB != nullptr && m_pCoinLB->getString() != text) m_pCoinLB->setString(text);
    // Coins without their picture land at once: mission play hands over without a flight frame.
    if (mode == ePUZZLE_IN_STATE_DAILY_MISSION && m_bPaying) {
        fnGoNextPuzzleStage();
        return;
    }
    if (mode != ePUZZLE_IN_STATE_NORMAL || !m_bPaying) return;
    // During the tutorial the payment ends here and the panel stays; clearing m_bPaying keeps
    // later calls from leading on.
    if (!tutorialFinished()) {
        m_bPaying = false;
        return;
    }
    // Returns with m_bPaying still set, so the move happens on a call after the popup has closed.
    if (!isVisible() || popupOpen()) return;
    // A roulette that is due comes before the next stage. m_bPaying stays set here as well, so the
    // way on is taken up again once the roulette is gone.
    if (lumareef::openDueResultRoulette()) return;
    if (fnGoNextPuzzleStage()) return;
    m_bPaying = false;
}

// Returns true when the mission panel or the congratulations take over at once, and false when a
// view change has been requested instead. m_bPaying is cleared in either case, so the caller does
// not lead on twice.
bool GameResult::fnGoNextPuzzleStage() {
    // Changing the state can remove this panel from its parent; the reference keeps the object
    // alive until the method returns.
    const eng::RefPtr<eng::Node> keep(this);
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    GameBase* base = hub();
    m_bPaying = false;
    ui->fnGameResultUIView(false);
    switch (lumareef::afterStageOf(fnAfterStageFacts())) {
        case AfterStage::DailyMissionPanel:
            ui->fnDailyMissionVisible(true);
            ui->fnDailyMissionAction();
            return true;
        case AfterStage::Congratulations:
            base->fnChangeState(eGAME_STATE_CONGRATS);
            return true;
        case AfterStage::NextStage:
            // Passes the current game state again: the kind stays and only its next stage is
            // brought up.
            base->fnViewChangeCreate(base->getGameState(), eCHANGE_SCREEN_NEXT);
            return false;
        case AfterStage::Aquarium:
        case AfterStage::EndOfTrial:
            base->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
            return false;
    }
    return false;
}

eng::Vec2 GameResult::fnCoinActionPosition() const {
    // The icon is null if its picture could not be made or after fnDestroy, so a design point near
    // the top of the screen goes along with it.
    return lumareef::coinLandingPoint(m_pCoinIcon, designPoint(*this, {360.f, 1280.f}));
}
