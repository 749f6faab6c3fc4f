// GameUIMgr: panel slots, the panel facade, the panels' touch hand-over and tick, the idle hide and the review prompt.
#include "core/game_ui_mgr.h"

#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "base/puzzle_kind_table.h"
#include "data/game_user_data.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "guide/game_tutorial_mgr.h"
#include "play/game_play_congrats_ui.h"
#include "play/game_play_ui.h"
#include "play/game_result.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"

GameUIMgr* GameUIMgr::sm_pGameUIMgr = nullptr;

namespace {

constexpr float kIdleSeconds = 120.f;
constexpr float kIdleGuideSeconds = 20.f;
const eng::Vec2 kNoPanelPoint(360.f, 1280.f);

bool isShown(const eng::Node* panel) { return panel != nullptr && panel->isVisible(); }

template <class T>
void removePanel(T*& slot) {
    if (slot == nullptr) return;
    slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

GameBase* hub() { return GameBase::getShareGameBase(); }

bool popupOpen() { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }

bool dailyMissionPlay() { return hub()->getPuzzleGameInState() == ePUZZLE_IN_STATE_DAILY_MISSION; }

// The review prompt comes at 10 clears in all, or at the next multiple of ten when a popup was in the way.
bool reviewDue(GameUserData* user) {
    int total = 0;
    for (int kind = 0; kind < eGAME_NAME_NONE; ++kind)
        total += user->fnGetGameClearCount(static_cast<eGAME_NAME>(kind));
    return total >= 10 && (total - 10) % 10 == 0;
}

}  // namespace

GameUIMgr* GameUIMgr::createShareGameUIMgr() {
    if (sm_pGameUIMgr == nullptr) {
        sm_pGameUIMgr = eng::createAutoreleased<GameUIMgr>();
        sm_pGameUIMgr->retain();  // the singleton outlives any parent it is given
        hub()->addChild(sm_pGameUIMgr, GameBase::kUIMgrZOrder);
    }
    return sm_pGameUIMgr;
}

bool GameUIMgr::init() {
    if (!eng::Layer::init()) return false;
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
    setSwallowsTouches(false);  // every touch also reaches the hub's listener and whatever lies below
    setTouchEnabled(true);
    return true;
}

template <class Panel>
Panel* GameUIMgr::fnCreatePanel(Panel*& slot, bool hidden) {
    if (slot == nullptr) {
        slot = new Panel();  // autoreleased by the panel base; the child link keeps it
        slot->fnInit();
        if (hidden) slot->setVisible(false);
        addChild(slot);
    }
    return slot;
}

// --- touches ---

// Stops the panels from seeing the touch: a popup covers them, the light puzzle is still played in its state,
// or the stage-clear animation runs (the touch then only skips the reward coin flight).
bool GameUIMgr::fnTouchHeldBack() {
    if (popupOpen()) return true;
    if (lumareef::puzzlePanelTouchesHeld(hub()->getGameState())) return true;
    if (!dailyMissionPlay() && m_bResultAction) {
        if (hub()->getNextStageActionTouch() == 1) hub()->setNextStageActionTouch(2);
        return true;
    }
    return false;
}

bool GameUIMgr::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_pGameAquariumUI != nullptr && !m_pGameAquariumUI->isVisible()) {
        // Not while the camera zooms in on the first fish.
        const Aquarium* aquarium = hub()->getAquarium();
        if (aquarium == nullptr || aquarium->getZoominAction() == 0) m_pGameAquariumUI->setVisible(true);
    }
    m_fIdleTimer = kIdleSeconds;
    const eGAME_STATE state = hub()->getGameState();
    if (state < eGAME_STATE_AQUARIUM || state >= eGAME_STATE_VIEW_CHANGE) hub()->setGuideKind5View(kIdleGuideSeconds);
    if (fnTouchHeldBack()) return true;
    // A copy keeps every panel alive while the panels act, even one that removes another.
    const std::vector<eng::RefPtr<eng::Node>> children(getChildren().begin(), getChildren().end());
    for (const auto& child : children) {
        auto* panel = dynamic_cast<GameUiBase*>(child.get());
        if (panel != nullptr && panel->isVisible() && panel->fnTouchBegan(touch)) break;
    }
    return true;
}

void GameUIMgr::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

void GameUIMgr::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (fnTouchHeldBack()) return;
    const std::vector<eng::RefPtr<eng::Node>> children(getChildren().begin(), getChildren().end());
    for (const auto& child : children) {
        auto* panel = dynamic_cast<GameUiBase*>(child.get());
        if (panel != nullptr && panel->isVisible()) panel->fnTouchEnded(touch);
    }
}

