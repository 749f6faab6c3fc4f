// GameResultDailyMission: the board of the day's missions after a mission stage, its payout, indicator and
// countdown, and the way on to the next mission stage.
#include "play/game_result_daily_mission.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "base/puzzle_kind_table.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "data/user_settings.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "play/coin_landing_point.h"
#include "play/daily_mission_board_rules.h"
#include "play/daily_mission_countdown.h"
#include "play/daily_mission_payout.h"
#include "play/daily_mission_pending.h"
#include "play/game_result.h"
#include "play/game_result_daily_mission_item.h"
#include "play/result_roulette.h"
#include "popup/game_popup_mgr.h"

namespace {

constexpr const char* kResultSheet = "img/ui/game_result.plist";  // the "Completed" banner
constexpr const char* kResultSheetTexture = "img/ui/game_result.png";
constexpr const char* kBoardSheet = "img/ui/daily_mission.plist";  // the board, its cells and bubbles
constexpr const char* kBoardSheetTexture = "img/ui/daily_mission.png";
constexpr int kCountdownPrefixText = 641;
constexpr int kBGZOrder = 499;
constexpr int kBarZOrder = 3;
constexpr int kIndicatorZOrder = 10;
constexpr float kSpaceBottom = 525.f;  // design heights of the space a puzzle's cleared board takes
constexpr float kSpaceTop = 960.f;
constexpr float kMoveOnDelay = 0.5f;
constexpr float kIndicatorSeconds = 0.75f;
constexpr float kFadeSeconds = 0.5f;
// The hop is over at 0.75 s and the fade at 1.25 s, so the faded board rests for half a second
// before the way on is flagged.
constexpr float kGoNextAfter = 1.75f;   // the indicator's hop and the fade
constexpr int kCoinFlightSprites = 20;
constexpr uint8_t kBGOpacity = 229;
const eng::Rect kUiBgRect(0.f, 0.f, 124.f, 124.f);
const eng::Rect kUiBgInsets(30.f, 36.f, 67.f, 60.f);

GameBase* hub() { return GameBase::getShareGameBase(); }
GameMath* math() { return GameMath::getShareGameMath(); }
GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
bool popupOpen() { return !popups()->getPopupStack().empty(); }

// Null when the label manager gives no label, so callers test the result before placing it.
eng::Label* makeLabel(const std::string& text, float size, eng::Color4B colour) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label != nullptr) label->setTextColor(colour);
    return label;
}

// The coin label comes through here on each update, so the text is compared first and the label is
// rewritten only for a new value. A label that was not built is passed over.
void setTextWhenChanged(eng::Label* label, const std::string& text) {
    if (label != nullptr && label->getString() != text) label->setString(text);
}

// The wait belongs to the node that runs it: stopping that node's actions drops the callback as
// well. The callbacks here capture the panel, and the panel itself runs them.
eng::FiniteTimeAction* after(float seconds, std::function<void()> then) {
    return eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(then))});
}

// Scale to 1.2 wide and 0.8 high in 0.15 s.
eng::FiniteTimeAction* squash() { return eng::ScaleTo::create(0.15f, 1.2f, 0.8f); }

}  // namespace

// The background hangs on the hub, so it would stay on screen after the panel is gone. After
// fnDestroy the reference is empty and nothing happens here.
GameResultDailyMission::~GameResultDailyMission() {
    if (m_pBG.get() != nullptr) m_pBG->removeFromParentAndCleanup(true);
}

// All bars get the same place, which is why the event bars are hidden at once and
// fnEventCoinVisible shows one at a time. Without the bar picture it returns null and leaves label
// and iconOut as they were; a missing icon or label only leaves that part out.
eng::Sprite* GameResultDailyMission::makeBar(const std::string& icon, bool fromSheet, eng::Label*& label,
                                             eng::Sprite*& iconOut, int z) {
    eng::Sprite* bar = images()->fnCreateImgAtCash("aquarium_coin_bg.png", false);
    if (bar == nullptr) return nullptr;
    bar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bar->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 1190.f}));
    bar->setScale(math()->fnScreenViewSizeScale());
    const eng::Size size = bar->getContentSize();
    iconOut = fromSheet ? images()->fnCreateImgAtCash(icon, false)
                        : images()->fnCreateImg(icon, false, false, false, false);
    if (iconOut != nullptr) {
        iconOut->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        iconOut->setPosition(eng::Vec2(49.f, size.height * 0.5f));
        const float width = iconOut->getContentSize().width;
        // Brings an icon of whatever size to 38 wide: one 76 wide gets scale 0.5. The width test
        // above avoids dividing by zero for an empty picture.
        if (width > 0.f) iconOut->setScale(38.f / width);
        bar->addChild(iconOut);
    }
    if ((label = makeLabel("0", 30.f, eng::Color4B(243, 159, 61, 255))) != nullptr) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
        bar->addChild(label);
    }
    addChild(bar, z);
    return bar;
}

