// GameUIMgr: panel slots, the panel facade, the panels' touch hand-over and tick, the aquarium panel's idle hide.
#include "core/game_ui_mgr.h"

#include <vector>

#include "aquarium/game_aquarium_ui.h"
#include "core/game_image_mgr.h"
#include "core/game_math.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "guide/game_tutorial_mgr.h"
#include "play/game_play_congrats_ui.h"
#include "play/game_play_ui.h"
#include "play/game_result.h"
#include "play/game_result_daily_mission.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/all_light/all_light_game_manager.h"

GameUIMgr* GameUIMgr::sm_pGameUIMgr = nullptr;

namespace {

constexpr float kIdleSeconds = 120.f;
const eng::Vec2 kNoPanelPoint(360.f, 1280.f);

bool isShown(const eng::Node* panel) { return panel != nullptr && panel->isVisible(); }

template <class T>
void removePanel(T*& slot) {
    if (slot == nullptr) return;
    slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

bool popupOpen() { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }

}  // namespace

GameUIMgr* GameUIMgr::getShareGameUIMgr() {
    if (sm_pGameUIMgr == nullptr) {
        sm_pGameUIMgr = eng::createAutoreleased<GameUIMgr>();
        sm_pGameUIMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGameUIMgr;
}

bool GameUIMgr::init() {
    if (!eng::Layer::init()) return false;
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
    setSwallowsTouches(false);  // every touch also reaches the hub's listener
    setTouchEnabled(true);
    return true;
}

// --- touches ---

bool GameUIMgr::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_pGameAquariumUI != nullptr && !m_pGameAquariumUI->isVisible()) m_pGameAquariumUI->setVisible(true);
    m_fIdleTimer = kIdleSeconds;
    if (popupOpen()) return true;
    AllLightGameManager* light = AllLightGameManager::_sm_SharedAlllightGameManager;
    if (light != nullptr && !light->getEndActionPlay()) return true;
    if (m_bResultAction) return true;
    std::vector<eng::RefPtr<eng::Node>> children(getChildren().begin(), getChildren().end());
    for (const auto& child : children) {
        auto* panel = dynamic_cast<GameUiBase*>(child.get());
        if (panel != nullptr && panel->isVisible() && panel->fnTouchBegan(touch)) break;
    }
    return true;
}

void GameUIMgr::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

void GameUIMgr::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (popupOpen()) return;
    AllLightGameManager* light = AllLightGameManager::_sm_SharedAlllightGameManager;
    if (light != nullptr && !light->getEndActionPlay()) return;
    if (m_bResultAction) return;
    std::vector<eng::RefPtr<eng::Node>> children(getChildren().begin(), getChildren().end());
    for (const auto& child : children) {
        auto* panel = dynamic_cast<GameUiBase*>(child.get());
        if (panel != nullptr && panel->isVisible()) panel->fnTouchEnded(touch);
    }
}

void GameUIMgr::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// --- panel display and lifetime ---

void GameUIMgr::fnGamePlayUiView(bool show, bool restart) {
    if (m_pGamePlayUI == nullptr) {
        m_pGamePlayUI = new GamePlayUI();
        m_pGamePlayUI->fnInit();
        addChild(m_pGamePlayUI);
        restart = true;
    }
    m_pGamePlayUI->setNewProgressAction(!restart);
    m_pGamePlayUI->setVisible(show);
    m_pGamePlayUI->fnHintBtnJumpInit();
    if (m_pGamePlayUI->isVisible()) {
        m_pGamePlayUI->fnCurrentStageInfo();
        m_bResultAction = false;
    }
}

void GameUIMgr::fnGamePlayUIDestroy() { removePanel(m_pGamePlayUI); }

void GameUIMgr::fnGameResultUIView(bool show) {
    eng::log("### fnGameResultUIView 1 ###");
    if (m_pGameResult == nullptr) {
        m_pGameResult = new GameResult();
        m_pGameResult->fnInit();
        m_pGameResult->setVisible(false);
        addChild(m_pGameResult);
    }
    if (show) {
        eng::log("### fnGameResultUIView 2 ###");
        if (!m_pGameResult->isVisible()) {
            eng::log("### fnGameResultUIView 3 ###");
            m_pGameResult->fnShow(true);
            ++m_nComeBackAquarium;
            eng::log("### fnGameResultUIView 4 %d ###", m_nComeBackAquarium);
        }
    }
    m_pGameResult->setVisible(show);
}

void GameUIMgr::fnGameResultDailyMissionUIView(bool show) {
    eng::log("### fnGameResultUIView 1 ###");
    if (m_pGameResultDailyMission == nullptr) {
        m_pGameResultDailyMission = new GameResultDailyMission();
        m_pGameResultDailyMission->fnInit();
        m_pGameResultDailyMission->setVisible(false);
        addChild(m_pGameResultDailyMission);
    }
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
    if (m_pGameAquariumUI == nullptr) {
        m_pGameAquariumUI = new GameAquariumUI();
        m_pGameAquariumUI->fnInit();
        addChild(m_pGameAquariumUI);
    }
    m_pGameAquariumUI->setVisible(show);
}