void GameUIMgr::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// --- panel display and lifetime ---

void GameUIMgr::fnGamePlayUiView(bool show, bool restart) {
    if (m_pGamePlayUI == nullptr) {
        fnCreatePanel(m_pGamePlayUI, false);
        // A fresh panel has no gauge to animate from, except in daily-mission play.
        if (!dailyMissionPlay()) restart = true;
    }
    m_pGamePlayUI->setNewProgressAction(!restart);
    m_pGamePlayUI->setVisible(show);
    m_pGamePlayUI->fnHintBtnJumpInit();
    if (m_pGamePlayUI->isVisible()) {
        m_pGamePlayUI->fnCurrentStageInfo();
        m_bResultAction = false;
    }
}

void GameUIMgr::fnGamePlayUIDestroy() {
    if (m_pGamePlayUI == nullptr) return;
    m_pGamePlayUI->fnDestroy();
    removePanel(m_pGamePlayUI);
}

void GameUIMgr::fnGameResultUIView(bool show) {
    eng::log("### fnGameResultUIView 1 ###");
    fnCreatePanel(m_pGameResult, true);
    if (show) {
        eng::log("### fnGameResultUIView 2 ###");
        if (!m_pGameResult->isVisible()) {
            eng::log("### fnGameResultUIView 3 ###");
            m_pGameResult->fnShow(true);
            ++m_nComeBackAquarium;
            eng::log("### fnGameResultUIView 4 %d ###", m_nComeBackAquarium);
            fnReviewPrompt();
        }
    }
    m_pGameResult->setVisible(show);
    // In daily-mission play the daily-mission result panel is readied behind it; the take-coins press shows it.
    if (show && dailyMissionPlay()) {
        fnGameResultDailyMissionUIView(true);
        m_pGameResultDailyMission->setVisible(false);
    }
}

// Once per installation: the stored flag keeps it from ever coming again.
void GameUIMgr::fnReviewPrompt() {
    GameUserData* user = GameUserData::getShareGameUserData();
    if (popupOpen() || user->getReview() || m_bReviewAsked || !reviewDue(user)) return;
    hub()->setADSInAppPuase(true);
    user->fnReviewView();
    GameJniHelper::getShareGameJniHelper()->fnReviewGo();
    m_bReviewAsked = true;
}

void GameUIMgr::fnGameResultDailyMissionUIView(bool show) {
    eng::log("### fnGameResultUIView 1 ###");
    fnCreatePanel(m_pGameResultDailyMission, true);
    if (show && !m_pGameResultDailyMission->isVisible()) m_pGameResultDailyMission->fnShow(true);
    m_pGameResultDailyMission->setVisible(show);
}

void GameUIMgr::fnDailyMissionVisible(bool visible) {
    if (m_pGameResultDailyMission != nullptr) m_pGameResultDailyMission->setVisible(visible);
}

void GameUIMgr::fnGameResultUIDestroy() {
    removePanel(m_pGameResultDailyMission);
    removePanel(m_pGameResult);
}

void GameUIMgr::fnGameAquariumUIVIew(bool show) {
    fnCreatePanel(m_pGameAquariumUI, false);
    m_pGameAquariumUI->setVisible(show);
}

void GameUIMgr::fnGameAquariumUIDestroy() {
    if (m_pGameAquariumUI == nullptr) return;
    m_pGameAquariumUI->fnDestroy();
    removePanel(m_pGameAquariumUI);
}

void GameUIMgr::fnGamePlayCongratsUIView(bool show, eGAME_STATE state) {
    fnCreatePanel(m_pGamePlayCongratsUI, false);
    m_pGamePlayCongratsUI->fnShow(show, state);
    if (!show) removePanel(m_pGamePlayCongratsUI);
}

void GameUIMgr::fnGamePlayCongratsUIDesyroy() { removePanel(m_pGamePlayCongratsUI); }

// The aquarium and in-puzzle panels are built again in the new language and shown as they were. The result
// panels are left as they are: showing one counts the clear, adds to the come-back count, may ask for a review
// and readies the reward, none of which may happen twice for one clear.
void GameUIMgr::fnReOpenUI() {
    if (m_pGameAquariumUI != nullptr) {
        const bool wasShown = m_pGameAquariumUI->isVisible();
        fnGameAquariumUIDestroy();
        if (wasShown) fnGameAquariumUIVIew(true);
    }
    if (m_pGamePlayUI != nullptr) {
        const bool wasShown = m_pGamePlayUI->isVisible();
        fnGamePlayUIDestroy();
        if (wasShown) fnGamePlayUiView(true, false);
    }
}