// Builds the nodes that last through all showings; the cells are left to fnShow, since they depend
// on the day's steps. Each picture may be missing, so the pointers kept here can be null and later
// methods test them.
void GameResultDailyMission::fnInit() {
    images()->fnImageFileReadPlist(kResultSheet, kResultSheetTexture);
    images()->fnImageFileReadPlist(kBoardSheet, kBoardSheetTexture);
    const float s = math()->fnScreenViewSizeScale();
    // Read before the bars, because the fixed-term bar takes its icon from the event's folder.
    // Without an event that bar is not built and getBar(3) gives null.
    m_pEventInfo = data()->fnGetCurrentEventInfo();

    m_pCoinBar = makeBar("ui_coin_35.png", true, m_pCoinLB, m_pCoinIcon, 0);
    if ((m_pEventCoinBar = makeBar("common/event_coin.png", false, m_pEventCoinLB, m_pEventCoinIcon, kBarZOrder)))
        m_pEventCoinBar->setVisible(false);
    if (m_pEventInfo != nullptr &&
        (m_pFixedTermCoinBar = makeBar(lumareef::missionCandyIconPath(m_pEventInfo->FolderName), false,
                                       m_pFixedTermCoinLB, m_pFixedTermCoinIcon, kBarZOrder)))
        m_pFixedTermCoinBar->setVisible(false);

    const bool japanese = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja";
    if ((m_pCompleted = images()->fnCreateImgAtCash(japanese ? "Completed_ja.png" : "Completed.png", false))) {
        m_pCompleted->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pCompleted->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 1027.f}));
        m_pCompleted->setScale(s);
        addChild(m_pCompleted);
    }
    if (eng::Scale9Sprite* bg = images()->fnScale9SpriteCreateImgAtCash("ui_bg.png", kUiBgRect, kUiBgInsets, false)) {
        bg->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        bg->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 1106.f}));
        bg->setContentSize(lumareef::hubUIMgr()->fnResultBGSize());
        bg->setScale(s);
        bg->setOpacity(kBGOpacity);
        bg->setVisible(false);  // shown on the panel's arrival
        // As a child of the hub it does not follow the panel's visibility; fnTick shows and hides
        // it.
        hub()->addChild(bg, kBGZOrder);
        m_pBG = bg;
    }
    if ((m_pBoard = images()->fnCreateImgAtCash("daily_back.png", false))) {
        m_pBoard->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pBoard->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 670.f}));
        m_pBoard->setScale(s);
        addChild(m_pBoard);
        // The indicator is a child of the board, like the cells, so a cell's position can be given
        // to it unchanged. Its anchor at the bottom centre makes it stand on that point.
        if ((m_pIndicator = images()->fnCreateImgAtCash("daily_lo.png", false))) {
            m_pIndicator->setAnchorPoint(eng::Vec2(0.5f, 0.f));
            m_pIndicator->setVisible(false);
            m_pBoard->addChild(m_pIndicator, kIndicatorZOrder);
        }
    }
    if ((m_pCountdownLB = makeLabel("00:00:00", 36.f, eng::Color4B(255, 255, 255, 255)))) {
        m_pCountdownLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pCountdownLB->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 325.f}));
        m_pCountdownLB->setScale(s);
        addChild(m_pCountdownLB);
    }
}