void GameUIMgr::fnGameAquariumUIDestroy() {
    if (m_pGameAquariumUI == nullptr) return;
    m_pGameAquariumUI->fnDestroy();
    removePanel(m_pGameAquariumUI);
}

void GameUIMgr::fnGamePlayCongratsUIView(bool show, eGAME_STATE state) {
    if (m_pGamePlayCongratsUI == nullptr) {
        m_pGamePlayCongratsUI = new GamePlayCongratsUI();
        m_pGamePlayCongratsUI->fnInit();
        addChild(m_pGamePlayCongratsUI);
    }
    m_pGamePlayCongratsUI->fnShow(show, state);
    if (!show) removePanel(m_pGamePlayCongratsUI);
}

void GameUIMgr::fnGamePlayCongratsUIDesyroy() { removePanel(m_pGamePlayCongratsUI); }

void GameUIMgr::fnReOpenUI() {
    if (m_pGameAquariumUI != nullptr) {
        const bool wasShown = m_pGameAquariumUI->isVisible();
        fnGameAquariumUIDestroy();
        if (wasShown) fnGameAquariumUIVIew(true);
    }
    if (m_pGamePlayUI != nullptr) {
        const bool wasShown = m_pGamePlayUI->isVisible();
        removePanel(m_pGamePlayUI);
        if (wasShown) fnGamePlayUiView(true, false);
    }
    if (m_pGameResult != nullptr) {
        const bool wasShown = m_pGameResult->isVisible();
        fnGameResultUIDestroy();
        if (wasShown) fnGameResultUIView(true);
    }
    if (m_pGameResultDailyMission != nullptr) {
        const bool wasShown = m_pGameResultDailyMission->isVisible();
        removePanel(m_pGameResultDailyMission);
        if (wasShown) fnGameResultDailyMissionUIView(true);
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
    if (m_pGamePlayUI != nullptr) return m_pGamePlayUI->fnTopBottomGap() - 100.f;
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
eng::ui::Button* GameUIMgr::fnAquariumBtnPosition() {
    return isShown(m_pGameAquariumUI) ? m_pGameAquariumUI->fnAquariumBtnPosition() : nullptr;
}
eng::Vec2 GameUIMgr::fnGameBtnPosition() {
    return isShown(m_pGameAquariumUI) ? m_pGameAquariumUI->fnPuzzleGamePosition() : kNoPanelPoint;
}
// The aquarium panel lives only in the title and aquarium states; the hub's exact state test joins in with the hub.
eng::Vec2 GameUIMgr::fnExpUpdateActionPosition() {
    return m_pGameAquariumUI != nullptr ? m_pGameAquariumUI->fnExpUpdateActionPosition() : kNoPanelPoint;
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

// Daily-mission play answers from its own panel once the hub's entry mode is joined in.
int GameUIMgr::fnResultUICenterValue() {
    if (m_pGameResult == nullptr) {
        m_pGameResult = new GameResult();
        m_pGameResult->fnInit();
        m_pGameResult->setVisible(false);
        addChild(m_pGameResult);
    }
    return m_pGameResult->fnResultUICenterValue();
}

float GameUIMgr::fnResultUISpaceHeight() {
    if (m_pGameResult == nullptr) {
        m_pGameResult = new GameResult();
        m_pGameResult->fnInit();
        m_pGameResult->setVisible(false);
        addChild(m_pGameResult);
    }
    return m_pGameResult->fnResultUISpaceHeight();
}

void GameUIMgr::fnResultUIWatchADS() {
    if (isShown(m_pGameResult)) m_pGameResult->fnPuzzleClearAtPayCoin(true);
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

// The aquarium panel lives only in the title and aquarium states; the hub's exact state test joins in with the hub.
eng::Vec2 GameUIMgr::fnCoinUpdateActionPosition() {
    if (m_pGameAquariumUI != nullptr) return m_pGameAquariumUI->fnCoinUpdateActionPosition();
    if (isShown(m_pGamePlayUI)) return m_pGamePlayUI->fnCoinUpdateActionPosition();
    if (isShown(m_pGameResult)) return m_pGameResult->fnCoinActionPosition();
    if (isShown(m_pGameResultDailyMission)) return m_pGameResultDailyMission->fnCoinActionPosition();
    return kNoPanelPoint;
}

void GameUIMgr::fnTick(float dt) {
    if (m_pGameResult != nullptr) {
        if (m_pGameResult->isVisible()) m_pGameResult->fnTick(dt);
        else removePanel(m_pGameResult);
    }
    if (m_pGameResultDailyMission != nullptr && !(m_pGameResultDailyMission->isVisible() && isShown(m_pGameResult)))
        m_pGameResultDailyMission->fnTick(dt);
    if (isShown(m_pGamePlayUI)) m_pGamePlayUI->fnTIck(dt);

    if (isShown(m_pGameAquariumUI) &&
        GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) &&
        m_fIdleTimer > 0.f) {
        m_fIdleTimer -= dt;
        if (popupOpen()) {
            m_fIdleTimer = kIdleSeconds;
        } else if (m_fIdleTimer <= 0.f) {
            m_fIdleTimer = 0.f;
            m_pGameAquariumUI->setVisible(false);
        }
    }
}