// --- in-puzzle panel ---

void GameUIMgr::fnGamePlayHintActionInit() {
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->fnHintBtnJumpInit();
}
void GameUIMgr::fnGamePlayUIResultAction() {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->fnGamePlayUIResultAction();
}
void GameUIMgr::fnHelpHandAction(bool on) {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->fnHelpHandAction(on);
}
void GameUIMgr::fnTutorialTextInit() {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->fnTutorialTextInit();
}
void GameUIMgr::fnTutorialTextDestroy() {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->fnTutorialTextDestroy();
}
void GameUIMgr::fnSetStringTutorialText(std::string text) {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->fnSetStringTutorialText(std::move(text));
}
void GameUIMgr::Tutorial_LB_setting(int kind) {
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->Tutorial_LB_setting(kind);
}
void GameUIMgr::fnUndoBtnOnOff(bool on) {
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->fnUndoBtnOnOff(on);
}
void GameUIMgr::fnHintValueChange(int price) {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->fnHintValueChange(price);
}
void GameUIMgr::fnHardPopupLock(bool on) {
    if (m_pGamePlayUI != nullptr) m_pGamePlayUI->setHardPopupLock(on);
}
void GameUIMgr::fnStageChangeLock() {
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->m_bStageChangeLock = true;
}
float GameUIMgr::fnTopBottomGap() {
    if (m_pGamePlayUI != nullptr) return m_pGamePlayUI->fnTopBottomGap().first - 100.f;
    return 881.f * GameMath::getShareGameMath()->fnScreenViewSizeScale() - 100.f;
}
bool GameUIMgr::fnGameResultVisible() {
    return m_pGamePlayUI != nullptr && m_pGamePlayUI->getBackBtnEnable() && !isShown(m_pGameResult) &&
           !isShown(m_pGameResultDailyMission) && !m_bResultAction;
}

// --- aquarium panel ---

bool GameUIMgr::fnAquariumUITick(float dt) { return isShown(m_pGameAquariumUI) && m_pGameAquariumUI->fnTick(dt); }
void GameUIMgr::fnExpUpdate(bool flag) {
    if (m_pGameAquariumUI != nullptr) m_pGameAquariumUI->fnExpUpdate(flag);
}
bool GameUIMgr::fnTouchTopManuBarCheck(eng::Touch* touch) {
    return isShown(m_pGameAquariumUI) && m_pGameAquariumUI->fnTouchTopManuBarCheck(touch);
}
bool GameUIMgr::fnPositionTopMenuBarCheck(eng::Vec2 point) {
    return isShown(m_pGameAquariumUI) && m_pGameAquariumUI->fnPositionTopMenuBarCheck(point);
}
eng::ui::Button* GameUIMgr::fnAquariumBtnPosition() {
    return isShown(m_pGameAquariumUI) ? m_pGameAquariumUI->fnAquariumBtnPosition() : nullptr;
}
eng::Vec2 GameUIMgr::fnGameBtnPosition() {
    return isShown(m_pGameAquariumUI) ? m_pGameAquariumUI->fnPuzzleGamePosition() : kNoPanelPoint;
}
eng::Vec2 GameUIMgr::fnExpUpdateActionPosition() {
    if (m_pGameAquariumUI != nullptr && hub()->getGameState() == eGAME_STATE_AQUARIUM)
        return m_pGameAquariumUI->fnExpUpdateActionPosition();
    return kNoPanelPoint;
}
eng::Vec2 GameUIMgr::fnCreatureChoiseUIPostion() {
    return m_pGameAquariumUI != nullptr ? m_pGameAquariumUI->fnCreatureChoiseUIPostion() : eng::Vec2(360.f, 72.f);
}
bool GameUIMgr::fnAttendenceFishAction(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour,
                                       eAQUARIUM_FISH_SIZE_KIND size, eng::Vec2 from) {
    return m_pGameAquariumUI != nullptr && m_pGameAquariumUI->fnAttendenceFishAction(fish, colour, size, from);
}
bool GameUIMgr::fnAttendenceDecoAction(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 from) {
    return m_pGameAquariumUI != nullptr && m_pGameAquariumUI->fnAttendenceDecoAction(deco, colour, from);
}
void GameUIMgr::fnFeedTimerVisible(bool visible) {
    if (m_pGameAquariumUI != nullptr) m_pGameAquariumUI->m_bFeedTimerVisible = visible;
}
void GameUIMgr::fnFeedVisible(bool visible) {
    if (m_pGameAquariumUI != nullptr) m_pGameAquariumUI->m_bFeedVisible = visible;
}
void GameUIMgr::fnCoinOrEventCoin(eCREATURE_SHOP_OPEN tab) {
    if (m_pGameAquariumUI != nullptr) m_pGameAquariumUI->fnCoinOrEventCoin(tab);
}
void GameUIMgr::fnAquariumGameTapOpen() {
    if (isShown(m_pGameAquariumUI)) m_pGameAquariumUI->fnGameBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
}