// Takes the background off the hub with its fade stopped, then drops the coin label, coin icon and
// banner. The pointers are cleared, so a second call finds nothing to remove.
void GameResultDailyMission::fnDestroy() {
    if (m_pBG.get() != nullptr) {
        m_pBG->stopAllActions();
        m_pBG->removeFromParentAndCleanup(true);
        m_pBG.reset();
    }
    for (eng::Node** node : {reinterpret_cast<eng::Node**>(&m_pCoinLB), reinterpret_cast<eng::Node**>(&m_pCoinIcon),
                             reinterpret_cast<eng::Node**>(&m_pCompleted)}) {
        if (*node != nullptr) (*node)->removeFromParentAndCleanup(true);
        *node = nullptr;
    }
}

eng::Sprite* GameResultDailyMission::getBar(int kind) const {
    switch (kind) {
        case 1: return m_pCoinBar;
        case 2: return m_pEventCoinBar;
        case 3: return m_pFixedTermCoinBar;
        default: return nullptr;
    }
}

// Starts a showing: the cells are rebuilt from the day's steps, the played step is marked cleared,
// the flags go back to their start and the result is saved. Nothing moves yet; fnAction brings the
// board in and the first visible fnTick runs the arrival.
void GameResultDailyMission::fnShow(bool count) {
    GameBase* base = hub();
    if (count) base->setDelayResultRoulettePuzzleClearCount(base->getDelayResultRoulettePuzzleClearCount() + 1);
    fnEventCoinUpdate();
    stopAllActions();  // a way on still pending from an earlier showing must not act on this board

    // The board owns the cells and the vector only points at them, so they leave the board before
    // the list is emptied. Removal with cleanup also ends a cell's waiting actions, which call
    // back into this panel.
    for (GameResultDailyMissionItem* item : m_vecItems) item->removeFromParentAndCleanup(true);
    m_vecItems.clear();
    // Fetched before the loop, which recognises the current cell by comparing step pointers.
    m_pCurrentStep = data()->fnFindCurrentDailyMissionData();
    if (m_pIndicator != nullptr) m_pIndicator->setVisible(false);
    if (m_pBoard != nullptr) {
        for (tagDAILYMISSIONINFO* step : data()->fnGetDailyMissionData()) {
            GameResultDailyMissionItem* item = GameResultDailyMissionItem::create();
            if (!item->fnInit(this, step)) continue;  // autoreleased: gone at the frame's end
            const lumareef::MissionCellLayout cell =
                lumareef::missionCellLayoutOf(step->stage, step->rewardType, step->cleared);
            item->setPosition(eng::Vec2(cell.x, cell.y));
            m_pBoard->addChild(item);
            m_vecItems.push_back(item);
            if (step == m_pCurrentStep && m_pIndicator != nullptr) {
                m_pIndicator->setPosition(item->getPosition());
                m_pIndicator->setVisible(true);
            }
        }
    }

    if (m_pCurrentStep != nullptr) {
        // Set only after the cells were built: the current cell is thus drawn uncleared, and
        // fnDailyMissionCompleteActionChange can turn it to the cleared look later. It also has to
        // precede the save below and the next search for the current step.
        m_pCurrentStep->cleared = true;
        const std::string stage = lumareef::formatText("%d", {m_pCurrentStep->stage});
        // Stage 3 with an attendance value of 5 is logged as "3" and "3_5".
        const std::string day = lumareef::formatText("%d_%d", {m_pCurrentStep->stage, user()->getAttenceGift()});
        GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("D_event", "d_event", stage.c_str(),
                                                                          "d_event_day", day.c_str(), nullptr, nullptr);
    }
    m_bGoNext = false;
    m_bMovedOn = false;
    m_bInPlay = false;
    // False here makes the first visible tick run fnArrival for this showing.
    m_bArrived = false;
    m_bLetterWait = false;
    m_nHeldCoins = 0;
    m_fSecondsLeft = lumareef::missionSecondsLeft(user()->getDailyMissionUpdateTime(), eng::Clock::instance().now());
    m_strCountdownPrefix = data()->fnFindLanguageByIndex(kCountdownPrefixText);
    // The clear and what it still owes together: a kill before the take or the box must not lose them.
    const lumareef::UserDataBatch batch;
    data()->fnDailyMissionSave();
    if (m_pCurrentStep != nullptr) {
        // The stage coins are taken from the result panel as it counts them without an offer. If
        // that panel does not exist, 0 coins are noted as owed.
        const GameResult* result = lumareef::hubUIMgr()->getGameResult();
        lumareef::MissionPending pending;
        pending.stage = m_pCurrentStep->stage;
        pending.coins = result != nullptr ? result->fnStageRewardCoins() : 0;
        // A box is owed only by a step that has a reward and has not been opened, the same test
        // that fnArrival makes.
        pending.box = m_pCurrentStep->rewardType != 0 && !m_pCurrentStep->boxOpened;
        lumareef::storeMissionPending(pending);
    }
}

// The board opens sideways: its width grows from 0 while its height stays at full scale, after a
// wait of 0.7 s. The panel counts as in play even without a board, since fnTick's letter handling
// depends on that flag.
void GameResultDailyMission::fnAction() {
    m_bInPlay = true;
    if (m_pBoard == nullptr) return;
    const float s = math()->fnScreenViewSizeScale();
    m_pBoard->stopAllActions();
    m_pBoard->setScale(0.f, s);
    m_pBoard->runAction(eng::Sequence::create({eng::DelayTime::create(0.7f), eng::ScaleTo::create(0.2f, s)}));
}

// Settles the step's box. With no reward or an opened box the board just goes on; otherwise the
// reward is credited and then shown from the cell's box or, failing that, directly. After a letter
// notice this runs a second time, finds the box opened and takes the first branch.
void GameResultDailyMission::fnArrival() {
    if (m_pCurrentStep == nullptr || m_pCurrentStep->rewardType == 0 || m_pCurrentStep->boxOpened) {
        fnNextMissionAction();
        return;
    }
    GameResultDailyMissionItem* cell = nullptr;
    GameResultDailyMissionItem* box = nullptr;
    // The cell and the box are looked up separately: a cell whose button was not built can still
    // serve as the starting point of the payout.
    for (GameResultDailyMissionItem* item : m_vecItems) {
        if (item->getStep() != m_pCurrentStep) continue;
        cell = item;
        if (item->getBoxButton() != nullptr) box = item;
    }
    // Credited and marked opened in one write before anything is shown: a kill during the opening can
    // neither lose the reward nor pay it again.
    const MissionCredit credit = creditDailyMissionStep(*this, *m_pCurrentStep);
    if (box != nullptr) {
        box->fnPresentBoxOpenAction(credit);
        return;
    }
    // No box to open (its picture or the board is missing): the reward is paid all the same, at once.
    eng::log("### daily mission step %d paid without its box ###", m_pCurrentStep->stage);
    // The payout starts from the cell, else from the board, else from the point where the board's
    // centre would be.
    eng::Node* origin = cell != nullptr ? static_cast<eng::Node*>(cell) : m_pBoard;
    const eng::Vec2 from = origin != nullptr ? origin->convertToWorldSpace(eng::Vec2())
                                             : convertToWorldSpace(math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 670.f}));
    showDailyMissionPayout(*this, credit, {from, from});
}

// The order of the stages matters: the letter notice decides visibility first, a hidden panel
// stops there, then come the arrival, the way on and last the countdown.
void GameResultDailyMission::fnTick(float dt) {
    // The word event's letter notice hides the board and the puzzle under it while it is on top.
    if (m_bInPlay && m_pEventInfo != nullptr && m_pEventInfo->eventkind == 2) {
        const std::vector<ePOPUP_NUMBER>& stack = popups()->getPopupStack();
        // Only a notice on top hides the board. The wait below searches the whole stack instead,
        // so a notice lying under another popup still counts as open.
        const bool letterOnTop = !stack.empty() && stack.back() == ePOPUP_NUMBER_GET_WORD_GOODS;
        setVisible(!letterOnTop);
        hub()->fnPuzzleVisible(!letterOnTop);
        // A notice closed before this panel saw it on top still brings the arrival back.
        if (m_bLetterWait && std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_GET_WORD_GOODS) == stack.end()) {
            m_bLetterWait = false;
            m_bArrived = false;
        }
    }
    if (!isVisible()) {
        // Each hiding asks for a new arrival on return. Such a repeat is harmless, because the
        // opened box is not credited again and m_bMovedOn lets the board go on just once.
        m_bArrived = false;
        if (m_pBG.get() != nullptr && m_pBG->isVisible()) m_pBG->setVisible(false);
        return;
    }
    // The first visible frame, and again after the letter notice: the box opens or the board goes on. Kept
    // apart from the background, whose picture may be missing.
    if (!m_bArrived) {
        m_bArrived = true;
        fnArrival();
        if (m_pBG.get() != nullptr) m_pBG->setVisible(true);
    }
    // An open popup holds the way on back; the flag stays set and is tried again on the next tick.
    if (m_bGoNext && !popupOpen()) {
        // The roulette first; the flag stays set, so the way on is taken once it has closed.
        if (lumareef::openDueResultRoulette()) return;
        m_bGoNext = false;
        // Cleared before the panel is hidden: in a word event a panel still in play would be made
        // visible again by the letter check at the top of the next tick.
        m_bInPlay = false;
        lumareef::hubUIMgr()->fnGameResultDailyMissionUIView(false);
        fnNextDailyMissionStage();
        return;
    }
    if (m_fSecondsLeft > 0.f) {
        // The last step can pass zero, as 0.010 less 0.016 gives -0.006, which is why CBGetCoinBtn
        // tests for zero or less.
        m_fSecondsLeft -= dt;
        setTextWhenChanged(m_pCountdownLB, lumareef::missionCountdownText(m_strCountdownPrefix, m_fSecondsLeft));
    }
}