// --- result panels ---

// Asked before any clear, so the panels are made hidden; the next tick drops a hidden result panel again.
int GameUIMgr::fnResultUICenterValue() {
    GameResult* result = fnCreatePanel(m_pGameResult, true);
    if (!dailyMissionPlay()) return result->fnResultUICenterValue();
    return fnCreatePanel(m_pGameResultDailyMission, true)->fnResultUICenterValue();
}

float GameUIMgr::fnResultUISpaceHeight() {
    GameResult* result = fnCreatePanel(m_pGameResult, true);
    if (!dailyMissionPlay()) return result->fnResultUISpaceHeight();
    return fnCreatePanel(m_pGameResultDailyMission, true)->fnResultUISpaceHeight();
}

void GameUIMgr::fnResultUIWatchADS() {
    if (isShown(m_pGameResult)) m_pGameResult->fnPuzzleClearAtPayCoin(true);
}
void GameUIMgr::fnResultUIRewardADSClose() {
    if (isShown(m_pGameResult)) m_pGameResult->setTaken(false);
}
void GameUIMgr::fnDailyMissionAction() {
    if (isShown(m_pGameResultDailyMission)) m_pGameResultDailyMission->fnAction();
}
eng::Size GameUIMgr::fnResultBGSize() {
    if (m_pGameResult == nullptr || m_pGameResult->m_pBG == nullptr) return eng::Size();
    return m_pGameResult->m_pBG->getContentSize();
}
bool GameUIMgr::fnResultStateBack() { return isShown(m_pGameResult); }
void GameUIMgr::fnResultBackApply() {
    if (m_pGameResult != nullptr) m_pGameResult->CBGetCoinBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
}

// --- shared ---

void GameUIMgr::fnCoinUpdate() {
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->fnCoinUpdate();
    if (isShown(m_pGameAquariumUI)) m_pGameAquariumUI->fnCoinUpdate();
    if (isShown(m_pGameResult)) m_pGameResult->fnCoinUpdate();
    if (isShown(m_pGameResultDailyMission)) m_pGameResultDailyMission->fnCoinUpdate();
}

eng::Vec2 GameUIMgr::fnCoinUpdateActionPosition() {
    if (m_pGameAquariumUI != nullptr && hub()->getGameState() == eGAME_STATE_AQUARIUM)
        return m_pGameAquariumUI->fnCoinUpdateActionPosition();
    if (isShown(m_pGamePlayUI)) return m_pGamePlayUI->fnCoinUpdateActionPosition();
    if (isShown(m_pGameResult)) return m_pGameResult->fnCoinActionPosition();
    if (isShown(m_pGameResultDailyMission)) return m_pGameResultDailyMission->fnCoinActionPosition();
    return kNoPanelPoint;
}

void GameUIMgr::fnTick(float dt) {
    // Every showing uses a freshly built result panel: a hidden one goes on the first frame it is hidden.
    if (m_pGameResult != nullptr) {
        if (m_pGameResult->isVisible()) m_pGameResult->fnTick(dt);
        else removePanel(m_pGameResult);
    }
    // The daily-mission panel counts down even while hidden, but not under a visible result panel.
    if (m_pGameResultDailyMission != nullptr && !(m_pGameResultDailyMission->isVisible() && isShown(m_pGameResult)))
        m_pGameResultDailyMission->fnTick(dt);
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->fnTIck(dt);

    const bool tutorialFinished =
        GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
    if (isShown(m_pGameAquariumUI) && tutorialFinished && m_fIdleTimer > 0.f) {
        m_fIdleTimer -= dt;
        // An open popup counts as the player being there.
        if (popupOpen()) {
            m_fIdleTimer = kIdleSeconds;
            hub()->setGuideKind5View(kIdleGuideSeconds);
        } else if (m_fIdleTimer <= 0.f) {
            m_fIdleTimer = 0.f;
            m_pGameAquariumUI->setVisible(false);
        }
    }
}