// Counts the label up as the flying coins land, one twentieth of the gain for each. From 100 to
// 300 a landing adds 10, so 5 landings show 150.
void GameResultDailyMission::fnCoinUpdate() {
    // Coins credited ahead of their flight are left out, or the counter would jump before they
    // have flown.
    const int coins = user()->getCoinCount() - m_nHeldCoins;
    int shown = coins;
    const int arrived = hub()->getCoinActionCount();
    if (arrived < kCoinFlightSprites) {
        const int before = hub()->getBeforeCoin();
        // The share is a whole number: a gain of 30 adds 1 for each landing, so 19 landings from
        // 100 show 119. At 20 landings this branch is skipped and the exact 130 appears.
        shown = before + (coins - before) / kCoinFlightSprites * arrived;
    }
    setTextWhenChanged(m_pCoinLB, lumareef::formatText("%d", {shown}));
}

// Updates both event counters whether or not their bars are showing, so a bar is current when
// fnEventCoinVisible reveals it.
void GameResultDailyMission::fnEventCoinUpdate() {
    setTextWhenChanged(m_pEventCoinLB, lumareef::formatText("%d", {user()->getEventCoin()}));
    setTextWhenChanged(m_pFixedTermCoinLB, lumareef::formatText("%d", {user()->getFixedTermEventCoin()}));
}

void GameResultDailyMission::fnEventCoinVisible(int kind) {
    for (int bar = 1; bar <= 3; ++bar)
        if (eng::Sprite* sprite = getBar(bar)) sprite->setVisible(bar == kind);
}

eng::Vec2 GameResultDailyMission::fnCoinActionPosition() const {
    return lumareef::coinLandingPoint(m_pCoinIcon, math()->fnDisPlaySizeToPos(getContentSize(), {360.f, 1280.f}));
}

// Both ends are converted to panel coordinates before the middle is taken. If these equalled the
// design heights, 525 and 960 would give 742.5, returned as 742.
int GameResultDailyMission::fnResultUICenterValue() const {
    const float bottom = math()->fnDisPlaySizeToPos(getContentSize(), {360.f, kSpaceBottom}).y;
    const float top = math()->fnDisPlaySizeToPos(getContentSize(), {360.f, kSpaceTop}).y;
    return static_cast<int>((bottom + top) * 0.5f);
}

// A quarter of the space is left free: a converted span of 435 gives 326.25.
float GameResultDailyMission::fnResultUISpaceHeight() const {
    const float bottom = math()->fnDisPlaySizeToPos(getContentSize(), {360.f, kSpaceBottom}).y;
    const float top = math()->fnDisPlaySizeToPos(getContentSize(), {360.f, kSpaceTop}).y;
    return 0.75f * (top - bottom);
}

// Every way the board goes on meets here; it goes on once per showing, so that a late landing or a second
// arrival cannot complete a further step.
void GameResultDailyMission::fnNextMissionAction() {
    if (m_bMovedOn) return;
    m_bMovedOn = true;
    // The panel runs the wait, so a new fnShow cancels it through stopAllActions and clears
    // m_bMovedOn for its own showing.
    runAction(after(kMoveOnDelay, [this] { CBGetCoinBtn(); }));
}

// Runs after the wait of fnNextMissionAction. The cell that holds the current step plays its
// completion and then calls fnIndicatorNextStageJump itself, so the call at the end is reached
// only when no cell accepts.
void GameResultDailyMission::CBGetCoinBtn() {
    // The day ran out while the board was up: the player goes to the aquarium and no next stage is
    // started. The clear was already saved in fnShow.
    if (m_fSecondsLeft <= 0.f) {
        hub()->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
        return;
    }
    for (GameResultDailyMissionItem* item : m_vecItems)
        if (item->fnDailyMissionCompleteAction(m_pCurrentStep)) return;
    // No cell takes the step (no board picture, or a step of another board): the indicator's turn all the same.
    fnIndicatorNextStageJump();
}

void GameResultDailyMission::fnIndicatorNextStageJump() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/titlepop", 0);
    // The played step is marked cleared by now, so a new search gives the step to play next. From
    // here on m_pCurrentStep means that one, and fnNextDailyMissionStage starts it; null means no
    // step is left.
    m_pCurrentStep = data()->fnFindCurrentDailyMissionData();
    if (m_pCurrentStep == nullptr) {
        m_bGoNext = true;
        return;
    }
    GameResultDailyMissionItem* cell = nullptr;
    for (GameResultDailyMissionItem* item : m_vecItems)
        if (item->getStep() == m_pCurrentStep) cell = item;
    if (cell == nullptr || m_pIndicator == nullptr) {
        // Nothing to move: the next stage follows all the same.
        m_bGoNext = true;
        return;
    }
    m_pIndicator->stopAllActions();
    // Two sequences run side by side. The first squash ends at 0.25 s; the jump lasts from 0.2 to
    // 0.5 s, and the second squash begins just as the indicator lands, ending at 0.75 s.
    m_pIndicator->runAction(eng::Spawn::create(
        {eng::Sequence::create({squash(), eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(0.25f), squash(),
                                eng::ScaleTo::create(0.1f, 1.f)}),
         eng::Sequence::create({eng::DelayTime::create(0.2f), eng::JumpTo::create(0.3f, cell->getPosition(), 40.f, 1)})}));
    runAction(after(kIndicatorSeconds, [this] {
        // The background and the countdown fade, while the board with its cells and indicator
        // disappears at once.
        if (m_pBG.get() != nullptr) m_pBG->runAction(eng::FadeOut::create(kFadeSeconds));
        if (m_pCountdownLB != nullptr) m_pCountdownLB->runAction(eng::FadeOut::create(kFadeSeconds));
        if (m_pBoard != nullptr) m_pBoard->setVisible(false);
    }));
    runAction(after(kGoNextAfter, [this] { fnGoNextPuzzleStage(); }));
}

// Only raises the flag. The change of view is left to fnTick, so that open popups and a due
// roulette come first.
void GameResultDailyMission::fnGoNextPuzzleStage() { m_bGoNext = true; }

void GameResultDailyMission::fnNextDailyMissionStage() {
    GameBase* base = hub();
    const tagGAMESTAGELEVELDATA* chosen = m_pCurrentStep != nullptr ? m_pCurrentStep->pStageLevelData : nullptr;
    // The index must lie from 0 to 17 before it is turned into a state. A missing step or stage,
    // or an index outside that range, leads to the aquarium with the completion popup requested.
    if (chosen != nullptr && int(chosen->gameindex) >= 0 && int(chosen->gameindex) < 18) {
        // The hub is told that the puzzle is a daily mission before the change of view is
        // requested.
        base->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
        base->fnViewChangeCreate(lumareef::stateOfKind(chosen->gameindex), eCHANGE_SCREEN_STATE);
        return;
    }
    base->setDailyMissionCompletePopupOpen(true);
    base->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
}

// Reaches every cell; each one compares the step with its own, so the bubble of the given step is
// left alone.
void GameResultDailyMission::fnPresentBoxBallonHide(tagDAILYMISSIONINFO* step) {
    for (GameResultDailyMissionItem* item : m_vecItems) item->fnPresentBoxBallonHide(step);
}
